/*
 * Runs the window in which the player holds a button to pour coins into the current object. A
 * press or hold event spends one portion, refreshes the coin label and button fill, hands the
 * amount to the location on show and then refreshes the progress bar. Separate components animate
 * the progress slider, the coin stream that flies to the object, and the closing of the window.
 * The window is usable only after Construct, and its event connections last from opening to
 * closing.
 */
#include "coloring/ui/location_coloring_window.h"

#include "coloring/config/coloring_config.h"
#include "coloring/flow/coloring_signals.h"
#include "coloring/progress/coloring_progress.h"
#include "coloring/scene/colorable_location_view.h"
#include "coloring/scene/colorable_object.h"
#include "coloring/spending/coins_spending.h"
#include "core/haptics/vibrations_player.h"
#include "core/sounds/sounds_player.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/gui/canvas.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "engine/gui/slider.h"
#include "engine/render/animation_clip_player.h"
#include "engine/scene/component_registry.h"
#include "ui/animators/ui_view_animators.h"
#include "ui/cameras/game_cameras_controller.h"
#include "ui/controls/click_and_hold_button_handler.h"

#include <cmath>

namespace plumerin {

// Guards the division for the bars: a zero on either side, or a quotient that is not finite,
// counts as 0, so nothing drawn receives NaN. 3 of 12 gives 0.25. There is no upper cap here;
// callers apply their own limit of 1.
float ColoringShare(float part, float whole) {
    if (part == 0.0f || whole == 0.0f) return 0.0f;
    const float share = part / whole;
    return std::isfinite(share) ? share : 0.0f;
}

// ---- ColorableLocationProgressView ----

void ColorableLocationProgressView::Load(const TemplateAttributes& attributes) {
    // The current field value is passed as the fallback, so a template that omits an attribute
    // keeps the default.
    _sliderPath = attributes.String("slider", _sliderPath);
    _namePath = attributes.String("name", _namePath);
    _duration = attributes.Float("duration", _duration);
}

void ColorableLocationProgressView::Construct(TweenRunner& tweens) {
    _tweener = std::make_unique<SmoothValueTweener>(tweens);
}

void ColorableLocationProgressView::SetObjectName(const std::string& name) {
    Require<Label>(Object(), _namePath).SetText(name);
}

// Tweens in normalised units from where the slider stands now, so a new payment during a running
// tween continues from the visible position instead of jumping. The setter maps the share back to
// the slider's range: with Min 0 and Max 200, a share of 0.25 sets 50.
void ColorableLocationProgressView::SetLocationColoringProgress(float currentCount, float maxCount) {
    auto& slider = Require<Slider>(Object(), _sliderPath);
    // The tween can outlast the slider, so the callback holds a handle and checks it rather than
    // keeping the reference.
    const Handle<Slider> held(&slider);
    const float from = slider.Normalized();
    _tweener->StartTweening(from, std::min(ColoringShare(currentCount, maxCount), 1.0f), _duration,
                            [held](float value) {
                                if (held) held->SetValue(held->Min + value * (held->Max - held->Min));
                            },
                            {});
}

// ---- LocationColoringWindow ----

void LocationColoringWindow::Load(const TemplateAttributes& attributes) {
    UIWindow::Load(attributes);
    _progressViewPath = attributes.String("progressView", _progressViewPath);
    _buttonPath = attributes.String("button", _buttonPath);
    _coinsPath = attributes.String("coins", _coinsPath);
    _fillPath = attributes.String("fill", _fillPath);
    _effectAnchorPath = attributes.String("effectAnchor", _effectAnchorPath);
    _buttonScalePath = attributes.String("buttonScale", _buttonScalePath);
    _buttonFadePath = attributes.String("buttonFade", _buttonFadePath);
    _progressScalePath = attributes.String("progressScale", _progressScalePath);
    _progressFadePath = attributes.String("progressFade", _progressFadePath);
    _completedScalePath = attributes.String("completedScale", _completedScalePath);
    _completedViewPath = attributes.String("completedView", _completedViewPath);
}

// Keeps plain pointers to the services, which must therefore outlive the window. It has to run
// before the window opens, since opening already uses the spending handler, the bus and the fill
// tweener.
void LocationColoringWindow::Construct(ICurrentColorableLocationInfoHandler& current,
                                       IColorableLocationSettingsProvider& locations,
                                       ILocationColoringProgressInfoHandler& progress,
                                       LocationColoringSettings& settings,
                                       ILocationColoringCoinsSpendingHandler& spending,
                                       ColorableLocationViewProvider& views, SignalBus& bus,
                                       IVibrationsPlayer& vibrations, ISoundsPlayer& sounds, TweenRunner& tweens,
                                       TemplateLibrary& templates, ComponentRegistry& components) {
    _current = &current;
    _locations = &locations;
    _progress = &progress;
    _settings = &settings;
    _spending = &spending;
    _views = &views;
    _bus = &bus;
    _vibrations = &vibrations;
    _sounds = &sounds;
    _tweens = &tweens;
    _templates = &templates;
    _components = &components;
    _fillTweener = std::make_unique<SmoothValueTweener>(tweens);
}

ClickAndHoldButtonHandler& LocationColoringWindow::ColoringButton() const {
    return Require<ClickAndHoldButtonHandler>(Object(), _buttonPath);
}

ColorableLocationProgressView& LocationColoringWindow::ProgressView() const {
    return Require<ColorableLocationProgressView>(Object(), _progressViewPath);
}

// Prepares everything before awaiting the base opening, so label, bar and fill are up to date
// while that runs. The appear animations are detached and play side by side.
Task<void> LocationColoringWindow::OnWindowOpened() {
    Detach(Require<UIViewAppearDisappearFadeAnimator>(Object(), _buttonFadePath).Appear());
    Detach(Require<UIViewAppearDisappearScaleAnimator>(Object(), _buttonScalePath).Appear());
    Detach(Require<UIViewAppearDisappearScaleAnimator>(Object(), _progressScalePath).Appear());
    RequireNode(Object(), _completedViewPath).SetActive(false);
    // Fixes the balance from which the size of each portion is derived. It must precede the first
    // press: without a cached balance the base portion would be 0.
    _spending->CreateCache();
    auto& button = ColoringButton();
    _listening.Add(button.ButtonPressed.Connect([this] { OnButtonPressed(); }));
    _listening.Add(button.ButtonHeld.Connect([this](float) { OnButtonHeld(); }));
    // A change of location affects only the name and the bar; the coin label and button fill
    // follow the balance, which carries over.
    _listening.Add(_bus->Subscribe<SwitchedToNextColoringLocationSignal>([this](const auto&) {
        ShowLocationName();
        RefreshProgressBar();
    }));
    // Restarts the spent share for this opening, so the button fill is measured against the
    // balance held now and not against an earlier session.
    _currentCoinsCount = 0.0f;
    _initialCoinsCount = _spending->AvailableCoinsCount();
    ShowLocationName();
    RefreshProgressBar();
    RefreshButton();
    co_await UIWindow::OnWindowOpened();
}

// Disconnects before the base closing starts, so a button still held down cannot spend more coins
// while the window goes away.
Task<void> LocationColoringWindow::OnWindowClosed() {
    _listening.Clear();
    return UIWindow::OnWindowClosed();
}

// Clears the connections here as well, since their callbacks capture this window and it may be
// destroyed without having been closed.
void LocationColoringWindow::OnDestroyed() {
    _listening.Clear();
    _fillTweener.reset();
    UIWindow::OnDestroyed();
}

void LocationColoringWindow::ShowLocationName() {
    const auto* settings = _locations->GetCurrentColorableLocationSettings();
    ProgressView().SetObjectName(settings ? settings->Name : std::string());
}

// The first portion is paid at once, without waiting for a hold event. The time step set here is
// the same setting that SpendCoins divides the duration by, so the rate of ticks and the size of a
// portion have to come from that one value.
void LocationColoringWindow::OnButtonPressed() {
    ColoringButton().InitTimeStep(_settings->ColorButtonTimeStep);
    PayOnePortion();
    RefreshProgressBar();
}

void LocationColoringWindow::OnButtonHeld() {
    PayOnePortion();
    RefreshProgressBar();
}

// The spending tick may fire the end of colouring, whose run closes this window; the payment still lands on the
// object, and the window, closing or not, is still alive within this call.
void LocationColoringWindow::PayOnePortion() {
    const float spent = _spending->SpendCoins();
    _currentCoinsCount += spent;
    // Runs even when nothing was spent, so the label shows the actual balance before the early
    // return below.
    RefreshButton();
    if (spent <= 0.0f) return;
    auto* view = _views->View();
    auto* location = view ? view->CurrentColorableLocation() : nullptr;
    if (location) location->ColorCurrentObject(spent);
}

// Shows whole coins, rounded down: 12.7 reads as 12, and 0.4 as 0 although a tick can still spend
// it. The fill grows with the share spent since opening: 50 spent of an initial 200 gives 0.25.
// Coins added later do not raise the initial count, hence the cap at 1.
void LocationColoringWindow::RefreshButton() {
    const float balance = _spending->AvailableCoinsCount();
    const auto whole = balance > 0.0f ? static_cast<std::int64_t>(std::floor(balance)) : 0;
    Require<Label>(Object(), _coinsPath).SetText(Format("{0}", whole));
    auto& fill = Require<Image>(Object(), _fillPath);
    const Handle<Image> held(&fill);
    _fillTweener->StartTweening(fill.FillAmount, std::min(ColoringShare(_currentCoinsCount, _initialCoinsCount), 1.0f),
                                _settings->ColoringButtonTweenDuration,
                                [held](float value) {
                                    if (held) held->FillAmount = value;
                                },
                                {});
}

void LocationColoringWindow::RefreshProgressBar() {
    const auto [current, max] = _progress->GetLocationOverallProgress(_current->CurrentColorableLocationInfo().ID);
    ProgressView().SetLocationColoringProgress(current, max);
}

// An empty effect name skips only the spawned effect; the vibration and the sound still play.
void LocationColoringWindow::ShowLocationCompletionUIEffects() {
    _vibrations->TripleFeedback();
    auto& anchor = RequireNode(Object(), _effectAnchorPath);
    if (!_settings->ColorableLocationCompletionEffect.empty()) {
        auto effect = _components->Instantiate(_templates->Get(_settings->ColorableLocationCompletionEffect));
        anchor.AddChild(effect);
    }
    _sounds->PlayShort(LocationCompletionSound).Detach();
}

// Swaps the colouring controls for the completion view. Only the progress bar's disappearance is
// awaited, so the completion view starts after it, and the task ends while that view may still be
// appearing.
Task<void> LocationColoringWindow::ShowLocationSwitchUIView() {
    const Handle<Component> self(this);
    Detach(Require<UIViewAppearDisappearFadeAnimator>(Object(), _buttonFadePath).Disappear());
    Detach(Require<UIViewAppearDisappearScaleAnimator>(Object(), _buttonScalePath).Disappear());
    co_await Require<UIViewAppearDisappearScaleAnimator>(Object(), _progressScalePath).Disappear();
    // The window may have been destroyed during the await, and every line below reaches through
    // Object(), so the handle is checked first.
    if (!self) co_return;
    auto& completed = RequireNode(Object(), _completedViewPath);
    Detach(Require<UIViewAppearDisappearScaleAnimator>(Object(), _completedScalePath).Appear());
    if (auto* clips = completed.GetComponent<AnimationClipPlayer>())
        Detach(clips->Play(ShowViewTrigger, completed.DestroyToken()));
}

Task<void> LocationColoringWindow::HideLocationSwitchUIView() {
    co_await Require<UIViewAppearDisappearScaleAnimator>(Object(), _completedScalePath).Disappear();
}

// Brings the colouring controls back together and finishes with the progress bar's scale
// animation, the only one awaited.
Task<void> LocationColoringWindow::ShowLocationColoringUIView() {
    Detach(Require<UIViewAppearDisappearFadeAnimator>(Object(), _buttonFadePath).Appear());
    Detach(Require<UIViewAppearDisappearScaleAnimator>(Object(), _buttonScalePath).Appear());
    Detach(Require<UIViewAppearDisappearFadeAnimator>(Object(), _progressFadePath).Appear());
    co_await Require<UIViewAppearDisappearScaleAnimator>(Object(), _progressScalePath).Appear();
}

// ---- the coin stream ----

void LocationColoringWindowFlyingCoinsParticleSystemAnimator::Load(const TemplateAttributes& attributes) {
    FlyingCoinsParticleSystemAnimator::Load(attributes);
    _buttonPath = attributes.Required("button");
}

void LocationColoringWindowFlyingCoinsParticleSystemAnimator::Construct(TweenRunner& tweens, SignalBus& bus,
                                                                        ColorableLocationViewProvider& views,
                                                                        IGameCamerasController& cameras,
                                                                        ISoundsPlayer& sounds) {
    FlyingCoinsParticleSystemAnimator::Construct(tweens);
    _bus = &bus;
    _views = &views;
    _cameras = &cameras;
    _sounds = &sounds;
}

// Connects once, however often the component is enabled; without the flag a second enabling would
// make each press start the stream twice. The button path is read from the enclosing window, or
// from this object when there is none.
void LocationColoringWindowFlyingCoinsParticleSystemAnimator::OnEnabled() {
    if (std::exchange(_subscribed, true)) return;
    auto* window = Object().GetComponentInParent<UIWindow>();
    auto& button = Require<ClickAndHoldButtonHandler>(window ? window->Object() : Object(), _buttonPath);
    const Handle<ClickAndHoldButtonHandler> held(&button);
    _listening.Add(button.ButtonPressed.Connect([this] { SetUpAndPlay(); }));
    _listening.Add(button.ButtonReleased.Connect([this] { Stop(); }));
    _listening.Add(_bus->Subscribe<ColorableObjectCompletedSignal>([this](const auto&) { Stop(); }));
    // Completion of an object stops the stream even if the finger stays down. Once the next object
    // is current, a button still held restarts the stream towards it.
    _listening.Add(_bus->Subscribe<CurrentColorableObjectCachedSignal>([this, held](const auto&) {
        if (held && held->PointerDown()) SetUpAndPlay();
    }));
}

void LocationColoringWindowFlyingCoinsParticleSystemAnimator::OnDestroyed() {
    if (_sounding) _sounds->StopAudio(ColoringSound).Detach();
    _sounding = false;
    _listening.Clear();
}

// Moves the stream's target over the current object, then starts the particles and the sound. If
// the object, target, canvas or parent rectangle is missing, the target stays where it was and the
// stream still plays.
void LocationColoringWindowFlyingCoinsParticleSystemAnimator::SetUpAndPlay() {
    auto* view = _views->View();
    auto* location = view ? view->CurrentColorableLocation() : nullptr;
    auto* object = location ? location->CurrentColorableObject() : nullptr;
    auto* target = FlyingTarget();
    if (object && target) {
        auto* canvas = Object().GetComponentInParent<Canvas>();
        auto* parent = target->Object().Parent();
        auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
        if (canvas && parentRect) {
            const auto& screen = canvas->Screen();
            // The projection needs the window's full size, so the visible design area is
            // multiplied by the scale; ToDesign then turns the projected point back into canvas
            // units.
            const glm::vec2 window = screen.Visible * screen.Scale;
            const auto camera = _cameras->MainCamera().View(window.x / window.y);
            const glm::vec3 centre = object->ObjectCenter().GetTransform().Position();
            const glm::vec2 point = canvas->ToDesign(glm::vec2(camera.WorldToScreenPoint(centre, window)));
            target->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
            // With both anchors at zero the position counts from the parent's minimum corner, so
            // that corner is subtracted: point (300, 500) and corner (100, 50) give (200, 450).
            target->SetPosition(point - parentRect->Rect().Min());
        }
    }
    StartAnimating();
    // This method can run again while the sound is playing, and the flag keeps a second copy from
    // starting.
    if (!_sounding) {
        _sounding = true;
        Detach(_sounds->PlayAudioSimultaneously(ColoringSound, AudioFadeOptions::Immediate(),
                                                AudioSourceOptions(AudioMixerType::SFX, true, 1.0f, 1.0f)));
    }
}

void LocationColoringWindowFlyingCoinsParticleSystemAnimator::Stop() {
    StopAnimating();
    // Completion and the later release of the button both arrive here; only the first one finds
    // the flag set and stops the sound.
    if (!std::exchange(_sounding, false)) return;
    _sounds->StopAudio(ColoringSound).Detach();
}

// ---- the close ----

void LocationColoringWindowCloseAnimator::Load(const TemplateAttributes& attributes) {
    UIWindowAnimator::Load(attributes);
    _progressScalePath = attributes.Required("progressScale");
    _completedScalePath = attributes.Required("completedScale");
    _buttonScalePath = attributes.Required("buttonScale");
    _buttonFadePath = attributes.Required("buttonFade");
}

// Plays all disappearances at once but waits only for the progress bar, so that animation decides
// when the closing flow ends. Paths are read from the window's root, since this animator may sit
// on a child of it.
Task<void> LocationColoringWindowCloseAnimator::PlayAnimationFlow() {
    auto* window = Object().GetComponentInParent<UIWindow>();
    auto& root = window ? window->Object() : Object();
    Detach(Require<UIViewAppearDisappearScaleAnimator>(root, _completedScalePath).Disappear());
    Detach(Require<UIViewAppearDisappearScaleAnimator>(root, _buttonScalePath).Disappear());
    Detach(Require<UIViewAppearDisappearFadeAnimator>(root, _buttonFadePath).Disappear());
    co_await Require<UIViewAppearDisappearScaleAnimator>(root, _progressScalePath).Disappear();
}

void RegisterLocationColoringWindowComponents(ComponentRegistry& registry) {
    registry.Register<LocationColoringWindow>("LocationColoringWindow");
    registry.Register<ColorableLocationProgressView>("ColorableLocationProgressView");
    registry.Register<LocationColoringWindowFlyingCoinsParticleSystemAnimator>(
        "LocationColoringWindowFlyingCoinsParticleSystemAnimator");
    registry.Register<LocationColoringWindowCloseAnimator>("LocationColoringWindowCloseAnimator");
}

}  // namespace plumerin
