/*
 * Loads JSON configs from a temporary folder, both on demand through a cache and in bulk through a
 * filler that reads a class's own list of config properties. SetUp writes the files, opens an
 * asset store over them and puts a counting file loader in front. The count shows whether a load
 * came from the cache or from the files. The filler tests use the same counting loader through a
 * ConfigFetcher.
 */
#include "core/configs/config_filler.h"
#include "core/configs/on_demand_config_loader.h"
#include "engine/assets/asset_store.h"
#include "engine/platform/temp_folder.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace plumerin {
namespace {

struct QuestsConfig : ITextConfig {
    // This default differs from the value in most of the files below, so a load that silently kept
    // defaults would show.
    int Weeks = 1;
    std::vector<int> Stars;
    PLUMERIN_RECORD(QuestsConfig, Weeks, Stars)
};

struct ChestsConfig : ITextConfig {
    int Count = 0;
    PLUMERIN_RECORD(ChestsConfig, Count)
};

struct AutoLoaded {
    std::shared_ptr<QuestsConfig> Quests;
    std::vector<std::shared_ptr<QuestsConfig>> Levels;
    // Ties a member to its file name and folder. The third value marks a numbered series, which
    // needs a vector member: Level stands for Level1, Level2 and so on.
    static auto JsonConfigProperties() {
        return std::tuple{JsonConfigInfoPropertyOf<&AutoLoaded::Quests>{{"Quests", "Game/"}},
                          JsonConfigInfoPropertyOf<&AutoLoaded::Levels>{{"Level", "", true}}};
    }
};

struct WronglyMarked {
    std::shared_ptr<QuestsConfig> Quests;
    static auto JsonConfigProperties() {
        // The series mark sits on a member that holds a single config, a mismatch the filler has
        // to reject.
        return std::tuple{JsonConfigInfoPropertyOf<&WronglyMarked::Quests>{{"Quests", "Game/", true}}};
    }
};

// Counts the reads, so that a test sees what the cache saves.
class CountingFiles final : public ConfigFilesLoader {
public:
    using ConfigFilesLoader::ConfigFilesLoader;
    int Reads = 0;
    Task<std::optional<TextAsset>> FetchSingleConfigAsset(std::string fileName, std::string customPath) override {
        ++Reads;
        return ConfigFilesLoader::FetchSingleConfigAsset(std::move(fileName), std::move(customPath));
    }
};

class ConfigLoading : public ::testing::Test {
protected:
    void SetUp() override {
        // The set covers one case per file: a good record, a null, a cut-off text, a wrong member
        // type, and a series with number 3 left out. Outside.json lies beside the Configs folder,
        // so a name that climbs out with ".." would find a real file.
        for (const auto& [name, text] : std::initializer_list<std::pair<std::string, std::string>>{
                 {"Configs/Game/Quests.json", R"({"Weeks":4,"Stars":[1,2]})"},
                 {"Configs/AB.json", R"({"Weeks":2})"},
                 {"Configs/Empty.json", "null"},
                 {"Configs/Broken.json", R"({"Weeks":)"},
                 {"Configs/Level1.json", R"({"Weeks":1})"},
                 {"Configs/Level2.json", R"({"Weeks":"two"})"},
                 {"Configs/Level4.json", R"({"Weeks":4})"},
                 {"Outside.json", R"({"Weeks":9})"}}) {
            std::filesystem::create_directories((_folder / name).parent_path());
            std::ofstream(_folder / name) << text;
        }
        auto store = AssetStore::Open(_folder.Path());
        // An ASSERT here ends SetUp before the store is moved out of a failed result.
        ASSERT_TRUE(store.Ok()) << store.Error();
        _files = std::make_shared<CountingFiles>(std::make_shared<AssetStore>(std::move(store).Value()));
        _loader.Construct(_files, std::make_shared<LoadedConfigsCacheHolder>());
    }
    template <class T>
    std::shared_ptr<T> Load(std::string name, std::string path = "") {
        return _loader.LoadConfigOfType<T>(std::move(name), std::move(path)).Get();
    }

