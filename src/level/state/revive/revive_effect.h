// The revive's effect over a pile it takes away: a propeller spins above the pile while sparks are drawn in, then
// a hit as the pile goes. Pooled under the interface's effects parent, since a revive plays several at once.
#pragma once

#include "board/tiles/scene_pool.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace plumerin {

class ComponentRegistry;
class ISoundsPlayer;
class TemplateLibrary;
class TweenRunner;
class UIEffectsHolder;

class ReviveEffect final : public Component {
public:
    // particles attractor propeller burst: paths below the effect's root
    void Load(const TemplateAttributes& attributes);
    void Construct(ISoundsPlayer& sounds, TweenRunner& tweens);

    // Stands at a point of the interface (design pixels from the top left) and starts the sparks, the spin and
    // the propeller's loop.
    void Play(glm::vec2 designPoint);
    // The pile goes: the loop stops, the hit sounds and the sparks burst outwards.
    void Hit();
    // Back to the pool: the loop stops and nothing keeps moving.
    void Clear();

private:
    void StopLoop();

    std::string _particles = "Particles";
    std::string _attractor = "Attractor";
    std::string _propeller = "Propeller";
    std::string _burst = "Burst";
    ISoundsPlayer* _sounds = nullptr;
    TweenRunner* _tweens = nullptr;
    Tween _spin;
    bool _looping = false;
};

// The effects of every revive of the run, made on first use under the interface's effects parent.
class ReviveEffectPool {
public:
    static constexpr const char* Address = "UI/Effects/ReviveEffect";

    ReviveEffectPool(TemplateLibrary& templates, ComponentRegistry& components, UIEffectsHolder& holder)
        : _templates(templates), _components(components), _holder(holder) {}

    std::shared_ptr<ReviveEffect> Spawn();
    void Despawn(const std::shared_ptr<ReviveEffect>& effect);

private:
    TemplateLibrary& _templates;
    ComponentRegistry& _components;
    UIEffectsHolder& _holder;
    std::unique_ptr<ScenePool<ReviveEffect>> _pool;
};

}  // namespace plumerin
