/*
 * Reads settings records from JSON files in a store and checks that a fault is reported with its
 * file, then checks the keyed repository base. A settings type may have an Initialize method,
 * which runs after the record is read and may reject it by throwing. The repository is filled with
 * a whole list at a time and looked up by a key that the subclass takes from the entry.
 */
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

// A table built from its list once read, as the blocker and objective settings are.
struct LaneSettings {
    std::vector<int> Lanes;
    PLUMERIN_RECORD(LaneSettings, Lanes)
    void Initialize() {
        // The bare reason is enough here, since the loader puts the asset's path in front of it.
        if (Lanes.empty()) throw std::invalid_argument("no lanes");
        Built = true;
    }
    // Left out of the record's member list, so a file cannot set it: true means that Initialize
    // ran.
    bool Built = false;
};

TEST(SettingsAsset, ReadsTheRecordAndNamesTheFileOfAFault) {
    const auto folder = std::filesystem::temp_directory_path() / "plumerin-settings-test";
    // The folder name is fixed, so files left by a run that stopped early are cleared before
    // writing.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Settings");
    std::ofstream(folder / "Settings/Pace.json") << R"({"Wait": 2.5})";
    std::ofstream(folder / "Settings/Broken.json") << R"({"Wait": )";
    std::ofstream(folder / "Settings/Empty.json") << "null";
    std::ofstream(folder / "Settings/Lanes.json") << R"({"Lanes": [1, 2]})";
    std::ofstream(folder / "Settings/NoLanes.json") << R"({"Lanes": []})";
    const auto store = AssetStore::Open(folder);
    ASSERT_TRUE(store.Ok()) << store.Error();
    const auto pace = LoadSettingsAsset<PaceSettings>(store.Value(), "Pace");
    EXPECT_FLOAT_EQ(pace->Wait, 2.5f);
    EXPECT_EQ(pace->Start, 1) << "a missing member keeps its default";
    // A cut-off text, a null and an absent file are told apart by nothing but their names here;
    // the common demand is a runtime_error that contains the path.
    for (const char* name : {"Broken", "Empty", "Missing"}) {
        try {
            LoadSettingsAsset<PaceSettings>(store.Value(), name);
            ADD_FAILURE() << name << " was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("Settings/") + name + ".json"), std::string::npos)
                << error.what();
        }
    }
    EXPECT_TRUE(LoadSettingsAsset<LaneSettings>(store.Value(), "Lanes")->Built);
    try {
        LoadSettingsAsset<LaneSettings>(store.Value(), "NoLanes");
        ADD_FAILURE() << "a table without lanes was accepted";
    } catch (const std::runtime_error& error) {
        // Initialize threw invalid_argument, yet a runtime_error arrives: the loader wraps it and
        // keeps the reason after the path.
        EXPECT_STREQ(error.what(), "Settings asset Settings/NoLanes.json: no lanes");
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
    // An empty list still makes a table, unlike the state before the first call.
    leagues.SetRepository({});
    EXPECT_TRUE(leagues.Table()->empty());

    leagues.SetRepository({{"silver", 2}, {"bronze", 1}});
    std::vector<std::string> order;
    // Silver comes before bronze, which is neither sorted by id nor by icon, so the order can only
    // be that of the list.
    for (const auto& league : leagues) order.push_back(league.Id);
    EXPECT_EQ(order, (std::vector<std::string>{"silver", "bronze"}));
    EXPECT_EQ(leagues["bronze"].Icon, 1);

    leagues.SetRepository({{"gold", 3}});
    EXPECT_EQ(leagues["silver"].Icon, 0) << "the new list replaced every entry";
    EXPECT_EQ(leagues["gold"].Icon, 3);

    // The list repeats a key. Gold still reads 3 afterwards, so the new table must be complete
    // before it replaces the old one.
    EXPECT_THROW(leagues.SetRepository({{"ruby", 4}, {"ruby", 5}}), std::invalid_argument);
    EXPECT_EQ(leagues["gold"].Icon, 3) << "the previous table stays";
}

}  // namespace
}  // namespace plumerin
