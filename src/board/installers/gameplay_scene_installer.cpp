/*
 * Binds what a playable level scene needs on top of the shared board pieces: hand sources, the
 * merger and the settle loop.
 */
#include "board/installers/gameplay_scene_installer.h"

#include "board/hand/hand_generator.h"
#include "board/installers/scene_pools.h"
#include "board/stacking/stack_merger.h"
#include "board/stacking/stacking_controller.h"
#include "contracts/level/saved_level_index.h"
#include "engine/di/container.h"
#include "engine/scene/scene_object.h"

namespace plumerin {
namespace {

// Passed as the prewarm count, so these tiles exist before the first hand or grid asks for one.
constexpr std::size_t InitialTiles = 30;

}  // namespace

void GameplaySceneMonoInstaller::Load(const TemplateAttributes& attributes) { _pieces.Load(attributes); }

void GameplaySceneMonoInstaller::InstallBindings(Container& container, SceneObject& root) const {
    BindBoardPieces(container, root, _pieces, InitialTiles);
    container.Bind<ITutorialHandProvider>()
        .FromMethod([](Container& owner) {
            // The lambda keeps a reference and reads the index on each call, so a later level is
            // seen; the index service must outlive the provider.
            auto& levels = owner.Resolve<ISavedLevelIndex>();
            return std::make_shared<TutorialHandProvider>([&levels] { return levels.SavedLevelIndex(); });
        })
        .AsSingle();
    container.Bind<IHandGenerator, SpecialHandGenerator>().To<SpecialHandGenerator>().AsSingle();
    container.Bind<IStackMerger, StackMerger>().To<StackMerger>().AsSingle();
    container.Bind<IStackingController, StackingController>().To<StackingController>().AsSingle().NonLazy();
}

}  // namespace plumerin
