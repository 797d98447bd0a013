/*
 * Drives the game camera from the virtual cameras of the world. Each step lets the live virtual
 * cameras move themselves, chooses one by requested id or by priority, and writes its pose, or a
 * mix on the way to it, into the GameCamera on the brain's own object. A running blend carries the
 * completion that callers of a switch wait on, so the code that ends a blend also settles that
 * completion. Poses travel by value; live cameras are remembered between frames until the scene
 * tree or the world changes.
 */
#include "engine/render/cameras.h"

#include "engine/render/render_texture.h"
#include "engine/scene/world.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace plumerin {
namespace {

// The lens passed in supplies the fallbacks, so an attribute that is left out keeps its current
// value. An empty projection counts as left out; any other unknown word is reported.
CameraLens LoadLens(const TemplateAttributes& attributes, CameraLens lens) {
    const auto projection = attributes.String("projection", "");
    if (projection == "orthographic")
        lens.Projection = ProjectionKind::Orthographic;
    else if (projection == "perspective")
        lens.Projection = ProjectionKind::Perspective;
    else if (!projection.empty())
        attributes.Fail("projection", "'" + projection + "' is neither orthographic nor perspective");
    lens.OrthographicSize = attributes.Float("size", lens.OrthographicSize);
    lens.FieldOfViewDegrees = attributes.Float("fov", lens.FieldOfViewDegrees);
    return lens;
}

// Every live component of type T in the world's scenes, scenes in order, each depth first.
template <class T>
std::vector<T*> LiveInWorld(const World& world) {
    std::vector<T*> found;
    for (const auto& scene : world.Scenes()) {
        for (auto* component : scene->Root().GetComponentsInChildren<T>())
            if (component->IsActiveAndEnabled()) found.push_back(component);
    }
    return found;
}

}  // namespace

// Ease in and out joins two cubic halves that meet at 0.5. At t = 0.25 the first gives 4 *
// 0.015625 = 0.0625; at t = 0.75 back is 0.5 and the second gives 1 - 0.125 * 0.5 = 0.9375, the
// mirror image. Cut is complete at any t.
float BlendProgress(BlendStyle style, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (style) {
        case BlendStyle::Cut:
            return 1.0f;
        case BlendStyle::Linear:
            return t;
        case BlendStyle::EaseInOut:
            break;
    }
    const float back = -2.0f * t + 2.0f;
    return t < 0.5f ? 4.0f * t * t * t : 1.0f - back * back * back * 0.5f;
}

CameraPose MixPoses(const CameraPose& from, const CameraPose& to, float share) {
    CameraPose pose;
    pose.Position = glm::mix(from.Position, to.Position, share);
    pose.Rotation = glm::slerp(from.Rotation, to.Rotation, share);
    pose.Lens.Projection = share < 0.5f ? from.Lens.Projection : to.Lens.Projection;
    pose.Lens.OrthographicSize = glm::mix(from.Lens.OrthographicSize, to.Lens.OrthographicSize, share);
    pose.Lens.FieldOfViewDegrees = glm::mix(from.Lens.FieldOfViewDegrees, to.Lens.FieldOfViewDegrees, share);
    return pose;
}

// ---- game camera ----

void GameCamera::Load(const TemplateAttributes& attributes) {
    _lens = LoadLens(attributes, _lens);
    Near = attributes.Float("near", Near);
    Far = attributes.Float("far", Far);
    ClearColor = glm::vec3(attributes.Color("clear", glm::vec4(ClearColor, 1.0f)));
    // Unlike the values above, a missing mask does not keep the current one: -1 has all bits set
    // and lets all layers through.
    CullingMask = static_cast<LayerMask>(attributes.Int("mask", -1));
}

CameraPose GameCamera::Pose() const { return {GetTransform().Position(), GetTransform().Rotation(), _lens}; }

void GameCamera::SetPose(const CameraPose& pose) {
    GetTransform().SetPosition(pose.Position);
    GetTransform().SetRotation(pose.Rotation);
    _lens = pose.Lens;
}

Camera GameCamera::View(float aspect) const {
    Camera camera;
    camera.Projection = _lens.Projection;
    camera.OrthographicSize = _lens.OrthographicSize;
    camera.FieldOfViewDegrees = _lens.FieldOfViewDegrees;
    camera.Near = Near;
    camera.Far = Far;
    camera.Aspect = aspect;
    camera.Position = GetTransform().Position();
    camera.Rotation = GetTransform().Rotation();
    return camera;
}

