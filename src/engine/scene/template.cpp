/*
 * Turns XML text into trees of TemplateNode values in which includes, parameters, theme values and
 * style defaults are already applied. TemplateLibrary::Get answers from its cache or runs a fresh
 * Parser, which fetches the text through the source and walks the elements recursively; an include
 * re-enters ParseDocument with a parameter set of its own. Attributes written on objects and
 * components pass through Substitute, which fills in parameters first and resolves a theme name
 * last, so cached nodes hold final strings. TemplateAttributes then reads such strings as typed
 * values: an absent one gives the fallback, a malformed one throws a TemplateError carrying the
 * element's position.
 */
#include "engine/scene/template.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <ranges>
#include <set>

namespace plumerin {
namespace {

// Numbers() with this count takes a list of any length.
constexpr std::size_t AnyCount = static_cast<std::size_t>(-1);

// Decides two things: which attributes ParseObject accepts, and which attributes of an include
// override those of the included root object.
bool IsObjectAttribute(std::string_view name) {
    return name == "active" || name == "layer" || name == "position" || name == "rotation" || name == "scale";
}

int LineOf(std::string_view text, std::ptrdiff_t offset) {
    if (offset < 0) return 0;
    const auto end = text.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

}  // namespace

// ---- attributes ----

const std::string* TemplateAttributes::Find(std::string_view name) const {
    // The first attribute of that name wins; the pointer stays valid only as long as this object.
    for (const auto& attribute : _attributes)
        if (attribute.Name == name) return &attribute.Value;
    return nullptr;
}

void TemplateAttributes::Fail(std::string_view name, std::string_view problem) const {
    throw TemplateError(_where + ": attribute '" + std::string(name) + "': " + std::string(problem));
}

std::string TemplateAttributes::String(std::string_view name, std::string_view fallback) const {
    const auto* value = Find(name);
    return value ? *value : std::string(fallback);
}

std::string TemplateAttributes::Required(std::string_view name) const {
    const auto* value = Find(name);
    if (!value) Fail(name, "is required");
    return *value;
}

// The attribute must exist, since Find's result is dereferenced unchecked; callers test for it
// first.
std::vector<float> TemplateAttributes::Numbers(std::string_view name, std::size_t count) const {
    const auto& text = *Find(name);
    std::vector<float> numbers;
    const char* cursor = text.data();
    const char* end = text.data() + text.size();
    while (cursor < end) {
        while (cursor < end && (*cursor == ' ' || *cursor == ',')) ++cursor;
        // Trailing separators end up here, so "1, 2, " gives two numbers and not an error.
        if (cursor == end) break;
        float number = 0;
        const auto [next, error] = std::from_chars(cursor, end, number);
        if (error != std::errc()) Fail(name, "'" + text + "' is not a list of numbers");
        numbers.push_back(number);
        cursor = next;
    }
    // Runs of separators count as one, so "1,,2" holds two numbers and passes for a Vec2 but fails
    // for a Vec3.
    if (count != AnyCount && numbers.size() != count)
        Fail(name, "'" + text + "' needs " + std::to_string(count) + " numbers");
    return numbers;
}

float TemplateAttributes::Float(std::string_view name, float fallback) const {
    return Find(name) ? Numbers(name, 1)[0] : fallback;
}

int TemplateAttributes::Int(std::string_view name, int fallback) const {
    const auto* value = Find(name);
    if (!value) return fallback;
    int number = 0;
    // The whole text has to be consumed: "12" is accepted, while "12px", " 12" and a value too
    // large for an int all fail.
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
    if (error != std::errc() || end != value->data() + value->size())
        Fail(name, "'" + *value + "' is not a whole number");
    return number;
}

bool TemplateAttributes::Bool(std::string_view name, bool fallback) const {
    const auto* value = Find(name);
    if (!value) return fallback;
    // Only these exact lowercase spellings count; "True" or "1" ends in Fail, which never returns.
    if (*value == "true") return true;
    if (*value == "false") return false;
    Fail(name, "'" + *value + "' is neither true nor false");
}

std::vector<float> TemplateAttributes::Floats(std::string_view name) const {
    return Find(name) ? Numbers(name, AnyCount) : std::vector<float>{};
}

std::vector<std::string> TemplateAttributes::Paths(std::string_view name) const {
    std::vector<std::string> paths;
    // The split view takes over the temporary string, which keeps the parts valid throughout the
    // loop.
    for (auto part : std::views::split(String(name), ',')) {
        std::string path(part.begin(), part.end());
        // Removes every space, also those inside a name, so "Left, Right/Arm," gives "Left" and
        // "Right/Arm", and the empty part after the last comma is dropped.
        std::erase(path, ' ');
        if (!path.empty()) paths.push_back(std::move(path));
    }
    return paths;
}

glm::vec2 TemplateAttributes::Vec2(std::string_view name, glm::vec2 fallback) const {
    if (!Find(name)) return fallback;
    const auto n = Numbers(name, 2);
    return {n[0], n[1]};
}

glm::vec3 TemplateAttributes::Vec3(std::string_view name, glm::vec3 fallback) const {
    if (!Find(name)) return fallback;
    const auto n = Numbers(name, 3);
    return {n[0], n[1], n[2]};
}

glm::vec4 TemplateAttributes::Vec4(std::string_view name, glm::vec4 fallback) const {
    if (!Find(name)) return fallback;
    const auto n = Numbers(name, 4);
    return {n[0], n[1], n[2], n[3]};
}

glm::vec4 TemplateAttributes::Color(std::string_view name, glm::vec4 fallback) const {
    const auto* value = Find(name);
    if (!value) return fallback;
    // The shape is checked in full before any conversion, so std::stoi below only meets pairs of
    // hex digits. The sizes 7 and 9 include the '#'.
    const bool shaped = (value->size() == 7 || value->size() == 9) && (*value)[0] == '#' &&
                        std::all_of(value->begin() + 1, value->end(), [](char c) { return std::isxdigit(c) != 0; });
    if (!shaped) Fail(name, "'" + *value + "' is not a colour like #RRGGBB or #RRGGBBAA");
    const auto channel = [&](std::size_t at) { return std::stoi(value->substr(at, 2), nullptr, 16) / 255.0f; };
    // "#FF8000" reads FF, 80 and 00 at positions 1, 3 and 5, giving 1.0, about 0.502 and 0.0; with
    // no fourth pair the alpha is 1.
    return {channel(1), channel(3), channel(5), value->size() == 9 ? channel(7) : 1.0f};
}

// ---- theme ----

std::optional<std::string> Theme::Value(std::string_view name) const {
    const auto it = _values.find(name);
    if (it == _values.end()) return std::nullopt;
    return it->second;
}

// Replaces the whole attribute list of that style and component type; lists set earlier are not
// merged in.
void Theme::SetStyle(std::string name, std::string componentType, std::vector<TemplateAttribute> attributes) {
    _styles[std::move(name)][std::move(componentType)] = std::move(attributes);
}

// Null means that either the style or its entry for this component type is missing. The pointer
// leads into the theme's own map, so a later SetStyle for the same pair changes what it shows.
const std::vector<TemplateAttribute>* Theme::Style(std::string_view name, std::string_view componentType) const {
    const auto style = _styles.find(name);
    if (style == _styles.end()) return nullptr;
    const auto component = style->second.find(componentType);
    return component == style->second.end() ? nullptr : &component->second;
}

// Adds to what the theme already holds, and a later entry overwrites an earlier one of the same
// name. Both checks come before the first change, so text that fails them leaves the theme as it
// was.
void Theme::Load(std::string_view xml, std::string_view file) {
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        throw TemplateError(std::string(file) + ":" + std::to_string(LineOf(xml, result.offset)) + ": " +
                            result.description());
    }
    const auto root = document.child("theme");
    if (!root) throw TemplateError(std::string(file) + ": the root element must be <theme>");
    for (const auto& value : root.children("value"))
        SetValue(value.attribute("name").value(), value.attribute("value").value());
    for (const auto& style : root.children("style")) {
        for (const auto& component : style.children()) {
            std::vector<TemplateAttribute> attributes;
            for (const auto& attribute : component.attributes())
                attributes.push_back({attribute.name(), attribute.value()});
            SetStyle(style.attribute("name").value(), component.name(), std::move(attributes));
        }
    }
}

// ---- library ----

struct TemplateLibrary::Parser {
    // The state of one Get call. After an exception the stack keeps its entries, which does no
    // harm because the parser is dropped with it.
    TemplateLibrary& Library;
    std::vector<std::string> IncludeStack;

