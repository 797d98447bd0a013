/*
 * Builds a board's meshes, tile instances and sprite atlas once, in the constructor, then hands
 * them to a renderer each time Submit runs. AddPile is the one place that puts entries in the tile
 * and pile shadow lists, and FillEveryCell clears both before refilling them through it, so the
 * two stay in step. The ring count given at construction fixes the cell list and also sets the
 * camera's width and the hand's distance, so all three scale together. Submit finishes with the
 * overlay, which needs the same camera to place the sparkles in the world.
 */
#include "board_scene.h"

#include "engine/render/color.h"
#include "engine/render/mesh_builder.h"

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>

namespace plumerin {
namespace {

constexpr float CellRadius = 1.0f;
constexpr float TileHeight = 0.17f;
constexpr float TrayHeight = 0.45f;
// Height of the surface that piles stand on. The constructor centres the 0.12 high plates at
// PlateTop - 0.06 to bring their top here, 0.02 above the top of the tray.
constexpr float PlateTop = 0.04f;
// Blobs sit a little away from the light, so they show below and right of each pile.
const glm::vec3 ShadowOffset{0.08f, 0.0f, 0.2f};
// AddPile indexes this without a check, so pile colors must stay within 0 to 8; FillEveryCell
// wraps its own with % 9 and must follow if the number of entries changes.
constexpr std::array<std::uint32_t, 9> TileColors{0x55D553, 0x7339CC, 0xCD2D55, 0xF0E534, 0x3491E9,
                                                  0x3DE4C2, 0xE97409, 0xF7F7FB, 0x2A2B3D};

// Flat-top axial layout: columns step 1.5 radii across, rows one apothem-pair down.
glm::vec3 CellCentre(glm::ivec2 cell) {
    // Cell {2, -2} lands at x = 3 and z = sqrt(3) * (-2 + 1), about -1.73; the half step per
    // column is what interlocks the hexagons.
    const float q = static_cast<float>(cell.x);
    const float r = static_cast<float>(cell.y);
    return {CellRadius * 1.5f * q, 0.0f, CellRadius * std::sqrt(3.0f) * (r + q * 0.5f)};
}

std::vector<glm::ivec2> HexBoard(int rings) {
    std::vector<glm::ivec2> cells;
    for (int q = -rings; q <= rings; ++q) {
        // The bounds on r also keep q + r within the rings, which cuts the rhombus down to a
        // hexagon. With two rings, q = -2 allows r from 0 to 2 and q = 0 allows -2 to 2, so the
        // columns hold 3, 4, 5, 4 and 3 cells.
        for (int r = std::max(-rings, -q - rings); r <= std::min(rings, -q + rings); ++r) cells.push_back({q, r});
    }
    return cells;
}

MeshData MergedSlabs(const std::vector<glm::ivec2>& cells, const HexSlabShape& shape, float centreY) {
    MeshBuilder builder;
    // The slab is shaped once and appended with a different translation per cell, so the whole
    // board becomes one mesh and one Draw call in Submit.
    const MeshData slab = MeshBuilder::HexSlab(shape);
    for (const auto cell : cells) {
        builder.Append(slab, glm::translate(glm::mat4(1.0f), CellCentre(cell) + glm::vec3(0.0f, centreY, 0.0f)));
    }
    return std::move(builder).Build();
}

MeshData HandTray() {
    // A rounded pill, drawn translucent so the sky shows through as in the reference.
    std::vector<glm::vec2> outline;
    constexpr int Steps = 10;
    const float radius = 1.15f;
    for (int side = 0; side < 2; ++side) {
        const float cx = side == 0 ? 2.4f : -2.4f;
        for (int i = 0; i <= Steps; ++i) {
            // Side 0 sweeps -90 to 90 degrees around x = 2.4 and side 1 sweeps 90 to 270 around x
            // = -2.4. The 22 points therefore run around the pill in one direction, and the
            // straight edges are simply the gaps between the two arcs.
            const float angle = glm::pi<float>() * (static_cast<float>(i) / Steps - 0.5f + static_cast<float>(side));
            outline.push_back({cx + radius * std::cos(angle), radius * std::sin(angle)});
        }
    }
    return MeshBuilder::Extrusion({outline, 0.12f, 0.05f, 2});
}

// White shapes in one small atlas: a rounded panel for nine-slicing on the left, a soft dot on the right.
Texture MakeAtlas() {
    constexpr int Width = 128;
    constexpr int Height = 64;
    // Every byte starts at 255 and only alpha is written below, so even fully transparent pixels
    // stay white and the visible color comes from the tint given at draw time.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(Width * Height * 4), 255);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // The modulo gives both halves the same local coordinates, sampled at pixel centres
            // around a middle of 32.
            const glm::vec2 p{static_cast<float>(x % 64) + 0.5f, static_cast<float>(y) + 0.5f};
            float alpha = 0.0f;
            if (x < 64) {
                // Distance outside an inner box of half size 12, which leaves a corner radius of
                // 20. Alpha falls from 1 to 0 between distances 19.5 and 20.5, so the curve gets a
                // one pixel soft edge while the straight sides stay opaque up to the border.
                const glm::vec2 q = glm::max(glm::abs(p - 32.0f) - glm::vec2(32.0f - 20.0f), 0.0f);
                alpha = glm::clamp(20.5f - std::sqrt(q.x * q.x + q.y * q.y), 0.0f, 1.0f);
            } else {
                const float d = glm::length(p - 32.0f) / 30.0f;
                alpha = glm::clamp(1.0f - d, 0.0f, 1.0f);
                // Squaring makes the falloff steeper near the middle: halfway out, alpha is 0.25
                // instead of 0.5.
                alpha *= alpha;
            }
            pixels[(static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x)) * 4 + 3] =
                static_cast<std::uint8_t>(alpha * 255.0f);
        }
    }
    return Texture::FromRgba8(pixels, {Width, Height});
}

