/*
 * Connects an exit button and the resume buttons, found by configured paths, to two signals on the
 * level flow; Load must run before OnCreated, which reads those paths.
 */
#include "level/ui/pause_window.h"

#include "contracts/level/level_flow.h"
#include "engine/gui/button.h"
#include "engine/scene/component_registry.h"

namespace plumerin {

void PauseWindow::Load(const TemplateAttributes& attributes) {
    UIWindow::Load(attributes);
    _exitButtonPath = attributes.String("exitButton", "SafeArea/Body/Exit");
    _resumeButtonPaths = attributes.Paths("resumeButtons");
}

void PauseWindow::OnCreated() {
    UIWindow::OnCreated();
    // The handlers read _levelFlow when pressed, not here, so Construct has to come before the
    // first press.
    _buttons.Add(Require<Button>(Object(), _exitButtonPath).Clicked.Connect([this] { ExitLevelButton(); }));
    for (const auto& path : _resumeButtonPaths) {
        _buttons.Add(Require<Button>(Object(), path).Clicked.Connect([this] { ResumeLevelButton(); }));
    }
}

void PauseWindow::ExitLevelButton() { _levelFlow->FireExitLevelSignal(); }

// The resume sequence closes this window.
void PauseWindow::ResumeLevelButton() { _levelFlow->FireLevelResumingSignal(); }

}  // namespace plumerin
