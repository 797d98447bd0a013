// Draws a mesh where its object stands: base colour, the colour-rise fill, a contact shadow, transparency.
#pragma once

#include "engine/render/frame_renderer.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace plumerin {

// The blob under an object. Softness widens it and lightens it as one, so a soft shadow keeps its weight.
struct ShadowSettings {
    glm::vec2 Size{0.5f};
    float Softness = 0.0f;
    float Opacity = 0.35f;
    ShadowShape Shape = ShadowShape::Round;
    // In world units from the object's position; a shadow usually lies a little away from the light.
    glm::vec3 Offset{0.0f};
};

class MeshRenderer : public Component {
public:
    // mesh="Board/Tile" color="#RRGGBB[AA]" fill="1" transparent="false" visible="true"
    // shadow="w d" shadowSoftness shadowOpacity shadowShape="round|hex" shadowOffset="x y z"
    void Load(const TemplateAttributes& attributes);

    // A mesh of the scene renderer's library.
    void SetMeshName(std::string name);
    // A GPU mesh shared with others.
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    // Data that the scene renderer uploads when first drawn, once for all renderers sharing it.
    void SetMeshData(std::shared_ptr<const MeshData> data);
    const std::string& MeshName() const { return _meshName; }
    const std::shared_ptr<const Mesh>& GpuMesh() const { return _mesh; }
    const std::shared_ptr<const MeshData>& Data() const { return _data; }

    const glm::vec4& Color() const { return _color; }
    void SetColor(const glm::vec4& color);
    float Fill() const { return _fill; }
    void SetFill(float fill);
    bool IsTransparent() const { return _transparent; }
    void SetTransparent(bool transparent);
    bool IsVisible() const { return _visible; }
    void SetVisible(bool visible);
    const std::optional<ShadowSettings>& Shadow() const { return _shadow; }
    void SetShadow(std::optional<ShadowSettings> shadow);
    // The blob as the frame renderer takes it, under the object's current pose.
    ContactShadow ShadowBlob() const;

    // Rises with every change of what is drawn, apart from the transform, which has its own version.
    std::uint64_t Revision() const { return _revision; }

private:
    void Touch() { ++_revision; }

    std::string _meshName;
    std::shared_ptr<const Mesh> _mesh;
    std::shared_ptr<const MeshData> _data;
    glm::vec4 _color{1.0f};
    float _fill = 1.0f;
    bool _transparent = false;
    bool _visible = true;
    std::optional<ShadowSettings> _shadow;
    std::uint64_t _revision = 1;
};

}  // namespace plumerin