    using Parameters = std::map<std::string, std::string, std::less<>>;

    // Keeps the text beside the address because node offsets only become line numbers by counting
    // through that same text.
    struct Document {
        std::string Address;
        std::string Text;
        std::string Where(const pugi::xml_node& node, std::string_view path) const {
            return Address + ":" + std::to_string(LineOf(Text, node.offset_debug())) + ": node " + std::string(path);
        }
    };

    // Expands one template into a node that owns copies of its strings, so the XML document can go
    // when this returns. `from` is the position of the include that asked for it, and is empty for
    // a call from Get.
    TemplateNode ParseDocument(const std::string& address, const Parameters& given, const std::string& from) {
        // Only addresses still being expanded are on the stack. A including B including A is
        // refused, while A including B twice in a row is fine, because the first B was popped
        // before the second began.
        if (std::find(IncludeStack.begin(), IncludeStack.end(), address) != IncludeStack.end())
            throw TemplateError(from + ": template '" + address + "' includes itself");
        auto text = Library._source(address);
        if (!text)
            throw TemplateError((from.empty() ? std::string() : from + ": ") + "no template named '" + address + "'");
        Document document{address, std::move(*text)};
        pugi::xml_document xml;
        const auto result = xml.load_buffer(document.Text.data(), document.Text.size());
        if (!result) {
            throw TemplateError(address + ":" + std::to_string(LineOf(document.Text, result.offset)) + ": " +
                                result.description());
        }
        const auto root = xml.document_element();
        if (std::string_view(root.name()) != "object")
            throw TemplateError(address + ":1: the root element must be <object>, not <" + root.name() + ">");
        // Starts from the values the include passed and lets try_emplace add defaults only for
        // names still absent. The including template's other parameters are not visible here.
        Parameters parameters = given;
        for (const auto& parameter : root.children("param")) {
            parameters.try_emplace(parameter.attribute("name").value(), parameter.attribute("default").value());
        }
        IncludeStack.push_back(address);
        // The empty parent path makes node paths in error texts start at this template's own root.
        auto node = ParseObject(document, root, parameters, "");
        IncludeStack.pop_back();
        return node;
    }

