// Draws the live scenes of a world each frame through the frame renderer, and tells whether anything changed
// since the frame last drawn, so that the game can skip drawing a still frame.
#pragma once

#include "engine/render/frame_renderer.h"
#include "engine/render/mesh_library.h"
#include "engine/render/texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace plumerin {

class GameCamera;
class MeshRenderer;
class RenderTexture;
class WorldSprites;
class World;

class SceneRenderer {
public:
    explicit SceneRenderer(MeshLibrary& meshes) : _meshes(meshes) {}

    // An opaque window covers the whole screen: the world is neither drawn nor watched until it opens again.
    void SetCovered(bool covered) { _covered = covered; }
    bool IsCovered() const { return _covered; }

    // Gathers what the live scenes show. True when that differs from the frame last submitted, or while
    // something moves by itself (particles in flight). Call it and Submit between two updates of the world,
    // which is when no destruction is pending.
    bool Prepare(const World& world, glm::ivec2 viewport);
    // Draws each RenderTexture camera into its target, then begins `renderer`'s frame for the screen camera and
    // submits what Prepare gathered. The caller adds its interface to the overlay (left in screen space at
    // `pixelDensity`) and ends the frame with its own framebuffer bound, which is the one bound now.
    void Submit(FrameRenderer& renderer, glm::ivec2 viewport, float pixelDensity = 1.0f);

private:
    struct View {
        GameCamera* Camera = nullptr;
        RenderTexture* Target = nullptr;
    };
    struct UploadedData {
        std::weak_ptr<const MeshData> Source;
        std::unique_ptr<Mesh> Gpu;
    };

    void Gather(const World& world);
    std::uint64_t Signature(glm::ivec2 viewport) const;
    void SubmitView(FrameRenderer& renderer, const View& view, const Camera& camera);
    const Mesh* MeshOf(const MeshRenderer& renderer);
    TextureRef Dot();

    MeshLibrary& _meshes;
    bool _covered = false;
    std::optional<Lighting> _lighting;
    std::optional<SkyGradient> _sky = SkyGradient::Level();
    std::vector<View> _views;
    std::vector<MeshRenderer*> _renderers;
    std::vector<WorldSprites*> _sprites;
    bool _animating = false;
    std::uint64_t _prepared = 0;
    std::uint64_t _drawn = 0;
    std::map<const MeshData*, UploadedData> _uploads;
    std::set<std::string, std::less<>> _missingMeshes;
    std::optional<Texture> _dot;
};

}  // namespace plumerin
