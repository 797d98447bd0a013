// Flow steps of the camera rig: switching to a typed camera with its target, turning the cameras off, and the main
// camera's projection.
#pragma once

#include "engine/di/command.h"
#include "ui/cameras/game_cameras_controller.h"

namespace plumerin {

// The points cameras follow in the level and in the colouring scene, read anew at every switch because both
// scenes are replaced during a run; an empty handle when nothing is loaded. Level play and colouring provide it.
class ICameraTargets {
public:
    virtual ~ICameraTargets() = default;
    virtual Handle<SceneObject> LevelDummyTarget() const = 0;
    virtual Handle<SceneObject> LevelEndCameraTarget() const = 0;
    virtual Handle<SceneObject> ColoringFollowObject() const = 0;
};

// The point the colouring cameras follow, from the colouring scene now loaded; colouring binds it.
class IColoringCameraTarget {
public:
    virtual ~IColoringCameraTarget() = default;
    virtual Handle<SceneObject> ColoringFollowObject() const = 0;
};

class SwitchToCameraCommand : public Command {
public:
    void Construct(IGameCamerasController& cameras) { _cameras = &cameras; }

protected:
    Task<void> Execute() override { co_await SetUpCamera(); }
    virtual bool AwaitBlend() const { return true; }
    virtual Handle<SceneObject> Target() const { return {}; }
    virtual CustomCameraTypes CameraType() const = 0;
    // Switches, aims the camera at the target, and holds the run for the blend only when AwaitBlend says so.
    virtual Task<void> SetUpCamera();

private:
    IGameCamerasController* _cameras = nullptr;
};

// A switch whose target comes from the level or the colouring scene.
template <CustomCameraTypes Type, bool Await, Handle<SceneObject> (ICameraTargets::*Point)() const>
class SwitchToTargetCameraCommand : public SwitchToCameraCommand {
public:
    explicit SwitchToTargetCameraCommand(ICameraTargets& targets) : _targets(targets) {}

protected:
    bool AwaitBlend() const override { return Await; }
    Handle<SceneObject> Target() const override { return (_targets.*Point)(); }
    CustomCameraTypes CameraType() const override { return Type; }

private:
    ICameraTargets& _targets;
};

class SwitchToGameCameraCommand final
    : public SwitchToTargetCameraCommand<CustomCameraTypes::Game, false, &ICameraTargets::LevelDummyTarget> {
    using SwitchToTargetCameraCommand::SwitchToTargetCameraCommand;
};
class SwitchToEndCameraCommand final
    : public SwitchToTargetCameraCommand<CustomCameraTypes::End, false, &ICameraTargets::LevelEndCameraTarget> {
    using SwitchToTargetCameraCommand::SwitchToTargetCameraCommand;
};
class SwitchToHomeCameraCommand final
    : public SwitchToTargetCameraCommand<CustomCameraTypes::Home, false, &ICameraTargets::LevelDummyTarget> {
    using SwitchToTargetCameraCommand::SwitchToTargetCameraCommand;
};
class SwitchToColoringIdleCameraCommand final
    : public SwitchToTargetCameraCommand<CustomCameraTypes::ColoringIdle, false,
                                         &ICameraTargets::ColoringFollowObject> {
    using SwitchToTargetCameraCommand::SwitchToTargetCameraCommand;
};
class SwitchToColoringActiveCameraCommand final
    : public SwitchToTargetCameraCommand<CustomCameraTypes::ColoringActive, true,
                                         &ICameraTargets::ColoringFollowObject> {
    using SwitchToTargetCameraCommand::SwitchToTargetCameraCommand;
};
class SwitchToColoringLocationSwitchCameraCommand final
    : public SwitchToTargetCameraCommand<CustomCameraTypes::ColoringLocationSwitch, false,
                                         &ICameraTargets::ColoringFollowObject> {
    using SwitchToTargetCameraCommand::SwitchToTargetCameraCommand;
};

class TurnOffCamerasCommand final : public Command {
public:
    explicit TurnOffCamerasCommand(IGameCamerasController& cameras) : _cameras(cameras) {}

protected:
    Task<void> Execute() override {
        _cameras.TurnOffCameras();
        return CompletedTask();
    }

private:
    IGameCamerasController& _cameras;
};

// Only the main camera's projection changes; every lens keeps its field of view and orthographic size.
void SetMainCameraProjection(IGameCamerasController& cameras, ProjectionKind projection);

class MakeCameraProjectionPerspectiveCommand final : public Command {
public:
    explicit MakeCameraProjectionPerspectiveCommand(IGameCamerasController& cameras) : _cameras(cameras) {}

protected:
    Task<void> Execute() override {
        SetMainCameraProjection(_cameras, ProjectionKind::Perspective);
        return CompletedTask();
    }

private:
    IGameCamerasController& _cameras;
};

class MakeCameraProjectionOrthographicCommand final : public Command {
public:
    explicit MakeCameraProjectionOrthographicCommand(IGameCamerasController& cameras) : _cameras(cameras) {}

protected:
    Task<void> Execute() override {
        SetMainCameraProjection(_cameras, ProjectionKind::Orthographic);
        return CompletedTask();
    }

private:
    IGameCamerasController& _cameras;
};

}  // namespace plumerin
