#include "ui/cameras/camera_commands.h"

#include <stdexcept>

namespace plumerin {

Task<void> SwitchToCameraCommand::SetUpCamera() {
    _cameras->SwitchToCamera(CameraType());
    auto* current = _cameras->CurrentCamera();
    if (!current)
        throw std::runtime_error("no camera to switch to: the rig has no " + EnumName(CameraType()) + " camera");
    const auto target = Target();
    current->FollowTarget(target);
    current->LookAtTarget(target);
    if (AwaitBlend())
        co_await _cameras->AwaitCameraBlendFinish();
    else
        Detach(_cameras->AwaitCameraBlendFinish());
}

void SetMainCameraProjection(IGameCamerasController& cameras, ProjectionKind projection) {
    auto& camera = cameras.MainCamera();
    auto lens = camera.Lens();
    lens.Projection = projection;
    camera.SetLens(lens);
    // The brain lays each view's lens on the camera every frame; this keeps the projection chosen here.
    if (auto* brain = camera.Object().GetComponent<CameraBrain>()) brain->OverrideProjection(projection);
}

}  // namespace plumerin
