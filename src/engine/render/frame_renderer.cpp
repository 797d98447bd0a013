/*
 * Collects a frame's draws between Begin and End and turns them into instanced GL calls fed from
 * one shared instance buffer. Submitting only fills lists; End groups and sorts them, uploads the
 * instances, and then draws opaque meshes, sky, contact shadows, transparent meshes and the sprite
 * overlay, in that order. A group names its instances by position in the shared list, so instances
 * may be appended or reordered within a group but not moved across groups. Groups hold mesh
 * pointers, so submitted meshes must live until End returns.
 */
#include "engine/render/frame_renderer.h"

#include "engine/render/hex.h"
#include "engine/render/shader_sources.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace plumerin {
namespace {

// Rings of (radius, alpha) from the centre out; the middle ring makes the fall-off ease rather than run straight.
constexpr glm::vec2 BlobRings[] = {{0.0f, 1.0f}, {0.55f, 0.85f}, {0.8f, 0.35f}, {1.0f, 0.0f}};

// Points on the unit circle, six for a hexagon or 24 at steps of 15 degrees. Both outlines must
// run the same way round, because the triangle winding in ContactShadowMesh depends on it.
std::vector<glm::vec2> BlobOutline(ShadowShape shape) {
    if (shape == ShadowShape::Hex) {
        const auto corners = HexCorners(1.0f, HexOrientation::FlatTop);
        return {corners.begin(), corners.end()};
    }
    std::vector<glm::vec2> outline;
    for (int i = 0; i < 24; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / 24.0f;
        outline.push_back({std::cos(angle), std::sin(angle)});
    }
    return outline;
}

// Distance along the view direction to the model's origin, which is the matrix's fourth column.
// Large meshes are therefore ordered by their origin, not by their nearest surface.
float ViewDepth(const Camera& camera, const glm::mat4& model) {
    return glm::dot(glm::vec3(model[3]) - camera.Position, camera.Forward());
}

}  // namespace

