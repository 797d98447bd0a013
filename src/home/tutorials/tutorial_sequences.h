// Every tutorial of the game as a chain bound to the start signal: the blocker and leagues windows, the three
// gameplay windows with the level-end chains that close them, and the mask-and-pointer tutorials over the weekly
// quests and the battle pass, whose targets and looks come from their installer templates.
#pragma once

#include "core/installers/auto_inject_installer.h"
#include "engine/di/command.h"
#include "engine/scene/component.h"
#include "ui/tutorials/tutorial_commands.h"

#include <string>

namespace plumerin {

class IInputProvider;
class ITutorialComponentsService;

// The mask and pointer of one feature tutorial, as its template under "Installers/" sets them.
class FeatureTutorialTemplate final : public Component {
public:
    // `marker`, `space` (UI), `interactable` (true), `maskColor`; `pointer` (template), `pulse`, `flip`,
    // `position`, `rotation`, `delay`.
    void Load(const TemplateAttributes& attributes);
    ShowMaskData MaskData;
    ShowPointerData PointerData;
};

// Feature chains switch touch input off while they wait for the click. A run that ends any other way than its
// last step (the window under it closed, a step failed) still takes its views down and gives the input back,
// without recording the tutorial.
class RestoreTutorialOnEarlyEndCommand final : public Command {
public:
    RestoreTutorialOnEarlyEndCommand(CommandRun& run, IInputProvider& input, ITutorialComponentsService& components)
        : _run(run), _input(input), _components(components) {}

protected:
    Task<void> Execute() override;

private:
    CommandRun& _run;
    IInputProvider& _input;
    ITutorialComponentsService& _components;
};

// Binds the chain of one feature tutorial from the template named after the installer.
void InstallFeatureTutorial(Container& container, const std::string& templateName, const std::string& tutorialId);

class WeeklyQuestTutorialInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class BattlePassTutorialInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class ObjectivesTutorialInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class GameplayTutorialInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

// All tutorial chains, in their order.
class TutorialSequencesInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
};

void RegisterTutorialComponents(ComponentRegistry& registry);

}  // namespace plumerin
