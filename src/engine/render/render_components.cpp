/*
 * Fills the registry it is given with the component types that templates can name for drawing,
 * cameras, colliders, particles and clips, and keeps no state of its own.
 */
#include "engine/render/render_components.h"

#include "engine/render/animation_clip_player.h"
#include "engine/render/cameras.h"
#include "engine/render/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_lighting.h"

namespace plumerin {

// The quoted names are independent of the C++ class names. Renaming a class leaves templates as
// they are, while changing a string here breaks each template that uses it.
void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<Light>("Light");
    registry.Register<SkyBackground>("SkyBackground");
    registry.Register<GameCamera>("GameCamera");
    registry.Register<VirtualCamera>("VirtualCamera");
    registry.Register<CameraBrain>("CameraBrain");
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<HexPrismCollider>("HexPrismCollider");
    registry.Register<CylinderCollider>("CylinderCollider");
    registry.Register<ParticleEmitter>("ParticleEmitter");
    registry.Register<AnimationClipPlayer>("AnimationClipPlayer");
    registry.Register<RenderTexture>("RenderTexture");
}

}  // namespace plumerin