// A flat fan around the centre, followed by bands of quads between the rings, with the fall-off
// held in vertex alpha. The round blob has 1 + 3 * 24 = 73 vertices and 24 * (1 + 2 * 2) = 120
// triangles; the hexagon has 19 and 30.
MeshData ContactShadowMesh(ShadowShape shape) {
    const auto outline = BlobOutline(shape);
    const auto sides = static_cast<std::uint32_t>(outline.size());
    MeshData mesh;
    mesh.Vertices.push_back({{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, glm::u8vec4(255), {0.5f, 0.5f}});
    for (std::size_t ring = 1; ring < std::size(BlobRings); ++ring) {
        for (const glm::vec2 point : outline) {
            const glm::vec2 p = point * BlobRings[ring].x;
            const auto alpha = static_cast<std::uint8_t>(std::lround(BlobRings[ring].y * 255.0f));
            mesh.Vertices.push_back({{p.x, 0.0f, p.y}, {0.0f, 1.0f, 0.0f}, {255, 255, 255, alpha}, p * 0.5f + 0.5f});
        }
    }
    // Counter-clockwise in (x, z) faces down, so each triangle runs from the next point back to face up.
    for (std::uint32_t i = 0; i < sides; ++i) {
        // Wraps round, so the last side joins the first point again.
        const std::uint32_t next = (i + 1) % sides;
        mesh.Indices.insert(mesh.Indices.end(), {0, 1 + next, 1 + i});
        for (std::uint32_t ring = 1; ring + 1 < std::size(BlobRings); ++ring) {
            // Vertex 0 is the centre, so ring 1 starts at index 1. For the round blob the first
            // band runs from inner 1 to outer 25, the second from 25 to 49.
            const std::uint32_t inner = 1 + (ring - 1) * sides;
            const std::uint32_t outer = inner + sides;
            mesh.Indices.insert(mesh.Indices.end(), {inner + i, outer + next, inner + next});
            mesh.Indices.insert(mesh.Indices.end(), {inner + i, outer + i, outer + next});
        }
    }
    return mesh;
}

FrameRenderer::FrameRenderer()
    : _lit("lit", shaders::LitVertex, shaders::LitFragment),
      _litFill("lit fill", shaders::LitVertex, shaders::LitFragment, "#define FILL 1"),
      _blob("contact shadow", shaders::BlobVertex, shaders::ColorFragment),
      _skyProgram("sky", shaders::SkyVertex, shaders::ColorFragment),
      _roundBlob(ContactShadowMesh(ShadowShape::Round)),
      _hexBlob(ContactShadowMesh(ShadowShape::Hex)),
      _emptyArray(MakeVertexArray()),
      _instanceBuffer(MakeBuffer()) {}

// Must come before the frame's submissions, since it drops all that was collected so far and
// resets the counts.
void FrameRenderer::Begin(const Camera& camera, glm::ivec2 viewport, float pixelDensity) {
    _camera = camera;
    _viewport = viewport;
    _opaque.clear();
    _transparent.clear();
    _shadows.clear();
    _instances.clear();
    _groups.clear();
    _shadowGroups.clear();
    _transparentGroups.clear();
    _overlay.Clear();
    _overlay.UseScreenSpace(pixelDensity);
    _stats = {};
}

void FrameRenderer::Draw(const MeshDraw& draw) {
    if (draw.Mesh != nullptr) _opaque.push_back(draw);
}

void FrameRenderer::DrawInstanced(const Mesh& mesh, std::span<const MeshInstance> instances) {
    if (instances.empty()) return;
    // One instance below full fill sends the whole group through the fill program, since a group
    // is drawn with a single program.
    const bool fill = std::any_of(instances.begin(), instances.end(), [](const auto& i) { return i.Fill < 1.0f; });
    _groups.push_back({&mesh, fill, _instances.size(), instances.size()});
    _instances.insert(_instances.end(), instances.begin(), instances.end());
}

void FrameRenderer::DrawTransparent(const MeshDraw& draw) {
    if (draw.Mesh != nullptr) _transparent.push_back(draw);
}

void FrameRenderer::DrawShadow(const ContactShadow& shadow) { _shadows.push_back(shadow); }

// Turns the single opaque draws into groups and puts these behind or among the ones DrawInstanced
// made. Afterwards groups without fill come first, which End relies on to split the list.
void FrameRenderer::GroupOpaque() {
    // Neighbours after sorting by program and mesh become one instanced draw each.
    std::sort(_opaque.begin(), _opaque.end(), [](const MeshDraw& a, const MeshDraw& b) {
        const bool fillA = a.Fill < 1.0f;
        const bool fillB = b.Fill < 1.0f;
        // std::less gives pointers to unrelated meshes a consistent order, which a plain < does
        // not promise.
        return fillA != fillB ? fillB : std::less<const Mesh*>()(a.Mesh, b.Mesh);
    });
    for (const auto& draw : _opaque) {
        const bool fill = draw.Fill < 1.0f;
        auto* last = _groups.empty() ? nullptr : &_groups.back();
        // A group can grow only while its range ends where the instance list ends; otherwise the
        // new instance would fall outside it. With First 4 and Count 3, the list must hold exactly
        // 7 instances.
        if (last == nullptr || last->Mesh != draw.Mesh || last->Fill != fill ||
            last->First + last->Count != _instances.size()) {
            _groups.push_back({draw.Mesh, fill, _instances.size(), 0});
            last = &_groups.back();
        }
        _instances.push_back({draw.Model, draw.Tint, draw.Fill});
        ++last->Count;
    }
    std::sort(_groups.begin(), _groups.end(), [](const Group& a, const Group& b) {
        if (a.Fill != b.Fill) return b.Fill;
        if (a.Mesh != b.Mesh) return std::less<const Mesh*>()(a.Mesh, b.Mesh);
        return a.First < b.First;
    });
    for (const auto& group : _groups) SortNearestFirst(group);
}

void FrameRenderer::SortNearestFirst(const Group& group) {
    // Nearest first lets the depth test turn away what lies behind, such as each tile under the next one up a
    // pile, before it is shaded and written. Opaque surfaces come out the same in any order, short of two at one depth.
    // Equal depths keep their order, so the picture does not hang on the sort.
    const auto first = _instances.begin() + static_cast<std::ptrdiff_t>(group.First);
    _depthOrder.clear();
    for (std::size_t i = 0; i < group.Count; ++i) _depthOrder.emplace_back(ViewDepth(_camera, first[i].Model), i);
    std::sort(_depthOrder.begin(), _depthOrder.end());
    _sorted.clear();
    // Gathered in a second list because writing straight into the range would overwrite instances
    // still to be read.
    for (const auto& [depth, index] : _depthOrder) _sorted.push_back(first[static_cast<std::ptrdiff_t>(index)]);
    std::copy(_sorted.begin(), _sorted.end(), first);
}

// Appends shadow and transparent instances behind the opaque ones, then sends the whole list to
// the GPU. It runs after GroupOpaque and before any drawing, as the draws read their instances
// from this buffer.
void FrameRenderer::Upload() {
    const glm::vec4 shadowTint{_shadowColor, 1.0f};
    for (const auto& shadow : _shadows) {
        const Mesh* mesh = shadow.Shape == ShadowShape::Hex ? &_hexBlob : &_roundBlob;
        glm::mat4 model = glm::translate(glm::mat4(1.0f), shadow.Position);
        model = glm::rotate(model, shadow.YawRadians, {0.0f, 1.0f, 0.0f});
        // Vertices are scaled first, then turned, then moved, so the two radii stretch the blob
        // along its own axes before the yaw applies.
        model = glm::scale(model, {shadow.Radius.x, 1.0f, shadow.Radius.y});
        // Only neighbours share a group: round, round, hexagon, round makes three groups and keeps
        // the submitted order.
        if (_shadowGroups.empty() || _shadowGroups.back().Mesh != mesh) {
            _shadowGroups.push_back({mesh, false, _instances.size(), 0});
        }
        // Opacity scales the colour along with the alpha, which is the premultiplied form that the
        // GL_ONE blend in End expects.
        _instances.push_back({model, shadowTint * shadow.Opacity, 1.0f});
        ++_shadowGroups.back().Count;
    }
    // Farthest first; equal depths keep the order they were submitted in.
    std::vector<std::pair<float, std::size_t>> order;
    // Negated so that an ascending sort puts the farthest first: depths 2 and 10 become -2 and
    // -10, and -10 leads.
    for (std::size_t i = 0; i < _transparent.size(); ++i)
        order.emplace_back(-ViewDepth(_camera, _transparent[i].Model), i);
    std::sort(order.begin(), order.end());
    for (const auto& [depth, index] : order) {
        const MeshDraw& draw = _transparent[index];
        _transparentGroups.push_back({draw.Mesh, draw.Fill < 1.0f, _instances.size(), 1});
        _instances.push_back({draw.Model, draw.Tint, draw.Fill});
    }
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Get());
    // Growing to twice the need spares a new size each time a few instances are added: 101
    // instances against a capacity of 100 make it 202.
    if (_instances.size() > _instanceCapacity) _instanceCapacity = _instances.size() * 2;
    // Passing no data gives the buffer fresh storage, so the upload need not wait for draws that
    // still read last frame's instances.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity * sizeof(MeshInstance)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(_instances.size() * sizeof(MeshInstance)),
                    _instances.data());
}

