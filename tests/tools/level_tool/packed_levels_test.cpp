/*
 * Reads the cooked grids and remote configurations from disk and checks them against the level
 * rules and against one another. A variant's sequence file yields grid names, each name becomes a
 * path through the variant's folder and suffix, and the grid read there goes to the rule checkers,
 * whose faults turn into test failures. The remaining tests compare raw JSON across files: unlock
 * levels with sequence length, file names with each other, activity grades with ad pacing entries.
 * The tests share constant tables but no changing state, so they can run alone or in any order.
 */
#include "engine/base/text.h"
#include "level_rules.h"
#include "support/packed_records.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <span>

namespace plumerin {
namespace {

using testing::PackedRoot;

// The levels are packed by the build from their texts, beside the packed files copied as they are.
const std::filesystem::path CookedRoot = PLUMERIN_COOKED_ASSETS_DIR;

// The walk is recursive, so the grids in the _DEBUG folder under GridData come back together with
// the release ones.
std::vector<std::filesystem::path> PackedGrids() {
    std::vector<std::filesystem::path> grids;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(CookedRoot / "Configs/Remote/GridData"))
        if (entry.path().extension() == ".json") grids.push_back(entry.path());
    // Directory iteration has no set order; sorting keeps the order of reported failures the same
    // from run to run.
    std::ranges::sort(grids);
    return grids;
}

GridData ReadGrid(const std::filesystem::path& path) { return testing::ReadRecord<GridData>(path); }

// ADD_FAILURE does not end the test, so every fault of a grid is reported in one run. The cell is
// printed just for faults that concern a cell.
void ExpectNoFaults(const std::string& name, const std::vector<RuleFault>& faults) {
    for (const auto& fault : faults)
        ADD_FAILURE() << name << (fault.Where == RuleFault::Part::Cell ? " " + ToText(fault.Cell) : "") << ": "
                      << fault.Text;
}

// The path is relative to CookedRoot. A missing file and malformed JSON both throw, which gtest
// reports as a failure of the running test.
nlohmann::json ReadJson(const std::string& relative) {
    std::ifstream file(CookedRoot / relative);
    if (!file) throw std::runtime_error(relative + " is missing");
    return nlohmann::json::parse(file);
}

// The two variants of the remote defaults: the sequence and the folder of the grids it names.
struct Variant {
    // Goes between the base name and ".json", with its leading underscore: "LevelsSequence" gives
    // LevelsSequence_DEBUG.json.
    std::string Suffix;
    // Must end in a slash, because the grid's name is appended as plain text: Level_7 in the debug
    // variant becomes Configs/Remote/GridData/_DEBUG/Level_7_DEBUG.json.
    std::string GridFolder;
};
const Variant Variants[] = {{"_RELEASE", "Configs/Remote/GridData/"}, {"_DEBUG", "Configs/Remote/GridData/_DEBUG/"}};

// Keeps the sequence's order and any repeats, since an entry's position is its level number. An
// entry without GridDataConfigName throws.
std::vector<std::string> SequenceGrids(const Variant& variant) {
    std::vector<std::string> grids;
    const auto sequence = ReadJson("Configs/Remote/LevelsSequence" + variant.Suffix + ".json");
    for (const auto& entry : sequence.at("Levels")) grids.push_back(entry.at("GridDataConfigName").get<std::string>());
    return grids;
}

// Index i of the result holds level i + 1; the campaign checks count on that.
std::vector<GridData> SequenceLevels(const Variant& variant) {
    std::vector<GridData> levels;
    for (const auto& grid : SequenceGrids(variant))
        levels.push_back(ReadGrid(CookedRoot / (variant.GridFolder + grid + variant.Suffix + ".json")));
    return levels;
}

// The debug boards keep the board rules; the campaign's levels every rule, the order of first blockers too.
TEST(PackedLevels, EveryShippedGridLoadsAndKeepsTheBoardRules) {
    const auto settings = ReadLevelRuleSettings(PackedRoot);
    const auto grids = PackedGrids();
    // Without this an empty folder would pass, as the loop below would have nothing to check.
    ASSERT_FALSE(grids.empty());
    // A file alone does not tell its place in the sequence, so every grid goes in under the same
    // level number and with the board rules alone. The real numbers come into play in the next
    // test.
    for (const auto& path : grids)
        ExpectNoFaults(path.filename().string(), CheckLevelRules(ReadGrid(path), 2, settings, LevelRuleSet::Board));
}

TEST(PackedLevels, EveryLevelOfTheSequenceKeepsTheCampaignRules) {
    const auto settings = ReadLevelRuleSettings(PackedRoot);
    for (const auto& variant : Variants) {
        const auto levels = SequenceLevels(variant);
        ASSERT_FALSE(levels.empty()) << variant.Suffix;
        // Levels are numbered from 1 while the vector starts at 0, so levels[0] is checked as
        // level 1.
        for (std::size_t i = 0; i < levels.size(); ++i)
            ExpectNoFaults(Format("level {0}{1}", i + 1, variant.Suffix),
                           CheckLevelRules(levels[i], static_cast<int>(i) + 1, settings));
        // These rules need the whole list at once; the loop above sees one level at a time.
        for (const auto& fault : CheckSequenceRules(levels))
            ADD_FAILURE() << "level " << fault.Number << variant.Suffix << ": " << fault.Fault.Text;
    }
}

// Every level a feature unlocks at must be reachable: past the sequence's end the index stays at its length.
struct UnlockSource {
    std::string File;
    // Keys from the root; "*" walks every element of an array.
    std::vector<std::string> Path;
};

// One row holds one path, so a file with two level keys takes two rows. Both variants are listed,
// and the highest level found in either is demanded of both sequences.
const UnlockSource UnlockSources[] = {
    {"Configs/Remote/RemoteFunctionalityUnlockInfoConfig_RELEASE.json", {"UnlockInfo", "*", "Level"}},
    {"Configs/Remote/RemoteFunctionalityUnlockInfoConfig_RELEASE.json", {"Boosters", "*", "Level"}},
    {"Configs/Remote/RemoteFunctionalityUnlockInfoConfig_DEBUG.json", {"UnlockInfo", "*", "Level"}},
    {"Configs/Remote/RemoteFunctionalityUnlockInfoConfig_DEBUG.json", {"Boosters", "*", "Level"}},
    {"Configs/TournamentsConfig.json", {"UnlockLevel"}},
    {"Configs/WelcomeBackConfig.json", {"UnlockLevel"}},
    {"Settings/WeeklyQuestsSettings.json", {"UnlockLevel"}},
    {"Settings/DailyRewardsSettings.json", {"DailyRewardsUnlockLevel"}},
    {"Settings/DailyRewardsSettings.json", {"DailyRewardsPopupShowLevel"}},
    {"Settings/UserDataSettings.json", {"UserAvatarSettings", "AvatarSettings", "*", "UnlockLevel"}},
    {"Configs/Remote/ShopElementsConfig_RELEASE.json", {"StartLevelIndex"}},
    {"Configs/Remote/ShopElementsConfig_DEBUG.json", {"StartLevelIndex"}},
    {"Configs/Remote/AdParamsStoredRemotelyInfo_RELEASE.json", {"StartLevelIndex"}},
    {"Configs/Remote/AdParamsStoredRemotelyInfo_DEBUG.json", {"StartLevelIndex"}},
    {"Settings/AdvertisementSettings.json",
     {"AdvertisementSettingsWrapper", "BannerAdPlacementInfo", "AvailabilityLevelIndex"}},
    {"Settings/AdvertisementSettings.json",
     {"AdvertisementSettingsWrapper", "InterstitialAdPlacementInfo", "AvailabilityLevelIndex"}},
    {"Configs/Remote/GeneralGameConfig_RELEASE.json", {"SkipLevelForAdsAvailableAfterLevel"}},
    {"Configs/Remote/GeneralGameConfig_DEBUG.json", {"SkipLevelForAdsAvailableAfterLevel"}},
};

// Each call uses up the first key of the path; when none is left, the node itself is the level.
// The path UnlockInfo, *, Level on {"UnlockInfo": [{"Level": 4}, {"Level": 9}]} adds 4 and then 9.
void CollectLevels(const nlohmann::json& node, std::span<const std::string> path, std::vector<int>& levels) {
    if (path.empty()) {
        levels.push_back(node.get<int>());
        return;
    }
    if (path.front() == "*") {
        for (const auto& element : node) CollectLevels(element, path.subspan(1), levels);
    } else if (node.contains(path.front())) {
        CollectLevels(node.at(path.front()), path.subspan(1), levels);
    }
}

TEST(PackedLevels, TheSequenceReachesEveryUnlockLevelAndNamesShippedGrids) {
    // Must be complete over all sources before the loop over the variants compares it.
    int highest = 0;
    for (const auto& source : UnlockSources) {
        std::vector<int> levels;
        CollectLevels(ReadJson(source.File), source.Path, levels);
        // A renamed key must fail here rather than drop out of the check.
        EXPECT_FALSE(levels.empty()) << source.File << " " << source.Path.back();
        for (const auto level : levels) highest = std::max(highest, level);
    }
    for (const auto& variant : Variants) {
        // The array is copied on purpose: at() returns a reference into a temporary document,
        // which is gone when the statement ends.
        const auto sequence = ReadJson("Configs/Remote/LevelsSequence" + variant.Suffix + ".json").at("Levels");
        EXPECT_GE(sequence.size(), 6u) << variant.Suffix;
        // Equality is enough: with 40 entries the index can reach 40, so a feature that unlocks at
        // 40 passes and one at 41 fails.
        EXPECT_GE(static_cast<int>(sequence.size()), highest) << variant.Suffix << " stops before a feature unlocks";
        std::set<std::string> ids;
        for (const auto& entry : sequence) {
            const auto id = entry.at("LevelID").get<std::string>();
            const auto grid = entry.at("GridDataConfigName").get<std::string>();
            EXPECT_TRUE(ids.insert(id).second) << variant.Suffix << " repeats " << id;
            // The path is put together as in SequenceLevels, so a change to the folder layout or
            // the suffix has to be made in both places.
            EXPECT_TRUE(std::filesystem::exists(CookedRoot / (variant.GridFolder + grid + variant.Suffix + ".json")))
                << variant.Suffix << " names the missing grid " << grid;
        }
    }
}

// Remote defaults are found by file name alone, wherever they lie.
TEST(PackedLevels, RemoteDefaultsHaveUniqueNames) {
    // Keyed by the name without its last extension. The variant suffix stays part of the key, so
    // the release and debug files of one configuration do not clash.
    std::map<std::string, std::filesystem::path> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(CookedRoot / "Configs/Remote")) {
        if (!entry.is_regular_file()) continue;
        // When the name is taken, emplace leaves the map as it is and returns the earlier entry,
        // which lets the message name both files.
        const auto [first, added] = names.emplace(entry.path().stem().string(), entry.path());
        EXPECT_TRUE(added) << entry.path() << " and " << first->second;
    }
}

