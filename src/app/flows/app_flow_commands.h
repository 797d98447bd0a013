// The start-up steps of the game's own: the loading-progress bar and the swap of the loading scene for the main one.
#pragma once

#include "engine/async/scheduler.h"
#include "engine/di/command.h"
#include "engine/di/signal_bus.h"
#include "home/loading/loading_progress_window.h"

#include <string>

namespace plumerin {

class Container;
class ComponentRegistry;
class TemplateLibrary;
class UIHandler;
class World;

struct MainSceneLoadedSignal : Signal {};
struct StartUsualGameSignal : Signal {};
struct StartCustomGameSignal : Signal {};

PLUMERIN_ENUM(Scenes, int, LoadingScene = 0, MainScene = 1, LevelScene_01 = 2)

// Sets the open loading-progress window's bar target; does nothing without the window.
class UpdateLoadingProgressCommand final : public Command {
public:
    UpdateLoadingProgressCommand(UIHandler& windows, UpdateLoadingProgressRequest request)
        : _windows(windows), _request(request) {}

protected:
    Task<void> Execute() override;

private:
    UIHandler& _windows;
    UpdateLoadingProgressRequest _request;
};

// Waits until the open loading-progress window's bar has caught up; at once without the window.
class AwaitUntilLoadingProgressWindowFinishesCommand final : public Command {
public:
    void Construct(UIHandler& windows) { _windows = &windows; }

protected:
    Task<void> Execute() override;

private:
    UIHandler* _windows = nullptr;
};

// Loads "Scenes/<Scene>" additively, inactive, a frame after it was asked for: the load really suspends.
class PreloadSceneCommand : public Command {
public:
    PreloadSceneCommand(World& world, FrameScheduler& scheduler, TemplateLibrary& templates,
                        ComponentRegistry& components, Container& container, Scenes scene)
        : _world(world),
          _scheduler(scheduler),
          _templates(templates),
          _components(components),
          _container(container),
          _scene(scene) {}

protected:
    Task<void> Execute() override;

private:
    World& _world;
    FrameScheduler& _scheduler;
    TemplateLibrary& _templates;
    ComponentRegistry& _components;
    Container& _container;
    Scenes _scene;
};

class PreloadMainSceneCommand final : public PreloadSceneCommand {
public:
    PreloadMainSceneCommand(World& world, FrameScheduler& scheduler, TemplateLibrary& templates,
                            ComponentRegistry& components, Container& container)
        : PreloadSceneCommand(world, scheduler, templates, components, container, Scenes::MainScene) {}
};

class ActivateSceneCommand : public Command {
public:
    ActivateSceneCommand(World& world, Scenes scene) : _world(world), _scene(scene) {}

protected:
    Task<void> Execute() override;

private:
    World& _world;
    Scenes _scene;
};

class ActivateMainSceneCommand final : public ActivateSceneCommand {
public:
    explicit ActivateMainSceneCommand(World& world) : ActivateSceneCommand(world, Scenes::MainScene) {}
};

// Unloads the named scene and ends once its objects are gone.
class UnloadSceneCommand : public Command {
public:
    UnloadSceneCommand(World& world, Scenes scene) : _world(world), _scene(scene) {}

protected:
    Task<void> Execute() override;

private:
    World& _world;
    Scenes _scene;
};

class UnloadLoadingSceneCommand final : public UnloadSceneCommand {
public:
    explicit UnloadLoadingSceneCommand(World& world) : UnloadSceneCommand(world, Scenes::LoadingScene) {}
};

}  // namespace plumerin
