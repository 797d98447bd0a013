/*
 * Switches one window between two sets of league views and fills the shown set from the league
 * service's snapshots. Enabling the window subscribes to the service and then pulls a snapshot;
 * that pull and a league start both hide the two sets and initialize one of them, while a score
 * change just updates the shown set. The header view and the cup animation are separate components
 * that the window does not address by type. Tutorials start and complete through services looked
 * up in the container at the moment of use, so a game may leave them out.
 */
#include "economy/leagues/leagues_window.h"

#include "contracts/level/game_window.h"
#include "economy/leagues/leagues_asset_repository.h"
#include "engine/async/scheduler.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/graphic.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween_runner.h"
#include "ui/timers/text_timer.h"
#include "ui/windows/ui_handler.h"

#include <algorithm>

namespace plumerin {

void ALeaguesView::Initialize(const TournamentDataPtr& data) {
    Object().SetActive(true);
    UpdateView(data);
}

void LeaguesWindow::Load(const TemplateAttributes& attributes) {
    UIWindow::Load(attributes);
    _mainPaths = attributes.Paths("mainViews");
    _nextPaths = attributes.Paths("nextViews");
    _tutorialPath = attributes.String("tutorial");
}

void LeaguesWindow::Construct(ITournamentService& tournaments, WallClock& clock, UIHandler& windows,
                              Container& container) {
    _tournaments = &tournaments;
    _clock = &clock;
    _windows = &windows;
    _container = &container;
}

// Resolves the paths in their order and keeps the first occurrence of a view, so two paths leading
// to one view do not initialize it twice. The pointers are borrowed from the scene.
std::vector<ALeaguesView*> LeaguesWindow::Views(const std::vector<std::string>& paths) const {
    std::vector<ALeaguesView*> views;
    for (const auto& path : paths) {
        auto* view = &Require<ALeaguesView>(Object(), path);
        if (std::ranges::find(views, view) == views.end()) views.push_back(view);
    }
    return views;
}

std::vector<ALeaguesView*> LeaguesWindow::AllViews() const {
    // The sets may share a view; it is taken from the first set and skipped in the second.
    auto views = Views(_mainPaths);
    for (auto* view : Views(_nextPaths))
        if (std::ranges::find(views, view) == views.end()) views.push_back(view);
    return views;
}

std::vector<ALeaguesView*> LeaguesWindow::ShownSet(const TournamentDataPtr& data) const {
    // The end is exclusive: at the very instant of EndDate the league counts as ended and the
    // second set is chosen.
    return Views(data->CurrentLeagueActive(_clock->UtcNow()) ? _mainPaths : _nextPaths);
}

// Showing the window again reads a fresh snapshot, so a league that ended while it was hidden shows as ended.
void LeaguesWindow::OnEnabled() {
    UIWindow::OnEnabled();
    // The window is already open when a league starts, so no opening animation follows. The views
    // just shown are told by hand that it has finished; without this call they would miss that
    // step. The base class's handler runs again as well.
    _events.Add(_tournaments->LeagueStarted([this](const TournamentDataPtr& data) {
        InitializeWith(data);
        OnOpenAnimationFinished();
    }));
    _events.Add(_tournaments->ScoreUpdated([this](const TournamentDataPtr& data) {
        for (auto* view : ShownSet(data)) view->UpdateView(data);
    }));
    // An empty path means the template has no tutorial button.
    if (!_tutorialPath.empty())
        _tutorialClick = Require<Button>(Object(), _tutorialPath).Clicked.Connect([this] { OpenTutorial(); });
    InitializeWith(_tournaments->GetTournamentData());
}

void LeaguesWindow::OnDisabled() {
    // The handlers capture this window, and OnEnabled connects them anew. Left in place, they
    // would run while the window is hidden and twice after the next enabling.
    _events.Clear();
    _tutorialClick = {};
    UIWindow::OnDisabled();
}

void LeaguesWindow::InitializeWith(const TournamentDataPtr& data) {
    // Hiding comes first because a view may belong to both sets; in the reverse order it would end
    // up hidden.
    for (auto* view : AllViews()) view->Object().SetActive(false);
    for (auto* view : ShownSet(data)) view->Initialize(data);
}

void LeaguesWindow::OnOpenAnimationFinished() {
    // Views of the hidden set are inactive and are skipped.
    for (auto* view : AllViews())
        if (view->Object().IsActiveInHierarchy()) view->OpenAnimationFinished();
    UIWindow::OnOpenAnimationFinished();
}

Task<void> LeaguesWindow::OnWindowOpened() {
    // Not forced, so a game without a tutorial service opens nothing here.
    TryStartTutorial(false);
    return UIWindow::OnWindowOpened();
}

void LeaguesWindow::OpenTutorial() { TryStartTutorial(true); }

// The tutorial service decides whether the tutorial shows and opens its window. A game without one shows it only
// when asked, since nothing would remember that it was seen.
void LeaguesWindow::TryStartTutorial(bool force) {
    if (const auto tutorials = _container->TryResolveShared<ITutorialStarter>()) {
        tutorials->TryStartTutorial(std::string(LeaguesTutorialId), force);
        return;
    }
    if (force) Detach(_windows->CreateWindow<LeaguesTutorialWindow>(false, "Tutorials/"));
}

void LeaguesHeaderView::Load(const TemplateAttributes& attributes) {
    _namePath = attributes.String("name", _namePath);
    _iconPath = attributes.String("icon", _iconPath);
    _timerPath = attributes.String("timer", _timerPath);
}

void LeaguesHeaderView::Construct(LeaguesAssetRepository& assets, WallClock& clock) {
    _assets = &assets;
    _clock = &clock;
}

void LeaguesHeaderView::UpdateView(const TournamentDataPtr& data) {
    // The timer is set before the check below, so it is updated even when no league is current;
    // the name and the icon then keep what they showed. The time left is not clamped here and
    // turns negative once the end has passed.
    Require<TextTimer>(Object(), _timerPath).SetTime(data->Save->TimeLeft(_clock->UtcNow()));
    if (!data->Current) return;
    Require<Label>(Object(), _namePath).SetText(data->Current->Name);
    Require<Image>(Object(), _iconPath).SetSprite((*_assets)[data->Current->Id].Icon);
}

void LeagueGameplayWindowAnimator::Load(const TemplateAttributes& attributes) {
    UIWindowAnimator::Load(attributes);
    _shadowPath = attributes.Required("shadow");
    _iconHolderPath = attributes.Required("iconHolder");
    _cupMoveDuration = attributes.Float("cupMoveDuration", _cupMoveDuration);
    _cupMoveDelay = attributes.Float("cupMoveDelay", _cupMoveDelay);
    _dimmerDuration = attributes.Float("dimmerDuration", _dimmerDuration);
}

void LeagueGameplayWindowAnimator::Construct(TweenRunner& tweens, FrameScheduler& scheduler) {
    _tweens = &tweens;
    _scheduler = &scheduler;
}

void LeagueGameplayWindowAnimator::FadeShadow(float alpha) {
    // The node is activated first and stays active at zero alpha after the last fade. The tween
    // reads and writes the graphic through a captured reference, so the graphic has to outlive it.
    // The call returns without waiting for the fade.
    auto& shadow = RequireNode(Object(), _shadowPath);
    shadow.SetActive(true);
    auto& graphic = Require<Graphic>(Object(), _shadowPath);
    _tweens->Fade([&graphic] { return graphic.Color.a; }, [&graphic](const float& a) { graphic.Color.a = a; }, alpha,
                  _dimmerDuration);
}

// The cup starts where this animator stands and flies to its own place, drawn above its neighbours meanwhile. Its
// transform only offsets it from its laid-out place.
Task<void> LeagueGameplayWindowAnimator::PlayAnimationFlow() {
    co_await _scheduler->NextFrame(DestroyToken());
    FadeShadow(0.8f);
    auto& holder = RequireNode(Object(), _iconHolderPath);
    const auto& from = Require<RectTransform>(Object(), "").Rect();
    const auto& to = Require<RectTransform>(holder, "").Rect();
    // An override already on the holder is reused, so playing the animation again does not add a
    // second one.
    auto* sort = holder.GetComponent<SortOverride>();
    if (!sort) sort = &holder.AddComponent<SortOverride>();
    sort->SetEnabled(true);
    // The offset is the start centre minus the home centre: with centres (0, 0) and (0, 400) the
    // cup is put at (0, -400) and then moves to zero, its laid-out place.
    holder.GetTransform().SetLocalPosition(glm::vec3(from.Center() - to.Center(), 0.0f));
    // With the default timings the cup waits 1 second at the start and lands after 1.5 seconds,
    // while the shadow has been dark since about 0.1.
    co_await _tweens->Move(holder, glm::vec3(0.0f), _cupMoveDuration)
        .SetDelay(_cupMoveDelay)
        .SetEase(Ease::OutCubic)
        .WaitOrKill(DestroyToken());
    // The override is switched off, not removed. The lightening is not awaited, so the base
    // animation begins while the shadow still fades.
    sort->SetEnabled(false);
    FadeShadow(0.0f);
    co_await UIWindowAnimator::PlayAnimationFlow();
}

Task<void> LeaguesTutorialWindow::OnWindowOpened() {
    _close = Require<Button>(Object(), "SafeArea/Popup/Frame/Close").Clicked.Connect([this] { CloseWindow(); });
    return UIWindow::OnWindowOpened();
}

void LeaguesTutorialWindow::CloseWindow() {
    // Closing does not depend on the completer, so the window also closes in a game that has none.
    // The id matches the one TryStartTutorial passes, so both calls concern the same tutorial.
    InnerClose();
    if (const auto tutorials = _container->TryResolveShared<ITutorialCompleter>())
        tutorials->CompleteTutorial(std::string(LeaguesTutorialId));
}

}  // namespace plumerin