Ray GameCamera::ScreenPointToRay(const glm::vec2& pixel, const glm::vec2& viewport) const {
    // The aspect comes from the same viewport as the pixel, so the ray fits the picture drawn at
    // that shape. The height must not be zero.
    return View(viewport.x / viewport.y).ScreenPointToRay(pixel, viewport);
}

GameCamera* FindScreenCamera(const World& world) {
    for (auto* camera : LiveInWorld<GameCamera>(world))
        if (camera->Object().GetComponent<RenderTexture>() == nullptr) return camera;
    return nullptr;
}

std::optional<Ray> ScreenPointToRay(const World& world, const glm::vec2& pixel, const glm::vec2& viewport) {
    const auto* camera = FindScreenCamera(world);
    if (camera == nullptr) return std::nullopt;
    return camera->ScreenPointToRay(pixel, viewport);
}

// ---- virtual camera ----

void VirtualCamera::Load(const TemplateAttributes& attributes) {
    _id = CameraId{attributes.String("id")};
    _priority = attributes.Int("priority", 0);
    _lens = LoadLens(attributes, _lens);
    _followPath = attributes.String("follow");
    _aimPath = attributes.String("lookAt");
    _offset = attributes.Vec3("offset", glm::vec3(0.0f));
    _damping = attributes.Float("damping", 0.0f);
}

// Searches from the parent, so siblings can be named directly. An object without a parent fails
// with the same error as a path that leads nowhere.
Handle<SceneObject> VirtualCamera::Resolve(const std::string& path) const {
    auto* parent = Object().Parent();
    auto* target = parent ? parent->Find(path) : nullptr;
    if (target == nullptr) throw TemplateError(Object().Path() + ": VirtualCamera finds no '" + path + "'");
    return Handle<SceneObject>(target);
}

// Load only stores the paths; they are looked up here. A path from the template replaces a target
// that was handed over before the start, while an empty one leaves that target alone.
void VirtualCamera::OnStart() {
    if (!_followPath.empty()) _follow = Resolve(_followPath);
    if (!_aimPath.empty()) _aim = Resolve(_aimPath);
}

void VirtualCamera::Follow(Handle<SceneObject> target, const glm::vec3& offset, float dampingSeconds) {
    _follow = std::move(target);
    _offset = offset;
    _damping = dampingSeconds;
    // A new target is jumped to on the next Track rather than approached from the old one. Aim
    // needs no such reset, because turning is not damped.
    _tracking = false;
}

void VirtualCamera::Aim(Handle<SceneObject> target) { _aim = std::move(target); }

void VirtualCamera::Track(float deltaSeconds) {
    auto& transform = GetTransform();
    if (const auto target = _follow.Lock()) {
        const glm::vec3 wanted = target->GetTransform().Position() + _offset;
        // Exponential closing keeps the same feel at any frame rate.
        const float share = !_tracking || _damping <= 0.0f ? 1.0f : 1.0f - std::exp(-deltaSeconds / _damping);
        transform.SetPosition(glm::mix(transform.Position(), wanted, share));
    }
    if (const auto target = _aim.Lock()) {
        // Measured after the follow step, so the camera faces the target from where it now stands.
        const glm::vec3 towards = target->GetTransform().Position() + _aimOffset - transform.Position();
        // Closer than about 0.00001 units there is no usable direction to normalise, so the last
        // rotation stays.
        if (glm::dot(towards, towards) > 1e-10f)
            transform.SetRotation(glm::quatLookAt(glm::normalize(towards), {0, 1, 0}));
    }
    _tracking = true;
}

CameraPose VirtualCamera::Pose() const { return {GetTransform().Position(), GetTransform().Rotation(), _lens}; }

// ---- brain ----

void CameraBrain::Load(const TemplateAttributes& attributes) {
    _defaultBlend.Style = attributes.Enum("blend", _defaultBlend.Style);
    _defaultBlend.Seconds = attributes.Float("seconds", _defaultBlend.Seconds);
}

Task<void> CameraBrain::SwitchTo(CameraId id, std::optional<CameraBlend> blend, CancellationToken token) {
    _switch = std::move(id);
    _nextBlend = blend;
    // A step of no time makes the choice now, so a blend it starts already exists when
    // WaitForBlend looks for one. Without it the wait could end before the switch had begun.
    Step(0.0f);
    return WaitForBlend(std::move(token));
}

