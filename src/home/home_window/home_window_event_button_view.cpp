/*
 * Finds the parts of an event button by the paths in its template and switches them between an
 * open and a locked look. Load fills the paths and Construct the services, and both must come
 * before the methods that use them. EnableLockStateArtifacts records the current look in
 * _shownLocked, which ShowCounter reads, so a count that arrives later cannot put a badge on a
 * locked button. The controller at the end passes unlock notices to the buttons, and derived views
 * run their countdowns through StartSecondTicks.
 */
#include "home/home_window/home_window_event_button_view.h"

#include "contracts/level/level_data.h"
#include "core/time/real_time_provider.h"
#include "engine/async/scheduler.h"
#include "engine/base/text.h"
#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/render/animation_clip_player.h"
#include "engine/scene/component_registry.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <ctime>

namespace plumerin {
namespace {

// The abbreviated month and the day without a leading zero, "Mar 7", in no locale.
std::string MonthDayText(DateTime date) {
    // tm_mon counts from zero, so March goes in as 2. The other fields can stay zero because %b
    // reads only the month.
    std::tm civil{};
    civil.tm_mon = date.Month() - 1;
    return fmt::format("{:%b} {}", civil, date.Day());
}

}  // namespace

void HomeWindowEventButtonView::Load(const TemplateAttributes& attributes) {
    _notifierType = attributes.Enum("notifierType", ContentUnlockNotifierTypes::Unknown);
    _buttonPath = attributes.String("button");
    _counterPath = attributes.String("counter");
    _counterCaptionPath = attributes.String("counterCaption");
    _headerPath = attributes.String("header");
    _padlockPath = attributes.String("padlock");
    _unlockLevelPath = attributes.String("unlockLevel");
    _unlockDatePath = attributes.String("unlockDate");
    _grayOutPaths = attributes.Paths("grayOut");
    _animationPaths = attributes.Paths("animations");
    // The field's own value is the fallback here and in the next two lines, so a template without
    // the attribute keeps the default from the class.
    _grayOutColor = attributes.Vec4("grayOutColor", _grayOutColor);
    _normalColor = attributes.Vec4("normalColor", _normalColor);
    _canShowLockedState = attributes.Bool("canShowLockedState", _canShowLockedState);
}

void HomeWindowEventButtonView::Construct(UIHandler& windows, ILevelDataHandler& levels, IRealTimeProvider& realTime,
                                          FrameScheduler& scheduler) {
    _windows = &windows;
    _levels = &levels;
    _realTime = &realTime;
    _scheduler = &scheduler;
}

void HomeWindowEventButtonView::OnCreated() {
    EnableLockStateArtifacts(false);
    HideCounter();
    // The call is virtual, so a tap runs the derived view's override. The lambda holds this, which
    // is why OnDestroyed disconnects it.
    _click = ButtonOf().Clicked.Connect([this] { OpenWindowButton(); });
}

void HomeWindowEventButtonView::OnDestroyed() {
    _click.Disconnect();
    StopSecondTicks();
}

void HomeWindowEventButtonView::StartSecondTicks(std::function<bool()> tick) {
    // Stopping swaps in a fresh source, so the token taken below belongs to the new loop alone.
    // Taken before the stop, it would be cancelled together with the old loop.
    StopSecondTicks();
    Detach(RunSecondTicks(std::move(tick), _ticks.Token()));
}

// Both parameters are taken by value so that the coroutine keeps them after StartSecondTicks has
// returned. The token is tested before each tick, so a loop stopped during its delay does not call
// tick again.
Task<void> HomeWindowEventButtonView::RunSecondTicks(std::function<bool()> tick, CancellationToken token) {
    while (!token.IsCancelled() && tick()) co_await _scheduler->Delay(1.0, token);
}

void HomeWindowEventButtonView::SetButtonShown(bool shown) { Object().SetActive(shown); }

Button& HomeWindowEventButtonView::ButtonOf() const { return Require<Button>(Object(), _buttonPath); }

// The base has no condition of its own: it undoes a locked look and reports the button as open.
// Views whose feature can be closed override it.
Task<bool> HomeWindowEventButtonView::ShowButtonIfNecessary() {
    SetButtonShown(true);
    EnableLockStateArtifacts(false);
    ButtonOf().SetInteractable(true);
    co_return true;
}

int HomeWindowEventButtonView::CurrentLevelIndex() const {
    const auto* saved = _levels->SavedInfo();
    // Without saved level data the player counts as being on level 1, so a feature that opens at
    // level 5 is locked.
    return saved ? saved->currentLevelIndex : 1;
}

// A feature locked by level and by date shows both captions.
void HomeWindowEventButtonView::ShowButtonInLockedState(const IContentUnlockNotifier& notifier) {
    if (!_canShowLockedState) return;
    SetButtonShown(true);
    // This shows both caption parents, and the steps below hide the one that does not apply.
    // Called after them, it would bring that caption back.
    EnableLockStateArtifacts(true);
    const int unlockLevel = notifier.DetermineUnlockLevelIndex();
    // The unlock level itself is already open: with an unlock level of 10, level 9 is locked and
    // level 10 is not.
    const bool levelLocked = CurrentLevelIndex() < unlockLevel;
    if (!_unlockLevelPath.empty()) {
        if (levelLocked) Require<Label>(Object(), _unlockLevelPath).SetText(Format("Level {0}", unlockLevel));
        SetParentShown(_unlockLevelPath, levelLocked);
    }
    const auto date = notifier.DetermineUnlockDate();
    const bool dateLocked = date && _realTime->GetRealDateTime() < *date;
    if (!_unlockDatePath.empty()) {
        if (dateLocked) Require<Label>(Object(), _unlockDatePath).SetText(MonthDayText(*date));
        SetParentShown(_unlockDatePath, dateLocked);
    }
    ButtonOf().SetInteractable(false);
}

void HomeWindowEventButtonView::EnableLockStateArtifacts(bool enable) {
    // For a button without a locked look _shownLocked stays false, so its counter is never held
    // back.
    if (!_canShowLockedState) return;
    // A locked button takes no tap, so it counts nothing that waits behind it.
    _shownLocked = enable;
    // Leaving the locked look does not bring the badge back; that takes another ShowCounter call.
    if (enable) HideCounter();
    if (!_padlockPath.empty()) RequireNode(Object(), _padlockPath).SetActive(enable);
    SetParentShown(_unlockLevelPath, enable);
    SetParentShown(_unlockDatePath, enable);
    for (const auto& path : _animationPaths) Require<AnimationClipPlayer>(Object(), path).SetEnabled(!enable);
    for (const auto& path : _grayOutPaths) Require<Image>(Object(), path).Color = enable ? _grayOutColor : _normalColor;
}

void HomeWindowEventButtonView::SetParentShown(const std::string& labelPath, bool shown) {
    if (labelPath.empty()) return;
    if (auto* parent = RequireNode(Object(), labelPath).Parent()) parent->SetActive(shown);
}

void HomeWindowEventButtonView::ShowCounter(int count) {
    if (_counterPath.empty()) return;
    if (!_counterCaptionPath.empty()) Require<Label>(Object(), _counterCaptionPath).SetText(std::to_string(count));
    // The caption above is written even when the badge stays hidden. A count of 0 hides a badge
    // left from an earlier count.
    RequireNode(Object(), _counterPath).SetActive(count > 0 && !_shownLocked);
}

void HomeWindowEventButtonView::HideCounter() {
    if (!_counterPath.empty()) RequireNode(Object(), _counterPath).SetActive(false);
}

void HomeWindowEventButtonView::SetHeader(const std::string& text) {
    if (HasHeader()) Require<Label>(Object(), _headerPath).SetText(text);
}

// Two notices of one kind go to the same first button, the later one winning.
void HomeWindowContentUnlockNotifiersController::TryShowEventNotifiers(
    const std::vector<HomeWindowEventButtonView*>& buttons) {
    std::vector<ContentUnlockNotifierTypes> types;
    types.reserve(buttons.size());
    for (const auto* button : buttons) types.push_back(button->NotifierType());
    for (const auto& notifier : _notifiers->GetContentUnlockNotifiers(types)) {
        // The search follows the order of the list, and a notice that no button matches is passed
        // over.
        const auto match = std::ranges::find_if(buttons, [&](const HomeWindowEventButtonView* button) {
            return button->NotifierType() == notifier->Type();
        });
        if (match != buttons.end()) (*match)->ShowButtonInLockedState(*notifier);
    }
}

}  // namespace plumerin
