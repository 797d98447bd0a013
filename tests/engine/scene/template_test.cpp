/*
 * Turns template texts held in memory into object trees and checks the values that reach their
 * components. A library looks templates up by name and applies a theme, and the registry maps
 * element names to component types and builds the nodes. Tests fill the file map first, then get a
 * template and instantiate it; faulty texts must end in a TemplateError that says where the fault
 * lies.
 */
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"

#include "support/template_files.h"

#include <gtest/gtest.h>

#include <map>

namespace plumerin {
namespace {

class Label : public Component {
public:
    // The second arguments apply when neither the element nor its style gives the attribute. They
    // differ from the members' initial values, so a size of 20 shows that Load ran.
    void Load(const TemplateAttributes& attributes) {
        Text = attributes.String("text");
        Size = attributes.Float("size", 20);
        Colour = attributes.Color("color", glm::vec4(1));
    }
    std::string Text;
    float Size = 0;
    glm::vec4 Colour{0};
};

class TemplateTest : public ::testing::Test {
protected:
    TemplateTest() {
        auto theme = std::make_shared<Theme>();
        theme->Load(R"(<theme>
              <value name="ink" value="#2B2350"/>
              <style name="Title"><Label size="34" color="@ink"/></style>
            </theme>)",
                    "Theme.xml");
        // The library reads the map when a template is asked for: tests add their texts after this
        // constructor and still find them. The map is declared before the library so that it
        // outlives it.
        library = std::make_unique<TemplateLibrary>(FromFiles(files), theme);
        // The name given here is the element name that templates use.
        registry.Register<Label>("Label");
    }

    std::map<std::string, std::string> files;
    std::unique_ptr<TemplateLibrary> library;
    ComponentRegistry registry;
};

TEST_F(TemplateTest, IncludesTakeParametersAndStylesFillDefaults) {
    files["Kit/Button"] = R"(<object name="Button">
        <param name="Caption" default="OK"/>
        <object name="Caption"><Label text="${Caption}" style="Title" size="28"/></object>
      </object>)";
    // Attributes on an include do two jobs: Caption fills the parameter, while name and active
    // apply to the included root, so Button is found as Refill and Close. Without a dollar sign,
    // {0} is plain text.
    files["Windows/Lives"] = R"(<object name="Lives">
        <object name="Title" position="0 400 0"><Label text="More Lives" style="Title"/></object>
        <include template="Kit/Button" name="Refill" Caption="Refill {0}" active="false"/>
        <include template="Kit/Button" name="Close"/>
      </object>)";
    const auto tree = registry.Instantiate(library->Get("Windows/Lives"));
    const auto& title = Require<Label>(*tree, "Title");
    EXPECT_EQ(title.Text, "More Lives");
    EXPECT_FLOAT_EQ(title.Size, 34);
    // The style's @ink resolves to the theme value, whose red byte 0x2B is 43, so red is 43 / 255.
    EXPECT_NEAR(title.Colour.r, 0x2B / 255.0f, 1e-6f);
    EXPECT_EQ(Require<Label>(*tree, "Refill/Caption").Text, "Refill {0}") << "format braces pass through";
    EXPECT_FLOAT_EQ(Require<Label>(*tree, "Refill/Caption").Size, 28) << "own attributes beat the style";
    EXPECT_EQ(Require<Label>(*tree, "Close/Caption").Text, "OK");
    EXPECT_FALSE(RequireNode(*tree, "Refill").IsActiveSelf());
    EXPECT_FLOAT_EQ(RequireNode(*tree, "Title").GetTransform().LocalPosition().y, 400);
}

TEST_F(TemplateTest, FaultsNameFileLineAndNode) {
    struct Case {
        std::string Text;
        std::string Expected;
    };
    // Positions count lines inside the text: Lable stands on the third. The unclosed object pins
    // just the position, leaving the XML parser's wording free.
    const std::vector<Case> cases = {
        {"<object name=\"W\">\n  <object name=\"A\">\n    <Lable/>\n  </object>\n</object>",
         "Bad:3: node W/A: unknown component 'Lable'"},
        {"<object name=\"W\">\n  <object name=\"A\"><Label size=\"big\"/></object>\n</object>",
         "Bad:2: node W/A: attribute 'size': 'big' is not a list of numbers"},
        {"<object name=\"W\">\n  <include template=\"Missing\"/>\n</object>",
         "Bad:2: node W: no template named 'Missing'"},
        {"<object name=\"W\">\n<object name=\"A\">\n</object>", "Bad:3: "},
        {"<object name=\"W\"><include template=\"Bad\"/></object>", "includes itself"},
        {"<object name=\"W\"><Label text=\"${Nope}\"/></object>", "parameter 'Nope' has no value"},
    };
    for (const auto& fault : cases) {
        files["Bad"] = fault.Text;
        // Each case reuses the name Bad, so anything the library kept under it must go before the
        // new text can be read.
        library->Clear();
        try {
            registry.Instantiate(library->Get("Bad"));
            // Reached when nothing was thrown. It records the failure and lets the remaining cases
            // run.
            ADD_FAILURE() << "accepted: " << fault.Text;
        } catch (const TemplateError& error) {
            EXPECT_NE(std::string(error.what()).find(fault.Expected), std::string::npos)
                << error.what() << "\n expected: " << fault.Expected;
        }
    }
}

}  // namespace
}  // namespace plumerin