ParticleSettings Sparkles() {
    ParticleSettings settings;
    settings.Lifetime = {0.6f, 1.1f};
    settings.Speed = {1.5f, 3.0f};
    settings.ConeDegrees = 50.0f;
    settings.Gravity = {0.0f, -3.0f, 0.0f};
    settings.Drag = 1.0f;
    settings.StartSize = {0.2f, 0.45f};
    settings.EndSizeScale = 0.3f;
    settings.StartColor = {1.0f, 0.98f, 0.8f, 1.0f};
    settings.EndColor = {1.0f, 0.9f, 0.5f, 0.0f};
    return settings;
}

const Rect PanelSource{0, 0, 64, 64};
const Rect DotSource{64, 0, 64, 64};
// Wider than the atlas panel's corner radius of 20, so the rounding lies wholly in the corner
// pieces and only the 16 pixels between them stretch.
const NineSliceBorders PanelBorders{24, 24, 24, 24};

}  // namespace

// The merged meshes read _cells, so it has to stay declared before them in the class. Tray slabs
// are wider than a cell and overlap into one surface, while the plates at 0.88 leave gaps between
// cells.
BoardScene::BoardScene(int rings)
    : _rings(rings),
      _cells(HexBoard(rings)),
      _tray(MergedSlabs(_cells, {CellRadius * 1.1f, TrayHeight, 0.12f, 3, HexOrientation::FlatTop},
                        -TrayHeight * 0.5f + 0.02f)),
      _cellPlates(
          MergedSlabs(_cells, {CellRadius * 0.88f, 0.12f, 0.03f, 2, HexOrientation::FlatTop}, PlateTop - 0.06f)),
      _tile(MeshBuilder::HexSlab({CellRadius * 0.8f, TileHeight, 0.06f, 3, HexOrientation::FlatTop})),
      _handTray(HandTray()),
      _atlas(MakeAtlas()),
      _sparkles(Sparkles(), 2026) {
    // These coordinates are fixed and AddPile does not compare them with _cells; they all lie on a
    // board of two or more rings.
    AddPile({0, -2}, {5, 5, 2, 2, 2, 2, 2});
    AddPile({-1, -1}, {0, 0, 1, 1, 1, 1});
    AddPile({1, -2}, {6, 6, 0, 0, 0});
    AddPile({2, -2}, {5, 5, 5, 5});
    AddPile({0, 0}, {1, 1, 4, 4, 4});
    AddPile({1, -1}, {6, 6, 2, 0, 0, 0});
    AddPile({-2, 1}, {3, 3, 3, 3});
    AddPile({-1, 2}, {7});
    AddPile({1, 1}, {2, 2, 4, 4, 4});
    AddPile({2, 0}, {8, 8});
    // Four tile heights above the plate is the top of the four-tile pile placed on this cell.
    _sparkles.SetOrigin(CellCentre({2, -2}) + glm::vec3(0.0f, PlateTop + TileHeight * 4.0f, 0.0f));
    _sparkles.Burst(28);
    // Advances the burst by 0.2 seconds, less than the shortest lifetime of 0.6, so a still
    // picture catches the sparkles already spread out.
    for (int i = 0; i < 12; ++i) _sparkles.Update(1.0f / 60.0f);
}