    // Replaces each ${key} with its parameter and then resolves a theme name, so a parameter
    // holding "@ink" also ends as the theme's value.
    std::string Substitute(const Document& document, const pugi::xml_node& node, std::string_view path,
                           std::string value, const Parameters& parameters) const {
        for (std::size_t start = value.find("${"); start != std::string::npos; start = value.find("${", start)) {
            const auto end = value.find('}', start);
            // Without a closing brace the rest of the text stays as it is written.
            if (end == std::string::npos) break;
            const auto key = value.substr(start + 2, end - start - 2);
            const auto found = parameters.find(key);
            if (found == parameters.end())
                throw TemplateError(document.Where(node, path) + ": parameter '" + key + "' has no value");
            value.replace(start, end - start + 1, found->second);
            // Continues behind the inserted text, so a "${" within a parameter's value is not
            // expanded again and the loop ends. With x as "12", "a${x}b" has start 1 and end 4,
            // becomes "a12b", and the search goes on at 3.
            start += found->second.size();
        }
        return Themed(document.Where(node, path), std::move(value));
    }

    // "@name" stands for the theme's value of that name.
    std::string Themed(const std::string& where, std::string value) const {
        // A lone "@" is ordinary text. The theme's value is returned as found, so one that itself
        // begins with "@" is not looked up again.
        if (value.size() < 2 || value[0] != '@') return value;
        const auto themed = Library._theme->Value(std::string_view(value).substr(1));
        if (!themed) throw TemplateError(where + ": no theme value '" + value.substr(1) + "'");
        return *themed;
    }

    // `skipNames` leaves out "name" and "template", which ParseObject and ParseInclude read from
    // the element themselves.
    std::vector<TemplateAttribute> Attributes(const Document& document, const pugi::xml_node& node,
                                              std::string_view path, const Parameters& parameters,
                                              bool skipNames) const {
        std::vector<TemplateAttribute> attributes;
        for (const auto& attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            if (skipNames && (name == "name" || name == "template")) continue;
            attributes.push_back({std::string(name), Substitute(document, node, path, attribute.value(), parameters)});
        }
        return attributes;
    }

    // Copies nested elements to any depth. Their positions carry the path of the object that holds
    // the component, as nested elements add nothing to it.
    std::vector<TemplateElement> Elements(const Document& document, const pugi::xml_node& parent, std::string_view path,
                                          const Parameters& parameters) const {
        std::vector<TemplateElement> elements;
        for (const auto& child : parent.children()) {
            if (child.type() != pugi::node_element) continue;
            elements.push_back({child.name(), Attributes(document, child, path, parameters, false),
                                Elements(document, child, path, parameters), document.Where(child, path)});
        }
        return elements;
    }

    // Style defaults fill gaps only: an attribute written on the element wins over the style's.
    // The style name is looked up after substitution, so it may come from a parameter, and "style"
    // itself remains among the attributes.
    TemplateComponent ParseComponent(const Document& document, const pugi::xml_node& element, std::string_view path,
                                     const Parameters& parameters) const {
        TemplateComponent component{element.name(), Attributes(document, element, path, parameters, false),
                                    document.Where(element, path), Elements(document, element, path, parameters)};
        const auto style = std::find_if(component.Attributes.begin(), component.Attributes.end(),
                                        [](const auto& attribute) { return attribute.Name == "style"; });
        if (style == component.Attributes.end()) return component;
        const auto* defaults = Library._theme->Style(style->Value, component.Type);
        if (!defaults) {
            throw TemplateError(component.Where + ": no style '" + style->Value + "' for " + component.Type);
        }
        for (const auto& attribute : *defaults) {
            const bool given = std::any_of(component.Attributes.begin(), component.Attributes.end(),
                                           [&](const auto& own) { return own.Name == attribute.Name; });
            // Appending can move the list and invalidate `style`, which is therefore not used from
            // here on. The default gets its theme value resolved here, but no parameters are
            // filled in.
            if (!given) component.Attributes.push_back({attribute.Name, Themed(component.Where, attribute.Value)});
        }
        return component;
    }

