#include "home/debug_panel/debug_panel.h"

#include "engine/assets/asset_store.h"
#include "engine/di/container.h"
#include "engine/gui/canvas.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/component_registry.h"
#include "support/log_capture.h"
#include "ui/windows/window_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace plumerin {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> NamesOf(const std::vector<std::shared_ptr<SceneObject>>& pages) {
    std::vector<std::string> names;
    for (const auto& page : pages) names.push_back(page->Name());
    return names;
}

// Pages are found by folder, in name order; within a tab the priority decides and equal priorities keep that
// order. A page of no tab goes only where a tab of that kind exists, and a template that is no page is skipped.
TEST(DebugPanel, PagesOfATabComeByPriorityThenInLoadingOrder) {
    TempFolder temp;
    const auto folder = temp / "UI/DebugPanel/DebugViews";
    fs::create_directories(folder);
    const auto page = [&](const std::string& name, const std::string& component) {
        std::ofstream(folder / (name + ".xml")) << "<object name=\"" << name << "\">" << component << "</object>";
    };
    page("A", R"(<DebugView tab="General" priority="5"/>)");
    page("B", R"(<DebugView tab="General" priority="1"/>)");
    page("C", R"(<DebugView tab="General" priority="5"/>)");
    page("D", R"(<DebugView/>)");
    page("E", "");
    page("F", R"(<DebugView tab="Level" priority="-2"/>)");
    std::ofstream(folder / "notes.txt") << "not a template";
    auto assets = AssetStore::Open(temp.Path());
    ASSERT_TRUE(assets.Ok()) << assets.Error();
    TemplateLibrary templates(
        [&](std::string_view address) -> std::optional<std::string> {
            auto text = assets.Value().ReadText(std::string(address) + ".xml");
            return text.Ok() ? std::optional(std::move(text).Value()) : std::nullopt;
        },
        std::make_shared<Theme>());
    ComponentRegistry registry;
    registry.Register<DebugView>("DebugView");
    testing::LogCapture log;

    auto pages = DebugViewsLoader::LoadAll(assets.Value(), templates, registry);
    EXPECT_EQ(NamesOf(pages), (std::vector<std::string>{"A", "B", "C", "D", "F"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "UI/DebugPanel/DebugViews/E"));
    EXPECT_EQ(NamesOf(TakePagesOfTab(pages, DebugWindowTabs::General)), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(NamesOf(TakePagesOfTab(pages, DebugWindowTabs::Game)), std::vector<std::string>{});
    EXPECT_EQ(NamesOf(TakePagesOfTab(pages, DebugWindowTabs::Unknown)), std::vector<std::string>{"D"});
    EXPECT_EQ(NamesOf(TakePagesOfTab(pages, DebugWindowTabs::Level)), std::vector<std::string>{"F"});
}

class DebugButtonTest : public WindowTest {
protected:
    DebugButtonTest() {
        registry.Register<DebugPanelButton>("DebugPanelButton");
        container.Bind<DebugPanelButtonVisibilityApplier>().FromInstance(applier);
    }
    std::shared_ptr<DebugPanelButtonVisibilityApplier> applier = std::make_shared<DebugPanelButtonVisibilityApplier>();
};

// The button is gone by the end of the frame it was made in, whatever the stored value; the page's switch then
// changes only the stored value.
TEST_F(DebugButtonTest, TheDebugButtonNeverStaysAndTheValueIsKeptWithoutIt) {
    for (const bool visible : {true, false}) {
        applier->SetValue(visible);
        auto button = registry.Instantiate(templates->Get("UI/DebugPanel/DebugPanelButton"));
        const std::weak_ptr<SceneObject> alive = button;
        canvas->Object().AddChild(std::move(button));
        Frame();
        EXPECT_TRUE(alive.expired());
        applier->SetValue(!visible);
        EXPECT_EQ(applier->ValueToApply(), !visible);
    }
}

}  // namespace
}  // namespace plumerin
