/*
 * Each tutorial here is a chain of commands bound to StartTutorialSignal that begins by comparing
 * the fired id with its own and cancels the rest on a mismatch, so one signal reaches all these
 * chains and only the matching one goes on. Window chains then open a tutorial window, while
 * feature chains switch input off, show a mask and a pointer, wait for a click and undo it all.
 * Gameplay and feature chains record completion as a step of their own. Further chains on the
 * level signals close the gameplay windows, which releases the gameplay chains waiting for that.
 */
#include "home/tutorials/tutorial_sequences.h"

#include "contracts/level/level_flow.h"
#include "economy/leagues/leagues_window.h"
#include "engine/di/command_binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "home/tutorials/blocker_tutorial_windows.h"
#include "home/tutorials/gameplay_tutorial_windows.h"
#include "home/tutorials/tutorial_service.h"
#include "ui/input/input_commands.h"
#include "ui/windows/window_commands.h"

namespace plumerin {

namespace {

constexpr std::string_view TutorialsFolder = "Tutorials/";
// The slash belongs to the value, because the template name is appended directly: "Installers/"
// and "BattlePassTutorialInstaller" give "Installers/BattlePassTutorialInstaller".
constexpr std::string_view InstallersFolder = "Installers/";

// The comparison is exact, so "ui" throws just like an unknown word instead of falling back to UI.
// `where` goes only into the error text, to point at the template that holds the bad value.
IsolatedTargetSpace ParseSpace(const std::string& text, const std::string& where) {
    if (text == "UI") return IsolatedTargetSpace::UI;
    if (text == "Scene") return IsolatedTargetSpace::Scene;
    if (text == "UIWorldSpace") return IsolatedTargetSpace::UIWorldSpace;
    if (text == "None") return IsolatedTargetSpace::None;
    throw TemplateError(where + ": unknown isolated space '" + text + "'");
}

// The chain ends with the opening of the window and has no completing step of its own, unlike
// BindGameplayChain.
template <class TWindow>
void BindBlockerChain(Container& container, TutorialType tutorial) {
    container.BindCommandToSignal<StartTutorialSignal>()
        .ToCommand<CheckTutorialConditionCommand>(TutorialId(tutorial))
        .template ToCommand<OpenWindowWithAwaitCommandWrapper<TWindow, BlockerTutorialOptions>>(
            BlockerTutorialOptions{}, false, std::string(TutorialsFolder));
}

// The order of steps matters: the await step holds the chain until TWindow is closed, and only
// then are the views hidden and the tutorial recorded. Without it the tutorial would count as
// completed as soon as the window had opened.
template <class TWindow>
void BindGameplayChain(Container& container, TutorialType tutorial, GameplayTutorialOptions options) {
    container.BindCommandToSignal<StartTutorialSignal>()
        .ToCommand<CheckTutorialConditionCommand>(TutorialId(tutorial))
        .template ToCommand<OpenWindowWithAwaitCommandWrapper<TWindow, GameplayTutorialOptions>>(
            options, false, std::string(TutorialsFolder))
        .template ToCommand<AwaitWindowClosedCommand<TWindow>>()
        .template ToCommand<HideAllTutorialViewsCommand>()
        .template ToCommand<CompleteTutorialCommand>(TutorialId(tutorial));
}

// A level's end closes whichever gameplay window is open; its chain then records the tutorial.
template <class S>
void BindClosingChains(Container& container) {
    // These are two bindings and not two steps of one chain, so closing the second window does not
    // depend on how the first close ended.
    container.BindCommandToSignal<S>().template ToCommand<CloseWindowCommandWrapper<GameplayTutorialWindow>>();
    container.BindCommandToSignal<S>().template ToCommand<CloseWindowCommandWrapper<FirstLevelTutorialWindow>>();
}

}  // namespace

// Only `marker` is required; the other attributes may be left out.
void FeatureTutorialTemplate::Load(const TemplateAttributes& attributes) {
    MaskData.Target.MarkerName = attributes.Required("marker");
    MaskData.Target.IsolatedSpace = ParseSpace(attributes.String("space", "UI"), attributes.Where());
    MaskData.IsInteractable = attributes.Bool("interactable", true);
    // The field's present value is passed as the fallback, so a template without `maskColor` keeps
    // the colour ShowMaskData starts with. Position, rotation and delay below work the same way.
    MaskData.BackgroundColor = attributes.Color("maskColor", MaskData.BackgroundColor);
    // Mask and pointer share one marker, so this copy has to come after the marker is read above.
    // InstallFeatureTutorial takes the click target from this field too.
    PointerData.TargetMarkerName = MaskData.Target.MarkerName;
    PointerData.PointerViewTemplate = attributes.String("pointer");
    PointerData.PulseViewTemplate = attributes.String("pulse");
    PointerData.Flip = attributes.Bool("flip", false);
    PointerData.Position = attributes.Vec2("position", PointerData.Position);
    PointerData.Rotation = attributes.Float("rotation", PointerData.Rotation);
    PointerData.Delay = attributes.Float("delay", PointerData.Delay);
}

// This step only registers a callback and finishes at once, so the chain moves on; the clean-up
// itself runs when the whole run ends.
Task<void> RestoreTutorialOnEarlyEndCommand::Execute() {
    // The callback captures the two services and not `this`, so it does not need the command to be
    // alive when the run ends. The services must still exist then.
    _run.OnEnded([&input = _input, &components = _components](CommandRunEnd how) {
        // A completed run has already hidden its views and enabled input in its own last steps, so
        // there is nothing left to undo.
        if (how == CommandRunEnd::Completed) return;
        components.HideAllComponents();
        input.EnableInputActions();
    });
    return CompletedTask();
}

// The template is read here, while the bindings are made, and not when the tutorial starts.
void InstallFeatureTutorial(Container& container, const std::string& templateName, const std::string& tutorialId) {
    // `data` below is a reference into this object, so the object must stay alive while the chain
    // is being built.
    const auto object = container.Resolve<ComponentRegistry>().Instantiate(
        container.Resolve<TemplateLibrary>().Get(std::string(InstallersFolder) + templateName));
    const auto& data = Require<FeatureTutorialTemplate>(*object, "");
    // The check stands first so that the start of another tutorial leaves input alone and
    // registers no clean-up here. The restore step precedes the mask and the pointer, so a failure
    // while showing either is already covered. Input comes back last, after the views are gone and
    // the tutorial is recorded.
    container.BindCommandToSignal<StartTutorialSignal>()
        .ToCommand<CheckTutorialConditionCommand>(tutorialId)
        .ToCommand<DisableInputCommand>()
        .ToCommand<RestoreTutorialOnEarlyEndCommand>()
        .ToCommand<ShowMaskCommand>(data.MaskData)
        .ToCommand<ShowPointerCommand>(data.PointerData)
        .ToCommand<WaitForClickCommand>(WaitForClickData{data.PointerData.TargetMarkerName})
        .ToCommand<HideAllTutorialViewsCommand>()
        .ToCommand<CompleteTutorialCommand>(tutorialId)
        .ToCommand<EnableInputCommand>();
}

// The first name selects the template "Installers/WeeklyQuestTutorialInstaller"; the second is the
// id "WeeklyQuest", which has to equal the id given to TryStartTutorial for the chain to run.
void WeeklyQuestTutorialInstaller::InstallBindings(Container& container) {
    InstallFeatureTutorial(container, "WeeklyQuestTutorialInstaller", TutorialId(TutorialType::WeeklyQuest));
}

void BattlePassTutorialInstaller::InstallBindings(Container& container) {
    InstallFeatureTutorial(container, "BattlePassTutorialInstaller", TutorialId(TutorialType::BattlePass));
}

void ObjectivesTutorialInstaller::InstallBindings(Container& container) {
    // Window and id need not share a name: the id "CameraTile" opens PolaroidPhotoTutorialWindow.
    BindBlockerChain<PolaroidPhotoTutorialWindow>(container, TutorialType::CameraTile);
    BindBlockerChain<BarrelTutorialWindow>(container, TutorialType::WoodenBarrel);
    BindBlockerChain<IceShardTutorialWindow>(container, TutorialType::IceShard);
    BindBlockerChain<CarTilesTutorialWindow>(container, TutorialType::CarTile);
    BindBlockerChain<GemTilesTutorialWindow>(container, TutorialType::GemTile);
    BindBlockerChain<GrassTutorialWindow>(container, TutorialType::GrassTile);
    // The leagues window explains itself and takes no parameters.
    container.BindCommandToSignal<StartTutorialSignal>()
        .ToCommand<CheckTutorialConditionCommand>(TutorialId(TutorialType::QuindleLeagues))
        .ToCommand<OpenWindowWithAwaitCommandWrapper<LeaguesTutorialWindow>>(false, std::string(TutorialsFolder));
}

void GameplayTutorialInstaller::InstallBindings(Container& container) {
    BindGameplayChain<FirstLevelTutorialWindow>(container, TutorialType::Level1, {.Steps = 3, .ShowPointer = true});
    // Level2 and Level5 share a window type and options and differ only in id, so the check at the
    // head of each chain decides which of them is recorded.
    BindGameplayChain<GameplayTutorialWindow>(container, TutorialType::Level2, {.Steps = 1, .ShowPointer = false});
    BindGameplayChain<GameplayTutorialWindow>(container, TutorialType::Level5, {.Steps = 1, .ShowPointer = false});
    // Each call adds two bindings, eight in all. Restarting, failing and leaving are covered as
    // well as completing, so the gameplay chain is not left waiting on a window whose level has
    // ended.
    BindClosingChains<LevelRestartingSignal>(container);
    BindClosingChains<LevelFailingSignal>(container);
    BindClosingChains<LevelCompletingSignal>(container);
    BindClosingChains<ExitLevelSignal>(container);
}

// The four installers hold no state, so temporaries are enough to run them. They derive from plain
// Installer; this class alone in the file is an AutoInjectInstaller.
void TutorialSequencesInstaller::InstallBindings(Container& container) {
    WeeklyQuestTutorialInstaller().InstallBindings(container);
    BattlePassTutorialInstaller().InstallBindings(container);
    ObjectivesTutorialInstaller().InstallBindings(container);
    GameplayTutorialInstaller().InstallBindings(container);
}

// The strings are the names under which components are created from templates, so renaming one
// means changing the templates too. FeatureTutorialTemplate must be registered before
// InstallFeatureTutorial instantiates a template that uses it.
void RegisterTutorialComponents(ComponentRegistry& registry) {
    RegisterTutorialViewComponents(registry);
    registry.Register<FeatureTutorialTemplate>("FeatureTutorialTemplate");
    registry.Register<GameplayTutorialWindow>("GameplayTutorialWindow");
    registry.Register<FirstLevelTutorialWindow>("FirstLevelTutorialWindow");
    registry.Register<TutorialPlayerMoveArrowView>("TutorialPlayerMoveArrowView");
    registry.Register<BarrelTutorialWindow>("BarrelTutorialWindow");
    registry.Register<GrassTutorialWindow>("GrassTutorialWindow");
    registry.Register<CarTilesTutorialWindow>("CarTilesTutorialWindow");
    registry.Register<GemTilesTutorialWindow>("GemTilesTutorialWindow");
    registry.Register<IceShardTutorialWindow>("IceShardTutorialWindow");
    registry.Register<PolaroidPhotoTutorialWindow>("PolaroidPhotoTutorialWindow");
    registry.Register<StartGameTutorialView>("StartGameTutorialView");
    registry.Register<ColoringTutorialView>("ColoringTutorialView");
}

}  // namespace plumerin