    // Objects and includes become child nodes in document order; any other element name is taken
    // as a component type. Parameter declarations are passed over because ParseDocument reads them
    // from the root.
    void ParseChildren(const Document& document, const pugi::xml_node& element, TemplateNode& node,
                       std::string_view path, const Parameters& parameters) {
        for (const auto& child : element.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string_view kind = child.name();
            if (kind == "param") continue;
            if (kind == "object")
                node.Children.push_back(ParseObject(document, child, parameters, path));
            else if (kind == "include")
                node.Children.push_back(ParseInclude(document, child, parameters, path));
            else
                node.Components.push_back(ParseComponent(document, child, path, parameters));
        }
    }

    TemplateNode ParseObject(const Document& document, const pugi::xml_node& element, const Parameters& parameters,
                             std::string_view parentPath) {
        TemplateNode node;
        const std::string rawName = element.attribute("name").value();
        // The object's own path is not known until its name is substituted, so errors up to then
        // point to the parent's path.
        const std::string where = document.Where(element, parentPath.empty() ? "<root>" : parentPath);
        if (rawName.empty()) throw TemplateError(where + ": an object needs a name");
        node.Name = Substitute(document, element, parentPath, rawName, parameters);
        // An object "Arrow" below "Menu/Play" gets the path "Menu/Play/Arrow"; a root object's
        // path is just its name.
        const std::string path = parentPath.empty() ? node.Name : std::string(parentPath) + "/" + node.Name;
        node.Where = document.Where(element, path);
        for (auto& attribute : Attributes(document, element, path, parameters, true)) {
            if (!IsObjectAttribute(attribute.Name))
                throw TemplateError(node.Where + ": objects have no attribute '" + attribute.Name + "'");
            node.Attributes.push_back(std::move(attribute));
        }
        ParseChildren(document, element, node, path, parameters);
        return node;
    }

    // Expands another template in place of the include element, then applies what the element
    // adds: a new name, object attributes and further children.
    TemplateNode ParseInclude(const Document& document, const pugi::xml_node& element, const Parameters& parameters,
                              std::string_view parentPath) {
        const std::string where = document.Where(element, parentPath);
        const std::string address = element.attribute("template").value();
        if (address.empty()) throw TemplateError(where + ": an include needs a template");
        Parameters given;
        std::vector<TemplateAttribute> objectAttributes;
        for (auto& attribute : Attributes(document, element, parentPath, parameters, true)) {
            // Copied before the value is moved out on the next line. An attribute such as
            // "position" thus serves both as an override for the root object and as a parameter
            // for the included template.
            if (IsObjectAttribute(attribute.Name)) objectAttributes.push_back(attribute);
            given[attribute.Name] = std::move(attribute.Value);
        }
        auto node = ParseDocument(address, given, where);
        if (const auto name = element.attribute("name"); name)
            node.Name = Substitute(document, element, parentPath, name.value(), parameters);
        for (auto& attribute : objectAttributes) {
            // Drops the template's own value first, so the include's value is the one left under
            // that name.
            std::erase_if(node.Attributes, [&](const auto& own) { return own.Name == attribute.Name; });
            node.Attributes.push_back(std::move(attribute));
        }
        const std::string path = parentPath.empty() ? node.Name : std::string(parentPath) + "/" + node.Name;
        // Elements inside the include are appended after the template's own, and they see the
        // including document's parameters, not those handed to the template.
        ParseChildren(document, element, node, path, parameters);
        return node;
    }
};

TemplateLibrary::TemplateLibrary(Source source, std::shared_ptr<const Theme> theme)
    : _source(std::move(source)), _theme(std::move(theme)) {}

// The reference stays valid until Clear, as adding to a std::map moves no entries. A template that
// throws is not cached, so the next call tries again; included templates are stored only as part
// of this tree.
const TemplateNode& TemplateLibrary::Get(std::string_view address) {
    if (const auto it = _cache.find(address); it != _cache.end()) return it->second;
    Parser parser{*this, {}};
    auto node = parser.ParseDocument(std::string(address), {}, "");
    return _cache.emplace(std::string(address), std::move(node)).first->second;
}

// Asks the source without parsing, so Get can still throw for an address that exists.
bool TemplateLibrary::Exists(std::string_view address) const {
    return _cache.contains(address) || _source(address).has_value();
}

}  // namespace plumerin
