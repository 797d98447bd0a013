/*
 * Opens a board-generation scene from a template and builds grids in it. Open takes the world,
 * registry and templates from the project container, while later calls resolve from a container
 * made for this scene alone. Both Generate overloads end at the grid generator; the one given a
 * name loads the record and checks it first. The destructor disposes the container only while
 * _scene is set, so not after Close.
 */
#include "board/level_view/board_generation_scene.h"

#include "board/grid/grid_generation_config.h"
#include "board/grid/grid_generator.h"
#include "board/grid/grid_loader.h"
#include "board/installers/broad_generation_scene_installer.h"
#include "board/records/grid_validation.h"
#include "board/tiles/tile_color_config.h"
#include "engine/di/container.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

#include <stdexcept>

namespace plumerin {

std::unique_ptr<BoardGenerationScene> BoardGenerationScene::Open(Container& project, std::string_view address) {
    auto& world = project.Resolve<World>();
    auto root = project.Resolve<ComponentRegistry>().Instantiate(project.Resolve<TemplateLibrary>().Get(address));
    auto* installer = root->GetComponent<BroadGenerationSceneInstaller>();
    if (!installer) throw std::runtime_error(std::string(address) + ": a board-generation scene needs its installer");
    std::unique_ptr<BoardGenerationScene> scene(new BoardGenerationScene(world, std::make_unique<Container>(project)));
    // The installer binds into the new container before Start, and the root joins the scene after
    // both, so its services are in place by then.
    installer->InstallBindings(*scene->_container, *root);
    scene->_container->Start();
    scene->_scene = &world.AddScene(root->Name(), *scene->_container);
    scene->_scene->Root().AddChild(root);
    scene->_root = root;
    return scene;
}

BoardGenerationScene::~BoardGenerationScene() {
    if (_scene) _container->Dispose();
}

GridGenerator& BoardGenerationScene::Grid() const { return _container->Resolve<GridGenerator>(); }

Task<void> BoardGenerationScene::Generate(std::string levelName) {
    auto record = co_await _container->Resolve<IGridLoader>().Load(levelName);
    // The check runs before anything is built, so a refused record leaves the present grid as it
    // was.
    RequireValidGridData(*record, _container->Resolve<GridGenerationConfig>().MakeGrid(),
                         _container->Resolve<TileColorConfig>(), levelName);
    Generate(std::move(record));
}

void BoardGenerationScene::Generate(std::shared_ptr<GridData> record) {
    Grid().GenerateGridFromData(std::move(record));
}

SceneObject& BoardGenerationScene::Find(std::string_view path) const {
    auto root = _root.Lock();
    // A root that is already gone and a path that matches nothing end in the same error.
    auto* found = root ? root->Find(path) : nullptr;
    if (!found) throw std::runtime_error("the board-generation scene has no " + std::string(path));
    return *found;
}

Task<void> BoardGenerationScene::Close() {
    _container->Dispose();
    // Clearing _scene before the wait makes a second Close skip the unload.
    auto* scene = std::exchange(_scene, nullptr);
    if (scene) co_await _world.UnloadScene(*scene);
}

}  // namespace plumerin
