/*
 * Closes a tutorial window while recording its tutorial as completed, and runs the pointer hints
 * for starting a level and for coloring. Both hints use the same steps: CreatePointer builds a
 * hidden pointer, StartAnimate waits a delay and fades it in, and StopAnimate cancels the run and
 * hides it. They differ in what starts a run, a focus change for one and a button release for the
 * other. CreatePointer has to come before StartAnimate, which ends quietly when there is no
 * pointer.
 */
#include "home/tutorials/blocker_tutorial_windows.h"

#include "coloring/progress/coloring_progress.h"
#include "coloring/spending/coins_spending.h"
#include "contracts/level/level_data.h"
#include "economy/profile/current_level.h"
#include "engine/async/scheduler.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas_group.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"
#include "home/home_window/home_window.h"
#include "ui/controls/click_and_hold_button_handler.h"
#include "ui/tutorials/tutorial_views.h"
#include "ui/windows/window_signals.h"

#include <ostream>

namespace plumerin {

std::ostream& operator<<(std::ostream& out, const BlockerTutorialOptions& /*options*/) { return out << "no options"; }

void BarrelTutorialWindow::Load(const TemplateAttributes& attributes) {
    UIWindow::Load(attributes);
    if (attributes.Has("close")) _closePaths = attributes.Paths("close");
}

Task<void> BarrelTutorialWindow::OnWindowOpened() {
    // This is no coroutine, so the buttons are connected by the call itself, not only once the
    // returned task is awaited.
    for (const auto& path : _closePaths)
        _close.Add(Require<Button>(Object(), path).Clicked.Connect([this] { CloseWindow(); }));
    return UIWindow::OnWindowOpened();
}

void BarrelTutorialWindow::OnDestroyed() {
    _close.Clear();
    UIWindow::OnDestroyed();
}

void BarrelTutorialWindow::CloseWindow() {
    // A second tap while the window fades out records nothing new.
    if (IsClosing()) return;
    InnerClose();
    _tutorials->CompleteTutorial(TutorialId(CompletedTutorial()));
}

// ---- pointer hints ----

void ABasePointerTutorialView::Load(const TemplateAttributes& attributes) {
    _pointerTemplate = attributes.Required("pointer");
    _appearDuration = attributes.Float("appearDuration", _appearDuration);
}

void ABasePointerTutorialView::ConstructPointer(ComponentRegistry& components, TemplateLibrary& templates,
                                                FrameScheduler& scheduler, TweenRunner& tweens) {
    _components = &components;
    _templates = &templates;
    _scheduler = &scheduler;
    _tweens = &tweens;
}

BasePointerView* ABasePointerTutorialView::Pointer() const {
    return _pointerView ? _pointerView->GetComponent<BasePointerView>() : nullptr;
}

BasePointerView* ABasePointerTutorialView::CreatePointer() {
    // A later call, as after another button release, reuses the pointer and leaves its alpha
    // alone.
    if (!_pointerView) {
        _pointerView = _components->Instantiate(_templates->Get(_pointerTemplate));
        _pointerView->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        Object().AddChild(_pointerView);
        // Hidden until its first appearance.
        if (auto* group = _pointerView->GetComponent<CanvasGroup>()) group->Alpha = 0.0f;
    }
    return Pointer();
}

Task<void> ABasePointerTutorialView::StartAnimate(float delay) {
    StopAnimate();
    _tokenSource = CancellationSource::Linked(DestroyToken(), CancellationToken());
    // Kept as a local because StopAnimate, or the next start, resets _tokenSource while this
    // coroutine is suspended.
    const auto token = _tokenSource->Token();
    try {
        co_await _scheduler->Delay(delay, token);
    } catch (const OperationCancelled&) {
        co_return;
    }
    // The delay may have ended normally just before a cancel; going on would bring back a pointer
    // that StopAnimate has hidden.
    if (token.IsCancelled()) co_return;
    auto* pointer = Pointer();
    auto* group = pointer ? pointer->Group() : nullptr;
    if (!pointer || !group) co_return;
    group->Alpha = 0.0f;
    pointer->Play();
    try {
        // The tween reads and writes through handles, so once the group is destroyed it reads 0
        // and writes nothing. After a completed fade the pointer stays up until StopAnimate.
        co_await _tweens
            ->Fade([handle = Handle<CanvasGroup>(group)] { return handle ? handle->Alpha : 0.0f; },
                   [handle = Handle<CanvasGroup>(group)](const float& alpha) {
                       if (auto* alive = handle.Get()) alive->Alpha = alpha;
                   },
                   1.0f, _appearDuration)
            .SetTarget(*group)
            .WaitOrKill(token);
    } catch (const OperationCancelled&) {
        co_return;
    }
}

// Cancels before clearing the alpha, since a fade still running would raise it again. With no run
// or no pointer, the matching half is skipped.
void ABasePointerTutorialView::StopAnimate() {
    if (_tokenSource) {
        if (!_tokenSource->IsCancelled()) _tokenSource->Cancel();
        _tokenSource.reset();
    }
    if (auto* pointer = Pointer()) {
        pointer->Stop();
        if (auto* group = pointer->Group()) group->Alpha = 0.0f;
    }
}

void StartGameTutorialView::Load(const TemplateAttributes& attributes) {
    ABasePointerTutorialView::Load(attributes);
    _firstTimeDelay = attributes.Float("firstTimeDelay", _firstTimeDelay);
    _delay = attributes.Float("delay", _delay);
}

void StartGameTutorialView::Construct(SignalBus& bus, ILevelDataHandler& levels, ComponentRegistry& components,
                                      TemplateLibrary& templates, FrameScheduler& scheduler, TweenRunner& tweens) {
    _bus = &bus;
    _levels = &levels;
    ConstructPointer(components, templates, scheduler, tweens);
}

void StartGameTutorialView::OnCreated() {
    // The level is read once, at creation. Past the limit there is neither a pointer nor a
    // subscription, so no hint can start; an index equal to the limit still gets one.
    if (CurrentLevelIndex(*_levels) > LastLevelIndexWithHint) return;
    CreatePointer();
    _focus = _bus->Subscribe<UIWindowFocusedSignal>(
        [this](const UIWindowFocusedSignal& signal) { OnWindowFocused(signal); });
}

void StartGameTutorialView::OnDestroyed() {
    _focus = {};
    ABasePointerTutorialView::OnDestroyed();
}

void StartGameTutorialView::OnWindowFocused(const UIWindowFocusedSignal& signal) {
    // A repeated focus on the same window type leaves a running hint alone instead of restarting
    // its delay.
    if (_focusedWindow == signal.WindowType) return;
    _focusedWindow = signal.WindowType;
    if (!(signal.WindowType == TypeId::Of<HomeWindow>()) || !IsActiveAndEnabled()) {
        StopAnimate();
        return;
    }
    // The first-time delay is spent by the first start, even one cancelled before the pointer
    // appears. Home, another window, then home again gives _firstTimeDelay, a stop, then _delay.
    const float delay = _isFirstTime ? _firstTimeDelay : _delay;
    _isFirstTime = false;
    Detach(StartAnimate(delay));
}

void ColoringTutorialView::Load(const TemplateAttributes& attributes) {
    ABasePointerTutorialView::Load(attributes);
    _buttonPath = attributes.Required("button");
    _firstBuildDelay = attributes.Float("firstBuildDelay", _firstBuildDelay);
    _secondBuildDelay = attributes.Float("secondBuildDelay", _secondBuildDelay);
}

void ColoringTutorialView::Construct(ILocationColoringProgressInfoHandler& progress,
                                     ICurrentColorableLocationInfoHandler& current,
                                     ICompletedColorableObjectsOnLocationProvider& completed,
                                     ILocationColoringCoinsSpendingHandler& spending, ComponentRegistry& components,
                                     TemplateLibrary& templates, FrameScheduler& scheduler, TweenRunner& tweens) {
    _progress = &progress;
    _current = &current;
    _completed = &completed;
    _spending = &spending;
    ConstructPointer(components, templates, scheduler, tweens);
}

void ColoringTutorialView::OnEnabled() {
    // Connects on the first enable only; the connections last until OnDestroyed, so hiding and
    // showing the view adds no second set.
    if (!std::exchange(_firstActive, false)) return;
    auto* window = Object().GetComponentInParent<UIWindow>();
    auto& button = Require<ClickAndHoldButtonHandler>(window ? window->Object() : Object(), _buttonPath);
    _button.Add(button.ButtonPressed.Connect([this] { OnButtonDown(); }));
    _button.Add(button.ButtonReleased.Connect([this] { OnButtonUp(); }));
    // Starts the hint as if the button had just been let go, without waiting for a first press.
    OnButtonUp();
}

void ColoringTutorialView::OnDestroyed() {
    _button.Clear();
    ABasePointerTutorialView::OnDestroyed();
}

bool ColoringTutorialView::CheckCondition(int& completedCount) const {
    completedCount = 0;
    // Leaving here, completedCount is still 0 because the objects were not counted, so a 0 tells
    // the caller something only when the result is true.
    if (_spending->AvailableCoinsCount() <= 0.0f || !IsActiveAndEnabled() ||
        !_progress->LocationsSave().CompletedLocations.empty())
        return false;
    completedCount =
        static_cast<int>(_completed->GetCompletedObjectsInfo(_current->CurrentColorableLocationInfo().ID).size());
    return completedCount < 2;
}

void ColoringTutorialView::OnButtonUp() {
    int completed = 0;
    if (!CheckCondition(completed)) return;
    CreatePointer();
    // With 0 finished objects the first delay applies, with 1 the second; at 2 CheckCondition has
    // already refused.
    Detach(StartAnimate(completed == 0 ? _firstBuildDelay : _secondBuildDelay));
}

}  // namespace plumerin
