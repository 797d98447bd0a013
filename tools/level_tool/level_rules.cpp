#include "level_rules.h"

#include "board/grid/grid_generation_config.h"
#include "board/locks/car_lanes.h"
#include "board/locks/lock_kinds.h"
#include "board/merging/stack_merging_config.h"
#include "board/records/grid_validation.h"
#include "engine/base/text.h"
#include "engine/platform/file_system.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <stdexcept>
#include <unordered_map>

namespace plumerin {
namespace {

// The level camera fits the board and the hand below it; past these the board's lowest row runs into the hand.
constexpr float MaxCellX = 5.1f;
constexpr float MaxCellY = 4.9f;
constexpr float ColumnSpacing = 1.68875f;
constexpr float RowSpacing = 1.95f;
// The barrel and ice models show at most this many stages, one per hit.
constexpr int MaxLockStages = 3;
// Rocket pads and gem baskets carry four rockets or gems.
constexpr int MaxPadLoad = 4;
// The first level's fixed hand clears this many tiles; its score goal lies beyond, so a win never cuts the lesson.
constexpr int FirstHandClears = 11;
constexpr int FirstLevelScore = 20;
constexpr std::size_t MinLevels = 6;

enum class Allowed { Never, Always, Either };

// How a level may use each lock kind: the range of its count, whether it stands on a pile and whether it takes
// piles. Kinds that never read their count keep it at 0.
struct LockUse {
    LockedTileType Type;
    int MinScore = 0;
    int MaxScore = 0;
    Allowed Pile = Allowed::Never;
    Allowed Placing = Allowed::Never;
};

// An ad lock on a pile would never open by a tap; grass that refuses piles could neither be won nor lost.
constexpr LockUse LockUses[] = {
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

// The kinds as the level texts name them.
std::string_view KindName(LockedTileType type) {
    static constexpr std::string_view names[] = {"ad lock", "coin lock",  "barrel", "ice",        "camera",
                                                 "grass",   "rocket pad", "car",    "gem basket", "gem"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(names) ? names[index] : "lock";
}

std::string_view GoalKindName(ObjectiveType type) {
    static constexpr std::string_view names[] = {"score", "barrels", "ice",    "photos",
                                                 "grass", "cars",    "colour", "gems"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(names) ? names[index] : "unknown";
}

bool Permits(Allowed rule, bool value) { return rule == Allowed::Either || value == (rule == Allowed::Always); }

template <class T>
T ReadSetting(const std::filesystem::path& file) {
    auto text = ReadFile(file);
    if (!text.Ok()) throw std::runtime_error(text.Error());
    auto record = FromJson<T>(text.Value());
    if (!record) throw std::runtime_error(file.string() + ": " + (record.IsNull() ? "null" : record.Error()));
    return std::move(record).Get();
}

bool IsBlockerGoal(ObjectiveType type) { return type != ObjectiveType::Score && type != ObjectiveType::TileColorCount; }

std::string GoalName(const ObjectiveItem& objective) {
    return objective.Type == ObjectiveType::TileColorCount ? Format("the colour {0} goal", objective.ColorID)
                                                           : Format("the {0} goal", GoalKindName(objective.Type));
}

class LevelRules {
public:
    LevelRules(const GridData& level, int number, const LevelRuleSettings& settings, LevelRuleSet rules)
        : _level(level), _number(number), _settings(settings), _rules(rules) {
        for (std::size_t i = 0; i < _level.GridItemList.size(); ++i) {
            const auto& position = _level.GridItemList[i].Position;
            _cells.emplace(_settings.Layout.ToOffset(position.X, position.Y), i);
        }
    }

    std::vector<RuleFault> Check() {
        for (const auto& fault : ValidateGridData(_level, _settings.Layout, _settings.Colors)) Level(fault);
        if (!_faults.empty()) return std::move(_faults);
        CheckSpacing();
        CheckAtRest();
        CheckPlayable();
        if (_rules == LevelRuleSet::Board) return std::move(_faults);
        CheckLocks();
        CheckHands();
        CheckGoals();
        if (_number == 1) CheckFirstLevel();
        return std::move(_faults);
    }

private:
    void Level(std::string text) { _faults.push_back({RuleFault::Part::Level, {}, std::move(text)}); }
    void Cell(hex::Offset cell, std::string text) { _faults.push_back({RuleFault::Part::Cell, cell, std::move(text)}); }
    void Goals(std::string text) { _faults.push_back({RuleFault::Part::Goals, {}, std::move(text)}); }
    void Hands(std::string text) { _faults.push_back({RuleFault::Part::Hands, {}, std::move(text)}); }

    void CheckSpacing() {
        float minX = 0, maxX = 0, minY = 0, maxY = 0;
        for (const auto& [offset, index] : _cells) {
            const auto& item = _level.GridItemList[index];
            const float x = ColumnSpacing * static_cast<float>(offset.X);
            const float y = RowSpacing * static_cast<float>(offset.Y) + ((offset.X & 1) != 0 ? RowSpacing / 2 : 0.0f);
            if (std::fabs(item.Position.X - x) > 1e-4f || std::fabs(item.Position.Y - y) > 1e-4f)
                Cell(offset, "the cell is off the level spacing");
            if (item.Coordinate != offset) Cell(offset, "the cell's coordinate does not match its position");
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
        if (std::fabs(minX + maxX) / 2 > ColumnSpacing + 0.02f || std::fabs(minY + maxY) / 2 > RowSpacing / 2 + 0.03f)
            Level("the board is not centred on the origin");
        if (std::max(-minX, maxX) > MaxCellX) Level("the board is wider than the level camera fits");
        if (std::max(-minY, maxY) > MaxCellY) Level("the board is taller than the camera fits above the hand");
    }

    void CheckAtRest() {
        for (const auto& [offset, index] : _cells) {
            const auto& pile = Pile(index);
            for (std::size_t g = 1; g < pile.size(); ++g)
                if (pile[g].ColorID == pile[g - 1].ColorID)
                    Cell(offset, Format("groups {0} and {1} of the pile have one colour", g - 1, g));
            if (pile.empty()) continue;
            if (pile.back().StackSize >= _settings.ClearThreshold)
                Cell(offset, Format("the top group of {0} tiles would clear at once", pile.back().StackSize));
            for (const auto neighbour : _settings.Layout.GetNeighbors(offset)) {
                const auto found = _cells.find(neighbour);
                if (found == _cells.end() || Pile(found->second).empty()) continue;
                // Each pair once, from its first cell in grid order.
                if (found->second < index) continue;
                if (Pile(found->second).back().ColorID == pile.back().ColorID)
                    Cell(offset,
                         Format("its top matches the top of {0}, so they would merge at once", ToText(neighbour)));
            }
        }
    }

    // A revive clears only ordinary cells, and the lose check needs one free from the start.
    void CheckPlayable() {
        const auto freeCells = std::ranges::count_if(_level.GridItemList, [](const GridItem& item) {
            return !item.LockedTileData && (!item.TileStackData || item.TileStackData->StackDataList.empty());
        });
        if (freeCells == 0) Level("the board has no free cell");
    }

    void CheckLocks() {
        for (const auto& [offset, index] : _cells) {
            const auto& lock = _level.GridItemList[index].LockedTileData;
            if (!lock) continue;
            const auto kind = KindName(lock->LockedTileType);
            const auto& use = *std::ranges::find(LockUses, lock->LockedTileType, &LockUse::Type);
            if (lock->UnlockScore < use.MinScore || lock->UnlockScore > use.MaxScore) {
                if (use.MaxScore == 0)
                    Cell(offset, Format("a {0} takes no number", kind));
                else
                    Cell(offset, Format("a {0} takes {1} to {2}, not {3}", kind, use.MinScore, use.MaxScore,
                                        lock->UnlockScore));
            }
            if (!Permits(use.Pile, !Pile(index).empty()))
                Cell(offset, use.Pile == Allowed::Always ? Format("a {0} stands on a pile", kind)
                                                         : Format("a {0} cannot stand on a pile", kind));
            if (!Permits(use.Placing, lock->IsPlacingAllowed))
                Cell(offset, use.Placing == Allowed::Always ? Format("a {0} must take piles", kind)
                                                            : Format("a {0} cannot be open to piles", kind));
            // Only a camera may stay shut for good: its hits still count photos.
            if (!lock->IsUnlockable && lock->LockedTileType != LockedTileType::CameraTile)
                Cell(offset, Format("only a camera may stay shut for good, not a {0}", kind));
            if (IsHitByNearMerge(lock->LockedTileType) && !HasPlayableNeighbour(offset))
                Cell(offset, Format("no neighbour of the {0} can hold a pile, so nothing ever hits it", kind));
            if (lock->LockedTileType == LockedTileType::CarTile) CheckCarLane(offset, *lock);
        }
    }

    // One rule per draw, dealing no more colours than a hand may hold and at least every colour the board starts
    // with, so that its piles can still be cleared.
    void CheckHands() {
        std::set<int> draws;
        for (const auto& rule : DrawRules()) {
            if (rule.Draw < 1) Hands(Format("draw {0}: draws count from 1", rule.Draw));
            if (!draws.insert(rule.Draw).second) Hands(Format("two rules for draw {0}", rule.Draw));
            if (rule.ColorsCount > _settings.Hands.MaxColorDrawCount)
                Hands(Format("draw {0} deals {1} colours, more than a hand holds ({2})", rule.Draw, rule.ColorsCount,
                             _settings.Hands.MaxColorDrawCount));
            if (rule.ColorsCount < static_cast<int>(StartColours().size()))
                Hands(Format("draw {0} deals {1} colours, fewer than the board's {2}", rule.Draw, rule.ColorsCount,
                             StartColours().size()));
        }
    }

    void CheckGoals() {
        if (_level.Objectives.empty()) Goals("the level has no goals");
        std::set<std::pair<ObjectiveType, int>> kinds;
        for (const auto& objective : _level.Objectives) {
            if (objective->Amount <= 0) Goals(Format("{0} asks for {1}", GoalName(*objective), objective->Amount));
            const auto colour = objective->Type == ObjectiveType::TileColorCount ? objective->ColorID : 0;
            // Only the first objective of a kind counts down; a second would never be met.
            if (!kinds.insert({objective->Type, colour}).second) Goals(GoalName(*objective) + " comes twice");
            if (objective->Type == ObjectiveType::TileColorCount) CheckColourIsDealt(*objective);
            if (IsBlockerGoal(objective->Type) && objective->Amount > Supply(objective->Type))
                Goals(Format("{0} asks for {1}, the board holds {2}", GoalName(*objective), objective->Amount,
                             Supply(objective->Type)));
        }
        // A level skipped for an ad pays only through its score goal.
        if (!FindObjective(ObjectiveType::Score)) Goals("the level has no score goal");
    }

    // The first level teaches on an empty flower around the centre.
    void CheckFirstLevel() {
        for (const auto cell : {hex::Offset{0, 0}, hex::Offset{1, 0}, hex::Offset{1, -1}, hex::Offset{0, -1},
                                hex::Offset{-1, -1}, hex::Offset{-1, 0}, hex::Offset{0, 1}}) {
            const auto found = _cells.find(cell);
            if (found == _cells.end()) {
                Level(Format("the first level lacks the cell {0} of the flower around the centre", ToText(cell)));
                continue;
            }
            if (_level.GridItemList[found->second].LockedTileData || !Pile(found->second).empty())
                Cell(cell, "the first level's flower around the centre stays empty and open");
        }
        const auto* score = FindObjective(ObjectiveType::Score);
        if (score && score->Amount < FirstLevelScore)
            Goals(Format("the first level's score goal must be {0} or more: its fixed hand clears {1}", FirstLevelScore,
                         FirstHandClears));
    }

    const std::vector<StackData>& Pile(std::size_t index) const {
        static const std::vector<StackData> none;
        const auto& data = _level.GridItemList[index].TileStackData;
        return data ? data->StackDataList : none;
    }

    const LockedTileData* LockAt(hex::Offset offset) const {
        const auto found = _cells.find(offset);
        return found == _cells.end() ? nullptr : _level.GridItemList[found->second].LockedTileData.get();
    }

    std::vector<DrawSettings> DrawRules() const {
        return _level.HandGenerationSettings ? _level.HandGenerationSettings->DrawSettings
                                             : std::vector<DrawSettings>{};
    }

    const ObjectiveItem* FindObjective(ObjectiveType type) const {
        const auto found = std::ranges::find_if(_level.Objectives, [&](const auto& o) { return o->Type == type; });
        return found == _level.Objectives.end() ? nullptr : found->get();
    }

    std::set<int> StartColours() const {
        std::set<int> colours;
        for (std::size_t i = 0; i < _level.GridItemList.size(); ++i)
            for (const auto& group : Pile(i)) colours.insert(group.ColorID);
        return colours;
    }

    // A clear can happen beside a hit lock only where a pile can stand: an open cell or a lock that takes piles.
    bool HasPlayableNeighbour(hex::Offset offset) const {
        return std::ranges::any_of(_settings.Layout.GetNeighbors(offset), [&](hex::Offset neighbour) {
            if (!_cells.contains(neighbour)) return false;
            const auto* lock = LockAt(neighbour);
            return !lock || lock->IsPlacingAllowed;
        });
    }

    // A car needs a cell ahead, and no lane that a camera that never opens or a car driving the other way closes
    // for good.
    void CheckCarLane(hex::Offset car, const LockedTileData& lock) {
        const auto direction = lock.CarDirection();
        const auto step = direction ? CarStep(*direction) : std::nullopt;
        if (!step) return;
        auto cube = _settings.Layout.ToCubic(car);
        int ahead = 0;
        for (;;) {
            cube = cube + *step;
            const auto cell = _settings.Layout.ToOffset(cube);
            if (!_cells.contains(cell)) break;
            ++ahead;
            const auto* other = LockAt(cell);
            if (!other) continue;
            if (other->LockedTileType == LockedTileType::CameraTile && !other->IsUnlockable)
                Cell(car, Format("a camera that never opens stands in the car's lane at {0}", ToText(cell)));
            if (other->LockedTileType != LockedTileType::CarTile) continue;
            const auto otherDirection = other->CarDirection();
            const auto otherStep = otherDirection ? CarStep(*otherDirection) : std::nullopt;
            if (otherStep && *otherStep + *step == hex::Cubic{})
                Cell(car, Format("the car at {0} drives the other way in its lane", ToText(cell)));
        }
        if (ahead == 0) Cell(car, "the car faces the edge of the board");
    }

    // The first hand's colours come from the board in the order they were first seen, so a colour the board starts
    // with is dealt by every rule that deals as many colours as the board shows; additive colours would shuffle that
    // order away.
    void CheckColourIsDealt(const ObjectiveItem& objective) {
        if (!StartColours().contains(objective.ColorID))
            Goals(Format("{0}: the colour is not on the board, so it may never be dealt", GoalName(objective)));
        const auto rules = DrawRules();
        if (std::ranges::none_of(rules, [](const DrawSettings& rule) { return rule.Draw == 1; }))
            Goals(Format("{0}: the first hand is not limited, so the colour may never be dealt", GoalName(objective)));
        if (std::ranges::any_of(rules,
                                [](const auto& rule) { return rule.AdditiveColorBlack || rule.AdditiveColorWhite; }))
            Goals(
                Format("{0}: additive colours in the hands may keep the colour from being dealt", GoalName(objective)));
    }

    // What the board can count for a blocker goal: one per lock of its kind, every gem of a basket, and no limit
    // for a camera that never opens (each hit takes a photo).
    int Supply(ObjectiveType type) const {
        int supply = 0;
        for (const auto& item : _level.GridItemList) {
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

    const GridData& _level;
    int _number;
    const LevelRuleSettings& _settings;
    LevelRuleSet _rules;
    std::unordered_map<hex::Offset, std::size_t> _cells;
    std::vector<RuleFault> _faults;
};

}  // namespace

LevelRuleSettings ReadLevelRuleSettings(const std::filesystem::path& packedRoot) {
    return {ReadSetting<TileColorConfig>(packedRoot / "Settings/TileColorConfig.json"),
            ReadSetting<GridGenerationConfig>(packedRoot / "Settings/GridGenerationConfig.json").MakeGrid(),
            ReadSetting<HandGeneratorConfig>(packedRoot / "Settings/HandGeneratorConfig.json"),
            ReadSetting<StackMergingConfig>(packedRoot / "Settings/StackMergingConfig.json").MinStackSizeToMerge};
}

std::vector<RuleFault> CheckLevelRules(const GridData& level, int number, const LevelRuleSettings& settings,
                                       LevelRuleSet rules) {
    return LevelRules(level, number, settings, rules).Check();
}

std::vector<SequenceFault> CheckSequenceRules(std::span<const GridData> levels) {
    std::vector<SequenceFault> faults;
    if (levels.size() < MinLevels)
        faults.push_back({0,
                          {RuleFault::Part::Level,
                           {},
                           Format("the campaign has {0} levels, fewer than {1}", levels.size(), MinLevels)}});
    std::set<LockedTileType> seen;
    std::set<ObjectiveType> goalsSeen;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const auto& level = levels[i];
        std::set<LockedTileType> kinds;
        for (const auto& item : level.GridItemList)
            if (item.LockedTileData) kinds.insert(item.LockedTileData->LockedTileType);
        const auto hasGoal = [&level](ObjectiveType type) {
            return std::ranges::any_of(level.Objectives, [type](const auto& o) { return o->Type == type; });
        };
        for (const auto kind : kinds) {
            if (seen.contains(kind)) continue;
            if (kinds.size() > 1)
                faults.push_back(
                    {number,
                     {RuleFault::Part::Level, {}, Format("the first {0} comes among other blockers", KindName(kind))}});
            // A blocker's lesson opens only where it is a goal.
            if (const auto goal = ToObjective(kind); goal && !hasGoal(*goal))
                faults.push_back(
                    {number,
                     {RuleFault::Part::Goals, {}, Format("the first {0} comes without its goal", KindName(kind))}});
        }
        for (const auto& objective : level.Objectives) {
            if (!IsBlockerGoal(objective->Type) || !goalsSeen.insert(objective->Type).second) continue;
            // The second and the fifth level open gameplay lessons of their own; two would open together.
            if (number == 2 || number == 5)
                faults.push_back({number,
                                  {RuleFault::Part::Goals,
                                   {},
                                   Format("the {0} goal cannot start on level {1}, which has a lesson of its "
                                          "own",
                                          GoalKindName(objective->Type), number)}});
        }
        seen.insert(kinds.begin(), kinds.end());
    }
    return faults;
}

}  // namespace plumerin
