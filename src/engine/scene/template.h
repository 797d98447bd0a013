// XML templates: a tree of named objects with components, includes with parameters and theme styles.
#pragma once

#include "engine/base/enum.h"

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plumerin {

// A template fault; its text names the file, the line and the node.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TemplateAttribute {
    std::string Name;
    std::string Value;
};

// An element inside a component, such as a clip of an animation player, with its own nested elements.
struct TemplateElement {
    std::string Type;
    std::vector<TemplateAttribute> Attributes;
    std::vector<TemplateElement> Children;
    std::string Where;
};

// The attributes of one element after styles, parameters and theme values were applied.
class TemplateAttributes {
public:
    TemplateAttributes(std::vector<TemplateAttribute> attributes, std::string where,
                       std::vector<TemplateElement> children = {})
        : _attributes(std::move(attributes)), _where(std::move(where)), _children(std::move(children)) {}
    explicit TemplateAttributes(const TemplateElement& element)
        : TemplateAttributes(element.Attributes, element.Where, element.Children) {}

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::string String(std::string_view name, std::string_view fallback = {}) const;
    // The value, or a TemplateError naming the element when it is absent.
    std::string Required(std::string_view name) const;
    float Float(std::string_view name, float fallback) const;
    int Int(std::string_view name, int fallback) const;
    bool Bool(std::string_view name, bool fallback) const;
    glm::vec2 Vec2(std::string_view name, glm::vec2 fallback) const;
    glm::vec3 Vec3(std::string_view name, glm::vec3 fallback) const;
    glm::vec4 Vec4(std::string_view name, glm::vec4 fallback) const;
    // Any count of numbers, such as a profile of points; empty when absent.
    std::vector<float> Floats(std::string_view name) const;
    // A comma-separated list of node paths, blanks dropped; empty when absent.
    std::vector<std::string> Paths(std::string_view name) const;
    // One of the enumeration's names, exactly as declared.
    template <DeclaredEnum E>
    E Enum(std::string_view name, E fallback) const;
    // "#RRGGBB" or "#RRGGBBAA" as linear 0..1 components (no colour-space conversion).
    glm::vec4 Color(std::string_view name, glm::vec4 fallback) const;
    const std::vector<TemplateAttribute>& All() const { return _attributes; }
    const std::vector<TemplateElement>& Children() const { return _children; }
    // "file:line: node Path" for error texts.
    const std::string& Where() const { return _where; }
    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;

private:
    const std::string* Find(std::string_view name) const;
    std::vector<float> Numbers(std::string_view name, std::size_t count) const;

    std::vector<TemplateAttribute> _attributes;
    std::string _where;
    std::vector<TemplateElement> _children;
};

template <DeclaredEnum E>
E TemplateAttributes::Enum(std::string_view name, E fallback) const {
    const auto* text = Find(name);
    if (!text) return fallback;
    if (const auto value = ParseEnum<E>(*text)) return *value;
    std::string names;
    for (const auto& entry : EnumEntries<E>()) names += (names.empty() ? "" : ", ") + std::string(entry.Name);
    Fail(name, "'" + *text + "' is none of " + names);
}

struct TemplateComponent {
    std::string Type;
    std::vector<TemplateAttribute> Attributes;
    std::string Where;
    std::vector<TemplateElement> Children;
};

struct TemplateNode {
    std::string Name;
    std::vector<TemplateAttribute> Attributes;  // of the object itself: active, layer, position, rotation, scale
    std::vector<TemplateComponent> Components;
    std::vector<TemplateNode> Children;
    std::string Where;
};

// Named values and per-component default attributes shared by every template ("@ink", style="Title").
class Theme {
public:
    void SetValue(std::string name, std::string value) { _values[std::move(name)] = std::move(value); }
    std::optional<std::string> Value(std::string_view name) const;
    void SetStyle(std::string name, std::string componentType, std::vector<TemplateAttribute> attributes);
    const std::vector<TemplateAttribute>* Style(std::string_view name, std::string_view componentType) const;
    // Reads <theme><value name=".." value=".."/><style name=".."><Component attr=".."/></style></theme>.
    void Load(std::string_view xml, std::string_view file);

private:
    std::map<std::string, std::string, std::less<>> _values;
    std::map<std::string, std::map<std::string, std::vector<TemplateAttribute>, std::less<>>, std::less<>> _styles;
};

// Loads templates by address through a source, expands includes and caches the result.
class TemplateLibrary {
public:
    // Returns the XML text of an address, or nothing when there is no such template.
    using Source = std::function<std::optional<std::string>(std::string_view address)>;

    TemplateLibrary(Source source, std::shared_ptr<const Theme> theme);

    // The expanded tree of a template; throws TemplateError.
    const TemplateNode& Get(std::string_view address);
    bool Exists(std::string_view address) const;
    const Theme& CurrentTheme() const { return *_theme; }
    void Clear() { _cache.clear(); }

private:
    struct Parser;

    Source _source;
    std::shared_ptr<const Theme> _theme;
    std::map<std::string, TemplateNode, std::less<>> _cache;
};

}  // namespace plumerin
