/*
 * Gives a pooled tile its colour and a neutral pose before use, and ends its animations when it
 * goes back.
 */
#include "board/tiles/tile.h"

#include "board/tiles/tile_color_config.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"

namespace plumerin {

void Tile::Init(int colorId) {
    _colorId = colorId;
    Renderer().SetColor(_colors->GetColorById(colorId));
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void Tile::Clear() {
    // Comes first, or a shrink still running could change the scale again after the reset below.
    _tweens->KillTweensOf(&Object());
    Renderer().SetVisible(true);
    GetTransform().SetLocalScale(glm::vec3(1.0f));
}

MeshRenderer& Tile::Renderer() const { return Require<MeshRenderer>(Object(), ""); }

}  // namespace plumerin
