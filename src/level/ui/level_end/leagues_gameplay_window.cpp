#include "level/ui/level_end/leagues_gameplay_window.h"

#include "engine/gui/button.h"
#include "engine/scene/component_registry.h"
#include "level/ui/level_end/level_completed_view.h"
#include "level/ui/level_end/level_end_windows.h"
#include "ui/windows/ui_handler.h"

namespace plumerin {

void LeaguesGameplayWindow::Load(const TemplateAttributes& attributes) {
    LeaguesWindow::Load(attributes);
    _panelPath = attributes.String("panel", _panelPath);
    _nextPath = attributes.String("next", _nextPath);
}

LevelCompletedView& LeaguesGameplayWindow::View() const { return Require<LevelCompletedView>(Object(), _panelPath); }

void LeaguesGameplayWindow::NextLevelButton() {
    View().NextLevelButton();
    InnerClose();
}

void LeaguesGameplayWindow::GetPrizesForAdWatchButton() { View().GetPrizesForAdWatchButton(); }

// The panel hears its own buttons; the window only follows a press that left the level.
Task<void> LeaguesGameplayWindow::OnWindowOpened() {
    _next = Require<Button>(Object(), _nextPath).Clicked.Connect([this] {
        if (!View().AwaitsAd()) InnerClose();
    });
    Detach(View().SetupViewAsync());
    return LeaguesWindow::OnWindowOpened();
}

// The leagues version shows the level's result together with the league, or with the league's end.
Task<void> OpenEndOfLevelWindowCommand::Execute() {
    if (_tournaments.Config() && _tournaments.GetTournamentData()->Current)
        co_await _windows.CreateWindow<LeaguesGameplayWindow>();
    else
        co_await _windows.CreateWindow<LevelCompletedWindow>();
}

}  // namespace plumerin
