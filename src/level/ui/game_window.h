// The window over the board while a level is played: its caption, the objectives, the weekly quest, the booster
// buttons, the settings and the skip offer, and the part of the screen left free for the board. When it has
// opened it announces the objectives and starts the level's tutorials.
#pragma once

#include "board/records/grid_data.h"
#include "contracts/level/level_play.h"
#include "engine/base/event.h"
#include "engine/gui/canvas.h"
#include "engine/tween/tween.h"
#include "ui/cameras/game_camera_resizer.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_window_animator.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {

class BoardRaycaster;
class CanvasGroup;
class IGameWindowQuestCell;
class Container;
class ILevelDataHandler;
class ILevelViewProvider;
class ITutorialStarter;
class ObjectivesView;
class SignalBus;
class SkipLevelForAdsView;
class TweenRunner;
class UIElementMoveBetweenTargetsAnimator;
class UIHandler;
class FrameScheduler;

// The objectives announcement: the goals pop in, stay a while, fade out and are gone for this window.
class GameWindowOpenAnimator final : public UIWindowAnimator {
public:
    // `announceGroup` ("Panel") and `objectives` (the announcement's canvas group, this object by default), paths
    // from this object; `anounceDuration` (3), `announceInDuration` (0.6), `fadeInDuration` (0.1),
    // `fadeOutDuration` (0.2) in seconds.
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens, FrameScheduler& scheduler) {
        _tweens = &tweens;
        _scheduler = &scheduler;
    }
    Task<void> PlayAnimationFlow() override;

private:
    Task<void> FadeTo(CanvasGroup& group, float alpha, float duration);

    std::string _announceGroupPath;
    std::string _objectivesPath;
    float _anounceDuration = 3.0f;
    float _announceInDuration = 0.6f;
    float _fadeInDuration = 0.1f;
    float _fadeOutDuration = 0.2f;
    TweenRunner* _tweens = nullptr;
    FrameScheduler* _scheduler = nullptr;
};

// Shows the objectives only while the level itself, or a tutorial over it, is the top window.
class GameWindowObjectivesHider final : public Component {
public:
    // `panel`: the path of the objectives panel.
    void Load(const TemplateAttributes& attributes) { _panelPath = attributes.Required("panel"); }
    void Construct(SignalBus& bus);

protected:
    void OnDestroyed() override { _focus = {}; }

private:
    std::string _panelPath;
    ScopedConnection _focus;
};

class GameWindow final : public UIWindow, public CanvasListener {
public:
    // Paths: `caption` ("SafeArea/Hud/Caption"), `objectives` (the ObjectivesView, "SafeArea"), `questCell`
    // ("SafeArea/Hud/Quest"), `freeField` ("SafeArea/FreeField"), `announce` ("SafeArea/Announce"), `skip`
    // ("SafeArea/Boosters/Skip"), `hudAnimators` (comma-separated).
    void Load(const TemplateAttributes& attributes);
    TypeId WindowType() const override { return TypeId::Of<GameWindow>(); }
    // The tutorials and the weekly quest cell are features of their own; a game without them shows neither.
    void Construct(ILevelDataHandler& levels, Container& project);

    // The HUD parts that slide away in booster mode and that the first level's tutorial moves.
    std::vector<UIElementMoveBetweenTargetsAnimator*> MoveBetweenTargetsAnimators() const;
    // The screen's part left free for the board, as shares of the window, as the camera fit reads it.
    GameFreeField FreeField(float aspect) const;
    const ObjectivesView& Objectives() const;
    void AfterLayout(Canvas& canvas) override;

protected:
    void OnEnabled() override;
    Task<void> OnWindowOpened() override;
    Task<void> OnWindowFocused() override;
    void OnOpenAnimationFinished() override;

private:
    Task<void> AnnounceAndStartTutorials();
    void StartTutorials();
    SkipLevelForAdsView& Skip() const;
    std::array<UiRect, 2> FieldRects() const;

    std::string _captionPath;
    std::string _objectivesPath;
    std::string _questCellPath;
    std::string _freeFieldPath;
    std::string _announcePath;
    std::string _skipPath;
    std::vector<std::string> _hudAnimatorPaths;
    ILevelDataHandler* _levels = nullptr;
    Container* _project = nullptr;
    // The window's and the free field's rects as the board was last fitted to them.
    mutable std::optional<std::array<UiRect, 2>> _fittedTo;
};

// The free part of the level window while it is open, which the camera fit frames the board in.
class GameWindowFreeField final : public IInLevelFreeField {
public:
    explicit GameWindowFreeField(UIHandler& windows) : _windows(windows) {}
    std::optional<glm::vec2> FreeFraction() const override;

private:
    UIHandler& _windows;
};

// The tutorial that introduces an objective's blocker; none for the score and colour objectives.
std::optional<std::string> ObjectiveTutorial(ObjectiveType type);

}  // namespace plumerin
