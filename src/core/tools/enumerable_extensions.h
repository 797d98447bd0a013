// Sequence helpers every feature shares: visiting, a random pick, shuffling, and keeping the first element per key.
#pragma once

#include "engine/base/random.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace plumerin::EnumerableExtensions {

// Runs `action` on every element in order and hands the sequence back; an error stops the pass and propagates.
// The action takes the element, or its index from 0 and the element.
template <std::ranges::range Sequence, class Action>
Sequence&& ForEach(Sequence&& sequence, Action action) {
    if constexpr (std::is_invocable_v<Action&, std::size_t, std::ranges::range_reference_t<Sequence>>) {
        std::size_t index = 0;
        for (auto&& element : sequence) action(index++, element);
    } else {
        for (auto&& element : sequence) action(element);
    }
    return std::forward<Sequence>(sequence);
}

// One element drawn uniformly, or the value-initialised element when the sequence is empty (nothing is drawn
// then). There is no form without a generator: a fresh generator per call would have to be seeded from
// somewhere, and the game's randomness enters through one injected source.
template <std::ranges::forward_range Sequence>
std::ranges::range_value_t<Sequence> Random(const Sequence& sequence, ::plumerin::Random& random) {
    const auto count = static_cast<std::int64_t>(std::ranges::distance(sequence));
    if (count == 0) return {};
    return *std::ranges::next(std::ranges::begin(sequence), random.NextInt64(0, count));
}

// In place: while n > 1, draw k in [0, n), take one from n and swap the elements at k and n.
template <class T>
void Shuffle(std::vector<T>& list, ::plumerin::Random& random) {
    for (auto n = static_cast<std::int64_t>(list.size()); n > 1;) {
        const auto k = random.NextInt64(0, n);
        --n;
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}

// A shuffled copy; the source stays as it was.
template <std::ranges::input_range Sequence>
std::vector<std::ranges::range_value_t<Sequence>> Shuffled(const Sequence& sequence, ::plumerin::Random& random) {
    std::vector<std::ranges::range_value_t<Sequence>> copy(std::ranges::begin(sequence), std::ranges::end(sequence));
    Shuffle(copy, random);
    return copy;
}

// A lazy view of the elements whose key has not been seen before, in source order. Each pass over it starts with
// no keys seen; nothing runs before the first element is asked for.
template <std::ranges::forward_range Source, class KeySelector>
class DistinctByView : public std::ranges::view_interface<DistinctByView<Source, KeySelector>> {
    using SourceIterator = std::ranges::iterator_t<const Source>;
    using Key =
        std::remove_cvref_t<std::invoke_result_t<const KeySelector&, std::ranges::range_reference_t<const Source>>>;

public:
    DistinctByView(Source source, KeySelector keySelector)
        : _source(std::move(source)), _keySelector(std::move(keySelector)) {}

    class Iterator {
    public:
        using value_type = std::ranges::range_value_t<const Source>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const DistinctByView* view, SourceIterator at)
            : _view(view), _at(std::move(at)), _seen(std::make_shared<std::unordered_set<Key>>()) {
            SkipSeen();
        }
        decltype(auto) operator*() const { return *_at; }
        Iterator& operator++() {
            ++_at;
            SkipSeen();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return _at == std::ranges::end(_view->_source); }

    private:
        void SkipSeen() {
            const auto end = std::ranges::end(_view->_source);
            while (_at != end && !_seen->insert(std::invoke(_view->_keySelector, *_at)).second) ++_at;
        }
        const DistinctByView* _view = nullptr;
        SourceIterator _at{};
        std::shared_ptr<std::unordered_set<Key>> _seen;
    };

    Iterator begin() const { return Iterator(this, std::ranges::begin(_source)); }
    std::default_sentinel_t end() const { return {}; }

private:
    Source _source;
    KeySelector _keySelector;
};

template <std::ranges::viewable_range Sequence, class KeySelector>
auto DistinctBy(Sequence&& sequence, KeySelector keySelector) {
    return DistinctByView(std::views::all(std::forward<Sequence>(sequence)), std::move(keySelector));
}

}  // namespace plumerin::EnumerableExtensions