void BoardScene::AddPile(glm::ivec2 cell, const std::vector<int>& colors) {
    // Tiles are placed by their centre, so the lowest sits half a tile above the plate, at 0.125,
    // and each later color goes 0.17 higher.
    const glm::vec3 base = CellCentre(cell) + glm::vec3(0.0f, PlateTop + TileHeight * 0.5f, 0.0f);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const glm::vec3 at = base + glm::vec3(0.0f, TileHeight * static_cast<float>(i), 0.0f);
        _tiles.push_back(
            {glm::translate(glm::mat4(1.0f), at), HexRgba(TileColors[static_cast<std::size_t>(colors[i])])});
    }
    _pileShadows.push_back({CellCentre(cell) + ShadowOffset + glm::vec3(0.0f, PlateTop, 0.0f),
                            glm::vec2(CellRadius * 1.08f), 0.75f, ShadowShape::Hex});
}

void BoardScene::FillEveryCell(int height) {
    _tiles.clear();
    _pileShadows.clear();
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        std::vector<int> colors;
        // Colors come in runs of three, shifted by one per cell: cell 7 at height 12 gets 7, 8, 0
        // and 1, three tiles of each.
        for (int k = 0; k < height; ++k) colors.push_back(static_cast<int>((i + static_cast<std::size_t>(k / 3)) % 9));
        AddPile(_cells[i], colors);
    }
}

Camera BoardScene::MakeCamera(glm::ivec2 viewport) const {
    Camera camera;
    camera.Projection = ProjectionKind::Orthographic;
    camera.Aspect = static_cast<float>(viewport.x) / static_cast<float>(viewport.y);
    // Wide enough for the board and a margin, whatever the shape of the window.
    const float boardHalfWidth = CellRadius * (1.5f * static_cast<float>(_rings) + 1.1f) * 1.22f;
    // The size is half the view's height, so dividing by the aspect fixes the width instead. Two
    // rings need a half width of about 5.0, which at 540x960 gives about 8.9.
    camera.OrthographicSize = boardHalfWidth / camera.Aspect;
    // Aiming nearer the viewer than the board's middle moves the board up the picture and leaves
    // room for the hand below.
    const glm::vec3 target{0.0f, 0.0f, CellRadius * 1.9f};
    const float pitch = glm::radians(54.0f);
    // Under an orthographic projection the distance of 30 does not change the scale; it only keeps
    // the scene between the near and far planes.
    camera.Position = target + glm::vec3(0.0f, std::sin(pitch), std::cos(pitch)) * 30.0f;
    camera.Near = 1.0f;
    camera.Far = 60.0f;
    camera.LookAt(target);
    return camera;
}