void FrameRenderer::SetLitUniforms(ShaderProgram& program, bool fill) {
    program.Use();
    program.Set("uViewProjection", _camera.ViewProjection());
    program.Set("uTowardsLight", glm::normalize(_lighting.TowardsLight));
    program.Set("uLightColor", _lighting.LightColor);
    program.Set("uSkyAmbient", _lighting.SkyAmbient);
    program.Set("uGroundAmbient", _lighting.GroundAmbient);
    program.Set("uInk", _lighting.Ink);
    program.Set("uShadeDepth", _lighting.ShadeDepth);
    program.Set("uHighlight", _lighting.Highlight);
    if (!fill) return;
    program.Set("uClay", _lighting.Clay);
    program.Set("uFillLine", _lighting.FillLine);
    program.Set("uFillLineWidth", _lighting.FillLineWidth);
}

// The caller must already have put the program in use and set its shared uniforms; only the mesh's
// height range is set here, for the fill program.
void FrameRenderer::DrawGroups(ShaderProgram& program, std::span<const Group> groups, bool fillProgram) {
    for (const auto& group : groups) {
        if (fillProgram) {
            const Bounds& bounds = group.Mesh->LocalBounds();
            program.Set("uBoundsY", glm::vec4(bounds.Min.y, bounds.Max.y, 0.0f, 0.0f));
        }
        // The start of the group's instances goes in through Bind, because glDrawElementsInstanced
        // has no parameter for a first instance.
        group.Mesh->Bind(_instanceBuffer.Get(), group.First);
        glDrawElementsInstanced(GL_TRIANGLES, group.Mesh->IndexCount(), GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(group.Count));
        ++_stats.DrawCalls;
        _stats.Instances += static_cast<int>(group.Count);
    }
}

