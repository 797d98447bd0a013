#include "level_campaign.h"
#include "support/packed_records.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace plumerin {
namespace {

const std::filesystem::path LevelsFolder = std::filesystem::path(PLUMERIN_SOURCE_DIR) / "assets/levels";
// The records the game loaded before its levels were written as text.
const std::filesystem::path RecordsBefore =
    std::filesystem::path(PLUMERIN_SOURCE_DIR) / "tests/tools/level_tool/records";
const std::filesystem::path Cooked = PLUMERIN_COOKED_ASSETS_DIR;

std::string ReadText(const std::filesystem::path& file) {
    auto text = ReadFile(file);
    if (!text.Ok()) throw std::runtime_error(text.Error());
    return std::move(text).Value();
}

// The cells in column order, as the tool writes them.
nlohmann::json InColumnOrder(nlohmann::json record) {
    const auto at = [](const nlohmann::json& cell) {
        return std::pair{cell["Coordinate"]["X"].get<int>(), cell["Coordinate"]["Y"].get<int>()};
    };
    auto& cells = record["GridItemList"];
    std::sort(cells.begin(), cells.end(), [&](const auto& a, const auto& b) { return at(a) < at(b); });
    return record;
}

// The texts give back the records the game shipped, to the byte, for the levels kept as they were (the records of
// levels since retuned are gone). A few old records listed their cells around the centre or with added cells last;
// the texts write every board in column order, so those differ in order alone.
TEST(ShippedLevels, TheTextsGiveBackTheRecordsShippedBefore) {
    const std::set<int> reordered = {1, 12, 15, 18};
    const auto campaign = ReadCampaign(LevelsFolder, ReadLevelRuleSettings(testing::PackedRoot));
    ASSERT_TRUE(campaign.Faults.empty()) << campaign.Faults.front();
    int compared = 0;
    for (const auto& level : campaign.Levels) {
        const auto before = RecordsBefore / ("Level_" + std::to_string(level.Number) + ".json");
        if (!std::filesystem::exists(before)) continue;
        ++compared;
        const auto written = LevelRecordText(level.Text.Grid);
        const auto shipped = ReadText(before);
        if (reordered.contains(level.Number)) {
            EXPECT_NE(written, shipped) << level.File << " now keeps the old order: take it off the list";
            EXPECT_EQ(nlohmann::json::parse(written), InColumnOrder(nlohmann::json::parse(shipped))) << level.File;
        } else {
            EXPECT_EQ(written, shipped) << level.File;
        }
    }
    EXPECT_EQ(compared, 11);
    // The old sequence starts the new one.
    const auto sequence = nlohmann::json::parse(ReadText(Cooked / "Configs/Remote/LevelsSequence_RELEASE.json"));
    const auto old = nlohmann::json::parse(ReadText(RecordsBefore / "LevelsSequence.json"));
    ASSERT_GE(sequence["Levels"].size(), old["Levels"].size());
    for (std::size_t i = 0; i < old["Levels"].size(); ++i) EXPECT_EQ(sequence["Levels"][i], old["Levels"][i]);
}

// The build packs the same record for both variants, and the sequences name every level in order.
TEST(ShippedLevels, TheBuildPacksEveryTextForBothVariants) {
    const auto campaign = ReadCampaign(LevelsFolder, ReadLevelRuleSettings(testing::PackedRoot));
    ASSERT_FALSE(campaign.Levels.empty());
    for (const auto& level : campaign.Levels) {
        const auto name = "Level_" + std::to_string(level.Number);
        const auto record = LevelRecordText(level.Text.Grid);
        EXPECT_EQ(ReadText(Cooked / ("Configs/Remote/GridData/" + name + "_RELEASE.json")), record) << name;
        EXPECT_EQ(ReadText(Cooked / ("Configs/Remote/GridData/_DEBUG/" + name + "_DEBUG.json")), record) << name;
    }
    for (const auto* variant : {"_RELEASE", "_DEBUG"}) {
        const auto sequence = nlohmann::json::parse(
            ReadText(Cooked / (std::string("Configs/Remote/LevelsSequence") + variant + ".json")));
        ASSERT_EQ(sequence["Levels"].size(), campaign.Levels.size()) << variant;
        for (std::size_t i = 0; i < campaign.Levels.size(); ++i) {
            const auto name = "Level_" + std::to_string(i + 1);
            EXPECT_EQ(sequence["Levels"][i]["LevelID"], name);
            EXPECT_EQ(sequence["Levels"][i]["GridDataConfigName"], name);
        }
    }
}

// A level taken out of the campaign takes its records with it; the debug boards beside them stay.
TEST(ShippedLevels, PackingAgainDropsTheRecordsOfLevelsTakenOut) {
    const auto out = std::filesystem::temp_directory_path() / ("plumerin-level-pack-" + std::to_string(getpid()));
    std::filesystem::remove_all(out);
    const auto grids = out / "Configs/Remote/GridData";
    std::filesystem::create_directories(grids / "_DEBUG");
    for (const auto* stale : {"Level_999_RELEASE.json", "_DEBUG/Level_999_DEBUG.json", "_DEBUG/Locks_Cars_DEBUG.json"})
        std::ofstream(grids / stale) << "{}";
    const auto campaign = ReadCampaign(LevelsFolder, ReadLevelRuleSettings(testing::PackedRoot));
    WriteCampaign(campaign, out);
    EXPECT_FALSE(std::filesystem::exists(grids / "Level_999_RELEASE.json"));
    EXPECT_FALSE(std::filesystem::exists(grids / "_DEBUG/Level_999_DEBUG.json"));
    EXPECT_TRUE(std::filesystem::exists(grids / "_DEBUG/Locks_Cars_DEBUG.json"));
    EXPECT_TRUE(std::filesystem::exists(grids / "Level_1_RELEASE.json"));
    std::filesystem::remove_all(out);
}

}  // namespace
}  // namespace plumerin
