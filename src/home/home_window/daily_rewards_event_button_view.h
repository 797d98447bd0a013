// The daily rewards' home button: the count of rewards waiting, and, while none waits, the countdown to the next
// one in its header.
#pragma once

#include "home/home_window/home_window_event_button_view.h"

#include <string>

namespace plumerin {

class IDailyRewardsHandler;
class IFreeDailyRewardsInfoProvider;
class IPaidDailyRewardsInfoProvider;
class SignalBus;

class DailyRewardsEventButtonView final : public HomeWindowEventButtonView {
public:
    // Also `staticCaption`: the header while something waits ("FREE").
    void Load(const TemplateAttributes& attributes);
    void Construct(UIHandler& windows, ILevelDataHandler& levels, IRealTimeProvider& realTime,
                   FrameScheduler& scheduler, SignalBus& bus, IDailyRewardsHandler& handler,
                   IFreeDailyRewardsInfoProvider& free, IPaidDailyRewardsInfoProvider& paid);

    Task<bool> ShowButtonIfNecessary() override;
    void UpdateCounterView() override;
    void OpenWindowButton() override;
    void InitCountdownIfNecessary();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    bool Tick();

    std::string _staticCaption = "FREE";
    DateTime _resetTime;
    SignalBus* _bus = nullptr;
    IDailyRewardsHandler* _handler = nullptr;
    IFreeDailyRewardsInfoProvider* _free = nullptr;
    IPaidDailyRewardsInfoProvider* _paid = nullptr;
    ConnectionGroup _signals;
};

}  // namespace plumerin
