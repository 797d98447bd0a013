/*
 * Answers three questions about a running game: whether its level takes a move now, what its state
 * looks like as JSON, and which drop a bot could make next. Each answer is read afresh from the
 * project container and the current level scene, with nothing kept between calls. Both drop
 * choosers work from one snapshot of hand and board, pick by index, and turn the indexes back into
 * a slot id and grid coordinates. They do not ask whether the level takes a move, so a caller that
 * depends on it checks LevelTakesMove first.
 */
#include "app/playtest/playtest_level.h"

#include "app/game.h"
#include "app/playtest/autoplay_bot.h"
#include "board/grid/grid_generator.h"
#include "board/grid/ground_tile.h"
#include "board/hand/hand_controller.h"
#include "board/level_view/level_scene.h"
#include "board/level_view/template_game_level_view.h"
#include "board/merging/stack_merging_config.h"
#include "board/movement/stack_movement_controller.h"
#include "board/stacking/ready_to_check.h"
#include "board/stacking/stacking_controller.h"
#include "board/tiles/tile_stack.h"
#include "contracts/economy/location_coins.h"
#include "engine/base/enum.h"
#include "engine/base/random.h"
#include "engine/di/container.h"
#include "level/data/level_data_handler.h"
#include "level/scene/level_scene_loading_handler.h"
#include "level/state/game_state.h"
#include "level/state/game_state_save_manager.h"
#include "level/state/game_stats_provider.h"
#include "ui/effects/ui_effects_provider.h"
#include "ui/windows/ui_blocker.h"
#include "ui/windows/ui_handler.h"
#include "ui/windows/ui_window.h"

#include <algorithm>

