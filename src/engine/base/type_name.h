// Stable type identities and readable type names, for the container, logs and error chains.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace plumerin {

// One address per type; compares and hashes cheaply.
class TypeId {
public:
    template <class T>
    static TypeId Of() {
        static const char tag = 0;
        return TypeId(&tag, NameOf<T>());
    }

    std::string_view Name() const { return _name; }
    // The name without namespaces or template arguments, e.g. "LoadLevelCommand".
    std::string_view ShortName() const;
    bool operator==(const TypeId& other) const { return _tag == other._tag; }
    std::size_t Hash() const { return std::hash<const void*>{}(_tag); }

    // The compiler's spelling of T with the leading "plumerin::" removed.
    template <class T>
    static std::string_view NameOf() {
        constexpr std::string_view function = __PRETTY_FUNCTION__;
        constexpr std::string_view prefix = "T = ";
        constexpr auto start = function.find(prefix) + prefix.size();
        constexpr auto end = function.find_first_of(";]", start);
        return Trim(function.substr(start, end - start));
    }

private:
    TypeId(const void* tag, std::string_view name) : _tag(tag), _name(name) {}
    static std::string_view Trim(std::string_view name) {
        for (const std::string_view prefix :
             {std::string_view("plumerin::"), std::string_view("(anonymous namespace)::")}) {
            if (name.substr(0, prefix.size()) == prefix) name.remove_prefix(prefix.size());
        }
        return name;
    }

    const void* _tag;
    std::string_view _name;
};

template <class T>
std::string_view TypeName() {
    return TypeId::NameOf<T>();
}

}  // namespace plumerin

template <>
struct std::hash<plumerin::TypeId> {
    std::size_t operator()(const plumerin::TypeId& id) const { return id.Hash(); }
};
