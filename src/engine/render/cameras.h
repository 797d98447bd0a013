// Cameras in scenes: the game camera that draws, virtual cameras that offer views, and the brain that picks the
// live one and blends from one view to the next.
#pragma once

#include "engine/async/completion_source.h"
#include "engine/base/enum.h"
#include "engine/render/camera.h"
#include "engine/render/layer_mask.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {

class World;

struct CameraLens {
    ProjectionKind Projection = ProjectionKind::Perspective;
    float OrthographicSize = 5.0f;
    float FieldOfViewDegrees = 60.0f;
};

// Where a view is and how it sees.
struct CameraPose {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    CameraLens Lens;
};

PLUMERIN_ENUM(BlendStyle, std::uint8_t, Cut, EaseInOut, Linear)

struct CameraBlend {
    BlendStyle Style = BlendStyle::EaseInOut;
    float Seconds = 0.5f;
};

// The eased share of a blend at `t` (0 to 1) of its time.
float BlendProgress(BlendStyle style, float t);
// Positions and lens sizes mix, rotations turn the short way; the projection switches at the middle, as the two
// kinds have no view in between.
CameraPose MixPoses(const CameraPose& from, const CameraPose& to, float share);

// A named view, so that code switches cameras by name rather than by reference.
struct CameraId {
    std::string Value;
    bool operator==(const CameraId&) const = default;
};

// The real camera: it draws what the culling mask lets through. It looks along its object's -z.
class GameCamera : public Component {
public:
    // projection="orthographic|perspective" size fov near far clear="#RRGGBB" mask="bits"
    void Load(const TemplateAttributes& attributes);

    const CameraLens& Lens() const { return _lens; }
    void SetLens(const CameraLens& lens) { _lens = lens; }
    float Near = 0.1f;
    float Far = 100.0f;
    glm::vec3 ClearColor{0.0f};
    LayerMask CullingMask = AllLayers;

    CameraPose Pose() const;
    // Moves the object and sets the lens; the brain calls this each frame.
    void SetPose(const CameraPose& pose);
    // The camera at this object's pose for a viewport of that shape.
    Camera View(float aspect) const;
    Ray ScreenPointToRay(const glm::vec2& pixel, const glm::vec2& viewport) const;

private:
    CameraLens _lens;
};

// The first live game camera that draws to the screen (one without a RenderTexture), scenes in order.
GameCamera* FindScreenCamera(const World& world);
// The ray through a pixel of the screen camera; nothing without one.
std::optional<Ray> ScreenPointToRay(const World& world, const glm::vec2& pixel, const glm::vec2& viewport);

// A view the brain may pick: the highest priority among live ones wins, unless the brain was told to switch.
class VirtualCamera : public Component {
public:
    // id priority projection size fov follow="path" offset="x y z" damping="seconds" lookAt="path"; paths are
    // from this object's parent.
    void Load(const TemplateAttributes& attributes);

    const CameraId& Id() const { return _id; }
    void SetId(CameraId id) { _id = std::move(id); }
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    const CameraLens& Lens() const { return _lens; }
    void SetLens(const CameraLens& lens) { _lens = lens; }
    // Keeps `offset` from the target, closing the gap with a time constant of `dampingSeconds` (0 sticks).
    void Follow(Handle<SceneObject> target, const glm::vec3& offset, float dampingSeconds = 0.0f);
    // Turns to face the target each frame.
    void Aim(Handle<SceneObject> target);
    const Handle<SceneObject>& FollowTarget() const { return _follow; }
    const Handle<SceneObject>& AimTarget() const { return _aim; }
    const glm::vec3& FollowOffset() const { return _offset; }
    void SetFollowOffset(const glm::vec3& offset) { _offset = offset; }
    float Damping() const { return _damping; }
    // Faces this far from the aim target's position rather than the position itself.
    void SetAimOffset(const glm::vec3& offset) { _aimOffset = offset; }

    // Moves towards its follow target and turns to its aim; the first step after a pause jumps there.
    void Track(float deltaSeconds);
    CameraPose Pose() const;

protected:
    void OnStart() override;
    void OnDisabled() override { _tracking = false; }

private:
    Handle<SceneObject> Resolve(const std::string& path) const;

    CameraId _id;
    int _priority = 0;
    CameraLens _lens;
    Handle<SceneObject> _follow;
    Handle<SceneObject> _aim;
    std::string _followPath;
    std::string _aimPath;
    glm::vec3 _offset{0.0f};
    glm::vec3 _aimOffset{0.0f};
    float _damping = 0.0f;
    bool _tracking = false;
};

// Lives beside the GameCamera it drives. A blend starts from wherever the camera is, so a switch in the middle of
// a blend turns smoothly; one waiting ends when the camera comes to rest, or cancelled when the brain goes away.
class CameraBrain : public Component {
public:
    // blend="Cut|EaseInOut|Linear" seconds
    void Load(const TemplateAttributes& attributes);
    void SetDefaultBlend(const CameraBlend& blend) { _defaultBlend = blend; }

    // Makes that camera live whatever the priorities, until ReleaseSwitch. Ends when the camera is at rest.
    Task<void> SwitchTo(CameraId id, std::optional<CameraBlend> blend = std::nullopt, CancellationToken token = {});
    // Lets priorities pick again.
    Task<void> ReleaseSwitch(std::optional<CameraBlend> blend = std::nullopt, CancellationToken token = {});
    // Ends when no blend runs, at once when none does.
    Task<void> WaitForBlend(CancellationToken token = {}) const;
    bool IsBlending() const { return _blend.has_value(); }
    // Draws with this projection whatever the live view's lens holds; none gives the lens its say again.
    void OverrideProjection(std::optional<ProjectionKind> projection) { _projection = projection; }
    VirtualCamera* LiveCamera() const { return _live.Get(); }

    // Tracks the cameras, picks the live one and moves the game camera; runs in late update.
    void Step(float deltaSeconds);

protected:
    void OnCreated() override { SetUpdating(true); }
    void OnStart() override { Step(0.0f); }
    void OnLateUpdate(float deltaSeconds) override { Step(deltaSeconds); }
    void OnDestroyed() override;

private:
    struct Blend {
        CameraPose From;
        CameraBlend Settings;
        float Elapsed = 0.0f;
        CompletionSource<void> Done;
    };

    const std::vector<VirtualCamera*>& LiveCameras() const;
    VirtualCamera* Choose(const std::vector<VirtualCamera*>& cameras) const;
    void Change(VirtualCamera& next, const CameraPose& current);
    CameraPose Advance(float deltaSeconds);

    CameraBlend _defaultBlend;
    std::optional<CameraBlend> _nextBlend;
    std::optional<CameraId> _switch;
    Handle<VirtualCamera> _live;
    std::optional<Blend> _blend;
    std::optional<ProjectionKind> _projection;
    // The last search for live cameras, and the world and tree version it was made at.
    mutable std::vector<VirtualCamera*> _cameras;
    mutable std::uint64_t _foundAt = 0;
    mutable const World* _foundIn = nullptr;
    mutable bool _found = false;
};

}  // namespace plumerin
