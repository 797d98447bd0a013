// Enumerations that list their names once: PLUMERIN_ENUM gives names, parsing and the list of values.
#pragma once

#include "engine/base/for_each.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace plumerin {

template <class E>
struct EnumEntry {
    E Value;
    std::string_view Name;
};

namespace detail {

// `start | B = 5` reads as `(start | B) = 5`: the enumerator's value is taken and the initialiser swallowed,
// so the compiler works out explicit, negative and implicit values and nothing has to parse them.
struct EnumValueStart {};

template <class U>
struct EnumValueHolder {
    U Value;
    template <class T>
    constexpr EnumValueHolder& operator=(const T&) {
        return *this;
    }
};

template <class Raw>
    requires std::is_enum_v<Raw>
constexpr EnumValueHolder<std::underlying_type_t<Raw>> operator|(EnumValueStart, Raw raw) {
    return {static_cast<std::underlying_type_t<Raw>>(raw)};
}

// The stringised entry is "B" or "B = 5"; the name ends at the first space or '='.
constexpr std::string_view EnumEntryName(std::string_view entry) {
    return entry.substr(0, entry.find_first_of(" =\t\n"));
}

template <class E, class U>
constexpr EnumEntry<E> MakeEnumEntry(const EnumValueHolder<U>& holder, std::string_view entry) {
    return {static_cast<E>(holder.Value), EnumEntryName(entry)};
}

template <class E>
inline constexpr auto EnumEntryTable = PlumerinEnumEntries(E{});

template <class E>
constexpr auto MakeEnumValues() {
    std::array<E, EnumEntryTable<E>.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = EnumEntryTable<E>[i].Value;
    return values;
}

template <class E>
inline constexpr auto EnumValueTable = MakeEnumValues<E>();

}  // namespace detail

template <class E>
concept DeclaredEnum = std::is_enum_v<E> && requires { PlumerinEnumEntries(E{}); };

// Every entry in declaration order.
template <DeclaredEnum E>
constexpr const auto& EnumEntries() {
    return detail::EnumEntryTable<E>;
}

template <DeclaredEnum E>
constexpr const auto& EnumValues() {
    return detail::EnumValueTable<E>;
}

// The declared name; a value without one (read from old or damaged data) comes back as its number.
template <DeclaredEnum E>
std::string EnumName(E value) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.Value == value) return std::string(entry.Name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// Exact, case-sensitive name match; aliases resolve to their value.
template <DeclaredEnum E>
constexpr std::optional<E> ParseEnum(std::string_view text) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.Name == text) return entry.Value;
    return std::nullopt;
}

}  // namespace plumerin

// The entry stays bare: parentheses would turn `B = 5` into an assignment to B.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define PLUMERIN_DETAIL_ENUM_ENTRY(entry) \
    ::plumerin::detail::MakeEnumEntry<PlumerinEnumType>(::plumerin::detail::EnumValueStart{} | entry, #entry),
// NOLINTEND(bugprone-macro-parentheses)

// PLUMERIN_ENUM(Name, Underlying, A, B = 5, C) declares `enum class Name : Underlying { A, B = 5, C }` with its
// table; it also gives Name a ToText, so formatting writes the name.
#define PLUMERIN_ENUM(Name, Underlying, ...)                                           \
    enum class Name : Underlying { __VA_ARGS__ };                                      \
    constexpr auto PlumerinEnumEntries(Name) {                                         \
        using PlumerinEnumType = Name;                                                 \
        enum PlumerinRaw : Underlying { __VA_ARGS__ };                                 \
        return std::array{PLUMERIN_FOR_EACH(PLUMERIN_DETAIL_ENUM_ENTRY, __VA_ARGS__)}; \
    }                                                                                  \
    inline std::string ToText(Name value) { return ::plumerin::EnumName(value); }
