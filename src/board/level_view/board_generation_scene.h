// The board-generation scene: a level's grid built and shown with its piles and locks, from the packed debug grids
// or from a record at hand, with no hand, no merging and no level flow. Tools drive it.
#pragma once

#include "engine/async/task.h"
#include "engine/scene/handle.h"

#include <memory>
#include <string>
#include <string_view>

namespace plumerin {

class Container;
class GridGenerator;
class Scene;
class SceneObject;
class World;
struct GridData;

class BoardGenerationScene {
public:
    // Throws naming the template when it has no generation installer.
    static std::unique_ptr<BoardGenerationScene> Open(Container& project, std::string_view address);
    BoardGenerationScene(const BoardGenerationScene&) = delete;
    BoardGenerationScene& operator=(const BoardGenerationScene&) = delete;
    ~BoardGenerationScene();

    GridGenerator& Grid() const;
    Container& SceneContainer() const { return *_container; }
    // The packed debug grid of that name, checked, then built; a missing or refused grid throws naming its faults.
    Task<void> Generate(std::string levelName);
    // A record already read and checked.
    void Generate(std::shared_ptr<GridData> record);
    // The scene's object at a path below its root, such as its camera target; throws when absent.
    SceneObject& Find(std::string_view path) const;
    Task<void> Close();

private:
    BoardGenerationScene(World& world, std::unique_ptr<Container> container)
        : _world(world), _container(std::move(container)) {}

    World& _world;
    std::unique_ptr<Container> _container;
    Scene* _scene = nullptr;
    Handle<SceneObject> _root;
};

}  // namespace plumerin
