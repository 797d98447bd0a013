#include "board/grid/grid_generation_config.h"
#include "board/hand/hand_generator_config.h"
#include "board/locks/car_lanes.h"
#include "board/locks/lock_kinds.h"
#include "board/merging/stack_merging_config.h"
#include "board/records/grid_validation.h"
#include "engine/base/text.h"
#include "support/packed_records.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <span>
#include <unordered_map>

namespace plumerin {
namespace {

using testing::PackedRoot;
using testing::ReadPacked;

std::vector<std::filesystem::path> PackedGrids() {
    std::vector<std::filesystem::path> grids;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PackedRoot / "Configs/Remote/GridData"))
        if (entry.path().extension() == ".json") grids.push_back(entry.path());
    std::ranges::sort(grids);
    return grids;
}

// The level camera fits the board and the hand below it; past these the board's lowest row runs into the hand.
constexpr float MaxCellX = 5.1f;
constexpr float MaxCellY = 4.9f;
// The barrel and ice models show at most this many stages, one per hit.
constexpr int MaxLockStages = 3;
// Rocket pads and gem baskets carry four rockets or gems.
constexpr int MaxPadLoad = 4;

enum class Allowed { Never, Always, Either };

// How a shipped level may use each lock kind: the range of its count, whether it stands on a pile and whether it
// takes piles. Kinds that never read their count keep it at 0.
struct LockUse {
    LockedTileType Type;
    int MinScore = 0;
    int MaxScore = 0;
    Allowed Pile = Allowed::Never;
    Allowed Placing = Allowed::Never;
};

// An ad lock on a pile would never open by a tap; grass that refuses piles could neither be won nor lost.
const LockUse LockUses[] = {
    {LockedTileType::AdLocked, 0, 0, Allowed::Never, Allowed::Either},
    {LockedTileType::ScoreLocked, 1, 1000, Allowed::Either},
    {LockedTileType::StackLocked, 1, MaxLockStages},
    {LockedTileType::IceShardLocked, 1, MaxLockStages, Allowed::Either},
    {LockedTileType::CameraTile, 1, MaxLockStages},
    {LockedTileType::GrassTile, 0, 0, Allowed::Always, Allowed::Always},
    {LockedTileType::RocketTile, 1, MaxPadLoad},
    {LockedTileType::CarTile},
    {LockedTileType::GemBasketTile, 1, MaxPadLoad},
    {LockedTileType::GemTile, 1, 1},
};

bool Permits(Allowed rule, bool value) { return rule == Allowed::Either || value == (rule == Allowed::Always); }

// The rules every shipped level keeps, beyond what the loader refuses: cells on the level spacing, a board at
// rest (no full group, no pair of equal tops next to each other), room to play and goals that can be met.
class PackedLevel {
public:
    explicit PackedLevel(const std::filesystem::path& path)
        : _name(path.filename().string()), _grid(testing::ReadRecord<GridData>(path)) {
        for (std::size_t i = 0; i < _grid.GridItemList.size(); ++i) {
            const auto& position = _grid.GridItemList[i].Position;
            _cells.emplace(_layout.ToOffset(position.X, position.Y), i);
        }
    }

    void CheckStructure() const {
        for (const auto& fault : ValidateGridData(_grid, _layout, _colors)) ADD_FAILURE() << _name << ": " << fault;
    }

