/*
 * Runs the in-level window from opening to tutorials, and tells the board's camera how much of the
 * window it may fill. Opening fills the quest cell and checks the skip offer; the end of the open
 * animation plays the objectives announcement, and tutorials are asked for only after it.
 * Separately, a read of the free field records the rects it was computed from, and later layouts
 * compare against that record to decide whether the board must be fitted again. Parts are looked
 * up by their template paths at use, so Load and Construct have to run first.
 */
#include "level/ui/game_window.h"

#include "board/grid/board_raycaster.h"
#include "board/grid/grid_generator.h"
#include "board/grid/ground_tile.h"
#include "board/level_view/template_game_level_view.h"
#include "contracts/level/game_window.h"
#include "contracts/level/level_data.h"
#include "engine/async/scheduler.h"
#include "engine/base/text.h"
#include "engine/di/container.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_runner.h"
#include "level/ui/objective_views.h"
#include "level/ui/skip_level_for_ads_view.h"
#include "ui/animators/ui_view_animators.h"
#include "ui/windows/ui_handler.h"
#include "ui/windows/window_signals.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace plumerin {
namespace {

// The windows that show the level's objectives: the level's own and the two gameplay tutorials over it.
constexpr std::array<std::string_view, 3> ObjectiveWindows{"GameWindow", "FirstLevelTutorialWindow",
                                                           "GameplayTutorialWindow"};

// Without saved info the level counts as 1, so the caption reads "Level 1" and StartTutorials asks
// for the first level's tutorial.
int CurrentLevelIndex(const ILevelDataHandler& levels) {
    const auto* info = levels.SavedInfo();
    return info ? info->currentLevelIndex : 1;
}

}  // namespace

// The strings are the names handed to TryStartTutorial. A type that falls to the default has no
// tutorial, and StartTutorials passes over it.
std::optional<std::string> ObjectiveTutorial(ObjectiveType type) {
    switch (type) {
        case ObjectiveType::StackBlockers:
            return "WoodenBarrel";
        case ObjectiveType::IceShard:
            return "IceShard";
        case ObjectiveType::PolaroidPhoto:
            return "CameraTile";
        case ObjectiveType::Grass:
            return "GrassTile";
        case ObjectiveType::Car:
            return "CarTile";
        case ObjectiveType::Gem:
            return "GemTile";
        default:
            return std::nullopt;
    }
}

void GameWindowOpenAnimator::Load(const TemplateAttributes& attributes) {
    UIWindowAnimator::Load(attributes);
    _announceGroupPath = attributes.String("announceGroup", "Panel");
    // An empty path stands for this object itself, so by default the whole announcement is what
    // fades and is destroyed at the end.
    _objectivesPath = attributes.String("objectives", "");
    _anounceDuration = attributes.Float("anounceDuration", _anounceDuration);
    _announceInDuration = attributes.Float("announceInDuration", _announceInDuration);
    _fadeInDuration = attributes.Float("fadeInDuration", _fadeInDuration);
    _fadeOutDuration = attributes.Float("fadeOutDuration", _fadeOutDuration);
}

// The tween reaches the group through a handle because the group can be destroyed while it runs:
// the getter then gives 0 and the setter does nothing. The wait is tied to this animator's own
// life by DestroyToken.
Task<void> GameWindowOpenAnimator::FadeTo(CanvasGroup& group, float alpha, float duration) {
    const Handle<CanvasGroup> target(&group);
    co_await _tweens
        ->Fade([target] { return target ? target->Alpha : 0.0f; },
               [target](const float& value) {
                   if (target) target->Alpha = value;
               },
               alpha, duration)
        .SetTarget(group)
        .Wait(DestroyToken());
}

Task<void> GameWindowOpenAnimator::PlayAnimationFlow() {
    auto& announce = RequireNode(Object(), _announceGroupPath);
    auto& objectives = Require<CanvasGroup>(Object(), _objectivesPath);
    announce.GetTransform().SetLocalScale(glm::vec3(0.0f));
    // Not awaited, so the pop runs beside the fade-in. With the default times the goals are fully
    // faded in at 0.1 s, at full size at 0.6 s, start fading at 3.1 s and are gone at 3.3 s.
    _tweens->Scale(announce, 1.0f, _announceInDuration).SetEase(Ease::OutElastic);
    co_await FadeTo(objectives, 1.0f, _fadeInDuration);
    co_await _scheduler->Delay(_anounceDuration, DestroyToken());
    co_await FadeTo(objectives, 0.0f, _fadeOutDuration);
    // Once per window: a refocus does not announce again.
    objectives.Object().Destroy();
}

void GameWindowObjectivesHider::Construct(SignalBus& bus) {
    // The match is on the type's short name, so renaming a listed window means changing
    // ObjectiveWindows too, or the panel hides while that window has the focus. The callback
    // captures this; OnDestroyed drops the connection.
    _focus = bus.Subscribe<UIWindowFocusedSignal>([this](const UIWindowFocusedSignal& focused) {
        const auto name = focused.WindowType.ShortName();
        const bool shown = std::find(ObjectiveWindows.begin(), ObjectiveWindows.end(), name) != ObjectiveWindows.end();
        RequireNode(Object(), _panelPath).SetActive(shown);
    });
}

void GameWindow::Load(const TemplateAttributes& attributes) {
    UIWindow::Load(attributes);
    _captionPath = attributes.String("caption", "SafeArea/Hud/Caption");
    _objectivesPath = attributes.String("objectives", "SafeArea");
    _questCellPath = attributes.String("questCell", "SafeArea/Hud/Quest");
    _freeFieldPath = attributes.String("freeField", "SafeArea/FreeField");
    _announcePath = attributes.String("announce", "SafeArea/Announce");
    _skipPath = attributes.String("skip", "SafeArea/Boosters/Skip");
    _hudAnimatorPaths = attributes.Paths("hudAnimators");
}

