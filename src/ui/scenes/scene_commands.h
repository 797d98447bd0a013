// The scene steps of the flows, each one call on the scene loader: load beside the others, activate, unload.
#pragma once

#include "engine/async/scheduler.h"
#include "engine/base/enum.h"
#include "engine/di/command.h"
#include "ui/scenes/scene_loader.h"

namespace plumerin {

// The scenes the flows name; a step names its scene by the member's name.
PLUMERIN_ENUM(Scenes, int, LoadingScene = 0, MainScene = 1, LevelScene_01 = 2)

// Starts an additive load of the scene and waits, a frame at a time, until it reports done; fails when the
// scene could not be loaded.
class PreloadSceneCommand : public Command {
public:
    PreloadSceneCommand(ISceneLoader& scenes, FrameScheduler& scheduler, Scenes scene)
        : _scenes(scenes), _scheduler(scheduler), _scene(scene) {}

protected:
    Task<void> Execute() override;

private:
    ISceneLoader& _scenes;
    FrameScheduler& _scheduler;
    Scenes _scene;
};

// Makes the loaded scene the active one; completes at once.
class ActivateSceneCommand : public Command {
public:
    ActivateSceneCommand(ISceneLoader& scenes, Scenes scene) : _scenes(scenes), _scene(scene) {}

protected:
    Task<void> Execute() override;

private:
    ISceneLoader& _scenes;
    Scenes _scene;
};

// Unloads the scene and ends once its objects are gone.
class UnloadSceneCommand : public Command {
public:
    UnloadSceneCommand(ISceneLoader& scenes, Scenes scene) : _scenes(scenes), _scene(scene) {}

protected:
    Task<void> Execute() override { return _scenes.UnloadSceneAsync(EnumName(_scene)); }

private:
    ISceneLoader& _scenes;
    Scenes _scene;
};

}  // namespace plumerin
