#include "level/state/revive/revive_commands.h"

#include "board/grid/board_raycaster.h"
#include "board/grid/grid_generator.h"
#include "board/grid/ground_tile.h"
#include "board/level_view/template_game_level_view.h"
#include "board/records/game_state_save.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_stack.h"
#include "contracts/economy/location_coins.h"
#include "contracts/level/level_flow.h"
#include "contracts/level/restart.h"
#include "contracts/level/revive.h"
#include "core/analytics/level_analytics_services.h"
#include "economy/inventory/inventory_controller.h"
#include "engine/async/scheduler.h"
#include "engine/base/random.h"
#include "engine/di/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "level/state/revive/revive_config.h"
#include "level/state/revive/revive_effect.h"
#include "ui/windows/ui_handler.h"

#include <algorithm>
#include <cmath>

namespace plumerin {

std::vector<ObjectiveItem> RemainingObjectives(const GridData& level, float locationCoins) {
    const int earned = static_cast<int>(std::floor(locationCoins));
    // With their list position, so that equal amounts keep the level's order.
    std::vector<std::pair<ObjectiveItem, std::size_t>> remaining;
    for (const auto& objective : level.Objectives) {
        if (!objective) continue;
        ObjectiveItem item = *objective;
        if (item.Type == ObjectiveType::Score) item.Amount = objective->Amount - earned;
        if (item.Amount > 0) remaining.emplace_back(item, remaining.size());
    }
    std::sort(remaining.begin(), remaining.end(), [](const auto& a, const auto& b) {
        return a.first.Amount != b.first.Amount ? a.first.Amount > b.first.Amount : a.second < b.second;
    });
    std::vector<ObjectiveItem> ordered;
    for (const auto& entry : remaining) ordered.push_back(entry.first);
    return ordered;
}

std::vector<std::shared_ptr<GroundTile>> ChooseCellsToClear(const std::vector<std::shared_ptr<GroundTile>>& cells,
                                                            int count, Random& random) {
    std::vector<std::shared_ptr<GroundTile>> candidates;
    for (const auto& cell : cells) {
        const auto& record = cell->Stack().CurrentTileStackData();
        if (!cell->IsLocked() && record && !record->StackDataList.empty()) candidates.push_back(cell);
    }
    std::vector<std::shared_ptr<GroundTile>> chosen;
    while (static_cast<int>(chosen.size()) < count && !candidates.empty()) {
        const auto at = static_cast<std::size_t>(random.NextInt(0, static_cast<int>(candidates.size())));
        chosen.push_back(candidates[at]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return chosen;
}

ReviveWindowParameters TryReviveLevelCommand::BuildParameters() const {
    ReviveWindowParameters parameters;
    if (auto* view = _levels.GetLevelView(); view && view->Grid().Data())
        parameters.Objectives = RemainingObjectives(*view->Grid().Data(), _locationCoins.LocationCoins());
    parameters.ReviveForCoinsCost = _revives.GetReviveCost();
    parameters.CanReviveForAds = _revives.CanReviveForAds();
    return parameters;
}

Task<void> TryReviveLevelCommand::Execute() {
    auto parameters = BuildParameters();
    _reviveCost = parameters.ReviveForCoinsCost;
    // Coins or a rocket still in flight may win the level while the offer is open: the win withdraws it.
    auto completing = _bus.Subscribe<LevelCompletingSignal>([this](const LevelCompletingSignal&) {
        _withdrawn = true;
        Detach(_windows.CloseWindow<ReviveWindow>());
    });
    auto window = co_await _windows.CreateWindowWithParams<ReviveWindow>(std::move(parameters));
    if (_withdrawn || !window) {
        Detach(_windows.CloseWindow<ReviveWindow>());
        co_return;
    }
    // Only a handle is kept while waiting: the window owns the answer, and a run holding the window would keep
    // both alive for ever when the game shuts down with the offer open.
    const Handle<ReviveWindow> offer(window.get());
    auto response = window->AwaitUserReviveResponse();
    window.reset();
    std::optional<ReviveWindowResult> result;
    try {
        result = co_await std::move(response);
    } catch (const OperationCancelled&) {
        // Closed without an answer: the offer was withdrawn, and nothing is charged or restarted.
        if (!offer || !(offer->IsClosing() || offer->HasClosed())) throw;
        co_return;
    }
    Act(*result);
}

void TryReviveLevelCommand::Act(const ReviveWindowResult& result) {
    if (result.HomeScreenRequested) {
        _restarts.RestartAndReturnHome();
        return;
    }
    if (!result.IsRevived) {
        _restarts.TryToRestart();
        return;
    }
    const auto type = result.ReviveType.value_or(ReviveType::ForCoins);
    _revives.IncreaseReviveCount(type);
    _analytics.PushLevelRevive(type);
    if (type == ReviveType::ForCoins) _inventory.SpendInventoryMember(InventoryType::Coins, _reviveCost);
    _flow.FireReviveLevelAndPlaySignal();
}

Task<void> ReviveCommand::Execute() {
    auto* view = _levels.GetLevelView();
    if (!view) co_return;
    const auto token = view->DestroyToken();
    std::vector<Handle<GroundTile>> chosen;
    for (const auto& cell : ChooseCellsToClear(view->Grid().GroundTiles(), _config->TileStackCountToRemove, _random)) {
        chosen.emplace_back(cell.get());
        const auto& tiles = cell->Stack().TilesList();
        const auto& top = tiles.empty() ? cell->Object() : tiles.back()->Object();
        const glm::vec3 world(top.GetTransform().LocalToWorld()[3]);
        auto effect = _effects.Spawn();
        effect->Play(_raycaster.WorldToDesignPoint(world));
        _playing.push_back(std::move(effect));
    }
    try {
        // A delay of 0 still ends only at the next frame.
        co_await _scheduler.Delay(_config->ReviveDuration, token);
        co_await RemoveWhenIdle(std::move(chosen), token);
    } catch (const OperationCancelled&) {
        ReturnEffects(false);
        throw;
    }
}

// A pile that is merging or being taken by a rocket is left to finish first, so it is neither emptied under a
// merge nor paid twice; the board is saved once every chosen pile has gone, so a relaunch does not bring them back.
Task<void> ReviveCommand::RemoveWhenIdle(std::vector<Handle<GroundTile>> cells, CancellationToken token) {
    const auto atRest = [](const Handle<GroundTile>& cell) {
        return !cell || (cell->Stack().CurrentStackState() == StackState::Idle && cell->StackSortingAllowed());
    };
    for (const auto& cell : cells) {
        co_await _scheduler.WaitUntil([&cell, atRest] { return atRest(cell); }, token);
        if (cell) cell->Stack().RemoveAllStack(false);
    }
    ReturnEffects(true);
    co_await _scheduler.WaitUntil([&cells, atRest] { return std::all_of(cells.begin(), cells.end(), atRest); }, token);
    Detach(_save.Save());
}

namespace {

// The hit's sparks fly out before the effect goes back to its pool.
constexpr double HitSeconds = 0.6;

Task<void> ReturnAfterHit(std::shared_ptr<ReviveEffect> effect, ReviveEffectPool* pool, FrameScheduler* scheduler) {
    co_await scheduler->Delay(HitSeconds, effect->DestroyToken());
    pool->Despawn(effect);
}

}  // namespace

void ReviveCommand::ReturnEffects(bool hit) {
    for (const auto& effect : _playing) {
        if (!hit) {
            _effects.Despawn(effect);
            continue;
        }
        effect->Hit();
        Detach(ReturnAfterHit(effect, &_effects, &_scheduler));
    }
    _playing.clear();
}

}  // namespace plumerin
