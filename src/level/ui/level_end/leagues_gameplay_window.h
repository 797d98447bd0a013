// The leagues window at a level's end, with the completed-level panel inside, and the step that opens it, or the
// plain completed-level window while no league is current.
#pragma once

#include "economy/leagues/leagues_window.h"
#include "engine/di/command.h"

namespace plumerin {

class LevelCompletedView;
class UIHandler;

class LeaguesGameplayWindow final : public LeaguesWindow {
public:
    // `panel`: the path of the completed-level panel; `next`: its next-level button.
    void Load(const TemplateAttributes& attributes);
    TypeId WindowType() const override { return TypeId::Of<LeaguesGameplayWindow>(); }

    LevelCompletedView& View() const;
    // Leaves the level, then closes; the way out closes every window too, so the second close joins the first.
    void NextLevelButton();
    void GetPrizesForAdWatchButton();

protected:
    Task<void> OnWindowOpened() override;

private:
    std::string _panelPath = "SafeArea/Panel";
    std::string _nextPath = "SafeArea/Panel/Controls/Next";
    ScopedConnection _next;
};

class OpenEndOfLevelWindowCommand final : public Command {
public:
    OpenEndOfLevelWindowCommand(UIHandler& windows, ITournamentService& tournaments)
        : _windows(windows), _tournaments(tournaments) {}

protected:
    Task<void> Execute() override;

private:
    UIHandler& _windows;
    ITournamentService& _tournaments;
};

}  // namespace plumerin