    TempFolder _folder;
    std::shared_ptr<CountingFiles> _files;
    OnDemandConfigLoader _loader;
};

TEST_F(ConfigLoading, OneSharedObjectPerKeyAndNothingCachedForNone) {
    testing::LogCapture log;
    const auto quests = Load<QuestsConfig>("Quests", "Game/");
    ASSERT_TRUE(quests);
    EXPECT_EQ(quests->Stars, (std::vector<int>{1, 2}));
    // Changed in memory and not on disk, so a later load that read the file again would return 4
    // in another object.
    quests->Weeks = 40;
    EXPECT_EQ(Load<QuestsConfig>("Quests", "Game/"), quests) << "callers share one mutable object";
    EXPECT_EQ(_files->Reads, 1);
    EXPECT_FALSE(Load<ChestsConfig>("Quests", "Game/")) << "a key cached as another type gives none";
    EXPECT_EQ(_files->Reads, 1);

    // The file path puts the folder first, so this looks for BA and finds nothing. The cache key
    // puts the name first: once AB is loaded with an empty path, the name A with the path B gives
    // the same key AB, and the third load returns that cached object.
    EXPECT_EQ(Load<QuestsConfig>("A", "B"), nullptr) << "no file \"Configs/BA\"";
    EXPECT_EQ(Load<QuestsConfig>("AB")->Weeks, 2);
    EXPECT_EQ(Load<QuestsConfig>("A", "B")->Weeks, 2) << "name and path join without a separator";

    // The count is cleared so that the two loads below are judged alone: a cached null would leave
    // it at 1.
    _files->Reads = 0;
    EXPECT_FALSE(Load<QuestsConfig>("Empty"));
    EXPECT_FALSE(Load<QuestsConfig>("Empty"));
    EXPECT_EQ(_files->Reads, 2) << "null is not cached";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The current config file couldn't be loaded!"));
}

TEST_F(ConfigLoading, NamesResolveOnlyInsideTheConfigFolder) {
    for (const char* name : {"../Outside", "/Outside", "..\\Outside", "Game/../../Outside"})
        EXPECT_FALSE(Load<QuestsConfig>(name)) << name;
}

TEST_F(ConfigLoading, AFileThatDoesNotParseNamesItself) {
    try {
        Load<QuestsConfig>("Broken");
        // Reached just when no exception came. ADD_FAILURE records the failure without throwing,
        // so the catch below does not swallow it.
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Configs/Broken"), std::string::npos) << error.what();
    }
}

TEST_F(ConfigLoading, TheFillerReadsFilesAndSeriesUpToTheFirstGap) {
    testing::LogCapture log;
    ConfigFiller filler(std::make_shared<ConfigFetcher>(_files));
    AutoLoaded loaded;
    filler.FillConfigsForClass(&loaded);
    ASSERT_TRUE(loaded.Quests);
    EXPECT_EQ(loaded.Quests->Weeks, 4);
    // Level1 parses, Level2 holds text where a number belongs and still takes a place, and the
    // missing Level3 ends the series. That makes two entries.
    ASSERT_EQ(loaded.Levels.size(), 2u) << "Level4 lies past the gap";
    EXPECT_EQ(loaded.Levels[0]->Weeks, 1);
    EXPECT_EQ(loaded.Levels[1], nullptr) << "a file that does not parse leaves its place empty";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Failed to parse. Probably due to a wrong structure of the data"));

    WronglyMarked wrong;
    EXPECT_THROW(filler.FillConfigsForClass(&wrong), ConfigNotOfTypeMultipleException);
    // The cast gives the template a type to work with, which a bare nullptr does not have.
    EXPECT_THROW(filler.FillConfigsForClass(static_cast<AutoLoaded*>(nullptr)), std::invalid_argument);

    Container container;
    // The entry fills an AutoLoaded and makes it resolvable from the container in one call.
    MakeAutoLoadableConfigEntry<AutoLoaded>("AutoLoaded").Load(container, filler);
    EXPECT_EQ(container.Resolve<AutoLoaded>().Quests->Weeks, 4);
}

}  // namespace
}  // namespace plumerin
