// The level scene's life: a copy queued and built, made the level now played, and the oldest copy taken down. Also
// what the cameras read of the level now loaded.
#pragma once

#include "contracts/level/home_screen.h"
#include "contracts/level/level_play.h"
#include "engine/async/task.h"
#include "engine/di/command.h"
#include "ui/cameras/camera_commands.h"
#include "ui/cameras/game_camera_resizer.h"

#include <deque>
#include <memory>
#include <string>

namespace plumerin {

class BoardRaycaster;
class Container;
class FrameScheduler;
class ILevelViewProvider;
class LevelScene;
class TemplateLibrary;

class ILevelSceneLoadingHandler {
public:
    virtual ~ILevelSceneLoadingHandler() = default;
    // The latest copy is up and its board has been built: the camera fit and the lose check read the board.
    virtual bool IsCurrentSceneLoaded() const = 0;
    // The latest copy's load failed; nothing will ever report it loaded.
    virtual bool HasCurrentSceneFailed() const = 0;
    // Queues a new copy before its first wait, so a restart's unload that follows takes the older one.
    virtual Task<void> PreloadLevelScene() = 0;
    // Builds the latest copy; its level view becomes the one the board's services reach. Throws for a failed load.
    virtual Task<void> ActivateLevelScene() = 0;
    virtual Task<void> UnloadLastLevelScene() = 0;
    // Called once the latest copy's board stands.
    virtual void MarkBoardBuilt() = 0;
    // The latest copy's board cannot be built: it will never report loaded.
    virtual void MarkBoardFailed() = 0;
    // The latest copy when it is up; none otherwise.
    virtual LevelScene* CurrentScene() const = 0;
};

class LevelSceneLoadingHandler final : public ILevelSceneLoadingHandler, public ILoadedLevelScene {
public:
    static constexpr std::string_view SceneAddress = "Scenes/LevelScene_01";

    LevelSceneLoadingHandler(Container& project, FrameScheduler& scheduler);
    ~LevelSceneLoadingHandler() override;

    bool IsCurrentSceneLoaded() const override;
    bool HasCurrentSceneFailed() const override;
    Task<void> PreloadLevelScene() override;
    Task<void> ActivateLevelScene() override;
    Task<void> UnloadLastLevelScene() override;
    void MarkBoardBuilt() override;
    void MarkBoardFailed() override;
    LevelScene* CurrentScene() const override;

private:
    struct Copy {
        std::unique_ptr<LevelScene> Scene;
        bool Loaded = false;
        bool Failed = false;
        bool BoardBuilt = false;
        bool Unloaded = false;
    };

    Container& _project;
    FrameScheduler& _scheduler;
    // Every copy asked for and not yet taken down, oldest first.
    std::deque<std::shared_ptr<Copy>> _loadedSceneInstances;
    // The most recent copy asked for; kept after its unload, when it no longer reports loaded.
    std::shared_ptr<Copy> _latest;
};

// The points the game and end cameras follow, from the level view now loaded, and colouring's follow point.
class LevelCameraTargets final : public ICameraTargets {
public:
    LevelCameraTargets(ILevelViewProvider& levels, Container& project) : _levels(levels), _project(project) {}
    Handle<SceneObject> LevelDummyTarget() const override;
    Handle<SceneObject> LevelEndCameraTarget() const override;
    // Empty while colouring is not part of the game or its scene is not loaded.
    Handle<SceneObject> ColoringFollowObject() const override;

private:
    ILevelViewProvider& _levels;
    Container& _project;
};

// The boxes of the cells of the board now loaded, as the camera fit frames them; throws when none is.
std::vector<WorldBox> BoardCellBounds(const ILevelViewProvider& levels);

// The board's cells and the window's free part for the camera fit. Without an in-level window bound the whole
// screen is free.
class LevelCameraFitSource final : public IGameCameraFitSource {
public:
    LevelCameraFitSource(ILevelViewProvider& levels, BoardRaycaster& screen, Container& project)
        : _levels(levels), _screen(screen), _project(project) {}
    std::vector<WorldBox> CellBounds() const override;
    std::optional<GameFreeField> FreeField() const override;

private:
    ILevelViewProvider& _levels;
    BoardRaycaster& _screen;
    Container& _project;
};

class PreloadLevelSceneCommand final : public Command {
public:
    void Construct(ILevelSceneLoadingHandler& scenes) { _scenes = &scenes; }

protected:
    Task<void> Execute() override { return _scenes->PreloadLevelScene(); }

private:
    ILevelSceneLoadingHandler* _scenes = nullptr;
};

class ActivateLevelSceneCommand final : public Command {
public:
    void Construct(ILevelSceneLoadingHandler& scenes) { _scenes = &scenes; }

protected:
    Task<void> Execute() override { return _scenes->ActivateLevelScene(); }

private:
    ILevelSceneLoadingHandler* _scenes = nullptr;
};

class UnloadLastLevelSceneCommand final : public Command {
public:
    void Construct(ILevelSceneLoadingHandler& scenes) { _scenes = &scenes; }

protected:
    Task<void> Execute() override { return _scenes->UnloadLastLevelScene(); }

private:
    ILevelSceneLoadingHandler* _scenes = nullptr;
};

}  // namespace plumerin
