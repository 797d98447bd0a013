/*
 * Starting a tutorial fires a signal with its id, and the check command in each chain compares
 * that id with its own and cancels the following steps on a mismatch. A chain that reaches its
 * completing command comes back to the service, which updates the record and then tells its
 * listeners. The installer binds the service, the markers and the overlay, and saves the record
 * when the application loses focus.
 */
#include "home/tutorials/tutorial_service.h"

#include "core/app_state/application_signals.h"
#include "core/commands/common_commands.h"
#include "engine/di/command_binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "ui/tutorials/tutorial_views.h"
#include "ui/windows/ui_handler.h"

namespace plumerin {

bool TutorialService::IsTutorialCompleted(const std::string& tutorialId) const {
    // A missing id and an id stored as false both count as not completed.
    const auto found = _record.TutorialsState.find(tutorialId);
    return found != _record.TutorialsState.end() && found->second;
}

bool TutorialService::TryStartTutorial(const std::string& tutorialId, bool force) {
    if (!force && IsTutorialCompleted(tutorialId)) return false;
    // True means only that the signal was fired: an id that matches no chain returns true as well.
    _bus.Fire(StartTutorialSignal(tutorialId));
    return true;
}

void TutorialService::CompleteTutorial(const std::string& tutorialId) {
    // The record is written before the event is raised, so a listener that asks
    // IsTutorialCompleted already gets true. Completing the same id again leaves the record as it
    // is but raises the event once more.
    _record.TutorialsState.insert_or_assign(tutorialId, true);
    Completed.Raise(tutorialId);
}

Task<void> CheckTutorialConditionCommand::Execute() {
    if (_fired != _tutorialId) CancelNextCommandsExecution();
    return CompletedTask();
}

Task<void> CompleteTutorialCommand::Execute() {
    _tutorials.CompleteTutorial(_tutorialId);
    return CompletedTask();
}

namespace {

// The tutorial canvas stands on the interface canvas above everything on it, for the rest of the run.
std::shared_ptr<TutorialCanvas> CreateTutorialCanvas(Container& container) {
    auto& screen = container.Resolve<UIHandler>().Object();
    auto object =
        container.Resolve<ComponentRegistry>().Instantiate(container.Resolve<TemplateLibrary>().Get("TutorialCanvas"));
    screen.AddChild(object);
    object->SetAsLastSibling();
    return std::static_pointer_cast<TutorialCanvas>(Require<TutorialCanvas>(*object, "").shared_from_this());
}

}  // namespace

void TutorialInstaller::InstallBindings(Container& container) {
    container.Resolve<SignalBus>().Declare<StartTutorialSignal>();
    // The interfaces and the concrete type resolve to one instance, so the record that chains
    // change is the one the focus-lost command saves.
    container.Bind<ITutorialService, ITutorialStarter, ITutorialCompleter, TutorialService>()
        .To<TutorialService>()
        .AsSingle();
    container.Bind<ITutorialMarkersModel, TutorialMarkersModel>().To<TutorialMarkersModel>().AsSingle();
    container.Bind<ITutorialComponentsService, TutorialComponentsService>().To<TutorialComponentsService>().AsSingle();
    container.Bind<ITutorialCanvas>().FromMethod(CreateTutorialCanvas).AsSingle();

    container.BindCommandToSignal<ApplicationFocusLostSignal>().ToCommand<SaveDataCommandWrapper<TutorialService>>();
}

}  // namespace plumerin
