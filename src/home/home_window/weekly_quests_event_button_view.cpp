/*
 * Shows the weekly quests button while both quest handlers exist and the quests are available.
 * ShowButtonIfNecessary sets its visibility and starts the countdown in the header, and
 * UpdateCounterView chooses between the mark for new quests and the badge. The update signal
 * refreshes the badge and restarts the countdown.
 */
#include "home/home_window/weekly_quests_event_button_view.h"

#include "core/time/real_time_provider.h"
#include "engine/base/text.h"
#include "engine/di/container.h"
#include "engine/di/signal_bus.h"
#include "engine/gui/button.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "progression/weekly_quests/weekly_quests_window.h"
#include "ui/windows/ui_handler.h"

#include <algorithm>

namespace plumerin {

std::string WeeklyQuestsTimeLeftText(TimeSpan left) {
    // A time already past is held at zero, so the caption never shows negative parts. 76 hours
    // left give "3d 4h".
    if (left <= TimeSpan::Zero()) return "0d 0h";
    return Format("{0}d {1}h", left.Days(), left.Hours());
}

void WeeklyQuestsEventButtonView::Load(const TemplateAttributes& attributes) {
    HomeWindowEventButtonView::Load(attributes);
    _newQuestsPath = attributes.Required("newQuests");
}

void WeeklyQuestsEventButtonView::Construct(UIHandler& windows, ILevelDataHandler& levels, IRealTimeProvider& realTime,
                                            FrameScheduler& scheduler, SignalBus& bus, Container& container) {
    HomeWindowEventButtonView::Construct(windows, levels, realTime, scheduler);
    _quests = container.TryResolveShared<IWeeklyQuestsHandler>();
    _progress = container.TryResolveShared<IWeeklyQuestsProgressHandler>();
    // Either handler may be absent from the container. Then nothing is subscribed, and Available
    // answers false from its null tests before it reaches a handler.
    if (!_quests || !_progress) return;
    _newWeek = bus.Subscribe<WeeklyQuestsUpdatedSignal>([this](const WeeklyQuestsUpdatedSignal&) {
        UpdateCounterView();
        // A restart is needed because the tick loop ends by itself once the old week has run out.
        if (Available()) StartCountdown();
    });
}

void WeeklyQuestsEventButtonView::OnDestroyed() {
    // Disconnected before the base stops the ticks, so that no signal can start a new countdown
    // after that stop.
    _newWeek.Disconnect();
    HomeWindowEventButtonView::OnDestroyed();
}

bool WeeklyQuestsEventButtonView::Available() const {
    return _quests && _progress && _quests->AreWeeklyQuestsAvailable();
}

Task<bool> WeeklyQuestsEventButtonView::ShowButtonIfNecessary() {
    const bool available = Available();
    SetButtonShown(available);
    EnableLockStateArtifacts(false);
    ButtonOf().SetInteractable(available);
    if (available) StartCountdown();
    co_return available;
}

// An unseen week shows only its mark; a seen one counts the quests ready to be picked up.
void WeeklyQuestsEventButtonView::UpdateCounterView() {
    if (!Available()) return;
    // Both marks are cleared first, so at most one of them is visible whichever branch follows.
    RequireNode(Object(), _newQuestsPath).SetActive(false);
    HideCounter();
    if (!_quests->SavedInfo().ResettableSavedInfo.SeenByUser) {
        RequireNode(Object(), _newQuestsPath).SetActive(true);
        return;
    }
    const auto quests = _quests->GetAllQuestsInfo();
    // With three quests ready the badge reads 3; with none, ShowCounter keeps it hidden.
    ShowCounter(static_cast<int>(std::ranges::count_if(
        quests, [this](const WeeklyQuestItemFullInfo& quest) { return _progress->IsWeeklyQuestReady(*quest.Saved); })));
}

void WeeklyQuestsEventButtonView::OpenWindowButton() { Detach(_windows->CreateWindow<WeeklyQuestsWindow>()); }

// The caption follows the real time each second; a new week restarts it.
void WeeklyQuestsEventButtonView::StartCountdown() {
    // The tick uses _quests without a test, so call this only when Available is true, as both
    // callers do. The caption is written before the result is returned, so the last one reads "0d
    // 0h".
    StartSecondTicks([this] {
        const auto left = _quests->SavedInfo().ResettableSavedInfo.NextUpdateTime - _realTime->GetRealDateTime();
        SetHeader(WeeklyQuestsTimeLeftText(left));
        return left > TimeSpan::Zero();
    });
}

}  // namespace plumerin
