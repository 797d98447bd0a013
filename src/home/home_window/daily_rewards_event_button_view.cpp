/*
 * Shows how many daily rewards are waiting and, when none is, counts down in the header to the
 * next one. InitCountdownIfNecessary works out the target time and starts the ticking, first on
 * creation and again after each claim signal. Tick then compares that shared _resetTime with the
 * real time and either rewrites the header or puts the static caption back.
 */
#include "home/home_window/daily_rewards_event_button_view.h"

#include "core/time/real_time_provider.h"
#include "engine/di/signal_bus.h"
#include "engine/gui/button.h"
#include "progression/daily_rewards/daily_rewards_handler.h"
#include "progression/daily_rewards/daily_rewards_window.h"
#include "ui/windows/ui_handler.h"

#include <algorithm>

namespace plumerin {

void DailyRewardsEventButtonView::Load(const TemplateAttributes& attributes) {
    HomeWindowEventButtonView::Load(attributes);
    // The current value is passed as the fallback, so a template without the attribute keeps
    // "FREE".
    _staticCaption = attributes.String("staticCaption", _staticCaption);
}

void DailyRewardsEventButtonView::Construct(UIHandler& windows, ILevelDataHandler& levels, IRealTimeProvider& realTime,
                                            FrameScheduler& scheduler, SignalBus& bus, IDailyRewardsHandler& handler,
                                            IFreeDailyRewardsInfoProvider& free, IPaidDailyRewardsInfoProvider& paid) {
    HomeWindowEventButtonView::Construct(windows, levels, realTime, scheduler);
    _bus = &bus;
    _handler = &handler;
    _free = &free;
    _paid = &paid;
}

void DailyRewardsEventButtonView::OnCreated() {
    HomeWindowEventButtonView::OnCreated();
    // The caption goes in first because the countdown may decline to start, and then nothing else
    // here writes the header.
    SetHeader(_staticCaption);
    InitCountdownIfNecessary();
    // A claim may take the last waiting reward, so each one tries the countdown again; if another
    // reward still waits, the attempt ends without ticking.
    _signals.Add(_bus->Subscribe<FreeDailyRewardClaimedSignal>(
        [this](const FreeDailyRewardClaimedSignal&) { InitCountdownIfNecessary(); }));
    _signals.Add(_bus->Subscribe<PaidDailyRewardClaimedSignal>(
        [this](const PaidDailyRewardClaimedSignal&) { InitCountdownIfNecessary(); }));
}

void DailyRewardsEventButtonView::OnDestroyed() {
    _signals.Clear();
    HomeWindowEventButtonView::OnDestroyed();
}

Task<bool> DailyRewardsEventButtonView::ShowButtonIfNecessary() {
    // The handler needs no null check, unlike the battle pass services, because Construct takes it
    // by reference; Construct must have run before this.
    const bool available = _handler->AreDailyRewardsAvailable();
    SetButtonShown(available);
    EnableLockStateArtifacts(false);
    if (available) ButtonOf().SetInteractable(true);
    co_return available;
}

void DailyRewardsEventButtonView::UpdateCounterView() {
    // Free and paid rewards share one number: 1 free and 2 paid show as 3.
    ShowCounter(_free->AvailableFreeDailyRewardsCount() + _paid->AvailablePaidDailyRewardsCount());
}

void DailyRewardsEventButtonView::OpenWindowButton() { Detach(_windows->CreateWindow<DailyRewardsWindow>()); }

// Counts to the first free item's return or to the next day, whichever comes first, while nothing waits.
void DailyRewardsEventButtonView::InitCountdownIfNecessary() {
    const auto& history = _handler->SavedInfo().FreeItemCollectionHistory;
    const auto& rewards = _handler->GetFreeDailyRewardsInfo().Info.Rewards;
    // Both lists are read through front() below, which is undefined on an empty one. Leaving here
    // also keeps the previous _resetTime.
    if (history.empty() || rewards.empty()) return;
    const auto returns = history.front().LastPickedTime.AddMinutes(rewards.front().ResetDuration);
    // With a reset at midnight and a ResetDuration of 240 minutes, an item picked at 10:00 gives
    // 14:00, while one picked at 22:00 would return at 02:00, so midnight wins. The time is stored
    // before the availability check, so a tick already running picks it up too.
    _resetTime = std::min(returns, _handler->GetResetTime());
    if (_free->AnyFreeDailyRewardAvailable() || _paid->AnyPaidDailyRewardAvailable()) return;
    StartSecondTicks([this] { return Tick(); });
}

bool DailyRewardsEventButtonView::Tick() {
    const auto now = _realTime->GetRealDateTime();
    // The comparison is strict: at exactly _resetTime the header still shows a zero remainder, and
    // the caption returns on the first tick after it.
    if (now > _resetTime) {
        SetHeader(_staticCaption);
        return false;
    }
    SetHeader(DailyRewardCountdownText(_resetTime - now));
    return true;
}

}  // namespace plumerin
