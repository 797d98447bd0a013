// The battle pass's home button: the stage reached out of all ("7/30") under the chest, and the count of tracks
// waiting to be claimed; "Finished" once the season stops counting, and gone when it completes.
#pragma once

#include "engine/di/container.h"
#include "home/home_window/home_window_event_button_view.h"

#include <memory>

namespace plumerin {

class IBattlePassCompletionHandler;
class IBattlePassConfigsProvider;
class IBattlePassHandler;
class IBattlePassProgressHandler;
class IBattlePassVariationsHandler;
class SignalBus;

class HomeWindowBattlePassButton final : public HomeWindowEventButtonView {
public:
    // Also `seasonBar`, `stageBar`: optional slider paths of the season's and the current stage's progress.
    void Load(const TemplateAttributes& attributes);
    // A game built without the battle pass keeps the button hidden.
    void Construct(UIHandler& windows, ILevelDataHandler& levels, IRealTimeProvider& realTime,
                   FrameScheduler& scheduler, SignalBus& bus, Container& container);

    Task<bool> ShowButtonIfNecessary() override;
    void UpdateCounterView() override;
    void OpenWindowButton() override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    bool HasBattlePass() const;
    void SetBars(float season, float stage);
    void ShowFinished();

    std::string _seasonBarPath;
    std::string _stageBarPath;
    SignalBus* _bus = nullptr;
    std::shared_ptr<IBattlePassHandler> _battlePass;
    std::shared_ptr<IBattlePassCompletionHandler> _completion;
    std::shared_ptr<IBattlePassVariationsHandler> _variations;
    std::shared_ptr<IBattlePassProgressHandler> _progress;
    std::shared_ptr<IBattlePassConfigsProvider> _configs;
    ConnectionGroup _signals;
};

}  // namespace plumerin
