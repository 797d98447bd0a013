/*
 * Prepares a scene that shows a board without playing it: finds the grid generator below the root,
 * then binds the shared board pieces, a dummy settle loop, a local grid loader and the generator
 * itself.
 */
#include "board/installers/broad_generation_scene_installer.h"

#include "board/grid/grid_generator.h"
#include "board/grid/grid_loader.h"
#include "board/installers/scene_pools.h"
#include "board/stacking/dummy_stacking_controller.h"

#include <stdexcept>

namespace plumerin {

void BroadGenerationSceneInstaller::Load(const TemplateAttributes& attributes) {
    _pieces.Load(attributes);
    _gridGenerator = attributes.String("gridGenerator", _gridGenerator);
}

void BroadGenerationSceneInstaller::InstallBindings(Container& container, SceneObject& root) const {
    auto* board = root.Find(_gridGenerator);
    auto* generator = board ? board->GetComponent<GridGenerator>() : nullptr;
    // Checked before anything is bound, so a wrong path leaves neither bindings nor a "Pools"
    // object behind.
    if (!generator) throw std::runtime_error(root.Name() + ": no grid generator at " + _gridGenerator);
    BindBoardPieces(container, root, _pieces);
    container.Bind<IStackingController, DummyStackingController>().To<DummyStackingController>().AsSingle().NonLazy();
    // Shadows the remote loader of the whole game inside this scene.
    container.Bind<IGridLoader, GridLocalLoader>().To<GridLocalLoader>().AsSingle();
    // shared_from_this makes the container a co-owner of the scene's own generator instead of
    // creating a second one.
    container.Bind<GridGenerator>().FromInstance(
        std::static_pointer_cast<GridGenerator>(generator->shared_from_this()));
}

}  // namespace plumerin
