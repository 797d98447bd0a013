/*
 * Holds what a scene object looks like and counts each change made through the setters, so that a
 * reader can compare revisions instead of fields. The mesh comes from a name, a GPU mesh or CPU
 * data, and setting one clears the other two. The contact shadow is worked out on demand from the
 * settings and the object's current transform.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/transform.h"

#include <cmath>

namespace plumerin {

void MeshRenderer::Load(const TemplateAttributes& attributes) {
    _meshName = attributes.String("mesh");
    _color = attributes.Color("color", glm::vec4(1.0f));
    _fill = attributes.Float("fill", 1.0f);
    _transparent = attributes.Bool("transparent", false);
    _visible = attributes.Bool("visible", true);
    // The shadow attribute switches the rest on: without it the other shadow attributes are not
    // read.
    if (!attributes.Has("shadow")) return;
    ShadowSettings shadow;
    shadow.Size = attributes.Vec2("shadow", shadow.Size);
    shadow.Softness = attributes.Float("shadowSoftness", shadow.Softness);
    shadow.Opacity = attributes.Float("shadowOpacity", shadow.Opacity);
    shadow.Offset = attributes.Vec3("shadowOffset", shadow.Offset);
    const auto shape = attributes.String("shadowShape", "round");
    if (shape != "round" && shape != "hex") attributes.Fail("shadowShape", "'" + shape + "' is neither round nor hex");
    shadow.Shape = shape == "hex" ? ShadowShape::Hex : ShadowShape::Round;
    _shadow = shadow;
}

void MeshRenderer::SetMeshName(std::string name) {
    _meshName = std::move(name);
    _mesh.reset();
    _data.reset();
    Touch();
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    _data.reset();
    _meshName.clear();
    Touch();
}

void MeshRenderer::SetMeshData(std::shared_ptr<const MeshData> data) {
    _data = std::move(data);
    _mesh.reset();
    _meshName.clear();
    Touch();
}

void MeshRenderer::SetColor(const glm::vec4& color) {
    // Setting the same value again leaves the revision alone, so repeating it every frame doesn't
    // count as a change.
    if (color == _color) return;
    _color = color;
    Touch();
}

void MeshRenderer::SetFill(float fill) {
    if (fill == _fill) return;
    _fill = fill;
    Touch();
}

void MeshRenderer::SetTransparent(bool transparent) {
    if (transparent == _transparent) return;
    _transparent = transparent;
    Touch();
}

void MeshRenderer::SetVisible(bool visible) {
    if (visible == _visible) return;
    _visible = visible;
    Touch();
}

void MeshRenderer::SetShadow(std::optional<ShadowSettings> shadow) {
    _shadow = shadow;
    Touch();
}

ContactShadow MeshRenderer::ShadowBlob() const {
    // Without settings this still returns a blob, made from the defaults; whether there is a
    // shadow at all is for Shadow() to tell.
    const ShadowSettings settings = _shadow.value_or(ShadowSettings{});
    const Transform& transform = GetTransform();
    const glm::vec3 scale = transform.LossyScale();
    const glm::vec3 forward = transform.Forward();
    // Softness 1 gives a spread of 2: both sides double and an opacity of 0.35 drops to 0.175.
    const float spread = 1.0f + settings.Softness;
    // The angle is the heading about the y axis: a forward of +z gives 0, and +x gives a quarter
    // turn.
    return {transform.Position() + settings.Offset, settings.Size * glm::vec2(scale.x, scale.z) * spread,
            settings.Opacity / spread, settings.Shape, std::atan2(forward.x, forward.z)};
}

}  // namespace plumerin
