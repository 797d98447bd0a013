// The start-up steps of the game's own: the loading-progress bar and the swap of the loading scene for the main one.
#pragma once

#include "core/app_state/application_signals.h"
#include "engine/di/command.h"
#include "engine/di/signal_bus.h"
#include "home/loading/loading_progress_window.h"
#include "ui/scenes/scene_commands.h"

namespace plumerin {

class ILevelFlowController;
class ILivesDataHandler;
class ISavedLevelIndex;
class SignalBus;
class UIHandler;

struct StartUsualGameSignal : Signal {};
struct StartCustomGameSignal : Signal {};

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

// The start-up's branch: a player who has not passed the first level goes straight into it, and the rest of the
// start-up is skipped, since the first level finishes the loading-progress window itself. A player without a life
// cannot play it, so goes home like a returning player instead of staying on the loading screen.
class TryStartFirstLevelCommand final : public Command {
public:
    TryStartFirstLevelCommand(ISavedLevelIndex& levels, ILivesDataHandler& lives, SignalBus& bus)
        : _levels(levels), _lives(lives), _bus(bus) {}

protected:
    Task<void> Execute() override;

private:
    ISavedLevelIndex& _levels;
    ILivesDataHandler& _lives;
    SignalBus& _bus;
};

// No life left opens the lives window and ends the run before anything loads.
class CheckLivesCommand final : public Command {
public:
    CheckLivesCommand(ILivesDataHandler& lives, UIHandler& windows) : _lives(lives), _windows(windows) {}

protected:
    Task<void> Execute() override;

private:
    ILivesDataHandler& _lives;
    UIHandler& _windows;
};

class PreloadMainSceneCommand final : public PreloadSceneCommand {
public:
    PreloadMainSceneCommand(ISceneLoader& scenes, FrameScheduler& scheduler)
        : PreloadSceneCommand(scenes, scheduler, Scenes::MainScene) {}
};

class ActivateMainSceneCommand final : public ActivateSceneCommand {
public:
    explicit ActivateMainSceneCommand(ISceneLoader& scenes) : ActivateSceneCommand(scenes, Scenes::MainScene) {}
};

class UnloadLoadingSceneCommand final : public UnloadSceneCommand {
public:
    explicit UnloadLoadingSceneCommand(ISceneLoader& scenes) : UnloadSceneCommand(scenes, Scenes::LoadingScene) {}
};

}  // namespace plumerin