void BoardScene::Submit(FrameRenderer& renderer, const Camera& camera, glm::ivec2 viewport) {
    renderer.SetSky(SkyGradient::Level());
    renderer.Draw({&_tray, glm::mat4(1.0f), HexRgba(0x6C64BE)});
    renderer.Draw({&_cellPlates, glm::mat4(1.0f), HexRgba(0x9A96DE)});
    renderer.DrawInstanced(_tile, _tiles);
    for (const auto& shadow : _pileShadows) renderer.DrawShadow(shadow);
    const glm::vec3 hand{0.0f, -0.6f, CellRadius * 2.0f * static_cast<float>(_rings) + 3.6f};
    renderer.DrawTransparent({&_handTray, glm::translate(glm::mat4(1.0f), hand), HexRgba(0xF1ECFF, 0.55f)});
    const std::array<std::vector<int>, 2> handPiles{{{1, 1, 0, 0}, {6, 6, 6, 6}}};
    // Kept apart from _tiles, so TileCount and Tiles report the board's piles alone.
    std::vector<MeshInstance> handTiles;
    for (std::size_t slot = 0; slot < handPiles.size(); ++slot) {
        const glm::vec3 base = hand + glm::vec3(slot == 0 ? -1.5f : 1.5f, 0.06f + TileHeight * 0.5f, 0.0f);
        for (std::size_t i = 0; i < handPiles[slot].size(); ++i) {
            const glm::vec3 at = base + glm::vec3(0.0f, TileHeight * static_cast<float>(i), 0.0f);
            handTiles.push_back({glm::translate(glm::mat4(1.0f), at),
                                 HexRgba(TileColors[static_cast<std::size_t>(handPiles[slot][i])])});
        }
        renderer.DrawShadow({base + ShadowOffset - glm::vec3(0.0f, TileHeight * 0.5f, 0.0f),
                             glm::vec2(CellRadius * 1.08f), 0.6f, ShadowShape::Hex});
    }
    renderer.DrawInstanced(_tile, handTiles);
    SubmitOverlay(renderer.Overlay(), camera, viewport);
}

void BoardScene::SubmitOverlay(SpriteBatch& batch, const Camera& camera, glm::ivec2 viewport) {
    const TextureRef atlas = _atlas.Ref();
    const float designWidth = 540.0f;
    // The level's goal panel: a cream pill, an inset bar and a green fill two thirds along.
    const Rect panel{designWidth * 0.5f - 150.0f, 96.0f, 300.0f, 60.0f};
    batch.DrawNineSlice(atlas, PanelSource, PanelBorders, {panel.X, panel.Y + 4.0f, panel.Width, panel.Height},
                        HexRgba(0x2B2350, 0.25f), 0.8f);
    batch.DrawNineSlice(atlas, PanelSource, PanelBorders, panel, HexRgba(0xFFF6E5), 0.8f);
    const Rect bar{panel.X + 56.0f, panel.Y + 20.0f, 170.0f, 20.0f};
    batch.DrawNineSlice(atlas, PanelSource, PanelBorders, bar, HexRgba(0x2B2350), 0.4f);
    // The green bar is drawn at full size and clipped to 105.4 of its 170 units, which keeps its
    // rounded left end undistorted at any fill.
    batch.PushClip({bar.X, bar.Y, bar.Width * 0.62f, bar.Height});
    batch.DrawNineSlice(atlas, PanelSource, PanelBorders, bar, HexRgba(0x4CCB4F), 0.4f);
    batch.PopClip();
    batch.Draw(atlas, DotSource, {panel.X + 14.0f, panel.Y + 12.0f, 36.0f, 36.0f}, HexRgba(0x3491E9));
    const Rect timer{panel.Right() - 52.0f, panel.Y + 12.0f, 36.0f, 36.0f};
    batch.DrawNineSlice(atlas, PanelSource, PanelBorders, timer, HexRgba(0xF3E3C3), 0.5f);
    batch.DrawFilled(atlas, PanelSource, timer, FillMethod::Radial, 0.7f, HexRgba(0xFFB224));
    // Sparkles over the pile that just merged, facing the camera.
    batch.UseWorldSpace(camera.ViewProjection());
    _sparkles.DrawFacing(batch, atlas, DotSource, camera);
    // Returns to the scale DrawFrame gave to Begin, so sprites added after Submit are again
    // measured in design units.
    batch.UseScreenSpace(static_cast<float>(viewport.x) / designWidth);
}

void BoardScene::SubmitBlendedQuads(SpriteBatch& batch, int count) const {
    for (int i = 0; i < count; ++i) {
        // The steps scatter the quads the same way on every run, and the limits keep each 100 unit
        // quad inside a 540x960 frame. Quad 5 lands at x = 485 % 440 = 45 and y = 865 % 860 = 5.
        const float x = static_cast<float>((i * 97) % 440);
        const float y = static_cast<float>((i * 173) % 860);
        batch.DrawNineSlice(_atlas.Ref(), PanelSource, PanelBorders, {x, y, 100.0f, 100.0f}, {1.0f, 1.0f, 1.0f, 0.5f});
    }
}

}  // namespace plumerin