Task<void> CameraBrain::ReleaseSwitch(std::optional<CameraBlend> blend, CancellationToken token) {
    _switch.reset();
    _nextBlend = blend;
    Step(0.0f);
    return WaitForBlend(std::move(token));
}

Task<void> CameraBrain::WaitForBlend(CancellationToken token) const {
    if (!_blend) return CompletedTask();
    return _blend->Done.AsTask(std::move(token));
}

// The search runs every frame; the cameras it finds change only with the scene trees.
const std::vector<VirtualCamera*>& CameraBrain::LiveCameras() const {
    const auto* world = Object().OwnerWorld();
    if (_found && _foundAt == SceneTreeVersion() && _foundIn == world) return _cameras;
    _cameras = world ? LiveInWorld<VirtualCamera>(*world) : std::vector<VirtualCamera*>{};
    // Needed besides the version and the world, since the initial zero and null could otherwise
    // pass for a search already made.
    _found = true;
    _foundAt = SceneTreeVersion();
    _foundIn = world;
    return _cameras;
}

// A requested camera that is not live falls through to the priorities. The request itself stays,
// so that camera takes over as soon as it is live. Returns null when there are no cameras.
VirtualCamera* CameraBrain::Choose(const std::vector<VirtualCamera*>& cameras) const {
    if (_switch) {
        for (auto* camera : cameras)
            if (camera->Id() == *_switch) return camera;
    }
    // The first of the highest priority, so ties go to the one earlier in the scene.
    VirtualCamera* best = nullptr;
    for (auto* camera : cameras)
        if (best == nullptr || camera->Priority() > best->Priority()) best = camera;
    return best;
}

// Makes `next` live and decides how to get there. `current` is the game camera's pose before this
// step moves it, so it may itself be a half-finished mix. A blend given for this change is used up
// here; later changes go back to the default.
void CameraBrain::Change(VirtualCamera& next, const CameraPose& current) {
    const bool first = !_live;
    _live = Handle<VirtualCamera>(&next);
    const CameraBlend blend = _nextBlend.value_or(_defaultBlend);
    _nextBlend.reset();
    // With no earlier live view to leave, or no time to spend, the camera jumps and anyone waiting
    // is released.
    if (first || blend.Style == BlendStyle::Cut || blend.Seconds <= 0.0f) {
        if (_blend) _blend->Done.TrySetResult();
        _blend.reset();
        return;
    }
    // A blend that takes over keeps its waiters: they wait for the camera to rest.
    if (_blend) {
        _blend->From = current;
        _blend->Settings = blend;
        _blend->Elapsed = 0.0f;
        return;
    }
    _blend.emplace(Blend{current, blend, 0.0f, {}});
}

// Reads the live pose anew each step, so a blend towards a moving camera still lands on it. Change
// starts blends only with Seconds above zero, which keeps the division sound: 0.125 s into a blend
// of 0.5 s gives t = 0.25.
CameraPose CameraBrain::Advance(float deltaSeconds) {
    const CameraPose target = _live->Pose();
    if (!_blend) return target;
    _blend->Elapsed += deltaSeconds;
    const float t = _blend->Elapsed / _blend->Settings.Seconds;
    if (t < 1.0f) return MixPoses(_blend->From, target, BlendProgress(_blend->Settings.Style, t));
    // The blend is cleared before its completion is settled, so whatever that wakes finds
    // IsBlending false.
    auto done = std::move(_blend->Done);
    _blend.reset();
    done.TrySetResult();
    return target;
}

void CameraBrain::Step(float deltaSeconds) {
    auto* camera = Object().GetComponent<GameCamera>();
    // A copy: tracking may move objects and so change the tree.
    const auto cameras = LiveCameras();
    // All live cameras track, not just the chosen one, so a camera that takes over later has
    // already caught up with its target.
    for (auto* virtualCamera : cameras) virtualCamera->Track(deltaSeconds);
    auto* next = Choose(cameras);
    if (next == nullptr || camera == nullptr) return;
    if (next != _live.Get()) Change(*next, camera->Pose());
    auto pose = Advance(deltaSeconds);
    // Applied after the mixing, so it also outranks the projection change in the middle of a
    // blend.
    if (_projection) pose.Lens.Projection = *_projection;
    camera->SetPose(pose);
}

// Without this, a caller waiting on a blend would be left waiting after the brain that advances it
// is gone.
void CameraBrain::OnDestroyed() {
    if (!_blend) return;
    auto done = std::move(_blend->Done);
    _blend.reset();
    done.TrySetCanceled();
}

}  // namespace plumerin
