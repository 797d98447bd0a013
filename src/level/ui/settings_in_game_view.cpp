/*
 * Runs an in-level settings panel as a two-state switch: the settings button, the backdrop and the
 * restart button lead to SetState, which stores the state, starts the matching animator and hides
 * or shows the banner. The two animators share one flow that fades an image and moves the buttons
 * to a fixed x; they differ in their end values and in the hooks run around it. Toggle changes go
 * straight to the sound and vibration handlers, inverted. Load supplies the paths and Construct
 * the services, both needed before OnCreated and OnEnabled.
 */
#include "level/ui/settings_in_game_view.h"

#include "contracts/ads/ad_handlers.h"
#include "contracts/level/game_window.h"
#include "contracts/level/level_flow.h"
#include "contracts/level/restart.h"
#include "core/haptics/vibrations_player.h"
#include "core/sounds/saveable_setting_state_handler.h"
#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/toggle.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_runner.h"

namespace plumerin {

void SettingsInGameAnimator::Load(const TemplateAttributes& attributes) {
    UIWindowAnimator::Load(attributes);
    _fadeImagePath = attributes.Required("fadeImage");
    _buttonsHolderPath = attributes.Required("buttonsHolder");
    _buttonPaths = attributes.Paths("buttons");
    _buttonAppearDuration = attributes.Float("buttonAppearDuration", _buttonAppearDuration);
    _buttonAppearDelay = attributes.Float("buttonAppearDelay", _buttonAppearDelay);
    _fadeDuration = attributes.Float("fadeDuration", _fadeDuration);
    // The member's current value is the default, so leaving the attribute out keeps what the
    // subclass passed to the constructor: 0.7 for opening, 0 for closing.
    _fadeValue = attributes.Float("fadeValue", _fadeValue);
}

// The paths start at the animators' holder's parent: the panel.
SceneObject& SettingsInGameAnimator::Part(const std::string& path) const {
    return RequireNode(*Object().Parent()->Parent(), path);
}

// Also reached as the window goes, when its parts may already be gone.
void SettingsInGameAnimator::ShowParts(bool shown) {
    auto* panel = Object().Parent()->Parent();
    for (const auto* path : {&_fadeImagePath, &_buttonsHolderPath}) {
        // Find is used instead of Part, so a part that is gone is passed over rather than
        // required.
        if (auto* part = panel->Find(*path)) part->SetActive(shown);
    }
}

// Writes the end of the flow without a tween: each button keeps its y and z and takes _buttonX,
// the image takes _fadeValue, then the end hook runs. For the close animator that means x 250 and,
// by default, alpha 0, with both parts then hidden.
void SettingsInGameAnimator::Settle() {
    for (const auto& path : _buttonPaths) {
        auto& transform = Part(path).GetTransform();
        glm::vec3 at = transform.LocalPosition();
        at.x = _buttonX;
        transform.SetLocalPosition(at);
    }
    Require<Image>(Part(_fadeImagePath), "").Color.a = _fadeValue;
    OnFlowEnded();
}

Task<void> SettingsInGameAnimator::PlayAnimationFlow() {
    OnFlowStarted();
    // Stopping this animator's earlier sequence keeps a repeated call from running two of them
    // over the same parts.
    _running.Kill();
    _running = _tweens->Sequence();
    auto& fade = Require<Image>(Part(_fadeImagePath), "");
    // The image can be destroyed while the fade runs, so the tween goes through a handle: a lost
    // image reads as 0 and ignores writes.
    const Handle<Image> image(&fade);
    _running.Join(_tweens->Fade([image] { return image ? image->Color.a : 0.0f; },
                                [image](const float& alpha) {
                                    if (image) image->Color.a = alpha;
                                },
                                _fadeValue, _fadeDuration));
    for (std::size_t index = 0; index < _buttonPaths.size(); ++index) {
        auto& button = Part(_buttonPaths[index]);
        glm::vec3 target = button.GetTransform().LocalPosition();
        target.x = _buttonX;
        // Starts are staggered by index. With the default delay of 0.025 and duration of 0.1, the
        // third button starts at 0.05 and arrives at 0.15, while the fade runs from 0 to 0.3.
        _running.Insert(_buttonAppearDelay * static_cast<float>(index),
                        _tweens->Move(button, target, _buttonAppearDuration).SetEase(Ease::InOutBack));
    }
    // The wait can end after this component is gone, so the handle is tested before any member is
    // touched, and the end hook is then skipped.
    const Handle<SettingsInGameAnimator> self(this);
    co_await _running.Wait(DestroyToken());
    if (self && !IsDestroyed()) OnFlowEnded();
}

void SettingsInGameAnimator::OnDestroyed() { _running.Kill(); }

void SettingsInGameView::Load(const TemplateAttributes& attributes) {
    _settingsButtonPath = attributes.String("settingsButton", "SettingsButton");
    _soundTogglePath = attributes.String("soundToggle", "Panel/Buttons/Sound");
    _hapticTogglePath = attributes.String("hapticToggle", "Panel/Buttons/Haptic");
    _exitButtonPath = attributes.String("exitButton", "Panel/Buttons/Exit");
    _restartButtonPath = attributes.String("restartButton", "Panel/Buttons/Restart");
    _backdropPath = attributes.String("backdrop", "Panel/Fade");
    _openAnimatorPath = attributes.String("openAnimator", "Panel/Animators/Open");
    _closeAnimatorPath = attributes.String("closeAnimator", "Panel/Animators/Close");
}

void SettingsInGameView::Construct(IBannerAdsHandler& banner, SoundsAvailabilityHandler& sounds,
                                   VibrationsAvailabilityHandler& vibrations, ILevelFlowController& levelFlow,
                                   IVibrationsPlayer& vibrationsPlayer, ILevelRestartController& restart,
                                   IRestartConfirmation& restartConfirmation) {
    _banner = &banner;
    _sounds = &sounds;
    _vibrations = &vibrations;
    _levelFlow = &levelFlow;
    _vibrationsPlayer = &vibrationsPlayer;
    _restart = &restart;
    _restartConfirmation = &restartConfirmation;
}

// Set before anyone listens, so showing the settings changes none of them.
void SettingsInGameView::OnCreated() {
    Require<Toggle>(Object(), _soundTogglePath).SetOn(!_sounds->IsSettingOn());
    Require<Toggle>(Object(), _hapticTogglePath).SetOn(!_vibrations->IsSettingOn());
}

void SettingsInGameView::OnEnabled() {
    // Connections are made on each enable and dropped in OnDisabled, so a view that was switched
    // off and on again does not answer one press twice.
    _listeners.Add(
        Require<Button>(Object(), _settingsButtonPath).Clicked.Connect([this] { SettingsButtonOnClicked(); }));
    _listeners.Add(Require<Button>(Object(), _backdropPath).Clicked.Connect([this] { ClosePanel(); }));
    _listeners.Add(Require<Button>(Object(), _exitButtonPath).Clicked.Connect([this] { ExitLevelButton(); }));
    _listeners.Add(Require<Button>(Object(), _restartButtonPath).Clicked.Connect([this] { RestartLevelButton(); }));
    _listeners.Add(
        Require<Toggle>(Object(), _soundTogglePath).Changed.Connect([this](bool on) { SoundValueChanged(on); }));
    _listeners.Add(
        Require<Toggle>(Object(), _hapticTogglePath).Changed.Connect([this](bool on) { HapticValueChanged(on); }));
}

void SettingsInGameView::SetState(ActiveState state) {
    // An unchanged state is not filtered out: asking for Closed while closed calls the close
    // animator and the banner again.
    _state = state;
    if (state == ActiveState::Open) {
        Detach(Require<UIWindowAnimator>(Object(), _openAnimatorPath).Animate());
        _banner->HideBannerAd();
    } else {
        Detach(Require<UIWindowAnimator>(Object(), _closeAnimatorPath).Animate());
        _banner->ShowBannerAd();
    }
}

void SettingsInGameView::SoundValueChanged(bool muted) { _sounds->SetValue(!muted); }

// The buzz is the feedback of the switch itself; with haptics now off it stays silent.
void SettingsInGameView::HapticValueChanged(bool muted) {
    _vibrations->SetValue(!muted);
    _vibrationsPlayer->LightFeedback();
}

// The exit sequence closes every window, this one too.
void SettingsInGameView::ExitLevelButton() { _levelFlow->FireExitLevelSignal(); }

void SettingsInGameView::RestartLevelButton() {
    // Closing starts before the question is asked, so the panel does not come back if the player
    // declines.
    SetState(ActiveState::Closed);
    Detach(AskAndRestart());
}

Task<void> SettingsInGameView::AskAndRestart() {
    if (co_await _restartConfirmation->AwaitUserRestartResponse()) _restart->TryToRestart();
}

}  // namespace plumerin
