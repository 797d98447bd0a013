#include "app/flows/app_flow_commands.h"

#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "ui/windows/ui_handler.h"

namespace plumerin {

Task<void> UpdateLoadingProgressCommand::Execute() {
    std::shared_ptr<LoadingProgressWindow> window;
    if (_windows.WindowExists(window)) window->UpdateLoading(_request.Progress);
    return CompletedTask();
}

Task<void> AwaitUntilLoadingProgressWindowFinishesCommand::Execute() {
    std::shared_ptr<LoadingProgressWindow> window;
    if (_windows->WindowExists(window)) co_await window->IsActive();
}

Task<void> PreloadSceneCommand::Execute() {
    const auto name = EnumName(_scene);
    co_await _scheduler.NextFrame();
    auto& scene = _world.AddScene(name, _container, false);
    scene.Root().AddChild(_components.Instantiate(_templates.Get("Scenes/" + name)));
}

Task<void> ActivateSceneCommand::Execute() {
    if (auto* scene = _world.FindScene(EnumName(_scene)))
        _world.ActivateScene(*scene);
    else
        LogError("No loaded scene named " + EnumName(_scene) + " to activate");
    return CompletedTask();
}

Task<void> UnloadSceneCommand::Execute() {
    if (auto* scene = _world.FindScene(EnumName(_scene))) co_await _world.UnloadScene(*scene);
}

}  // namespace plumerin