    void CheckSpacing() const {
        float minX = 0, maxX = 0, minY = 0, maxY = 0;
        for (const auto& [offset, index] : _cells) {
            const auto& item = _grid.GridItemList[index];
            const float x = 1.68875f * static_cast<float>(offset.X);
            const float y = 1.95f * static_cast<float>(offset.Y) + ((offset.X & 1) != 0 ? 0.975f : 0.0f);
            EXPECT_NEAR(item.Position.X, x, 1e-4f) << _name << " " << ToText(offset);
            EXPECT_NEAR(item.Position.Y, y, 1e-4f) << _name << " " << ToText(offset);
            EXPECT_EQ(item.Coordinate, offset) << _name;
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
        EXPECT_LE(std::fabs(minX + maxX) / 2, 1.7f) << _name << " is not centred on the origin";
        EXPECT_LE(std::fabs(minY + maxY) / 2, 1.0f) << _name << " is not centred on the origin";
        EXPECT_LE(std::max(-minX, maxX), MaxCellX) << _name << " is wider than the camera fits";
        EXPECT_LE(std::max(-minY, maxY), MaxCellY) << _name << " is taller than the camera fits above the hand";
    }

    void CheckAtRest(int clearThreshold) const {
        for (const auto& [offset, index] : _cells) {
            const auto& pile = Pile(index);
            for (std::size_t g = 1; g < pile.size(); ++g)
                EXPECT_NE(pile[g].ColorID, pile[g - 1].ColorID) << _name << " " << ToText(offset) << " equal groups";
            if (pile.empty()) continue;
            EXPECT_LT(pile.back().StackSize, clearThreshold) << _name << " " << ToText(offset) << " would clear";
            for (const auto neighbour : _layout.GetNeighbors(offset)) {
                const auto found = _cells.find(neighbour);
                if (found == _cells.end() || Pile(found->second).empty()) continue;
                EXPECT_NE(Pile(found->second).back().ColorID, pile.back().ColorID)
                    << _name << " " << ToText(offset) << " and " << ToText(neighbour) << " would merge";
            }
        }
    }

    // A revive clears only ordinary cells, and the lose check needs one free from the start.
    void CheckPlayable() const {
        const auto freeCells = std::ranges::count_if(_grid.GridItemList, [](const GridItem& item) {
            return !item.LockedTileData && (!item.TileStackData || item.TileStackData->StackDataList.empty());
        });
        EXPECT_GT(freeCells, 0) << _name << " has no free cell";
        for (const auto& objective : _grid.Objectives)
            if (objective) EXPECT_GT(objective->Amount, 0) << _name;
    }

    // The first level teaches on an empty flower around the centre; the fixed first hand clears 11 tiles, so the
    // score goal lies beyond it and a win never cuts the lesson short.
    void CheckFirstLevel() const {
        for (const auto cell : {hex::Offset{0, 0}, hex::Offset{1, 0}, hex::Offset{1, -1}, hex::Offset{0, -1},
                                hex::Offset{-1, -1}, hex::Offset{-1, 0}, hex::Offset{0, 1}}) {
            const auto found = _cells.find(cell);
            ASSERT_NE(found, _cells.end()) << _name << " lacks " << ToText(cell);
            const auto& item = _grid.GridItemList[found->second];
            EXPECT_FALSE(item.LockedTileData) << _name << " " << ToText(cell);
            EXPECT_TRUE(Pile(found->second).empty()) << _name << " " << ToText(cell);
        }
        const auto score = FindObjective(ObjectiveType::Score);
        ASSERT_TRUE(score) << _name;
        EXPECT_GE(score->Amount, 20);
    }

    std::set<LockedTileType> LockKinds() const {
        std::set<LockedTileType> kinds;
        for (const auto& item : _grid.GridItemList)
            if (item.LockedTileData) kinds.insert(item.LockedTileData->LockedTileType);
        return kinds;
    }

    bool HasObjective(ObjectiveType type) const { return FindObjective(type) != nullptr; }
    const std::string& Name() const { return _name; }

    void CheckLocks() const {
        for (const auto& [offset, index] : _cells) {
            const auto& lock = _grid.GridItemList[index].LockedTileData;
            if (!lock) continue;
            const auto where = _name + " " + ToText(offset) + " " + EnumName(lock->LockedTileType);
            const auto& use = UseOf(lock->LockedTileType);
            EXPECT_GE(lock->UnlockScore, use.MinScore) << where;
            EXPECT_LE(lock->UnlockScore, use.MaxScore) << where;
            EXPECT_TRUE(Permits(use.Pile, !Pile(index).empty())) << where << ": pile";
            EXPECT_TRUE(Permits(use.Placing, lock->IsPlacingAllowed)) << where << ": placing";
            // Only a camera may stay shut for good: its hits still count photos.
            if (!lock->IsUnlockable) EXPECT_EQ(lock->LockedTileType, LockedTileType::CameraTile) << where;
            if (IsHitByNearMerge(lock->LockedTileType)) EXPECT_TRUE(HasPlayableNeighbour(offset)) << where;
            if (lock->LockedTileType == LockedTileType::CarTile) CheckCarLane(offset, *lock, where);
        }
    }

    // One rule per draw, dealing no more colours than a hand may hold and at least every colour the board starts
    // with, so that its piles can still be cleared.
    void CheckDrawRules(const HandGeneratorConfig& hands) const {
        std::set<int> draws;
        for (const auto& rule : DrawRules()) {
            EXPECT_GE(rule.Draw, 1) << _name;
            EXPECT_TRUE(draws.insert(rule.Draw).second) << _name << " has two rules for draw " << rule.Draw;
            EXPECT_LE(rule.ColorsCount, hands.MaxColorDrawCount) << _name << " draw " << rule.Draw;
            EXPECT_GE(rule.ColorsCount, static_cast<int>(StartColours().size())) << _name << " draw " << rule.Draw;
        }
    }

    void CheckObjectives() const {
        std::set<std::pair<ObjectiveType, int>> kinds;
        for (const auto& objective : _grid.Objectives) {
            const auto colour = objective->Type == ObjectiveType::TileColorCount ? objective->ColorID : 0;
            // Only the first objective of a kind counts down; a second would never be met.
            EXPECT_TRUE(kinds.insert({objective->Type, colour}).second) << _name << " repeats " << Describe(*objective);
            if (objective->Type == ObjectiveType::TileColorCount) CheckColourIsDealt(objective->ColorID);
            if (ToTutorialObjective(objective->Type))
                EXPECT_LE(objective->Amount, Supply(objective->Type)) << _name << " " << Describe(*objective);
        }
        // A level skipped for an ad pays the coins of its score goal.
        EXPECT_TRUE(FindObjective(ObjectiveType::Score)) << _name << " has no score goal";
    }

private:
    static const LockUse& UseOf(LockedTileType type) {
        const auto found = std::ranges::find(LockUses, type, &LockUse::Type);
        assert(found != std::end(LockUses));
        return *found;
    }

    static std::string Describe(const ObjectiveItem& objective) {
        return Format("{0} {1} x{2}", EnumName(objective.Type), objective.ColorID, objective.Amount);
    }

    static bool ToTutorialObjective(ObjectiveType type) {
        return type != ObjectiveType::Score && type != ObjectiveType::TileColorCount;
    }

    const std::vector<StackData>& Pile(std::size_t index) const {
        static const std::vector<StackData> none;
        const auto& data = _grid.GridItemList[index].TileStackData;
        return data ? data->StackDataList : none;
    }

    const LockedTileData* LockAt(hex::Offset offset) const {
        const auto found = _cells.find(offset);
        return found == _cells.end() ? nullptr : _grid.GridItemList[found->second].LockedTileData.get();
    }

    std::vector<DrawSettings> DrawRules() const {
        return _grid.HandGenerationSettings ? _grid.HandGenerationSettings->DrawSettings : std::vector<DrawSettings>{};
    }

    const ObjectiveItem* FindObjective(ObjectiveType type) const {
        const auto found = std::ranges::find_if(_grid.Objectives, [&](const auto& o) { return o->Type == type; });
        return found == _grid.Objectives.end() ? nullptr : found->get();
    }

    std::set<int> StartColours() const {
        std::set<int> colours;
        for (std::size_t i = 0; i < _grid.GridItemList.size(); ++i)
            for (const auto& group : Pile(i)) colours.insert(group.ColorID);
        return colours;
    }

    // A clear can happen beside a hit lock only where a pile can stand: an open cell or a lock that takes piles.
    bool HasPlayableNeighbour(hex::Offset offset) const {
        return std::ranges::any_of(_layout.GetNeighbors(offset), [&](hex::Offset neighbour) {
            if (!_cells.contains(neighbour)) return false;
            const auto* lock = LockAt(neighbour);
            return !lock || lock->IsPlacingAllowed;
        });
    }

    // A car needs a cell ahead, and a lane that a camera that never opens or a car driving the other way would
    // close for good.
    void CheckCarLane(hex::Offset car, const LockedTileData& lock, const std::string& where) const {
        const auto direction = lock.CarDirection();
        const auto step = direction ? CarStep(*direction) : std::nullopt;
        ASSERT_TRUE(step) << where;
        auto cube = _layout.ToCubic(car);
        int ahead = 0;
        for (;;) {
            cube = cube + *step;
            const auto cell = _layout.ToOffset(cube);
            if (!_cells.contains(cell)) break;
            ++ahead;
            const auto* other = LockAt(cell);
            if (!other) continue;
            EXPECT_FALSE(other->LockedTileType == LockedTileType::CameraTile && !other->IsUnlockable)
                << where << ": a camera that never opens stands in the lane at " << ToText(cell);
            if (other->LockedTileType != LockedTileType::CarTile) continue;
            const auto otherDirection = other->CarDirection();
            const auto otherStep = otherDirection ? CarStep(*otherDirection) : std::nullopt;
            EXPECT_FALSE(otherStep && *otherStep + *step == hex::Cubic{})
                << where << ": the car at " << ToText(cell) << " drives the other way";
        }
        EXPECT_GE(ahead, 1) << where << " faces the edge";
    }

    // The first hand's colours come from the board in the order they were first seen, so a colour the board starts
    // with is dealt by every rule that deals as many colours as the board shows; additive colours would shuffle that
    // order away.
    void CheckColourIsDealt(int colour) const {
        EXPECT_TRUE(StartColours().contains(colour)) << _name << ": colour " << colour << " is not on the board";
        const auto rules = DrawRules();
        EXPECT_TRUE(std::ranges::any_of(rules, [](const DrawSettings& rule) { return rule.Draw == 1; }))
            << _name << ": the first hand is not limited, so the goal's colour may never be seen";
        for (const auto& rule : rules)
            EXPECT_FALSE(rule.AdditiveColorBlack || rule.AdditiveColorWhite) << _name << " draw " << rule.Draw;
    }

    // What the board can count for a blocker goal: one per lock of its kind, every gem of a basket, and no limit
    // for a camera that never opens (each hit takes a photo).
    int Supply(ObjectiveType type) const {
        int supply = 0;
        for (const auto& item : _grid.GridItemList) {
            const auto& lock = item.LockedTileData;
            if (!lock) continue;
            if (type == ObjectiveType::Gem && lock->LockedTileType == LockedTileType::GemBasketTile)
                supply += std::min(lock->UnlockScore, MaxPadLoad);
            if (ToObjective(lock->LockedTileType) != type) continue;
            if (!lock->IsUnlockable) return INT_MAX;
            ++supply;
        }
        return supply;
    }

    std::string _name;
    GridData _grid;
    TileColorConfig _colors = ReadPacked<TileColorConfig>("Settings/TileColorConfig.json");
    hex::HexagonalGrid _layout = ReadPacked<GridGenerationConfig>("Settings/GridGenerationConfig.json").MakeGrid();
    std::unordered_map<hex::Offset, std::size_t> _cells;
};

nlohmann::json ReadJson(const std::string& relative) {
    std::ifstream file(PackedRoot / relative);
    if (!file) throw std::runtime_error(relative + " is missing");
    return nlohmann::json::parse(file);
}

// The two variants of the remote defaults: the sequence and the folder of the grids it names.
struct Variant {
    std::string Suffix;
    std::string GridFolder;
};
const Variant Variants[] = {{"_RELEASE", "Configs/Remote/GridData/"}, {"_DEBUG", "Configs/Remote/GridData/_DEBUG/"}};

std::vector<std::string> SequenceGrids(const Variant& variant) {
    std::vector<std::string> grids;
    const auto sequence = ReadJson("Configs/Remote/LevelsSequence" + variant.Suffix + ".json");
    for (const auto& entry : sequence.at("Levels")) grids.push_back(entry.at("GridDataConfigName").get<std::string>());
    return grids;
}

std::vector<PackedLevel> SequenceLevels(const Variant& variant) {
    std::vector<PackedLevel> levels;
    for (const auto& grid : SequenceGrids(variant))
        levels.emplace_back(PackedRoot / (variant.GridFolder + grid + variant.Suffix + ".json"));
    return levels;
}

TEST(PackedLevels, EveryShippedGridLoadsAndKeepsTheLevelRules) {
    const auto threshold = ReadPacked<StackMergingConfig>("Settings/StackMergingConfig.json").MinStackSizeToMerge;
    const auto grids = PackedGrids();
    ASSERT_FALSE(grids.empty());
    for (const auto& path : grids) {
        const PackedLevel level(path);
        level.CheckStructure();
        level.CheckSpacing();
        level.CheckAtRest(threshold);
        level.CheckPlayable();
    }
}

TEST(PackedLevels, EveryLevelOfTheSequenceCanBeWon) {
    const auto hands = ReadPacked<HandGeneratorConfig>("Settings/HandGeneratorConfig.json");
    for (const auto& variant : Variants) {
        const auto levels = SequenceLevels(variant);
        ASSERT_FALSE(levels.empty()) << variant.Suffix;
        levels.front().CheckFirstLevel();
        for (const auto& level : levels) {
            level.CheckLocks();
            level.CheckDrawRules(hands);
            level.CheckObjectives();
        }
    }
}

// Every level a feature unlocks at must be reachable: past the sequence's end the index stays at its length.
struct UnlockSource {
    std::string File;
    // Keys from the root; "*" walks every element of an array.
    std::vector<std::string> Path;
};

const UnlockSource UnlockSources[] = {
    {"Configs/Remote/RemoteFunctionalityUnlockInfoConfig_RELEASE.json", {"UnlockInfo", "*", "Level"}},
    {"Configs/Remote/RemoteFunctionalityUnlockInfoConfig_RELEASE.json", {"Boosters", "*", "UnlockLevel"}},
    {"Configs/Remote/RemoteFunctionalityUnlockInfoConfig_DEBUG.json", {"UnlockInfo", "*", "Level"}},
    {"Configs/Remote/RemoteFunctionalityUnlockInfoConfig_DEBUG.json", {"Boosters", "*", "UnlockLevel"}},
    {"Configs/TournamentsConfig.json", {"UnlockLevel"}},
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
    int highest = 0;
    for (const auto& source : UnlockSources) {
        std::vector<int> levels;
        CollectLevels(ReadJson(source.File), source.Path, levels);
        // A renamed key must fail here rather than drop out of the check.
        EXPECT_FALSE(levels.empty()) << source.File << " " << source.Path.back();
        for (const auto level : levels) highest = std::max(highest, level);
    }
    for (const auto& variant : Variants) {
        const auto sequence = ReadJson("Configs/Remote/LevelsSequence" + variant.Suffix + ".json").at("Levels");
        EXPECT_GE(sequence.size(), 6u) << variant.Suffix;
        EXPECT_GE(static_cast<int>(sequence.size()), highest) << variant.Suffix << " stops before a feature unlocks";
        std::set<std::string> ids;
        for (const auto& entry : sequence) {
            const auto id = entry.at("LevelID").get<std::string>();
            const auto grid = entry.at("GridDataConfigName").get<std::string>();
            EXPECT_TRUE(ids.insert(id).second) << variant.Suffix << " repeats " << id;
            EXPECT_TRUE(std::filesystem::exists(PackedRoot / (variant.GridFolder + grid + variant.Suffix + ".json")))
                << variant.Suffix << " names the missing grid " << grid;
        }
    }
}

// Remote defaults are found by file name alone, wherever they lie.
TEST(PackedLevels, RemoteDefaultsHaveUniqueNames) {
    std::map<std::string, std::filesystem::path> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PackedRoot / "Configs/Remote")) {
        if (!entry.is_regular_file()) continue;
        const auto [first, added] = names.emplace(entry.path().stem().string(), entry.path());
        EXPECT_TRUE(added) << entry.path() << " and " << first->second;
    }
}