namespace plumerin {
namespace {

// Gives one [color, size] pair per group in stored order, so a pile of two groups becomes [[color,
// size], [color, size]]. A null pile and a pile without groups both give [].
nlohmann::ordered_json Pile(const std::shared_ptr<TileStackData>& pile) {
    auto groups = nlohmann::ordered_json::array();
    if (pile)
        for (const auto& group : pile->StackDataList) groups.push_back({group.ColorID, group.StackSize});
    return groups;
}

// The first entry of the objective's color decides; a color with no entry yet counts as 0.
int ProgressOf(const GameStateSaveData& save, const ObjectiveItem& objective) {
    for (const auto& entry : save.ObjectiveProgressData->TileColorObjectiveProgressList)
        if (entry.ColorID == objective.ColorID) return entry.CurrentAmount;
    return 0;
}

// A single pile in any other state holds the whole board back.
bool PilesIdle(const TemplateGameLevelView& view) {
    return std::all_of(view.Grid().GroundTiles().begin(), view.Grid().GroundTiles().end(),
                       [](const auto& cell) { return cell->Stack().CurrentStackState() == StackState::Idle; });
}

// One resting pile is enough: null slots, emptied piles and piles still in motion are passed over,
// so a partly used hand still counts as dealt.
bool HandDealt(const TemplateGameLevelView& view) {
    const auto& piles = view.Hand().TileStackList();
    return std::any_of(piles.begin(), piles.end(), [](const auto& pile) {
        return pile && !pile->TilesList().empty() && pile->CurrentStackState() == StackState::Idle;
    });
}

// Only the in-level window, and the gameplay tutorials that leave every drag to the board, may stand over the
// board while it takes a move.
bool BoardUncovered(UIHandler& windows) {
    const auto open = windows.OpenWindows();
    // Windows are matched by name, so a new window that may stay open during a move has to be
    // added here, or the level takes no move while it is up. With no window open the board is
    // uncovered.
    return std::all_of(open.begin(), open.end(), [](const auto& window) {
        const auto name = window->WindowName();
        return name == "GameWindow" || name == "GameplayTutorialWindow" || name == "FirstLevelTutorialWindow";
    });
}

}  // namespace

bool LevelIsPlaying(Game& game) { return game.ProjectContainer().Resolve<IGameStateProvider>().IsGamePlaying(); }

bool LevelTakesMove(Game& game) {
    auto& project = game.ProjectContainer();
    auto* scene = project.Resolve<ILevelSceneLoadingHandler>().CurrentScene();
    // The null check comes first because the settling and pile checks below go through the scene.
    if (!scene || !LevelIsPlaying(game) || project.Resolve<UIBlocker>().IsBlocking()) return false;
    if (!BoardUncovered(project.Resolve<UIHandler>())) return false;
    if (!project.Resolve<IStackMovementController>().IsMovementEnabled() || !project.Resolve<ReadyToCheckFlag>().Get())
        return false;
    // Resolved from the scene's own container, unlike the project-wide services above.
    if (scene->SceneContainer().Resolve<StackingController>().IsSettling()) return false;
    // Coins of a clear are paid as their flight lands, and the win check runs then.
    if (project.Resolve<UIEffectsProvider>().FlightsInProgress() > 0) return false;
    const auto& view = scene->View();
    return PilesIdle(view) && HandDealt(view);
}

nlohmann::ordered_json LevelState(Game& game) {
    auto& project = game.ProjectContainer();
    auto* scene = project.Resolve<ILevelSceneLoadingHandler>().CurrentScene();
    // Gives JSON null, not an empty object, when there is no level to describe.
    if (!scene || !scene->View().Grid().Data()) return nullptr;
    const auto& view = scene->View();
    const auto& save = project.Resolve<GameStateSaveManager>().SaveData();
    auto objectives = nlohmann::ordered_json::array();
    for (const auto& objective : view.Grid().Data()->Objectives) {
        nlohmann::ordered_json entry{{"type", EnumName(objective->Type)}, {"amount", objective->Amount}};
        // Other objective types are written with their type and amount alone. The target comes
        // from the level's data, the progress from the save data.
        if (objective->Type == ObjectiveType::TileColorCount) {
            entry["color"] = objective->ColorID;
            entry["progress"] = ProgressOf(save, *objective);
        }
        objectives.push_back(std::move(entry));
    }
    auto board = nlohmann::ordered_json::array();
    for (const auto& cell : view.Grid().GroundTiles()) {
        const auto at = cell->Coordinate();
        nlohmann::ordered_json entry{
            {"col", at.X}, {"row", at.Y}, {"pile", Pile(cell->Stack().CurrentTileStackData())}};
        // A cell that reports itself locked but has no lock data is written without lock fields.
        if (cell->IsLocked() && cell->LockedTileData()) {
            entry["lock"] = EnumName(cell->LockedTileData()->LockedTileType);
            entry["unlockScore"] = cell->LockedTileData()->UnlockScore;
        }
        board.push_back(std::move(entry));
    }
    auto hand = nlohmann::ordered_json::array();
    if (const auto& data = view.Hand().Data())
        for (const auto& item : data->TileStackDataList)
            hand.push_back({{"slot", item.HandPositionID}, {"pile", Pile(item.TileStackData)}});
    const auto& stats = project.Resolve<GameStatsProvider>().Stats();
    return {{"index", project.Resolve<LevelDataHandler>().SavedLevelIndex()},
            {"playing", LevelIsPlaying(game)},
            {"takesMove", LevelTakesMove(game)},
            {"coins", project.Resolve<ILocationCoinsHandler>().LocationCoins()},
            {"moves", stats.MoveCount},
            {"draw", stats.DrawCount},
            {"objectives", std::move(objectives)},
            {"board", std::move(board)},
            {"hand", std::move(hand)}};
}

namespace {

// The hand's piles with their slot ids, and the board's cells as the bot models them.
struct HandOnBoard {
    // Two pairs of parallel lists: Slots[i] goes with Hand[i], and Cells[i] with Coordinates[i].
    std::vector<int> Slots;
    std::vector<std::vector<StackData>> Hand;
    std::vector<MergeCell> Cells;
    std::vector<hex::Offset> Coordinates;
};

std::optional<HandOnBoard> ReadHandOnBoard(Game& game) {
    auto* scene = game.ProjectContainer().Resolve<ILevelSceneLoadingHandler>().CurrentScene();
    if (!scene || !scene->View().Hand().Data()) return std::nullopt;
    const auto& view = scene->View();
    HandOnBoard state;
    for (const auto& item : view.Hand().Data()->TileStackDataList) {
        state.Slots.push_back(item.HandPositionID);
        // An empty slot stays in as an empty list. With slot ids 4, 5, 6 and the middle one empty,
        // index 2 still leads to id 6; skipping it would shift the later piles onto wrong ids.
        state.Hand.push_back(item.TileStackData ? item.TileStackData->StackDataList : std::vector<StackData>{});
    }
    const auto& cells = view.Grid().GroundTiles();
    // The index mapping relies on the model holding one cell per ground tile, in the same order.
    state.Cells = MergeModelOf(cells);
    for (const auto& cell : cells) state.Coordinates.push_back(cell->Coordinate());
    return state;
}

}  // namespace

std::optional<BotDrop> ChooseBotDrop(Game& game) {
    const auto state = ReadHandOnBoard(game);
    if (!state) return std::nullopt;
    const auto threshold = game.ProjectContainer().Resolve<StackMergingConfig>().MinStackSizeToMerge;
    const auto move = ChooseMove(state->Cells, state->Hand, threshold);
    if (!move) return std::nullopt;
    // The move holds indexes into the snapshot, not a slot id or coordinates, so both are looked
    // up before the drop is returned.
    const auto at = state->Coordinates[move->Cell];
    return BotDrop{state->Slots[move->Slot], at.X, at.Y};
}

std::optional<BotDrop> ChooseRandomDrop(Game& game, Random& random) {
    const auto state = ReadHandOnBoard(game);
    if (!state) return std::nullopt;
    // Collects indexes of filled slots: a hand of empty, filled, filled gives {1, 2}.
    std::vector<std::size_t> slots;
    for (std::size_t i = 0; i < state->Hand.size(); ++i)
        if (!state->Hand[i].empty()) slots.push_back(i);
    std::vector<std::size_t> cells;
    for (std::size_t i = 0; i < state->Cells.size(); ++i)
        if (TakesPile(state->Cells[i])) cells.push_back(i);
    // Returning before any pick leaves the random sequence untouched when no drop exists.
    if (slots.empty() || cells.empty()) return std::nullopt;
    // Slot first, then cell: swapping the two picks would change the drops that a given seed
    // produces.
    const auto slot = random.Pick(std::span(slots));
    const auto at = state->Coordinates[random.Pick(std::span(cells))];
    return BotDrop{state->Slots[slot], at.X, at.Y};
}

}  // namespace plumerin
