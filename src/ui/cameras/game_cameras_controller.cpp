/*
 * Drives the camera rig: one virtual camera type is active at a time, and the brain blends the
 * main camera towards it. Load keeps the path that OnCreated uses to find the main camera and
 * brain, and Construct supplies the settings that Initialize applies to the collected cameras.
 * After that, SwitchToCamera changes the active type and AwaitCameraBlendFinish lets a caller wait
 * for the resulting blend.
 */
#include "ui/cameras/game_cameras_controller.h"

#include "engine/base/log.h"
#include "engine/scene/component_registry.h"

#include <algorithm>
#include <stdexcept>

namespace plumerin {

void RigVirtualCamera::Load(const TemplateAttributes& attributes) {
    _type = attributes.Enum("type", CustomCameraTypes::Unknown);
}

VirtualCamera& RigVirtualCamera::View() const { return Require<VirtualCamera>(Object(), ""); }

void RigVirtualCamera::FollowTarget(Handle<SceneObject> target) {
    auto& view = View();
    // Follow takes offset and damping together with the target, so the view's present values are
    // handed back to keep them across a change of target.
    view.Follow(std::move(target), view.FollowOffset(), view.Damping());
}

void RigVirtualCamera::LookAtTarget(Handle<SceneObject> target) { View().Aim(std::move(target)); }

void RigVirtualCamera::SetLensOrthographicSize(float size) {
    // Works on a copy of the whole lens and writes it back, so the field of view and the other
    // lens values survive.
    auto lens = View().Lens();
    lens.OrthographicSize = size;
    View().SetLens(lens);
}

void RigVirtualCamera::SetLensFieldOfView(float fieldOfView) {
    auto lens = View().Lens();
    lens.FieldOfViewDegrees = fieldOfView;
    View().SetLens(lens);
}

float RigVirtualCamera::LensOrthographicSize() const { return View().Lens().OrthographicSize; }

void RigVirtualCamera::SetFollowOffset(const glm::vec3& offset) { View().SetFollowOffset(offset); }
void RigVirtualCamera::SetLookAtOffset(const glm::vec3& offset) { View().SetAimOffset(offset); }

void RigVirtualCamera::ResetLook() {
    LookAtTarget({});
    FollowTarget({});
}

void GameCamerasController::Load(const TemplateAttributes& attributes) {
    _mainCameraPath = attributes.Required("mainCamera");
}

void GameCamerasController::Construct(std::shared_ptr<CamerasDefaultSettings> settings, FrameScheduler& scheduler) {
    _settings = std::move(settings);
    _scheduler = &scheduler;
}

void GameCamerasController::OnCreated() {
    _mainCamera = &Require<GameCamera>(Object(), _mainCameraPath);
    _brain = &Require<CameraBrain>(Object(), _mainCameraPath);
    for (auto* camera : Object().GetComponentsInChildren<RigVirtualCamera>(true)) _cameras.emplace_back(camera);
}

void GameCamerasController::Initialize() { SetUpCamerasSettings(); }

void GameCamerasController::SetUpCamerasSettings() {
    for (const auto& handle : _cameras) {
        auto* camera = handle.Get();
        if (!camera) continue;
        const auto& infos = _settings->infos;
        // The first entry for a type wins; a later duplicate has no effect. When none is found,
        // cameras earlier in the list have already received their defaults and the later ones have
        // not.
        const auto entry = std::ranges::find(infos, camera->CameraType(), &VirtualCameraSettings::customCameraType);
        if (entry == infos.end()) {
            throw std::runtime_error("CamerasDefaultSettings has no entry for the " + EnumName(camera->CameraType()) +
                                     " camera");
        }
        camera->SetFollowOffset(entry->cameraPosition);
        camera->SetLookAtOffset(entry->cameraRotation);
        camera->SetLensFieldOfView(entry->fieldOfView);
        camera->SetLensOrthographicSize(entry->orthographicSize);
    }
}

GameCamera& GameCamerasController::MainCamera() const {
    if (!_mainCamera) throw std::runtime_error("the camera rig has no main camera");
    return *_mainCamera;
}

void GameCamerasController::SwitchToCamera(CustomCameraTypes customCameraType) {
    for (const auto& handle : _cameras) {
        auto* camera = handle.Get();
        if (!camera) continue;
        // If several cameras share the type, all of them become active and the last in the list is
        // the current one. A type with no camera deactivates them all and leaves _current as it
        // was.
        const bool chosen = camera->CameraType() == customCameraType;
        camera->Object().SetActive(chosen);
        if (chosen) _current = handle;
    }
    // The brain picks the newly live camera now, so that a blend is already running when this returns.
    if (auto* brain = _brain.Get()) brain->Step(0.0f);
}

void GameCamerasController::TurnOffCameras() {
    // _current is not cleared, so CurrentCamera still returns the camera of the last switch
    // although its object is now inactive.
    for (const auto& handle : _cameras) {
        if (auto* camera = handle.Get()) camera->Object().SetActive(false);
    }
}

Task<void> GameCamerasController::AwaitCameraBlendFinish() {
    // The handle is read anew after each frame, so the wait also ends if the brain disappears
    // meanwhile. Without a running blend it returns without waiting a frame.
    while (auto* brain = _brain.Get()) {
        if (!brain->IsBlending()) co_return;
        co_await _scheduler->NextFrame();
    }
}

}  // namespace plumerin
