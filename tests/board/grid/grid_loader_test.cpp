// Where level records come from, and the board-generation scene that shows one without playing it.
#include "board/grid/grid_loader.h"
#include "board/level_view/board_generation_scene.h"
#include "board/stacking/dummy_stacking_controller.h"
#include "board/support/board_fixture.h"
#include "core/configs/config_files_loader.h"
#include "core/configs/remote/remote_configs_loader.h"
#include "engine/platform/file_system.h"

namespace plumerin::testing {
namespace {

class GridLoaderTest : public BoardTest {
protected:
    // Expects the task to be finished when Load returns, since no frame is advanced here to let it
    // complete later.
    static std::shared_ptr<GridData> Loaded(IGridLoader& loader, const std::string& name) {
        auto task = loader.Load(name);
        EXPECT_TRUE(task.IsDone());
        return task.Get();
    }
};

TEST_F(GridLoaderTest, EachLoadParsesAfreshSoAPlayedRecordLeavesTheNextLoadUntouched) {
    // The preview skips the start-up, which lays the packed remote values under the remote configuration.
    Resolve<IRemoteConfigsServiceInitializer>().InitializeRemoteConfigsService(1000, {"Configs/Remote/"}).Get();
    GridRemoteLoader remote(Resolve<IRemoteConfigsLoader>());
    GridLocalLoader local(Resolve<ConfigFilesLoader>());
    // Both loaders go through the same steps, so the rule holds whichever source a level comes
    // from.
    for (IGridLoader* loader : {static_cast<IGridLoader*>(&remote), static_cast<IGridLoader*>(&local)}) {
        auto first = Loaded(*loader, "Level_1");
        ASSERT_TRUE(first);
        ASSERT_FALSE(first->GridItemList.empty());
        // Counted before the clear below, which empties this very record.
        const auto cells = first->GridItemList.size();
        first->GridItemList.clear();
        first->Objectives.clear();
        auto second = Loaded(*loader, "Level_1");
        ASSERT_TRUE(second);
        // Compares pointers: a record shared between loads would carry the cleared lists into the
        // second one.
        EXPECT_NE(first, second);
        EXPECT_EQ(second->GridItemList.size(), cells);
        EXPECT_FALSE(second->Objectives.empty());
    }
}

TEST_F(GridLoaderTest, AMissingRemoteKeyGivesNoneAndAMissingDebugGridFaultsNamingIt) {
    GridRemoteLoader remote(Resolve<IRemoteConfigsLoader>());
    // The remote loader reports a missing key as a finished task holding null, so its callers must
    // check the result; the local loader below faults instead.
    EXPECT_EQ(Loaded(remote, "NoSuchLevel"), nullptr);
    GridLocalLoader local(Resolve<ConfigFilesLoader>());
    // Names resolve through the index only: one that climbs out of the folder is no grid either.
    for (const std::string name : {"NoSuchLevel", "../_DEBUG/Level_1", "/Level_1"}) {
        SCOPED_TRACE(name);
        auto task = local.Load(name);
        // The failure is stored in the task: Load itself returns normally, and the exception comes
        // out at Get.
        ASSERT_TRUE(task.IsFaulted());
        EXPECT_THROW(
            {
                try {
                    task.Get();
                } catch (const std::runtime_error& error) {
                    EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
                    // Thrown on after the message is checked, because EXPECT_THROW has to see the
                    // exception leave the block.
                    throw;
                }
            },
            std::runtime_error);
    }
}

TEST_F(GridLoaderTest, TheGenerationSceneShowsALevelWithItsPilesAndLocksAndNeverMerges) {
    auto barrel = std::make_shared<LockedTileData>();
    barrel->LockedTileType = LockedTileType::StackLocked;
    barrel->UnlockScore = 2;
    // Two neighbouring piles of one top colour: a playing board would merge them at once.
    const auto level = FlowerLevel(1, {{{0, 0}, {{2, 3}}, nullptr}, {{0, 1}, {{2, 2}}, nullptr}, {{1, 0}, {}, barrel}});
    const auto file = std::filesystem::temp_directory_path() / "plumerin-generation-level.json";
    ASSERT_TRUE(WriteFileAtomically(file, ToJson(*level)).Ok());
    // Generate takes the path of a level file here; the next test hands it the name of a packed
    // grid.
    preview->Generate(file.string());
    auto& scene = preview->Generation();
    // The casts look at the concrete types the scene's container resolves: the dummy controller is
    // what keeps piles from merging.
    EXPECT_NE(dynamic_cast<DummyStackingController*>(&scene.SceneContainer().Resolve<IStackingController>()), nullptr);
    EXPECT_NE(dynamic_cast<GridLocalLoader*>(&scene.SceneContainer().Resolve<IGridLoader>()), nullptr);
    // Two seconds give a merge time to show, so piles still 3 and 2 tiles high afterwards mean
    // that none took place.
    preview->Advance(2.0);
    auto& grid = scene.Grid();
    ASSERT_EQ(grid.GroundTiles().size(), 7u);
    EXPECT_EQ(grid.FindCell({0, 0})->Stack().TileColorList(), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(grid.FindCell({0, 1})->Stack().TileColorList(), (std::vector<int>{2, 2}));
    EXPECT_TRUE(grid.FindCell({1, 0})->IsLocked());
    EXPECT_THROW(preview->View(), std::runtime_error) << "no hand is dealt";
    std::filesystem::remove(file);
}

TEST_F(GridLoaderTest, TheGenerationSceneBuildsAPackedDebugGridByNameAndRefusesAnUnknownOne) {
    preview->Generate("Level_1");
    auto& scene = preview->Generation();
    // The expected count comes from a second load through the scene's own loader, so it follows
    // the packed grid if that is edited.
    EXPECT_EQ(scene.Grid().GroundTiles().size(),
              Loaded(scene.SceneContainer().Resolve<IGridLoader>(), "Level_1")->GridItemList.size());
    // The loader's fault must come out of Generate as an exception rather than leave an empty
    // scene.
    EXPECT_THROW(preview->Generate("NoSuchLevel"), std::runtime_error);
}

}  // namespace
}  // namespace plumerin::testing
