/*
 * Scenes are loaded, activated and unloaded by name from template files written to a temporary
 * folder, and their progress is counted frame by frame. The template library reads its text
 * through the asset store, and the loader builds from both into the world. Nothing advances on its
 * own: a test calls Frame, which ticks the scheduler and then updates the world, and looks at the
 * load's handle and the world in between.
 */
#include "ui/scenes/scene_loader.h"

#include "engine/assets/asset_store.h"
#include "engine/async/scheduler.h"
#include "engine/di/container.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace plumerin {
namespace {

// Scene templates in an asset folder: one of three parts, one in a subfolder, one that cannot be built.
class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() {
        Write("Scenes/Meadow.xml",
              R"(<object name="Meadow"><object name="A"/><object name="B"/><object name="C"/></object>)");
        Write("Scenes/Levels/LevelScene_01.xml", R"(<object name="Level"/>)");
        // A is sound and B names an unknown component, so the load can fail after part of the
        // scene has been built.
        Write("Scenes/Broken.xml",
              R"(<object name="Broken"><object name="A"/><object name="B"><Nothing/></object></object>)");
        Write("Scenes/notes.txt", "not a scene");
        // The files are written before the store is opened on their folder, and the loader comes
        // last because it is built from everything else here.
        auto opened = AssetStore::Open(folder.Path());
        EXPECT_TRUE(opened.Ok());
        assets = std::make_shared<AssetStore>(std::move(opened).Value());
        templates = std::make_shared<TemplateLibrary>(
            [this](std::string_view address) -> std::optional<std::string> {
                // Addresses come without an extension: Scenes/Meadow is read from
                // Scenes/Meadow.xml. A file that cannot be read becomes an empty result, not an
                // error.
                auto text = assets->ReadText(std::string(address) + ".xml");
                if (!text.Ok()) return std::nullopt;
                return std::move(text).Value();
            },
            std::make_shared<Theme>());
        loader = std::make_shared<SceneLoader>(world, scheduler, *assets, *templates, registry, container);
    }
    ~SceneLoaderTest() override {
        // Both are shut down in the destructor body, while the loader, templates and assets still
        // exist; members are destroyed only after it.
        world.Shutdown();
        scheduler.Shutdown();
    }

    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name) << text;
    }
    void Frame() {
        scheduler.Tick(1.0 / 60.0);
        world.Update(1.0f / 60.0f);
    }
    // Counting, rather than finding, shows up a scene that was built twice.
    int Count(std::string_view name) const {
        int count = 0;
        for (const auto& scene : world.Scenes()) count += scene->Name() == name ? 1 : 0;
        return count;
    }
    // The objects built under the scene's template root so far.
    std::size_t Parts(std::string_view name) const {
        const auto* scene = world.FindScene(name);
        // A missing scene and one with no template root yet both give 0, so a test that must tell
        // them apart checks Count as well.
        if (!scene || scene->Root().Children().empty()) return 0;
        return scene->Root().Children().front()->Children().size();
    }

    testing::LogCapture log;
    TempFolder folder;
    // The world is built on the scheduler, so the scheduler is declared before it and destroyed
    // after it.
    FrameScheduler scheduler;
    World world{scheduler};
    Container container;
    ComponentRegistry registry;
    std::shared_ptr<AssetStore> assets;
    std::shared_ptr<TemplateLibrary> templates;
    std::shared_ptr<SceneLoader> loader;
};

// Meadow takes four frames: the first adds the inactive scene with no parts, and the next three
// add A, B and C, one each.
TEST_F(SceneLoaderTest, BuildsAPartAFrameInactiveAndReportsDoneOnceBuilt) {
    EXPECT_TRUE(loader->HasScene("Meadow"));
    EXPECT_TRUE(loader->HasScene("LevelScene_01")) << "named by the file, in any subfolder";
    EXPECT_FALSE(loader->HasScene("notes"));
    const auto loading = loader->LoadSceneAsync("Meadow");
    EXPECT_FALSE(loading->IsDone());
    EXPECT_EQ(loader->LoadSceneAsync("Meadow"), loading) << "a second ask joins the load";
    EXPECT_EQ(Count("Meadow"), 0) << "nothing is built inside the call";
    Frame();
    ASSERT_EQ(Count("Meadow"), 1);
    EXPECT_FALSE(world.FindScene("Meadow")->IsActive());
    EXPECT_EQ(Parts("Meadow"), 0u);
    EXPECT_FALSE(loader->ActivateScene("Meadow")) << "a half-built scene is not handed over";
    for (std::size_t part = 1; part <= 3; ++part) {
        // Checked before each frame, so the load is still unfinished with two of the three parts
        // in place.
        EXPECT_FALSE(loading->IsDone());
        Frame();
        EXPECT_EQ(Parts("Meadow"), part);
    }
    EXPECT_EQ(loading->Status(), ContentStatus::Succeeded);
    EXPECT_TRUE(loader->ActivateScene("Meadow"));
    EXPECT_TRUE(world.FindScene("Meadow")->IsActive());
    EXPECT_EQ(loader->LoadSceneAsync("Meadow"), loading) << "a loaded scene is not built twice";
}

