// The pause over a level: leave it, or play on.
#pragma once

#include "ui/windows/ui_window.h"

#include <string>
#include <vector>

namespace plumerin {

class ILevelFlowController;

class PauseWindow final : public UIWindow {
public:
    // `exitButton` ("SafeArea/Body/Exit") and `resumeButtons` (comma-separated): the frame's cross plays on too,
    // since a pause closed any other way would leave the level stopped.
    void Load(const TemplateAttributes& attributes);
    TypeId WindowType() const override { return TypeId::Of<PauseWindow>(); }
    void Construct(ILevelFlowController& levelFlow) { _levelFlow = &levelFlow; }

    void ExitLevelButton();
    void ResumeLevelButton();

protected:
    void OnCreated() override;

private:
    std::string _exitButtonPath;
    std::vector<std::string> _resumeButtonPaths;
    ILevelFlowController* _levelFlow = nullptr;
    ConnectionGroup _buttons;
};

}  // namespace plumerin
