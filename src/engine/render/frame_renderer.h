// One frame's drawing: lists of opaque, instanced and transparent meshes, contact shadows, a sky and a 2D pass,
// issued in the order that costs software GL the least fill.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/sprite_renderer.h"

#include <glm/vec3.hpp>

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace plumerin {

// One directional light and a sky/ground ambient. Unlit sides lean towards Ink by ShadeDepth.
struct Lighting {
    glm::vec3 TowardsLight{-0.30f, 0.88f, 0.12f};
    glm::vec3 LightColor{0.62f, 0.60f, 0.56f};
    glm::vec3 SkyAmbient{0.42f, 0.42f, 0.46f};
    glm::vec3 GroundAmbient{0.16f, 0.14f, 0.22f};
    glm::vec3 Ink = HexRgb(0x2B2350);
    float ShadeDepth = 0.62f;
    // How far light beyond full turns a surface towards white, as a soft sheen on edges facing the light.
    float Highlight = 0.6f;
    // Unpaid objects: the clay above the fill height and the bright line at it, LineWidth in world units.
    glm::vec3 Clay = HexRgb(0xEDE4DA);
    glm::vec3 FillLine = HexRgb(0xFFF6C8);
    float FillLineWidth = 0.05f;
};

struct SkyGradient {
    glm::vec3 Top;
    glm::vec3 Bottom;

    static SkyGradient Level() { return {HexRgb(0x7F9BF0), HexRgb(0xC9B6F2)}; }
    static SkyGradient Home() { return {HexRgb(0x6FC3F7), HexRgb(0xD9D0FA)}; }
};

// The mesh is not owned and must outlive the frame.
struct MeshDraw {
    const Mesh* Mesh = nullptr;
    glm::mat4 Model{1.0f};
    glm::vec4 Tint{1.0f};
    float Fill = 1.0f;
};

enum class ShadowShape { Round, Hex };

// A soft blob lying on the ground under an object; Radius is half its width along x and z.
struct ContactShadow {
    glm::vec3 Position{0.0f};
    glm::vec2 Radius{0.5f};
    float Opacity = 0.35f;
    ShadowShape Shape = ShadowShape::Round;
    float YawRadians = 0.0f;
};

struct FrameStats {
    int DrawCalls = 0;
    int Instances = 0;
};

class FrameRenderer {
public:
    // Needs a current GL context.
    FrameRenderer();

    // Starts a frame drawn into the framebuffer that is bound at End, `viewport` pixels large.
    void Begin(const Camera& camera, glm::ivec2 viewport, float pixelDensity = 1.0f);
    void SetLighting(const Lighting& lighting) { _lighting = lighting; }
    // No sky leaves the clear colour.
    void SetSky(std::optional<SkyGradient> sky) { _sky = sky; }
    // Alpha 0 leaves what nothing covers see-through, for a picture laid over the interface.
    void SetClearColor(const glm::vec3& color, float alpha = 1.0f) {
        _clearColor = color;
        _clearAlpha = alpha;
    }
    void SetShadowColor(const glm::vec3& color) { _shadowColor = color; }

    void Draw(const MeshDraw& draw);
    // The instances are copied; the span may go away after the call.
    void DrawInstanced(const Mesh& mesh, std::span<const MeshInstance> instances);
    // Blended after everything opaque, farthest first, without writing depth.
    void DrawTransparent(const MeshDraw& draw);
    void DrawShadow(const ContactShadow& shadow);
    // The 2D pass over the frame, in design pixels at the frame's pixel density.
    SpriteBatch& Overlay() { return _overlay; }

    void End();
    const FrameStats& Stats() const { return _stats; }

private:
    struct Group {
        const Mesh* Mesh = nullptr;
        bool Fill = false;
        std::size_t First = 0;
        std::size_t Count = 0;
    };

    void GroupOpaque();
    void SortNearestFirst(const Group& group);
    void ClearFrame();
    void Upload();
    void DrawGroups(ShaderProgram& program, std::span<const Group> groups, bool fillProgram);
    void SetLitUniforms(ShaderProgram& program, bool fill);
    void DrawSky();

    ShaderProgram _lit;
    ShaderProgram _litFill;
    ShaderProgram _blob;
    ShaderProgram _skyProgram;
    Mesh _roundBlob;
    Mesh _hexBlob;
    GlName _emptyArray;
    GlName _instanceBuffer;
    std::size_t _instanceCapacity = 0;
    SpriteRenderer _sprites;

    Camera _camera;
    glm::ivec2 _viewport{1};
    Lighting _lighting;
    std::optional<SkyGradient> _sky = SkyGradient::Level();
    glm::vec3 _clearColor{0.0f};
    float _clearAlpha = 1.0f;
    glm::vec3 _shadowColor = HexRgb(0x2B2350);
    SpriteBatch _overlay;
    FrameStats _stats;

    std::vector<MeshDraw> _opaque;
    std::vector<MeshDraw> _transparent;
    std::vector<ContactShadow> _shadows;
    std::vector<MeshInstance> _instances;
    std::vector<Group> _groups;
    std::vector<Group> _shadowGroups;
    std::vector<Group> _transparentGroups;
    // Kept from frame to frame to spare the allocations of sorting.
    std::vector<std::pair<float, std::size_t>> _depthOrder;
    std::vector<MeshInstance> _sorted;
};

// The blob under objects: opaque in the middle, fading to nothing at the rim, as vertex alpha.
MeshData ContactShadowMesh(ShadowShape shape);

}  // namespace plumerin
