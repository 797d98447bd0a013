/*
 * Prepare collects cameras, mesh renderers and sprites from the live scenes and hashes their state
 * into _prepared; Submit draws those lists and records the hash in _drawn, against which the next
 * Prepare compares. The lists hold plain pointers into the world, so each Submit has to follow a
 * Prepare with no change to the world between them. Cameras with a RenderTexture are drawn first,
 * each as a frame of its own, and the screen's frame is begun last and left open for the caller.
 */
#include "engine/render/scene_renderer.h"

#include "engine/base/log.h"
#include "engine/render/cameras.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/world_sprites.h"
#include "engine/scene/world.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace plumerin {
namespace {

constexpr int DotSize = 32;

// FNV-1a over the bytes of plain values: a frame's fingerprint.
class Fingerprint {
public:
    template <class T>
    void Add(const T& value) {
        // The bytes are copied out with memcpy, hence the limit on types. A pointer inside a value
        // would count by its address, not by what it points to.
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        // The hash depends on order, so the same renderers gathered in another order also count as
        // a change.
        for (const unsigned char byte : bytes) _hash = (_hash ^ byte) * 1099511628211ull;
    }
    // Which object it is, not what it holds.
    void AddAddress(const void* address) { Add(std::bit_cast<std::uintptr_t>(address)); }
    std::uint64_t Value() const { return _hash; }

private:
    std::uint64_t _hash = 14695981039346656037ull;
};

// A 540x960 view gives 0.5625; the max avoids a division by zero when the height is 0.
float AspectOf(glm::ivec2 size) { return static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1)); }

}  // namespace

bool SceneRenderer::Prepare(const World& world, glm::ivec2 viewport) {
    _views.clear();
    _renderers.clear();
    _sprites.clear();
    _animating = false;
    // While covered the lists stay empty, and _covered is itself part of the signature. Covering
    // the world thus asks for one more frame, after which nothing differs until it opens again.
    if (!_covered) Gather(world);
    _prepared = Signature(viewport);
    // _drawn moves only in Submit, so a change that was prepared but not drawn is reported again
    // at the next call.
    return _animating || _prepared != _drawn;
}

void SceneRenderer::Gather(const World& world) {
    // Cleared first so that a light or sky from a scene that has gone does not linger.
    _lighting.reset();
    _sky.reset();
    for (const auto& scene : world.Scenes()) {
        auto& root = scene->Root();
        for (auto* camera : root.GetComponentsInChildren<GameCamera>()) {
            if (!camera->IsActiveAndEnabled()) continue;
            auto* target = camera->Object().GetComponent<RenderTexture>();
            // A camera whose RenderTexture is switched off is left out altogether; it does not
            // fall back to drawing on the screen.
            if (target != nullptr && !target->IsActiveAndEnabled()) continue;
            // One screen camera: the first; any number of cameras drawing into pictures.
            const bool screenTaken = std::any_of(_views.begin(), _views.end(), [](const View& v) { return !v.Target; });
            if (target != nullptr || !screenTaken) _views.push_back({camera, target});
        }
        for (auto* renderer : root.GetComponentsInChildren<MeshRenderer>())
            if (renderer->IsActiveAndEnabled() && renderer->IsVisible()) _renderers.push_back(renderer);
        for (auto* sprites : root.GetComponentsInChildren<WorldSprites>()) {
            if (!sprites->IsActiveAndEnabled()) continue;
            _sprites.push_back(sprites);
            _animating = _animating || sprites->IsAnimating();
        }
        if (auto* light = root.GetComponentInChildren<Light>(); light && !_lighting) _lighting = light->Settings();
        // The first scene that yields a gradient wins. A sky set to none leaves _sky empty, so a
        // later scene can still fill it.
        if (auto* sky = root.GetComponentInChildren<SkyBackground>(); sky && !_sky) _sky = sky->Gradient();
    }
}

std::uint64_t SceneRenderer::Signature(glm::ivec2 viewport) const {
    Fingerprint print;
    print.Add(viewport);
    print.Add(_covered);
    print.Add(_lighting.has_value());
    if (_lighting) print.Add(*_lighting);
    print.Add(_sky.has_value());
    if (_sky) print.Add(*_sky);
    for (const auto& view : _views) {
        // Size() reads the options, so hashing a picture's camera creates no GL target. Hashing
        // the finished camera catches a move as well as a new aspect.
        const Camera camera = view.Camera->View(AspectOf(view.Target ? view.Target->Size() : viewport));
        print.AddAddress(view.Target);
        print.Add(camera);
        print.Add(view.Camera->ClearColor);
        print.Add(view.Camera->CullingMask);
    }
    for (const auto* renderer : _renderers) {
        print.AddAddress(renderer);
        // These two numbers stand in for the renderer's content: a change that alters neither goes
        // unnoticed here.
        print.Add(renderer->GetTransform().Version());
        print.Add(renderer->Revision());
    }
    for (const auto* sprites : _sprites) {
        print.AddAddress(sprites);
        print.Add(sprites->GetTransform().Version());
        print.Add(sprites->Revision());
    }
    return print.Value();
}