void FrameRenderer::DrawSky() {
    if (!_sky) return;
    _skyProgram.Use();
    _skyProgram.Set("uTop", glm::vec4(_sky->Top, 1.0f));
    _skyProgram.Set("uBottom", glm::vec4(_sky->Bottom, 1.0f));
    // The cleared depth equals the far plane, so GL_LESS would turn the sky away everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    // The three vertices use no attribute buffers; the shader places them itself. A vertex array
    // is bound all the same, as core GL refuses to draw without one.
    glBindVertexArray(_emptyArray.Get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.DrawCalls;
}

void FrameRenderer::ClearFrame() {
    // glClear obeys the depth mask, so with writes left off the old depths would survive the
    // clear.
    glDepthMask(GL_TRUE);
    if (!_sky) {
        glClearColor(_clearColor.r, _clearColor.g, _clearColor.b, _clearAlpha);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    // The sky covers every pixel of the viewport that nothing opaque covers, so the old colour is only dropped:
    // software GL is spared a pass over the frame, and a tiler the load of it.
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    // The default framebuffer names its colour buffer GL_COLOR, while a framebuffer object names
    // it by attachment.
    const GLenum color = bound == 0 ? GL_COLOR : GL_COLOR_ATTACHMENT0;
    glInvalidateFramebuffer(GL_DRAW_FRAMEBUFFER, 1, &color);
    glClear(GL_DEPTH_BUFFER_BIT);
}

// The order of the steps matters: grouping settles the opaque ranges, the upload appends to them,
// and only then can anything be drawn.
void FrameRenderer::End() {
    GroupOpaque();
    Upload();
    glViewport(0, 0, _viewport.x, _viewport.y);
    ClearFrame();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);

    // Opaque first and the sky after it at the far plane: the depth test spares every pixel already covered.
    const auto split = std::partition_point(_groups.begin(), _groups.end(), [](const Group& g) { return !g.Fill; });
    SetLitUniforms(_lit, false);
    DrawGroups(_lit, {_groups.begin(), split}, false);
    if (split != _groups.end()) {
        SetLitUniforms(_litFill, true);
        DrawGroups(_litFill, {split, _groups.end()}, true);
    }
    DrawSky();

    glEnable(GL_BLEND);
    // Colours arrive already multiplied by their alpha, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    if (!_shadowGroups.empty()) {
        // Pulled towards the camera so a blob lying on a surface wins the depth test against it.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-2.0f, -4.0f);
        _blob.Use();
        _blob.Set("uViewProjection", _camera.ViewProjection());
        DrawGroups(_blob, _shadowGroups, false);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    for (const auto& group : _transparentGroups) {
        auto& program = group.Fill ? _litFill : _lit;
        // Set again for each group, since neighbours in depth order may need different programs
        // and cannot be regrouped without upsetting that order.
        SetLitUniforms(program, group.Fill);
        DrawGroups(program, {&group, 1}, group.Fill);
    }
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    _sprites.Render(_overlay, _viewport);
    // Counts each overlay section as one draw call.
    _stats.DrawCalls += static_cast<int>(_overlay.Sections().size());
    // Leaves no vertex array bound, so later buffer bindings cannot change one by accident.
    glBindVertexArray(0);
}

}  // namespace plumerin
