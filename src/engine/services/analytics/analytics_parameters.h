// Event parameters in the order they were added; a text may be missing, which is not the same as empty.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace plumerin {

// A missing text, a text, or a number of one of the kinds outlets tell apart.
using AnalyticsValue = std::variant<std::monostate, std::string, double, int, float>;

template <class V>
class OrderedParameters {
public:
    using Entry = std::pair<std::string, V>;

    OrderedParameters() = default;
    OrderedParameters(std::initializer_list<Entry> entries) {
        for (const auto& [name, value] : entries) Set(name, value);
    }

    // A name already present keeps its place and takes the new value.
    void Set(std::string_view name, V value) {
        if (auto* found = FindMutable(name))
            *found = std::move(value);
        else
            _entries.emplace_back(std::string(name), std::move(value));
    }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    const V* Find(std::string_view name) const {
        const auto found = std::ranges::find(_entries, name, &Entry::first);
        return found == _entries.end() ? nullptr : &found->second;
    }
    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const OrderedParameters&) const = default;

private:
    V* FindMutable(std::string_view name) { return const_cast<V*>(std::as_const(*this).Find(name)); }

    std::vector<Entry> _entries;
};

// The parameters of game events: texts, each possibly missing.
using AnalyticsTexts = OrderedParameters<std::optional<std::string>>;
// The parameters of revenue events: texts and numbers.
using AnalyticsValues = OrderedParameters<AnalyticsValue>;

// Texts as values, a missing text staying missing.
AnalyticsValues ToValues(const AnalyticsTexts& texts);
// The text form of a value: numbers as their shortest text, a missing text as none.
std::optional<std::string> ValueText(const AnalyticsValue& value);

}  // namespace plumerin
