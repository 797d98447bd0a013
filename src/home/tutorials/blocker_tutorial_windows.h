// The pictures that explain a blocker the first time a level asks for it, recorded when the player closes them,
// and the pointer hints that fade in over a button while a condition holds.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/di/signal_bus.h"
#include "home/tutorials/tutorial_service.h"
#include "ui/windows/ui_window.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {

class BasePointerView;
class ComponentRegistry;
class FrameScheduler;
class ILevelDataHandler;
class TemplateLibrary;
class TweenRunner;
struct UIWindowFocusedSignal;

// The blocker windows take no parameters of their own.
struct BlockerTutorialOptions {};
std::ostream& operator<<(std::ostream& out, const BlockerTutorialOptions& options);

class BarrelTutorialWindow : public UIWindowWithParams<BlockerTutorialOptions> {
public:
    // `close`: the paths of the buttons that close it and record the tutorial ("SafeArea/Popup/Frame/Close").
    void Load(const TemplateAttributes& attributes);
    void Construct(ITutorialService& tutorials) { _tutorials = &tutorials; }
    TypeId WindowType() const override { return TypeId::Of<BarrelTutorialWindow>(); }
    // The tutorial this window explains.
    virtual TutorialType CompletedTutorial() const { return TutorialType::WoodenBarrel; }
    // The close button's action: the window goes and its tutorial is recorded.
    void CloseWindow();

protected:
    Task<void> OnWindowOpened() override;
    void OnDestroyed() override;

private:
    std::vector<std::string> _closePaths{"SafeArea/Popup/Frame/Close"};
    ITutorialService* _tutorials = nullptr;
    ConnectionGroup _close;
};

// The other blocker windows differ only in their type and the tutorial they record.
template <class Self, TutorialType Tutorial>
class BlockerTutorialWindowOf : public BarrelTutorialWindow {
public:
    TypeId WindowType() const override { return TypeId::Of<Self>(); }
    TutorialType CompletedTutorial() const override { return Tutorial; }

private:
    BlockerTutorialWindowOf() = default;
    friend Self;
};

class GrassTutorialWindow final : public BlockerTutorialWindowOf<GrassTutorialWindow, TutorialType::GrassTile> {};
class CarTilesTutorialWindow final : public BlockerTutorialWindowOf<CarTilesTutorialWindow, TutorialType::CarTile> {};
class GemTilesTutorialWindow final : public BlockerTutorialWindowOf<GemTilesTutorialWindow, TutorialType::GemTile> {};
class IceShardTutorialWindow final : public BlockerTutorialWindowOf<IceShardTutorialWindow, TutorialType::IceShard> {};
class PolaroidPhotoTutorialWindow final
    : public BlockerTutorialWindowOf<PolaroidPhotoTutorialWindow, TutorialType::CameraTile> {};

// A pointer made from a template that fades in after a delay; any new start or stop cancels the one under way.
class ABasePointerTutorialView : public Component {
public:
    // `pointer`: the pointer's template; `appearDuration` (0.2).
    void Load(const TemplateAttributes& attributes);
    void ConstructPointer(ComponentRegistry& components, TemplateLibrary& templates, FrameScheduler& scheduler,
                          TweenRunner& tweens);
    BasePointerView* CreatePointer();
    Task<void> StartAnimate(float delay);
    void StopAnimate();
    BasePointerView* Pointer() const;

protected:
    void OnDestroyed() override { StopAnimate(); }

private:
    std::string _pointerTemplate;
    float _appearDuration = 0.2f;
    std::shared_ptr<SceneObject> _pointerView;
    std::optional<CancellationSource> _tokenSource;
    ComponentRegistry* _components = nullptr;
    TemplateLibrary* _templates = nullptr;
    FrameScheduler* _scheduler = nullptr;
    TweenRunner* _tweens = nullptr;
};

// On the home window's Play button for a player at level index 3 or below: the pointer fades in 5 s after the home
// window first takes the focus and 10 s after each later return, and stops when another window takes it.
class StartGameTutorialView final : public ABasePointerTutorialView {
public:
    // `firstTimeDelay` (5), `delay` (10).
    void Load(const TemplateAttributes& attributes);
    void Construct(SignalBus& bus, ILevelDataHandler& levels, ComponentRegistry& components, TemplateLibrary& templates,
                   FrameScheduler& scheduler, TweenRunner& tweens);
    static constexpr int LastLevelIndexWithHint = 3;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnWindowFocused(const UIWindowFocusedSignal& signal);

    float _firstTimeDelay = 5.0f;
    float _delay = 10.0f;
    bool _isFirstTime = true;
    std::optional<TypeId> _focusedWindow;
    SignalBus* _bus = nullptr;
    ILevelDataHandler* _levels = nullptr;
    ScopedConnection _focus;
};

class ClickAndHoldButtonHandler;
class ICompletedColorableObjectsOnLocationProvider;
class ICurrentColorableLocationInfoHandler;
class ILocationColoringCoinsSpendingHandler;
class ILocationColoringProgressInfoHandler;

// On the colouring window's colour button: until the player has coloured two objects of their first location, the
// pointer comes back 1.5 s after a release with nothing coloured yet and 3 s after one object; a press stops it.
// It never takes a press itself, so the button under it always answers.
class ColoringTutorialView final : public ABasePointerTutorialView {
public:
    // `button`: the colour button's path from the window's root; `firstBuildDelay` (1.5), `secondBuildDelay` (3).
    void Load(const TemplateAttributes& attributes);
    void Construct(ILocationColoringProgressInfoHandler& progress, ICurrentColorableLocationInfoHandler& current,
                   ICompletedColorableObjectsOnLocationProvider& completed,
                   ILocationColoringCoinsSpendingHandler& spending, ComponentRegistry& components,
                   TemplateLibrary& templates, FrameScheduler& scheduler, TweenRunner& tweens);
    void OnButtonUp();
    void OnButtonDown() { StopAnimate(); }
    // Whether the hint may show, and how many objects of the current location are coloured.
    bool CheckCondition(int& completedCount) const;

protected:
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    std::string _buttonPath;
    float _firstBuildDelay = 1.5f;
    float _secondBuildDelay = 3.0f;
    bool _firstActive = true;
    ILocationColoringProgressInfoHandler* _progress = nullptr;
    ICurrentColorableLocationInfoHandler* _current = nullptr;
    ICompletedColorableObjectsOnLocationProvider* _completed = nullptr;
    ILocationColoringCoinsSpendingHandler* _spending = nullptr;
    ConnectionGroup _button;
};

}  // namespace plumerin