void GameWindow::Construct(ILevelDataHandler& levels, Container& project) {
    _levels = &levels;
    _project = &project;
}

// The pointers own nothing and follow the order of the configured paths. They point at components
// found from this window, so callers must not keep them past its life.
std::vector<UIElementMoveBetweenTargetsAnimator*> GameWindow::MoveBetweenTargetsAnimators() const {
    std::vector<UIElementMoveBetweenTargetsAnimator*> animators;
    for (const auto& path : _hudAnimatorPaths) {
        animators.push_back(&Require<UIElementMoveBetweenTargetsAnimator>(Object(), path));
    }
    return animators;
}

// Const, yet it stores the rects in _fittedTo, the record AfterLayout compares with. A 1000 x 2000
// window with a 1000 x 1500 free field gives the fraction {1, 0.75}; the aspect is passed through
// unchanged.
GameFreeField GameWindow::FreeField(float aspect) const {
    _fittedTo = FieldRects();
    const auto& [window, free] = *_fittedTo;
    // A window without a size yet would divide by zero, so the whole window is reported as free.
    // The rects were recorded before this check, so the first layout that gives them a size
    // differs from the record and asks for a new fit.
    if (window.Width <= 0.0f || window.Height <= 0.0f) return GameFreeField{{1.0f, 1.0f}, aspect};
    return GameFreeField{{free.Width / window.Width, free.Height / window.Height}, aspect};
}

// A banner coming or going, or the window changing size, moves the free field away from the one the board was last
// fitted to: the board is fitted again.
void GameWindow::AfterLayout(Canvas& /*canvas*/) {
    // Before the first FreeField call there is no fit to correct, and a closing window no longer
    // needs one. The record changes only in FreeField, so until that is read again every layout
    // with different rects asks for another resize.
    if (IsClosing() || !_fittedTo || *_fittedTo == FieldRects()) return;
    Detach(_project->Resolve<IGameCameraResizer>().Resize());
}

std::array<UiRect, 2> GameWindow::FieldRects() const {
    // Window first, free field second: FreeField unpacks the pair in this order, and swapping them
    // would invert the fractions.
    return {Require<RectTransform>(Object(), "").Rect(), Require<RectTransform>(Object(), _freeFieldPath).Rect()};
}

const ObjectivesView& GameWindow::Objectives() const { return Require<ObjectivesView>(Object(), _objectivesPath); }

SkipLevelForAdsView& GameWindow::Skip() const { return Require<SkipLevelForAdsView>(Object(), _skipPath); }

void GameWindow::OnEnabled() {
    Require<Label>(Object(), _captionPath).SetText(Format("Level {0}", CurrentLevelIndex(*_levels)));
}

Task<void> GameWindow::OnWindowOpened() {
    auto& cell = RequireNode(Object(), _questCellPath);
    const auto quest = _project->TryResolveShared<IGameWindowQuestCell>();
    // The cell is hidden when the game has no quest feature, and also when the feature declines to
    // show a quest in it.
    cell.SetActive(quest && quest->ShowQuestIn(cell));
    Detach(Skip().EnableSkipIfAllowed());
    return UIWindow::OnWindowOpened();
}

// Back on top after a window over it closed: the skip may have become allowed meanwhile.
Task<void> GameWindow::OnWindowFocused() {
    Detach(Skip().EnableSkipIfAllowed());
    return UIWindow::OnWindowFocused();
}

void GameWindow::OnOpenAnimationFinished() {
    UIWindow::OnOpenAnimationFinished();
    // Detached because this hook is not a coroutine: the announcement goes on for seconds after it
    // returns.
    Detach(AnnounceAndStartTutorials());
}

Task<void> GameWindow::AnnounceAndStartTutorials() {
    const Handle<GameWindow> self(this);
    // A template without an announcement, or a window whose announcement has already been played
    // and destroyed, goes straight on to the tutorials.
    if (auto* announce = Object().Find(_announcePath))
        co_await Require<GameWindowOpenAnimator>(*announce, "").Animate();
    // The window may be gone after the wait. The handle is tested first, since IsDestroyed already
    // reads this object.
    if (self && !IsDestroyed()) StartTutorials();
}

// The first objective tutorial that starts wins; the level's own tutorial is asked for whatever happened.
void GameWindow::StartTutorials() {
    const auto tutorials = _project->TryResolveShared<ITutorialStarter>();
    if (!tutorials) return;
    // With Grass and then Gem as objectives, GrassTile is tried first; if it starts, GemTile is
    // not asked for. If it refuses, GemTile gets its turn.
    for (const auto type : Objectives().CurrentObjectiveTypes()) {
        const auto tutorial = ObjectiveTutorial(type);
        if (tutorial && tutorials->TryStartTutorial(*tutorial, false)) break;
    }
    switch (CurrentLevelIndex(*_levels)) {
        case 1:
            tutorials->TryStartTutorial("Level1", false);
            break;
        case 2:
            tutorials->TryStartTutorial("Level2", false);
            break;
        case 5:
            tutorials->TryStartTutorial("Level5", false);
            break;
        default:
            break;
    }
}

std::optional<glm::vec2> GameWindowFreeField::FreeFraction() const {
    std::shared_ptr<GameWindow> window;
    if (!_windows.WindowExists(window) || window->IsClosing()) return std::nullopt;
    // Only the fraction is used here, and it does not depend on the aspect, so 1 serves. This read
    // also renews the rects recorded for AfterLayout.
    return window->FreeField(1.0f).Fraction;
}

}  // namespace plumerin
