// Reports each of the player's drops, placed or refused, with the level and the number of piles placed so far.
#pragma once

#include "board/movement/stack_movement_controller.h"
#include "engine/base/event.h"

#include <optional>

namespace plumerin {

class IAnalyticsService;
class IGameStatsProvider;
class ILevelDataHandler;

class IFTUEAnalyticsService {
public:
    virtual ~IFTUEAnalyticsService() = default;
};

// Listens for the whole run. The level's statistics count a placement before this service hears of it, so the
// number sent is the placement's own.
class FTUEAnalyticsService final : public IFTUEAnalyticsService {
public:
    FTUEAnalyticsService(IAnalyticsService& analytics, const ILevelDataHandler& levels, IGameStatsProvider& stats,
                         IMoveObserver& moves);

    void PushPlayerMovedEvent(bool pilePlacedSuccess, std::optional<MoveFailReason> failReason);

private:
    IAnalyticsService& _analytics;
    const ILevelDataHandler& _levels;
    IGameStatsProvider& _stats;
    ConnectionGroup _connections;
};

}  // namespace plumerin
