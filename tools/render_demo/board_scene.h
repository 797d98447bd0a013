// A sample board for the renderer: a tray shaped to the cells, piles of tiles, a hand and a top bar.
#pragma once

#include "engine/render/frame_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"

#include <glm/vec2.hpp>

#include <span>
#include <vector>

namespace plumerin {

class BoardScene {
public:
    // `rings` around the middle cell: 2 gives the 19-cell board.
    explicit BoardScene(int rings);

    // The view of the left panel of the reference: tilted down onto the board, orthographic.
    Camera MakeCamera(glm::ivec2 viewport) const;
    // Piles of `height` on every cell, for measuring; otherwise the sample piles.
    void FillEveryCell(int height);
    void Submit(FrameRenderer& renderer, const Camera& camera, glm::ivec2 viewport);
    // 40 blended quads over the frame, for measuring the cost of the interface.
    void SubmitBlendedQuads(SpriteBatch& batch, int count) const;
    std::size_t TileCount() const { return _tiles.size(); }
    const Mesh* TileMesh() const { return &_tile; }
    std::span<const MeshInstance> Tiles() const { return _tiles; }

private:
    void AddPile(glm::ivec2 cell, const std::vector<int>& colors);
    void SubmitOverlay(SpriteBatch& batch, const Camera& camera, glm::ivec2 viewport);

    int _rings;
    std::vector<glm::ivec2> _cells;
    Mesh _tray;
    Mesh _cellPlates;
    Mesh _tile;
    Mesh _handTray;
    Texture _atlas;
    std::vector<MeshInstance> _tiles;
    std::vector<ContactShadow> _pileShadows;
    ParticleSystem _sparkles;
};

}  // namespace plumerin
