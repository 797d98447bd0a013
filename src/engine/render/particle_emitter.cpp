/*
 * Ties a particle system to a scene object. Each update places the origin and then steps the
 * system, while drawing picks the sprite and the space. Playing is the wish to emit and outlives
 * disabling; the system emits only while the object is also active and enabled. In local space the
 * particles are simulated around zero and the object's matrix is applied when they are drawn.
 */
#include "engine/render/particle_emitter.h"

#include "engine/scene/transform.h"

namespace plumerin {
namespace {

ValueRange Range(const TemplateAttributes& attributes, std::string_view name, ValueRange fallback) {
    const glm::vec2 range = attributes.Vec2(name, {fallback.Min, fallback.Max});
    return {range.x, range.y};
}

}  // namespace

void ParticleEmitter::Load(const TemplateAttributes& attributes) {
    ParticleSettings s;
    // Each setting passes its own current value as the fallback, so the defaults live in
    // ParticleSettings alone.
    s.Rate = attributes.Float("rate", s.Rate);
    s.MaxParticles = static_cast<std::size_t>(attributes.Int("max", static_cast<int>(s.MaxParticles)));
    s.Lifetime = Range(attributes, "lifetime", s.Lifetime);
    s.Speed = Range(attributes, "speed", s.Speed);
    s.Direction = attributes.Vec3("direction", s.Direction);
    s.ConeDegrees = attributes.Float("cone", s.ConeDegrees);
    s.Gravity = attributes.Vec3("gravity", s.Gravity);
    s.Drag = attributes.Float("drag", s.Drag);
    s.StartSize = Range(attributes, "size", s.StartSize);
    s.EndSizeScale = attributes.Float("endScale", s.EndSizeScale);
    s.StartColor = attributes.Color("startColor", s.StartColor);
    s.EndColor = attributes.Color("endColor", s.EndColor);
    s.SpinDegreesPerSecond = Range(attributes, "spin", s.SpinDegreesPerSecond);
    Configure(s, static_cast<std::uint64_t>(attributes.Int("seed", 1)));
    _local = attributes.Bool("local", false);
    _playing = attributes.Bool("playing", false);
}

void ParticleEmitter::Configure(const ParticleSettings& settings, std::uint64_t seed) {
    _settings = settings;
    _system = ParticleSystem(settings, seed);
    // The new system starts out not emitting, so the flag has to be set again after the
    // replacement.
    _system.SetEmitting(_playing && IsActiveAndEnabled());
    Touch();
}

void ParticleEmitter::SetSprite(TextureRef texture, const Rect& source) {
    _texture = texture;
    _source = source;
    Touch();
}

// In local space the origin is zero because the matrix in DrawSprites already adds the object's
// position; using it here too would count it twice.
void ParticleEmitter::PlaceOrigin() { _system.SetOrigin(_local ? glm::vec3(0.0f) : GetTransform().Position()); }

void ParticleEmitter::Burst(std::size_t count, const glm::vec4& tint) {
    // The object may have moved since the last update, and a burst starts from wherever the origin
    // was last put.
    PlaceOrigin();
    _system.Burst(count, tint);
}

void ParticleEmitter::Play() {
    _playing = true;
    _system.SetEmitting(IsActiveAndEnabled());
}

void ParticleEmitter::Stop() {
    _playing = false;
    _system.SetEmitting(false);
}

void ParticleEmitter::OnUpdate(float deltaSeconds) {
    // Must precede the step, which may emit new particles at the origin.
    PlaceOrigin();
    _system.Update(deltaSeconds);
}

void ParticleEmitter::DrawSprites(SpriteBatch& batch, const WorldSpriteContext& context) {
    const TextureRef texture = _texture.value_or(context.Dot);
    // Chosen by the same test as the texture, since a source rectangle only fits the texture it
    // was set with.
    const Rect source = _texture ? _source : context.DotSource;
    if (!_local) {
        _system.DrawFacing(batch, texture, source, context.View);
        return;
    }
    // In the object's space: the batch carries the object's matrix, and the camera turns into that space so that
    // the quads still face it.
    const glm::mat4& toWorld = GetTransform().LocalToWorld();
    batch.UseWorldSpace(context.View.ViewProjection() * toWorld);
    Camera local = context.View;
    local.Rotation = glm::inverse(GetTransform().Rotation()) * context.View.Rotation;
    _system.DrawFacing(batch, texture, source, local);
    // Puts the plain view-projection back, so that whatever is drawn next in this batch doesn't
    // inherit the object's matrix.
    batch.UseWorldSpace(context.View.ViewProjection());
}

}  // namespace plumerin
