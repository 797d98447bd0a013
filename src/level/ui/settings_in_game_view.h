// The in-level settings: a gear that slides out a column of buttons (sound, haptics, restart, leave) over a dimmed
// board. Not a window: the level keeps its window while the panel is open, and the banner hides meanwhile.
#pragma once

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "ui/windows/ui_window_animator.h"

#include <string>
#include <vector>

namespace plumerin {

class IBannerAdsHandler;
class ILevelFlowController;
class ILevelRestartController;
class IRestartConfirmation;
class IVibrationsPlayer;
class SoundsAvailabilityHandler;
class TweenRunner;
class VibrationsAvailabilityHandler;

// Fades the backdrop and slides each button to its place, one after another.
class SettingsInGameAnimator : public UIWindowAnimator {
public:
    // `fadeImage`, `buttonsHolder` and `buttons` (comma-separated) are paths from the parent; `buttonAppearDuration`
    // (0.1), `buttonAppearDelay` (0.025), `fadeDuration` (0.3), `fadeValue`.
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }
    Task<void> PlayAnimationFlow() override;

protected:
    SettingsInGameAnimator(float fadeValue, float buttonX) : _fadeValue(fadeValue), _buttonX(buttonX) {}
    virtual void OnFlowStarted() {}
    virtual void OnFlowEnded() {}
    void ShowParts(bool shown);
    // At once where the animation ends.
    void Settle();
    void OnDestroyed() override;

private:
    SceneObject& Part(const std::string& path) const;

    std::string _fadeImagePath;
    std::string _buttonsHolderPath;
    std::vector<std::string> _buttonPaths;
    float _buttonAppearDuration = 0.1f;
    float _buttonAppearDelay = 0.025f;
    float _fadeDuration = 0.3f;
    float _fadeValue;
    float _buttonX;
    Sequence _running;
    TweenRunner* _tweens = nullptr;
};

class SettingsInGameOpenAnimator final : public SettingsInGameAnimator {
public:
    SettingsInGameOpenAnimator() : SettingsInGameAnimator(0.7f, 0.0f) {}

protected:
    void OnFlowStarted() override { ShowParts(true); }
};

// Off to the right, where the buttons wait while the panel is closed.
class SettingsInGameCloseAnimator final : public SettingsInGameAnimator {
public:
    static constexpr float HiddenButtonX = 250.0f;
    SettingsInGameCloseAnimator() : SettingsInGameAnimator(0.0f, HiddenButtonX) {}

protected:
    // The panel starts closed: backdrop and buttons hidden, the buttons off to the right.
    void OnCreated() override { Settle(); }
    void OnFlowEnded() override { ShowParts(false); }
};

class SettingsInGameView final : public Component {
public:
    enum class ActiveState { Closed = 0, Open = 1 };

    // Paths: `settingsButton` ("SettingsButton"), `soundToggle`, `hapticToggle`, `exitButton`, `restartButton`
    // (under "Panel/Buttons/"), `backdrop` ("Panel/Fade", pressing it closes the panel), `openAnimator`
    // ("Panel/Animators/Open"), `closeAnimator` ("Panel/Animators/Close").
    void Load(const TemplateAttributes& attributes);
    void Construct(IBannerAdsHandler& banner, SoundsAvailabilityHandler& sounds,
                   VibrationsAvailabilityHandler& vibrations, ILevelFlowController& levelFlow,
                   IVibrationsPlayer& vibrationsPlayer, ILevelRestartController& restart,
                   IRestartConfirmation& restartConfirmation);

    ActiveState State() const { return _state; }
    void SettingsButtonOnClicked() { SetState(_state == ActiveState::Open ? ActiveState::Closed : ActiveState::Open); }
    void SetState(ActiveState state);
    void ClosePanel() { SetState(ActiveState::Closed); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _listeners.Clear(); }

private:
    // The panel's switches mute: on means the setting is off.
    void SoundValueChanged(bool muted);
    void HapticValueChanged(bool muted);
    void ExitLevelButton();
    void RestartLevelButton();
    Task<void> AskAndRestart();

    std::string _settingsButtonPath;
    std::string _soundTogglePath;
    std::string _hapticTogglePath;
    std::string _exitButtonPath;
    std::string _restartButtonPath;
    std::string _backdropPath;
    std::string _openAnimatorPath;
    std::string _closeAnimatorPath;
    ActiveState _state = ActiveState::Closed;
    IBannerAdsHandler* _banner = nullptr;
    SoundsAvailabilityHandler* _sounds = nullptr;
    VibrationsAvailabilityHandler* _vibrations = nullptr;
    ILevelFlowController* _levelFlow = nullptr;
    IVibrationsPlayer* _vibrationsPlayer = nullptr;
    ILevelRestartController* _restart = nullptr;
    IRestartConfirmation* _restartConfirmation = nullptr;
    ConnectionGroup _listeners;
};

}  // namespace plumerin
