// The camera rig: the main camera, its brain and the typed virtual cameras, one type live at a time.
#pragma once

#include "engine/async/scheduler.h"
#include "engine/di/lifecycle.h"
#include "engine/render/cameras.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "ui/cameras/camera_settings.h"

#include <memory>
#include <vector>

namespace plumerin {

class IVirtualCamera {
public:
    virtual ~IVirtualCamera() = default;
    virtual CustomCameraTypes CameraType() const = 0;
    virtual void FollowTarget(Handle<SceneObject> target) = 0;
    virtual void LookAtTarget(Handle<SceneObject> target) = 0;
    virtual void SetLensOrthographicSize(float size) = 0;
};

// Sits beside an engine VirtualCamera and drives it: its targets, offsets and lens.
class RigVirtualCamera final : public Component, public IVirtualCamera {
public:
    // type="Home|Game|..."
    void Load(const TemplateAttributes& attributes);

    CustomCameraTypes CameraType() const override { return _type; }
    void FollowTarget(Handle<SceneObject> target) override;
    void LookAtTarget(Handle<SceneObject> target) override;
    void SetLensOrthographicSize(float size) override;
    void SetLensFieldOfView(float fieldOfView);
    void SetFollowOffset(const glm::vec3& offset);
    void SetLookAtOffset(const glm::vec3& offset);
    // Clears the look-at target, then the follow target.
    void ResetLook();
    float LensOrthographicSize() const;

private:
    VirtualCamera& View() const;

    CustomCameraTypes _type = CustomCameraTypes::Unknown;
};

class IGameCamerasController {
public:
    virtual ~IGameCamerasController() = default;
    virtual GameCamera& MainCamera() const = 0;
    // The camera of the last switch to a type the rig has; none before the first.
    virtual IVirtualCamera* CurrentCamera() const = 0;
    virtual void SwitchToCamera(CustomCameraTypes customCameraType) = 0;
    virtual void TurnOffCameras() = 0;
    // Ends as soon as no blend runs, checking once a frame.
    virtual Task<void> AwaitCameraBlendFinish() = 0;
};

// On the rig's root: the main camera and brain at "mainCamera", the virtual cameras below the root in order.
class GameCamerasController final : public Component, public IGameCamerasController, public IInitializable {
public:
    // mainCamera="path"
    void Load(const TemplateAttributes& attributes);
    void Construct(std::shared_ptr<CamerasDefaultSettings> settings, FrameScheduler& scheduler);
    // Applies each camera's defaults; a camera type without an entry stops there with an error.
    void Initialize() override;

    GameCamera& MainCamera() const override;
    IVirtualCamera* CurrentCamera() const override { return _current.Get(); }
    void SwitchToCamera(CustomCameraTypes customCameraType) override;
    void TurnOffCameras() override;
    Task<void> AwaitCameraBlendFinish() override;

protected:
    void OnCreated() override;

private:
    void SetUpCamerasSettings();

    std::string _mainCameraPath;
    Handle<GameCamera> _mainCamera;
    Handle<CameraBrain> _brain;
    std::vector<Handle<RigVirtualCamera>> _cameras;
    Handle<RigVirtualCamera> _current;
    std::shared_ptr<CamerasDefaultSettings> _settings;
    FrameScheduler* _scheduler = nullptr;
};

}  // namespace plumerin