void SceneRenderer::Submit(FrameRenderer& renderer, glm::ivec2 viewport, float pixelDensity) {
    // Making, binding and resolving targets below all change the binding, so the caller's
    // framebuffer is remembered here and bound again before the screen's frame begins.
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    const View* screen = nullptr;
    for (const auto& view : _views) {
        if (view.Target == nullptr) {
            screen = &view;
            continue;
        }
        const RenderTarget& target = view.Target->Target();
        target.Bind();
        const Camera camera = view.Camera->View(AspectOf(target.Size()));
        renderer.Begin(camera, target.Size());
        SubmitView(renderer, view, camera);
        renderer.End();
        // Has to come after End, once the frame's drawing is done; with multisampling the
        // picture's texture has nothing new until this copy.
        target.Resolve();
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(bound));
    const Camera camera = screen ? screen->Camera->View(AspectOf(viewport)) : Camera{};
    renderer.Begin(camera, viewport, pixelDensity);
    if (screen != nullptr) {
        SubmitView(renderer, *screen, camera);
    } else {
        // Covered, or no camera: only the clear colour, which costs the least fill.
        renderer.SetSky(std::nullopt);
    }
    renderer.Overlay().UseScreenSpace(pixelDensity);
    _drawn = _prepared;
}

// All views share the gathered lists, and the camera's culling mask picks from them by object
// layer.
void SceneRenderer::SubmitView(FrameRenderer& renderer, const View& view, const Camera& camera) {
    const LayerMask mask = view.Camera->CullingMask;
    renderer.SetLighting(_lighting.value_or(Lighting{}));
    // A see-through picture has neither the sky nor a background: the interface under it shows.
    const bool seeThrough = view.Target != nullptr && view.Target->IsSeeThrough();
    renderer.SetSky(seeThrough ? std::nullopt : _sky);
    renderer.SetClearColor(view.Camera->ClearColor, seeThrough ? 0.0f : 1.0f);
    for (const auto* meshRenderer : _renderers) {
        if (!InMask(mask, meshRenderer->Object().Layer())) continue;
        // A renderer without a mesh may still lay a shadow, such as one blob under a whole pile.
        if (meshRenderer->Shadow()) renderer.DrawShadow(meshRenderer->ShadowBlob());
        const Mesh* mesh = MeshOf(*meshRenderer);
        if (mesh == nullptr) continue;
        const MeshDraw draw{mesh, meshRenderer->GetTransform().LocalToWorld(), meshRenderer->Color(),
                            meshRenderer->Fill()};
        if (meshRenderer->IsTransparent())
            renderer.DrawTransparent(draw);
        else
            renderer.Draw(draw);
    }
    auto& overlay = renderer.Overlay();
    // Sprites need the matrix of this view, so it is set before any of them draws. For the
    // screen's view, Submit then switches the overlay to screen space.
    overlay.UseWorldSpace(camera.ViewProjection());
    const WorldSpriteContext context{camera, Dot(), {0.0f, 0.0f, DotSize, DotSize}};
    for (auto* sprites : _sprites)
        if (InMask(mask, sprites->Object().Layer())) sprites->DrawSprites(overlay, context);
}

// Tries three sources in order: a GPU mesh the renderer holds, mesh data uploaded here, then a
// name looked up in the library. The pointer stays owned by its source, and null means there is no
// mesh to draw.
const Mesh* SceneRenderer::MeshOf(const MeshRenderer& renderer) {
    if (renderer.GpuMesh()) return renderer.GpuMesh().get();
    if (const auto& data = renderer.Data()) {
        // Uploads are keyed by address, and a freed MeshData's address can be given to a new one.
        // Dropping expired entries before the lookup keeps the new data from finding the old mesh.
        std::erase_if(_uploads, [](const auto& entry) { return entry.second.Source.expired(); });
        auto& upload = _uploads[data.get()];
        if (!upload.Gpu) upload = {data, std::make_unique<Mesh>(*data)};
        return upload.Gpu.get();
    }
    const auto& name = renderer.MeshName();
    // A name that failed once is not looked up again for the life of this object, even if the mesh
    // could be had later.
    if (name.empty() || _missingMeshes.contains(name)) return nullptr;
    try {
        return _meshes.Gpu(name).get();
    } catch (const TemplateError& error) {
        // Said once, not every frame.
        LogError(renderer.Object().Path() + ": " + error.what());
        _missingMeshes.insert(name);
        return nullptr;
    }
}

TextureRef SceneRenderer::Dot() {
    if (!_dot) {
        // Every byte starts at 255, which makes the dot white; the loop then writes only the
        // alpha.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(DotSize * DotSize * 4), 255);
        for (int y = 0; y < DotSize; ++y) {
            for (int x = 0; x < DotSize; ++x) {
                // Measured from the pixel's centre: x = 16 lies 16 + 0.5 - 16 = 0.5 right of the
                // middle.
                const glm::vec2 offset = glm::vec2(x, y) + 0.5f - DotSize * 0.5f;
                // The fade ends at radius 15, one pixel inside the edge, so the border is fully
                // transparent. Pixel (0, 15) is about 15.5 away and clamps to 0; pixel (16, 16) is
                // about 0.71 away, giving 0.953 and an alpha of 242.
                const float fade = glm::clamp(1.0f - glm::length(offset) / (DotSize * 0.5f - 1.0f), 0.0f, 1.0f);
                pixels[(static_cast<std::size_t>(y) * DotSize + static_cast<std::size_t>(x)) * 4 + 3] =
                    static_cast<std::uint8_t>(fade * 255.0f);
            }
        }
        _dot = Texture::FromRgba8(pixels, {DotSize, DotSize});
    }
    return _dot->Ref();
}

}  // namespace plumerin
