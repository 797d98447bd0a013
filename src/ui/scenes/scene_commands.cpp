/*
 * Runs the load and activate steps of a flow. A failed load throws and so fails its step, whereas
 * activating a scene that is not loaded is only logged and the step still completes.
 */
#include "ui/scenes/scene_commands.h"

#include "engine/base/log.h"

#include <stdexcept>

namespace plumerin {

Task<void> PreloadSceneCommand::Execute() {
    const auto name = EnumName(_scene);
    const auto loading = _scenes.LoadSceneAsync(name);
    while (!loading->IsDone()) co_await _scheduler.NextFrame();
    if (loading->Status() == ContentStatus::Failed)
        throw std::runtime_error("The scene " + name + " could not be loaded: " + loading->Error());
}

Task<void> ActivateSceneCommand::Execute() {
    if (!_scenes.ActivateScene(EnumName(_scene)))
        LogError("No loaded scene named " + EnumName(_scene) + " to activate");
    return CompletedTask();
}

}  // namespace plumerin
