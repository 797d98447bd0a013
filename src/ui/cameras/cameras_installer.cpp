/*
 * Registers the two camera settings assets, the rig controller and the board resizer. The
 * controller comes from a factory that instantiates the rig template, hangs it under the
 * persistent scene's root and hands out the controller component found on the rig itself.
 */
#include "ui/cameras/cameras_installer.h"

#include "core/configs/settings_asset.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "ui/cameras/game_camera_resizer.h"

namespace plumerin {
namespace {

// The rig asset, made once in the scene that lives for the whole run.
std::shared_ptr<GameCamerasController> InstantiateRig(Container& owner) {
    auto& templates = owner.Resolve<TemplateLibrary>();
    auto rig = owner.Resolve<ComponentRegistry>().Instantiate(templates.Get("Cameras/GameCameraRig"));
    owner.Resolve<World>().PersistentScene(owner).Root().AddChild(rig);
    auto& controller = Require<GameCamerasController>(*rig, "");
    // The returned pointer shares ownership with the component already sitting in the rig, so the
    // container and the scene hold one and the same controller.
    return std::static_pointer_cast<GameCamerasController>(controller.shared_from_this());
}

}  // namespace

void CamerasInstaller::InstallBindings(Container& container) {
    BindSettingsAsset<CamerasDefaultSettings>(container, "CamerasDefaultSettings");
    BindSettingsAsset<GameCameraResizerConfig>(container, "GameCameraResizerConfig");
    container.Bind<IGameCamerasController, GameCamerasController>().FromMethod(InstantiateRig).AsSingle().NonLazy();
    container.Bind<IGameCameraResizer, GameCameraResizer>().To<GameCameraResizer>().AsSingle();
}

}  // namespace plumerin