// A blocker comes in alone, on a level whose goal is that blocker where it has a goal (its tutorial opens only
// then). The second and the fifth level open gameplay tutorials of their own, so no blocker goal starts there.
TEST(PackedLevels, EachBlockerFirstComesAloneWithItsGoal) {
    for (const auto& variant : Variants) {
        const auto levels = SequenceLevels(variant);
        std::set<LockedTileType> seen;
        std::set<ObjectiveType> goalsSeen;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const auto& level = levels[i];
            const auto kinds = level.LockKinds();
            for (const auto kind : kinds) {
                if (seen.contains(kind)) continue;
                EXPECT_EQ(kinds.size(), 1u) << level.Name() << " brings in " << EnumName(kind) << " among others";
                if (const auto goal = ToObjective(kind)) EXPECT_TRUE(level.HasObjective(*goal)) << level.Name();
            }
            for (const auto type : EnumValues<ObjectiveType>()) {
                if (type == ObjectiveType::Score || type == ObjectiveType::TileColorCount) continue;
                if (!level.HasObjective(type) || !goalsSeen.insert(type).second) continue;
                EXPECT_TRUE(i != 1 && i != 4) << level.Name() << " starts the " << EnumName(type) << " goal";
            }
            seen.insert(kinds.begin(), kinds.end());
        }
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
        std::map<int, int> entries;
        for (const auto& entry : pacing.at("AdSkipInfos")) ++entries[entry.at("UserActivityGrade").get<int>()];
        const auto& stages = general.at("UserActivityStatusStageInfos");
        EXPECT_FALSE(stages.empty()) << variant.Suffix;
        for (const auto& stage : stages) {
            EXPECT_GE(stage.at("BaseLevelCount").get<int>(), 0) << variant.Suffix;
            EXPECT_EQ(entries[stage.at("ActivityGrade").get<int>()], 1) << variant.Suffix << " " << stage.dump();
        }
        // A day with no level played yet has grade 0.
        EXPECT_EQ(entries[0], 1) << variant.Suffix;
    }
}

}  // namespace
}  // namespace plumerin