// The ad pacing reads one entry per activity grade that the general configuration can give.
TEST(PackedLevels, GeneralGameConfigHasAdPacingForEveryGrade) {
    for (const auto& variant : Variants) {
        const auto general = ReadJson("Configs/Remote/GeneralGameConfig" + variant.Suffix + ".json");
        for (const auto* key : {"HardcodedTutorialForFirstLevel", "SkipLevelForAdsEnabled"})
            EXPECT_TRUE(general.at(key).is_boolean()) << variant.Suffix << " " << key;
        const auto pacing =
            ReadJson("Configs/Remote/AdsAdjustmentBasedOnUserActivityConfig" + variant.Suffix + ".json");
        // Counts entries per grade, so that a repeated grade (2) fails the same comparison as a
        // missing one (0).
        std::map<int, int> entries;
        for (const auto& entry : pacing.at("AdSkipInfos")) ++entries[entry.at("UserActivityGrade").get<int>()];
        const auto& stages = general.at("UserActivityStatusStageInfos");
        EXPECT_FALSE(stages.empty()) << variant.Suffix;
        for (const auto& stage : stages) {
            EXPECT_GE(stage.at("BaseLevelCount").get<int>(), 0) << variant.Suffix;
            // Indexing a grade that has no entry inserts 0, so a missing grade shows up as a
            // failed comparison with the stage printed, not as an exception.
            EXPECT_EQ(entries[stage.at("ActivityGrade").get<int>()], 1) << variant.Suffix << " " << stage.dump();
        }
        // A day with no level played yet has grade 0.
        EXPECT_EQ(entries[0], 1) << variant.Suffix;
    }
}

}  // namespace
}  // namespace plumerin
