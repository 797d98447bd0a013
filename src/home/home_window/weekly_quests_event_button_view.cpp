#include "home/home_window/weekly_quests_event_button_view.h"

#include "core/time/real_time_provider.h"
#include "engine/di/signal_bus.h"
#include "engine/gui/button.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "progression/weekly_quests/weekly_quests_window.h"
#include "ui/timers/text_timer.h"
#include "ui/windows/ui_handler.h"

#include <algorithm>

namespace plumerin {

void WeeklyQuestsEventButtonView::Load(const TemplateAttributes& attributes) {
    HomeWindowEventButtonView::Load(attributes);
    _newQuestsPath = attributes.Required("newQuests");
}

void WeeklyQuestsEventButtonView::Construct(UIHandler& windows, ILevelDataHandler& levels, IRealTimeProvider& realTime,
                                            FrameScheduler& scheduler, SignalBus& bus, IWeeklyQuestsHandler& quests,
                                            IWeeklyQuestsProgressHandler& progress) {
    HomeWindowEventButtonView::Construct(windows, levels, realTime, scheduler);
    _quests = &quests;
    _progress = &progress;
    _newWeek = bus.Subscribe<WeeklyQuestsUpdatedSignal>([this](const WeeklyQuestsUpdatedSignal&) {
        UpdateCounterView();
        SetTimeLeft();
    });
}

void WeeklyQuestsEventButtonView::OnDestroyed() {
    _newWeek.Disconnect();
    HomeWindowEventButtonView::OnDestroyed();
}

Task<bool> WeeklyQuestsEventButtonView::ShowButtonIfNecessary() {
    const bool available = _quests->AreWeeklyQuestsAvailable();
    SetButtonShown(available);
    EnableLockStateArtifacts(false);
    ButtonOf().SetInteractable(available);
    if (available) SetTimeLeft();
    co_return available;
}

// An unseen week shows only its mark; a seen one counts the quests ready to be picked up.
void WeeklyQuestsEventButtonView::UpdateCounterView() {
    if (!_quests->AreWeeklyQuestsAvailable()) return;
    RequireNode(Object(), _newQuestsPath).SetActive(false);
    HideCounter();
    if (!_quests->SavedInfo().ResettableSavedInfo.SeenByUser) {
        RequireNode(Object(), _newQuestsPath).SetActive(true);
        return;
    }
    const auto quests = _quests->GetAllQuestsInfo();
    ShowCounter(static_cast<int>(std::ranges::count_if(
        quests, [this](const WeeklyQuestItemFullInfo& quest) { return _progress->IsWeeklyQuestReady(*quest.Saved); })));
}

void WeeklyQuestsEventButtonView::OpenWindowButton() { Detach(_windows->CreateWindow<WeeklyQuestsWindow>()); }

void WeeklyQuestsEventButtonView::SetTimeLeft() {
    if (auto* timer = Object().GetComponent<TextTimer>())
        timer->SetTime(_quests->SavedInfo().ResettableSavedInfo.NextUpdateTime - _realTime->GetRealDateTime());
}

}  // namespace plumerin
