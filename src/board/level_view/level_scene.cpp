/*
 * Turns a level template into a running scene with its own container and gives access to its level
 * view. Open checks the template, installs and starts the services, then adds the scene and its
 * root to the world. Close undoes this in two steps, services first and objects after; the
 * destructor covers a scene that was never closed by disposing its container.
 */
#include "board/level_view/level_scene.h"

#include "board/installers/gameplay_scene_installer.h"
#include "board/level_view/template_game_level_view.h"
#include "engine/di/container.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"

#include <stdexcept>

namespace plumerin {

std::unique_ptr<LevelScene> LevelScene::Open(Container& project, std::string_view address) {
    auto& world = project.Resolve<World>();
    auto root = project.Resolve<ComponentRegistry>().Instantiate(project.Resolve<TemplateLibrary>().Get(address));
    auto* installer = root->GetComponent<GameplaySceneMonoInstaller>();
    if (!installer || !root->GetComponent<TemplateGameLevelView>())
        throw std::runtime_error(std::string(address) + ": a level scene needs a scene installer and a level view");
    std::unique_ptr<LevelScene> scene(new LevelScene(world, std::make_unique<Container>(project)));
    installer->InstallBindings(*scene->_container, *root);
    scene->_container->Start();
    scene->_scene = &world.AddScene(root->Name(), *scene->_container);
    scene->_scene->Root().AddChild(root);
    return scene;
}

LevelScene::~LevelScene() {
    if (_scene) _container->Dispose();
}

TemplateGameLevelView& LevelScene::View() const {
    // The view is looked up afresh on each call. _scene must be set, so call this before Close.
    auto* view = _scene->Root().GetComponentInChildren<TemplateGameLevelView>(true);
    if (!view) throw std::logic_error("The level scene has lost its level view");
    return *view;
}

Task<void> LevelScene::Close() {
    _container->Dispose();
    auto* scene = std::exchange(_scene, nullptr);
    if (scene) co_await _world.UnloadScene(*scene);
}

}  // namespace plumerin
