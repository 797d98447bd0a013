// The colouring screen over the location: a button held to pour location coins into the current object, with the
// coins left, a fill of the share spent since the window opened, the location's name and progress bar, and the
// completed-location look that stands while the next location is brought in. Also the coin stream that flies from
// the button to the object, and the window's closing animation.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/template.h"
#include "ui/animators/tween_helpers.h"
#include "ui/controls/flying_coins_particle_system_animator.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_window_animator.h"

#include <memory>
#include <string>

namespace plumerin {

class AnimationClipPlayer;
class ClickAndHoldButtonHandler;
class ColorableLocationViewProvider;
class ComponentRegistry;
class IColorableLocationSettingsProvider;
class ICurrentColorableLocationInfoHandler;
class IGameCamerasController;
class ILocationColoringCoinsSpendingHandler;
class ILocationColoringProgressInfoHandler;
class ISoundsPlayer;
class IVibrationsPlayer;
class Image;
class Label;
class SignalBus;
class Slider;
class TemplateLibrary;
class TweenRunner;
class UIViewAppearDisappearFadeAnimator;
class UIViewAppearDisappearScaleAnimator;
struct LocationColoringSettings;

// A share of a whole that is never NaN: nothing of nothing is nothing.
float ColoringShare(float part, float whole);

// The location's name and its overall progress.
class ColorableLocationProgressView final : public Component {
public:
    // Paths: `slider`, `name`; `duration` of the bar's slide in seconds.
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens);

    void SetObjectName(const std::string& name);
    // Slides the bar to current / max, 0 when max is 0.
    void SetLocationColoringProgress(float currentCount, float maxCount);

protected:
    void OnDestroyed() override { _tweener.reset(); }

private:
    std::string _sliderPath = "Bar";
    std::string _namePath = "Name";
    float _duration = 0.5f;
    std::unique_ptr<SmoothValueTweener> _tweener;
};

class LocationColoringWindow final : public UIWindow {
public:
    static constexpr const char* LocationCompletionSound = "TL_Location_full_completion_1.1.ogg";
    static constexpr const char* ShowViewTrigger = "ShowView";

    // Paths: `progressView`, `button`, `coins`, `fill`, `effectAnchor`, the animators `buttonScale`,
    // `buttonFade`, `progressScale`, `progressFade`, `completedScale`, and `completedView` (its clip player plays
    // the "ShowView" clip).
    void Load(const TemplateAttributes& attributes);
    void Construct(ICurrentColorableLocationInfoHandler& current, IColorableLocationSettingsProvider& locations,
                   ILocationColoringProgressInfoHandler& progress, LocationColoringSettings& settings,
                   ILocationColoringCoinsSpendingHandler& spending, ColorableLocationViewProvider& views,
                   SignalBus& bus, IVibrationsPlayer& vibrations, ISoundsPlayer& sounds, TweenRunner& tweens,
                   TemplateLibrary& templates, ComponentRegistry& components);
    TypeId WindowType() const override { return TypeId::Of<LocationColoringWindow>(); }

    void ShowLocationCompletionUIEffects();
    Task<void> ShowLocationSwitchUIView();
    Task<void> HideLocationSwitchUIView();
    Task<void> ShowLocationColoringUIView();

    // The coins spent since the window opened, and the balance it opened with.
    float CurrentCoinsCount() const { return _currentCoinsCount; }
    float InitialCoinsCount() const { return _initialCoinsCount; }
    ClickAndHoldButtonHandler& ColoringButton() const;

protected:
    Task<void> OnWindowOpened() override;
    Task<void> OnWindowClosed() override;
    void OnDestroyed() override;

private:
    void OnButtonPressed();
    void OnButtonHeld();
    void PayOnePortion();
    void RefreshButton();
    void RefreshProgressBar();
    void ShowLocationName();
    ColorableLocationProgressView& ProgressView() const;

    std::string _progressViewPath = "SafeArea/Progress";
    std::string _buttonPath = "SafeArea/Button";
    std::string _coinsPath = "SafeArea/Button/Coins/Caption";
    std::string _fillPath = "SafeArea/Button/Fill";
    std::string _effectAnchorPath = "SafeArea/EffectAnchor";
    std::string _buttonScalePath = "SafeArea/Button";
    std::string _buttonFadePath = "SafeArea/Button";
    std::string _progressScalePath = "SafeArea/Progress";
    std::string _progressFadePath = "SafeArea/Progress";
    std::string _completedScalePath = "SafeArea/Completed";
    std::string _completedViewPath = "SafeArea/Completed";

    ICurrentColorableLocationInfoHandler* _current = nullptr;
    IColorableLocationSettingsProvider* _locations = nullptr;
    ILocationColoringProgressInfoHandler* _progress = nullptr;
    LocationColoringSettings* _settings = nullptr;
    ILocationColoringCoinsSpendingHandler* _spending = nullptr;
    ColorableLocationViewProvider* _views = nullptr;
    SignalBus* _bus = nullptr;
    IVibrationsPlayer* _vibrations = nullptr;
    ISoundsPlayer* _sounds = nullptr;
    TweenRunner* _tweens = nullptr;
    TemplateLibrary* _templates = nullptr;
    ComponentRegistry* _components = nullptr;
    std::unique_ptr<SmoothValueTweener> _fillTweener;
    ConnectionGroup _listening;
    float _initialCoinsCount = 0.0f;
    float _currentCoinsCount = 0.0f;
};

// The coin stream from the button to the current object, with the colouring sound while it flows.
class LocationColoringWindowFlyingCoinsParticleSystemAnimator final : public FlyingCoinsParticleSystemAnimator {
public:
    static constexpr const char* ColoringSound = "TL_Location_coloring_texture_1.2.ogg";

    // Also `button`: the path of the colouring button.
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens, SignalBus& bus, ColorableLocationViewProvider& views,
                   IGameCamerasController& cameras, ISoundsPlayer& sounds);

protected:
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void SetUpAndPlay();
    void Stop();

    std::string _buttonPath;
    SignalBus* _bus = nullptr;
    ColorableLocationViewProvider* _views = nullptr;
    IGameCamerasController* _cameras = nullptr;
    ISoundsPlayer* _sounds = nullptr;
    ConnectionGroup _listening;
    bool _subscribed = false;
    bool _sounding = false;
};

// Takes the views of the colouring window away before it goes.
class LocationColoringWindowCloseAnimator final : public UIWindowAnimator {
public:
    // Paths of the animators: `progressScale`, `completedScale`, `buttonScale`, `buttonFade`.
    void Load(const TemplateAttributes& attributes);
    Task<void> PlayAnimationFlow() override;

private:
    std::string _progressScalePath;
    std::string _completedScalePath;
    std::string _buttonScalePath;
    std::string _buttonFadePath;
};

void RegisterLocationColoringWindowComponents(ComponentRegistry& registry);

}  // namespace plumerin
