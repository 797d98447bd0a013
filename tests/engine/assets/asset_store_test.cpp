/*
 * Lays out a small tree of packed and override files for each test and checks how the store finds,
 * refuses, replaces and reads assets. Opening a store indexes the folders; names are then looked
 * up in that index, while the bytes are read from disk when asked for. The tree must therefore be
 * complete before Open, and a file deleted later is still known by name but fails to read.
 */
#include "engine/assets/asset_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace plumerin {
namespace {

namespace fs = std::filesystem;

// A packed folder and an override folder under a fresh temporary directory.
class AssetStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps test runs at the same time out of each other's folders.
        _root = fs::temp_directory_path() / ("plumerin_assets_" + std::to_string(std::random_device{}()));
        Write("packed/Settings/game.json", "{\"lives\": 5}");
        Write("packed/UI/atlas.json", "packed atlas");
        Write("packed/UI/atlas_0.png", "png");
        // The dot inside the stem shows that just the last extension may be dropped:
        // "TL_ButtonClick_2.1" is found, while "TL_ButtonClick_2" is refused.
        Write("packed/Sounds/TL_ButtonClick_2.1.ogg", "click");
        Write("packed/Levels/level 1.json", "blank in name");
        Write("packed/Levels/level_2", "no extension");
        Write("packed/Art/hex.png", "picture");
        Write("packed/Art/hex.svg", "drawing");
        Write("override/UI/atlas.json", "override atlas");
        Write("override/Extra/new.txt", "only in override");
        // Really exists beside the packed folder, so a refused "../outside.txt" is not merely a
        // missing file. It also serves as an override path that is no folder.
        Write("outside.txt", "secret");
    }
    void TearDown() override { fs::remove_all(_root); }

    void Write(const std::string& relative, const std::string& text) {
        const auto path = _root / relative;
        fs::create_directories(path.parent_path());
        // Binary mode keeps the bytes as given on platforms that would translate line ends.
        std::ofstream(path, std::ios::binary) << text;
    }

    // An empty path means no override. The check is an EXPECT because ASSERT macros need a
    // function that returns void.
    AssetStore Open(bool withOverride) {
        auto store = AssetStore::Open(_root / "packed", withOverride ? _root / "override" : fs::path());
        EXPECT_TRUE(store.Ok()) << store.Error();
        return std::move(store).Value();
    }

    fs::path _root;
};

TEST_F(AssetStoreTest, ResolvesExactNamesAndNamesWithoutTheirExtension) {
    const auto store = Open(false);
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Settings/game.json", "Settings/game.json"},
        {"Settings/game", "Settings/game.json"},
        {"Sounds/TL_ButtonClick_2.1", "Sounds/TL_ButtonClick_2.1.ogg"},
        {"Levels/level 1", "Levels/level 1.json"},
        {"Levels/level_2", "Levels/level_2"},
    };
    for (const auto& [name, full] : cases) {
        const auto resolved = store.Resolve(name);
        ASSERT_TRUE(resolved.Ok()) << name << ": " << resolved.Error();
        EXPECT_EQ(resolved.Value(), full) << name;
    }
    EXPECT_EQ(store.ReadText("Settings/game").Value(), "{\"lives\": 5}");
}

TEST_F(AssetStoreTest, RefusesNamesOutsideTheIndex) {
    const auto store = Open(true);
    // Several of these would reach a real file if handed to the file system:
    // "UI/../../outside.txt" climbs from packed/UI to the root, and "./UI/atlas.json" is another
    // spelling of a packed file. The index takes neither, nor a folder name or a different letter
    // case.
    for (const std::string name :
         {"../outside.txt", "UI/../../outside.txt", "/etc/passwd", "UI\\atlas.json", "./UI/atlas.json",
          "UI//atlas.json", "", "settings/game.json", "Missing/file.json", "UI", "Sounds/TL_ButtonClick_2"}) {
        EXPECT_FALSE(store.Exists(name)) << name;
        const auto bytes = store.ReadBytes(name);
        ASSERT_FALSE(bytes.Ok()) << name;
        EXPECT_EQ(bytes.Error(), "no such asset: '" + name + "'");
    }
}

TEST_F(AssetStoreTest, AStemSharedByTwoFilesIsAmbiguous) {
    const auto store = Open(false);
    const auto hex = store.Resolve("Art/hex");
    ASSERT_FALSE(hex.Ok());
    // The message lists the candidates, so whoever used the short name can see which full names to
    // choose from.
    EXPECT_EQ(hex.Error(), "asset name 'Art/hex' is ambiguous: Art/hex.png, Art/hex.svg");
    EXPECT_EQ(store.Resolve("UI/atlas").Value(), "UI/atlas.json") << "atlas_0.png has another stem";
}

TEST_F(AssetStoreTest, OverrideTakesThePlaceOfThePackedFile) {
    EXPECT_EQ(Open(false).ReadText("UI/atlas.json").Value(), "packed atlas");
    const auto store = Open(true);
    EXPECT_EQ(store.ReadText("UI/atlas.json").Value(), "override atlas");
    EXPECT_EQ(store.ReadText("Extra/new.txt").Value(), "only in override");
    EXPECT_EQ(store.ReadText("Settings/game.json").Value(), "{\"lives\": 5}");
    // The file present in both folders is listed once, the packed page without an override stays,
    // and Extra/new.txt falls outside the prefix.
    EXPECT_EQ(store.Names("UI/"), (std::vector<std::string>{"UI/atlas.json", "UI/atlas_0.png"}));
}

TEST_F(AssetStoreTest, AMissingFolderIsAClearError) {
    // The first pair lacks its packed folder; the second has a good one but a plain file as its
    // override. The error must name whichever path is at fault.
    for (const auto& [packed, overrides] :
         {std::pair{_root / "nowhere", fs::path()}, std::pair{_root / "packed", _root / "outside.txt"}}) {
        const auto store = AssetStore::Open(packed, overrides);
        ASSERT_FALSE(store.Ok());
        const auto& named = overrides.empty() ? packed : overrides;
        EXPECT_NE(store.Error().find(named.string()), std::string::npos) << store.Error();
    }
}

TEST_F(AssetStoreTest, AFileRemovedAfterIndexingFailsToReadWithItsPath) {
    const auto store = Open(false);
    fs::remove(_root / "packed/Settings/game.json");
    const auto text = store.ReadText("Settings/game.json");
    // The index still holds the name, so the failure is "cannot read asset" and not "no such
    // asset".
    ASSERT_FALSE(text.Ok());
    EXPECT_NE(text.Error().find("cannot read asset 'Settings/game.json'"), std::string::npos) << text.Error();
}

}  // namespace
}  // namespace plumerin
