// A level played on the real board with level play's flow, analytics and rewarded ads stood in for, so the
// level-end steps and windows run inside the whole game and every answer they give is written down.
#pragma once

#include "board/support/board_fixture.h"
#include "contracts/ads/ad_handlers.h"
#include "engine/async/completion_source.h"
#include "level/level_fakes.h"
#include "level/ui/level_end/level_completed_view.h"
#include "level/ui/level_end/revive_window.h"
#include "ui/windows/ui_handler.h"

#include <memory>

namespace plumerin::testing {

// Every show waits for the test's answer.
class AnsweredRewardedAds final : public IRewardedAdsHandler {
public:
    bool IsWatchingAdCurrently() const override { return !_answer.IsDone(); }
    void LoadRewardedAd() override {}
    Task<bool> ShowRewardedAd(float) override {
        ++Shown;
        _answer = CompletionSource<bool>();
        return _answer.AsTask();
    }
    void Answer(bool watched) { _answer.TrySetResult(watched); }

    int Shown = 0;

private:
    CompletionSource<bool> _answer;
};

struct LevelEndStandIns {
    std::shared_ptr<RecordingFlow> Flow = std::make_shared<RecordingFlow>();
    std::shared_ptr<RecordingAnalytics> Analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<AnsweredRewardedAds> Ads = std::make_shared<AnsweredRewardedAds>();

    void Bind(Container& container) const {
        container.Bind<ILevelFlowController>().FromInstance(Flow);
        container.Bind<IAdsAnalyticsService, IGameFieldAnalyticsService>().FromInstance(Analytics);
        // The game binds its own ads first; these windows are given the test's.
        container.Bind<IRewardedAdsHandler>().FromInstance(Ads).WhenInjectedInto<ReviveWindow, LevelCompletedView>();
    }
};

// The stand-ins come first, so they exist when the game binds them.
class LevelEndTest : protected LevelEndStandIns, public BoardTest {
protected:
    LevelEndTest() : BoardTest(1, [this](Container& container) { Bind(container); }) {
        auto& bus = Resolve<SignalBus>();
        if (!bus.IsDeclared<LevelCompletingSignal>()) bus.Declare<LevelCompletingSignal>();
    }

    UIHandler& Windows() { return Resolve<UIHandler>(); }
    template <class T>
    std::shared_ptr<T> Open() {
        std::shared_ptr<T> found;
        return Windows().WindowExists(found) ? found : nullptr;
    }
};

}  // namespace plumerin::testing
