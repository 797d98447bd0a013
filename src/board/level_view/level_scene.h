// A level scene made from its template: its own container, filled by the scene's installer before any of its
// objects comes alive, then the scene added to the world.
#pragma once

#include "engine/async/task.h"

#include <memory>
#include <string>
#include <string_view>

namespace plumerin {

class Container;
class Scene;
class TemplateGameLevelView;
class World;

class LevelScene {
public:
    // Throws naming the template when it has no scene installer or no level view.
    static std::unique_ptr<LevelScene> Open(Container& project, std::string_view address);
    LevelScene(const LevelScene&) = delete;
    LevelScene& operator=(const LevelScene&) = delete;
    ~LevelScene();

    TemplateGameLevelView& View() const;
    Container& SceneContainer() const { return *_container; }
    // Stops the scene's services first, so nothing of it hears the board any more, then removes its objects.
    Task<void> Close();

private:
    LevelScene(World& world, std::unique_ptr<Container> container) : _world(world), _container(std::move(container)) {}

    World& _world;
    std::unique_ptr<Container> _container;
    Scene* _scene = nullptr;
};

}  // namespace plumerin