// A restart: the scene is unloaded while it still builds and asked for again at once.
TEST_F(SceneLoaderTest, LoadsAndUnloadsOfOneSceneRunInTheOrderAskedFor) {
    const auto first = loader->LoadSceneAsync("Meadow");
    auto unloading = loader->UnloadSceneAsync("Meadow");
    const auto second = loader->LoadSceneAsync("Meadow");
    EXPECT_NE(second, first) << "asked for during the unload, it is built afresh";
    std::vector<std::string> order;
    // The limit of 20 frames turns a load that never ends into a failed assertion instead of an
    // endless loop.
    for (int frame = 0; frame < 20 && !second->IsDone(); ++frame) {
        Frame();
        // An event is noted in the first frame that shows it finished; the search keeps later
        // frames from noting it again.
        if (first->IsDone() && std::ranges::find(order, "first") == order.end()) order.push_back("first");
        if (unloading.IsDone() && std::ranges::find(order, "unload") == order.end()) {
            order.push_back("unload");
            EXPECT_EQ(Count("Meadow"), 0) << "the first scene is gone before the second is begun";
        }
    }
    ASSERT_TRUE(second->IsDone());
    order.push_back("second");
    EXPECT_EQ(order, (std::vector<std::string>{"first", "unload", "second"}));
    EXPECT_EQ(Count("Meadow"), 1);
    EXPECT_EQ(Parts("Meadow"), 3u);
    // The unload waited for the running load and did not cancel it, so the first handle still
    // reports success.
    EXPECT_EQ(first->Status(), ContentStatus::Succeeded);

    auto again = loader->UnloadSceneAsync("Meadow");
    Frame();
    EXPECT_FALSE(again.IsDone()) << "the objects go at the end of the frame, and the wait sees it the next";
    Frame();
    EXPECT_TRUE(again.IsDone());
    EXPECT_EQ(Count("Meadow"), 0);
    EXPECT_TRUE(loader->UnloadSceneAsync("Meadow").IsDone()) << "a scene that is not loaded unloads at once";
}

TEST_F(SceneLoaderTest, NamesOutsideTheIndexAreNoSuchAssetAndABrokenSceneLeavesNothing) {
    // The index knows bare file names, so even Scenes/Meadow, the address of a real template, is
    // refused.
    for (const std::string name : {"Nowhere", "Scenes/Meadow", "../Scenes/Meadow", "/Scenes/Meadow", "notes"}) {
        const auto loading = loader->LoadSceneAsync(name);
        // The failure is settled inside the call, with no frame run.
        ASSERT_TRUE(loading->IsDone()) << name;
        EXPECT_EQ(loading->Status(), ContentStatus::Failed) << name;
        EXPECT_EQ(loading->Error(), "no such asset: '" + name + "'");
        auto unloading = loader->UnloadSceneAsync(name);
        ASSERT_TRUE(unloading.IsDone());
        // Unloading an unknown name is an error, unlike unloading a known scene that is not
        // loaded, which simply ends.
        EXPECT_THROW(unloading.Get(), std::runtime_error) << name;
    }

    const auto broken = loader->LoadSceneAsync("Broken");
    for (int frame = 0; frame < 5; ++frame) Frame();
    ASSERT_TRUE(broken->IsDone());
    EXPECT_EQ(broken->Status(), ContentStatus::Failed);
    EXPECT_NE(broken->Error().find("unknown component 'Nothing'"), std::string::npos) << broken->Error();
    EXPECT_EQ(Count("Broken"), 0);
    EXPECT_NE(loader->LoadSceneAsync("Broken"), broken) << "a failed load is tried again when asked";
}

}  // namespace
}  // namespace plumerin
