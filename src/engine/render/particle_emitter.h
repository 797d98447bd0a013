// A particle system on a scene object: bursts on demand, steady emission, in world or in the object's space.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/render/world_sprites.h"
#include "engine/scene/template.h"

#include <optional>

namespace plumerin {

class ParticleEmitter : public WorldSprites {
public:
    ParticleEmitter() : _system(_settings, 1) {}

    // rate max lifetime="min max" speed="min max" direction cone gravity drag size="min max" endScale
    // startColor endColor spin="min max" seed local="false" playing="false"
    void Load(const TemplateAttributes& attributes);
    // Replaces the particles in flight with a system of these settings.
    void Configure(const ParticleSettings& settings, std::uint64_t seed);
    // In the object's space particles move with it; in world space they stay where they were let go.
    void SetLocalSpace(bool local) { _local = local; }
    // Any texture and source rectangle; the renderer's soft dot otherwise.
    void SetSprite(TextureRef texture, const Rect& source);

    // Colours are premultiplied, so a tint with alpha 1 recolours the burst and keeps its fade.
    void Burst(std::size_t count, const glm::vec4& tint = glm::vec4(1.0f));
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    const ParticleSystem& System() const { return _system; }

    void DrawSprites(SpriteBatch& batch, const WorldSpriteContext& context) override;
    bool IsAnimating() const override { return _system.Alive(); }

protected:
    void OnCreated() override { SetUpdating(true); }
    void OnUpdate(float deltaSeconds) override;
    void OnDisabled() override { _system.SetEmitting(false); }
    void OnEnabled() override { _system.SetEmitting(_playing); }

private:
    void PlaceOrigin();

    ParticleSettings _settings;
    ParticleSystem _system;
    bool _local = false;
    bool _playing = false;
    std::optional<TextureRef> _texture;
    Rect _source;
};

}  // namespace plumerin
