// What the level-end tests stand in for: the level flow and the analytics, each recording what it was asked.
#pragma once

#include "contracts/level/level_flow.h"
#include "core/analytics/level_analytics_services.h"

#include <string>
#include <vector>

namespace plumerin::testing {

class RecordingFlow final : public ILevelFlowController {
public:
    void FirePlayLevelSignal() override { Fired.push_back("PlayLevel"); }
    void FireReturnHomeSignal() override { Fired.push_back("ReturnHome"); }
    void FireExitLevelSignal() override { Fired.push_back("ExitLevel"); }
    void FireLevelReadySignal() override { Fired.push_back("LevelReady"); }
    void FireLevelStartedSignal() override { Fired.push_back("LevelStarted"); }
    void FireLevelFailingSignal() override { Fired.push_back("LevelFailing"); }
    void FireReviveLevelAndPlaySignal() override { Fired.push_back("ReviveLevelAndPlay"); }
    void FireLevelFailedSignal() override { Fired.push_back("LevelFailed"); }
    void FireLevelCompletingSignal() override { Fired.push_back("LevelCompleting"); }
    void FireLevelSkippedSignal() override { Fired.push_back("LevelSkipped"); }
    void FireLevelCompletedSignal(bool) override { Fired.push_back("LevelCompleted"); }
    void FireLevelPausingSignal() override { Fired.push_back("LevelPausing"); }
    void FireLevelPausedSignal() override { Fired.push_back("LevelPaused"); }
    void FireLevelResumingSignal() override { Fired.push_back("LevelResuming"); }
    void FireLevelResumedSignal() override { Fired.push_back("LevelResumed"); }
    void FireLevelRestartingSignal() override { Fired.push_back("LevelRestarting"); }
    void FireLevelRestartedSignal() override { Fired.push_back("LevelRestarted"); }
    void FireReturnHomeWithoutLivesSignal() override { Fired.push_back("ReturnHomeWithoutLives"); }
    void FireLevelExitWithResetProgressSignal() override { Fired.push_back("LevelExitWithResetProgress"); }

    std::vector<std::string> Fired;
};

class RecordingAnalytics final : public IAdsAnalyticsService, public IGameFieldAnalyticsService {
public:
    void PushReviveAd() override { Sent.push_back("revive_ad"); }
    void PushCollectX2() override { Sent.push_back("collect_x2"); }
    void PushDailyAd(int) override { Sent.push_back("daily_ad"); }
    void PushLevelStarted(bool) override { Sent.push_back("level_start"); }
    void PushLevelCompleted(LevelCompleteStatus) override { Sent.push_back("level_completed"); }
    void PushLevelRestart(bool, int) override { Sent.push_back("level_restart"); }
    void PushLevelRevive(ReviveType type) override { Sent.push_back("level_revive " + EnumName(type)); }
    void PushBoosterUse(BoosterType, bool) override { Sent.push_back("booster_use"); }

    std::vector<std::string> Sent;
};

}  // namespace plumerin::testing
