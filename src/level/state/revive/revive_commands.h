// The revive's two steps: the offer in the failing sequence, and the clearing of piles once a revive was paid.
#pragma once

#include "engine/di/command.h"
#include "engine/scene/handle.h"
#include "level/ui/level_end/revive_window.h"

#include <memory>
#include <vector>

namespace plumerin {

class BoardRaycaster;
class FrameScheduler;
class GroundTile;
class IGameFieldAnalyticsService;
class IGameStateSaveManager;
class IInventoryController;
class ILevelFlowController;
class ILevelRestartController;
class ILevelRevivalAbilityProvider;
class ILevelViewProvider;
class ILocationCoinsHandler;
class Random;
class ReviveEffect;
class ReviveEffectPool;
class SignalBus;
class UIHandler;
struct GridData;
struct ReviveConfig;

// The objectives still to meet, the largest first: a score goal less the coins already earned, every other goal as
// it stands (a colour goal shows its whole target).
std::vector<ObjectiveItem> RemainingObjectives(const GridData& level, float locationCoins);

// Up to `count` cells of the board, in board order, that are unlocked and hold a pile, drawn at random.
std::vector<std::shared_ptr<GroundTile>> ChooseCellsToClear(const std::vector<std::shared_ptr<GroundTile>>& cells,
                                                            int count, Random& random);

// Opens the offer and acts on the answer: a paid revive fires the revive, giving up restarts for a life, home
// leaves the level. A win landing while the offer is open withdraws it: no charge, no restart.
class TryReviveLevelCommand final : public Command {
public:
    TryReviveLevelCommand(ILevelViewProvider& levels, ILocationCoinsHandler& locationCoins,
                          ILevelRevivalAbilityProvider& revives, UIHandler& windows, ILevelRestartController& restarts,
                          IGameFieldAnalyticsService& analytics, IInventoryController& inventory,
                          ILevelFlowController& flow, SignalBus& bus)
        : _levels(levels),
          _locationCoins(locationCoins),
          _revives(revives),
          _windows(windows),
          _restarts(restarts),
          _analytics(analytics),
          _inventory(inventory),
          _flow(flow),
          _bus(bus) {}

protected:
    Task<void> Execute() override;

private:
    ReviveWindowParameters BuildParameters() const;
    void Act(const ReviveWindowResult& result);

    ILevelViewProvider& _levels;
    ILocationCoinsHandler& _locationCoins;
    ILevelRevivalAbilityProvider& _revives;
    UIHandler& _windows;
    ILevelRestartController& _restarts;
    IGameFieldAnalyticsService& _analytics;
    IInventoryController& _inventory;
    ILevelFlowController& _flow;
    SignalBus& _bus;
    int _reviveCost = 0;
    bool _withdrawn = false;
};

// Takes piles off the full board under the revive effect, once each is at rest, and saves the board when they
// have gone. The wait holds even at a duration of 0, so the failing run switches dragging off before this run
// switches it on again. The level scene going away ends it with its effects.
class ReviveCommand final : public Command {
public:
    ReviveCommand(ILevelViewProvider& levels, std::shared_ptr<ReviveConfig> config, Random& random,
                  FrameScheduler& scheduler, ReviveEffectPool& effects, BoardRaycaster& raycaster,
                  IGameStateSaveManager& save)
        : _levels(levels),
          _config(std::move(config)),
          _random(random),
          _scheduler(scheduler),
          _effects(effects),
          _raycaster(raycaster),
          _save(save) {}

protected:
    Task<void> Execute() override;

private:
    Task<void> RemoveWhenIdle(std::vector<Handle<GroundTile>> cells, CancellationToken token);
    void ReturnEffects(bool hit);

    ILevelViewProvider& _levels;
    std::shared_ptr<ReviveConfig> _config;
    Random& _random;
    FrameScheduler& _scheduler;
    ReviveEffectPool& _effects;
    BoardRaycaster& _raycaster;
    IGameStateSaveManager& _save;
    std::vector<std::shared_ptr<ReviveEffect>> _playing;
};

}  // namespace plumerin
