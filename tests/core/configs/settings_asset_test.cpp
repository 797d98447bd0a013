#include "core/configs/settings_asset.h"
#include "core/configs/general_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace plumerin {
namespace {

struct PaceSettings {
    float Wait = 0.5f;
    int Start = 1;
    PLUMERIN_RECORD(PaceSettings, Wait, Start)
};

TEST(SettingsAsset, ReadsTheRecordAndNamesTheFileOfAFault) {
    const auto folder = std::filesystem::temp_directory_path() / "plumerin-settings-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Settings");
    std::ofstream(folder / "Settings/Pace.json") << R"({"Wait": 2.5})";
    std::ofstream(folder / "Settings/Broken.json") << R"({"Wait": )";
    std::ofstream(folder / "Settings/Empty.json") << "null";
    const auto store = AssetStore::Open(folder);
    ASSERT_TRUE(store.Ok()) << store.Error();
    const auto pace = LoadSettingsAsset<PaceSettings>(store.Value(), "Pace");
    EXPECT_FLOAT_EQ(pace->Wait, 2.5f);
    EXPECT_EQ(pace->Start, 1) << "a missing member keeps its default";
    for (const char* name : {"Broken", "Empty", "Missing"}) {
        try {
            LoadSettingsAsset<PaceSettings>(store.Value(), name);
            ADD_FAILURE() << name << " was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("Settings/") + name + ".json"), std::string::npos)
                << error.what();
        }
    }
    std::filesystem::remove_all(folder);
}

struct League {
    std::string Id;
    int Icon = 0;
};

class Leagues final : public BaseRepository<std::string, League> {
protected:
    std::string Key(const League& entry) const override { return entry.Id; }
};

TEST(BaseRepository, LooksUpByKeyEnumeratesInListOrderAndKeepsItsTableOnADuplicate) {
    Leagues leagues;
    EXPECT_EQ(leagues["gold"].Icon, 0) << "no table yet: the default entry";
    leagues.SetRepository({});
    EXPECT_TRUE(leagues.Table()->empty());

    leagues.SetRepository({{"silver", 2}, {"bronze", 1}});
    std::vector<std::string> order;
    for (const auto& league : leagues) order.push_back(league.Id);
    EXPECT_EQ(order, (std::vector<std::string>{"silver", "bronze"}));
    EXPECT_EQ(leagues["bronze"].Icon, 1);

    leagues.SetRepository({{"gold", 3}});
    EXPECT_EQ(leagues["silver"].Icon, 0) << "the new list replaced every entry";
    EXPECT_EQ(leagues["gold"].Icon, 3);

    EXPECT_THROW(leagues.SetRepository({{"ruby", 4}, {"ruby", 5}}), std::invalid_argument);
    EXPECT_EQ(leagues["gold"].Icon, 3) << "the previous table stays";
}

}  // namespace
}  // namespace plumerin
