// The leagues window: two sets of league views, the running set while the league runs and the ended set once it
// has ended, following the league service's events; its header; the end-of-level variant's opening animation; and
// the leagues tutorial window.
#pragma once

#include "economy/leagues/tournament_service.h"
#include "engine/base/event.h"
#include "engine/di/container.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "ui/animators/tutorial_step_by_step_animator.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_window_animator.h"

#include <string>
#include <vector>

namespace plumerin {

class FrameScheduler;
class TweenRunner;
class UIHandler;
class WallClock;
struct LeaguesAssetRepository;

// The tutorial that explains leagues.
inline constexpr std::string_view LeaguesTutorialId = "QuindleLeagues";

// The base of every view of the leagues windows, which drive it.
class ALeaguesView : public Component {
public:
    // Shows the view, then fills it from the snapshot.
    virtual void Initialize(const TournamentDataPtr& data);
    virtual void UpdateView(const TournamentDataPtr& /*data*/) {}
    // The window has finished opening.
    virtual void OpenAnimationFinished() {}
};

class LeaguesWindow : public UIWindow {
public:
    // `mainViews`, `nextViews`: the paths of the running and the ended set; `tutorial`: the tutorial button.
    void Load(const TemplateAttributes& attributes);
    void Construct(ITournamentService& tournaments, WallClock& clock, UIHandler& windows, Container& container);
    TypeId WindowType() const override { return TypeId::Of<LeaguesWindow>(); }

    // The tutorial again, at the player's request.
    void OpenTutorial();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    Task<void> OnWindowOpened() override;
    void OnOpenAnimationFinished() override;

private:
    void InitializeWith(const TournamentDataPtr& data);
    std::vector<ALeaguesView*> Views(const std::vector<std::string>& paths) const;
    // Both sets, each view once.
    std::vector<ALeaguesView*> AllViews() const;
    std::vector<ALeaguesView*> ShownSet(const TournamentDataPtr& data) const;
    void TryStartTutorial(bool force);

    std::vector<std::string> _mainPaths;
    std::vector<std::string> _nextPaths;
    std::string _tutorialPath;
    ITournamentService* _tournaments = nullptr;
    WallClock* _clock = nullptr;
    UIHandler* _windows = nullptr;
    Container* _container = nullptr;
    ConnectionGroup _events;
    ScopedConnection _tutorialClick;
};

// The league's cup, name and time left.
class LeaguesHeaderView final : public ALeaguesView {
public:
    // `name`, `icon`, `timer`: paths of the parts.
    void Load(const TemplateAttributes& attributes);
    void Construct(LeaguesAssetRepository& assets, WallClock& clock);

    void UpdateView(const TournamentDataPtr& data) override;

private:
    std::string _namePath = "Name";
    std::string _iconPath = "Icon";
    std::string _timerPath = "Timer";
    LeaguesAssetRepository* _assets = nullptr;
    WallClock* _clock = nullptr;
};

// The end-of-level window's opening: the backdrop darkens while the league's cup flies from the middle of the
// screen to its place in the header, then lightens again.
class LeagueGameplayWindowAnimator final : public UIWindowAnimator {
public:
    // `shadow`, `iconHolder`: paths; `cupMoveDuration`, `cupMoveDelay`, `dimmerDuration`: seconds.
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens, FrameScheduler& scheduler);

    Task<void> PlayAnimationFlow() override;

private:
    void FadeShadow(float alpha);

    std::string _shadowPath;
    std::string _iconHolderPath;
    float _cupMoveDuration = 0.5f;
    float _cupMoveDelay = 1.0f;
    float _dimmerDuration = 0.1f;
    TweenRunner* _tweens = nullptr;
    FrameScheduler* _scheduler = nullptr;
};

// The opening of the leagues tutorial, its steps unfolding one after another.
class LeaguesTutorialWithUnfoldingStepsView final : public TutorialStepByStepAnimator {
public:
    TutorialWindowsType WindowsType() const override { return TutorialWindowsType::QuindleLeagues; }
};

// How leagues work, step by step; its close completes the tutorial.
class LeaguesTutorialWindow final : public UIWindow {
public:
    void Construct(Container& container) { _container = &container; }
    TypeId WindowType() const override { return TypeId::Of<LeaguesTutorialWindow>(); }
    void CloseWindow();

protected:
    Task<void> OnWindowOpened() override;

private:
    Container* _container = nullptr;
    ScopedConnection _close;
};

}  // namespace plumerin
