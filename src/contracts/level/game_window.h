// What the in-level window asks of features built beside it: the name of the level's grid, the tutorials it
// starts, the weekly quest it shows, the skip for a rewarded ad and the restart question.
#pragma once

#include "core/analytics/game_analytics_enums.h"
#include "engine/async/task.h"

#include <string>

namespace plumerin {

class SceneObject;

// The grid configuration name of the level now played, so its untouched record can be loaded afresh.
class ILevelGridNameProvider {
public:
    virtual ~ILevelGridNameProvider() = default;
    virtual std::string CurrentGridDataConfigName() const = 0;
};

// Starts a tutorial by its id when forced or not yet completed; true when it started.
class ITutorialStarter {
public:
    virtual ~ITutorialStarter() = default;
    virtual bool TryStartTutorial(const std::string& tutorialId, bool force) = 0;
};

// Marks a tutorial as done once its last window has been closed.
class ITutorialCompleter {
public:
    virtual ~ITutorialCompleter() = default;
    virtual void CompleteTutorial(const std::string& tutorialId) = 0;
};

// Fills the level screen's quest cell with the weekly quest shown there; false when there is none to show.
class IGameWindowQuestCell {
public:
    virtual ~IGameWindowQuestCell() = default;
    virtual bool ShowQuestIn(SceneObject& cell) = 0;
};

// Skipping the level for a rewarded ad.
class ISkipLevelForAdsController {
public:
    virtual ~ISkipLevelForAdsController() = default;
    virtual Task<bool> IsSkipLevelForAdsAvailable() = 0;
    // True when the ad was watched and the level is being skipped.
    virtual Task<bool> WatchAdsAndSkipLevel() = 0;
};

// Asks the player to confirm a restart; true only when they confirmed.
class IRestartConfirmation {
public:
    virtual ~IRestartConfirmation() = default;
    virtual Task<bool> AwaitUserRestartResponse() = 0;
};

}  // namespace plumerin
