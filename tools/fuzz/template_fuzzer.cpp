// The XML templates of locations and windows: any text expands to a tree or is refused with a TemplateError that
// names the file, and every attribute of a tree reads through each typed getter or is refused the same way.
#include "engine/scene/template.h"
#include "fuzz_check.h"

#include <memory>
#include <string>

using namespace plumerin;

namespace {

// What the fuzzed template may include, with a parameter, a theme value and a style of its own.
constexpr std::string_view Part = R"(<object name="Part"><param name="label" default="x"/>
  <Label text="${label}" color="@ink" style="Title"/><object name="Child" position="0 1 0"/></object>)";

std::shared_ptr<const Theme> MakeTheme() {
    auto theme = std::make_shared<Theme>();
    theme->SetValue("ink", "#2B2350");
    theme->SetStyle("Title", "Label", {{"size", "42"}, {"outline", "@ink"}});
    return theme;
}

// Every template fault names the template it is in, so a broken file can be found.
void RequireNamesTheFile(const TemplateError& error) {
    const std::string_view text = error.what();
    fuzz::Require(text.find("Fuzzed") != std::string_view::npos || text.find("Part") != std::string_view::npos,
                  "a template fault names its file");
}

void ReadEvery(const TemplateAttributes& attributes) {
    for (const auto& attribute : attributes.All()) {
        const std::string_view name = attribute.Name;
        const auto attempt = [](auto&& read) {
            try {
                read();
            } catch (const TemplateError& error) {
                RequireNamesTheFile(error);
            }
        };
        attempt([&] { (void)attributes.Float(name, 0.0f); });
        attempt([&] { (void)attributes.Int(name, 0); });
        attempt([&] { (void)attributes.Bool(name, false); });
        attempt([&] { (void)attributes.Vec3(name, {}); });
        attempt([&] { (void)attributes.Vec4(name, {}); });
        attempt([&] { (void)attributes.Color(name, {}); });
        attempt([&] { (void)attributes.Floats(name); });
        attempt([&] { (void)attributes.Paths(name); });
    }
    for (const auto& child : attributes.Children()) ReadEvery(TemplateAttributes(child));
}

void Walk(const TemplateNode& node) {
    ReadEvery(TemplateAttributes(node.Attributes, node.Where));
    for (const auto& component : node.Components)
        ReadEvery(TemplateAttributes(component.Attributes, component.Where, component.Children));
    for (const auto& child : node.Children) Walk(child);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::Text(data, size));
    TemplateLibrary library(
        [&text](std::string_view address) -> std::optional<std::string> {
            if (address == "Fuzzed") return text;
            if (address == "Part") return std::string(Part);
            return std::nullopt;
        },
        MakeTheme());
    try {
        Walk(library.Get("Fuzzed"));
    } catch (const TemplateError& error) {
        RequireNamesTheFile(error);
    }
    return 0;
}
