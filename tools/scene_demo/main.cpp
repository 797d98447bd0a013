// Instantiates the sample board template (tray, cells, piles, hand, a price label, sparkles) and draws it
// through the scene renderer into a PNG, for comparing with render_demo's hand-built frame; with --interface, an
// interface template from the kit is drawn over it as the game draws its windows.
#include "engine/assets/interface_resources.h"
#include "engine/gui/canvas.h"
#include "engine/gui/gui_components.h"
#include "engine/gui/world_text.h"
#include "engine/platform/file_system.h"
#include "engine/platform/image_file.h"
#include "engine/platform/process.h"
#include "engine/platform/window.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_components.h"
#include "engine/render/render_target.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/world.h"

#include <CLI/CLI.hpp>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace plumerin {
namespace {

constexpr float DesignWidth = 540.0f;
// The folder is fixed when the tool is built, through a macro.
const std::filesystem::path Data = PLUMERIN_SCENE_DEMO_DATA;

// Turns a failed read into an empty result and drops the error text, so the template lookup in
// Shoot can move on to its next source.
std::optional<std::string> ReadText(const std::filesystem::path& path) {
    auto text = ReadFile(path);
    if (!text) return std::nullopt;
    return std::move(text).Value();
}

// Hexagonal slabs on every cell of a board with two rings, merged into one mesh.
MeshRecipe Slabs(const HexSlabShape& shape, float centreY) {
    // Collects a shape and a transform per cell rather than building geometry here; MeshLibrary
    // receives the recipe under a name. The bounds on r leave 19 parts, placed as BoardScene
    // places its cells with a radius of 1.
    MeshRecipe recipe;
    for (int q = -2; q <= 2; ++q) {
        for (int r = std::max(-2, -q - 2); r <= std::min(2, -q + 2); ++r) {
            const glm::vec3 at{1.5f * static_cast<float>(q), centreY,
                               std::sqrt(3.0f) * (static_cast<float>(r) + static_cast<float>(q) * 0.5f)};
            recipe.Parts.push_back({shape, glm::translate(glm::mat4(1.0f), at)});
        }
    }
    return recipe;
}

// A rounded pill under the hand's piles.
MeshRecipe HandTray() {
    std::vector<glm::vec2> outline;
    for (int side = 0; side < 2; ++side) {
        const float cx = side == 0 ? 2.4f : -2.4f;
        for (int i = 0; i <= 10; ++i) {
            // Half a turn around the right end, then half a turn around the left, eleven points
            // each, giving one continuous outline in the same direction.
            const float angle = glm::pi<float>() * (static_cast<float>(i) / 10.0f - 0.5f + static_cast<float>(side));
            outline.push_back({cx + 1.15f * std::cos(angle), 1.15f * std::sin(angle)});
        }
    }
    return {{{ExtrusionShape{outline, 0.12f, 0.05f, 2}}}};
}

std::vector<std::byte> ReadFont(const std::string& path) {
    const auto bytes = ReadFile(path);
    // Unlike ReadText this throws, since the font is loaded unconditionally and main reports the
    // message.
    if (!bytes) throw std::runtime_error(bytes.Error());
    std::vector<std::byte> font(bytes.Value().size());
    std::memcpy(font.data(), bytes.Value().data(), font.size());
    return font;
}

// The interface template drawn over the board, from the cooked assets beside this tool.
struct Overlay {
    // Stays null when no interface is asked for, which is how the template lookup knows there are
    // no packed assets to try.
    std::shared_ptr<AssetStore> Assets;
    std::unique_ptr<InterfaceResources> Resources;
    // Created even for an empty Overlay, so TemplateLibrary is given a theme object either way.
    std::shared_ptr<Theme> Style = std::make_shared<Theme>();
};

// Opens the store first, since both the resources and the theme are read from it. A store or
// resources that fail to load end the run with their own error text.
Overlay LoadOverlay() {
    Overlay overlay;
    auto store = AssetStore::Open(ExecutableFolder() / "assets");
    if (!store.Ok()) throw std::runtime_error(store.Error());
    overlay.Assets = std::make_shared<AssetStore>(std::move(store).Value());
    auto resources = InterfaceResources::Load(overlay.Assets);
    if (!resources.Ok()) throw std::runtime_error(resources.Error());
    overlay.Resources = std::move(resources).Value();
    overlay.Style->Load(overlay.Assets->ReadText("UI/Theme.xml").Value(), "UI/Theme.xml");
    return overlay;
}

// Order carries most of the meaning here: mesh names, template sources, component types and the
// text service are all set up before the board is instantiated, and the world is stepped before
// anything is drawn. Locals are destroyed in reverse, so what is declared early outlives what is
// built on it.
int Shoot(glm::ivec2 size, int samples, const std::string& out, const std::string& font, const std::string& ui) {
    // Named meshes are looked up as XML files under the data folder, while the three defined below
    // are generated in code.
    MeshLibrary meshes([](std::string_view name) { return ReadText(Data / "meshes" / (std::string(name) + ".xml")); });
    // The heights repeat BoardScene's arithmetic: -0.45 / 2 + 0.02 = -0.205 for the tray, and 0.04
    // - 0.06 = -0.02 for the plates.
    meshes.Define("Board/Tray", Slabs({1.1f, 0.45f, 0.12f, 3}, -0.205f));
    meshes.Define("Board/CellPlates", Slabs({0.88f, 0.12f, 0.03f, 2}, -0.02f));
    meshes.Define("Board/HandTray", HandTray());
    // Declared before templates, whose lookup holds a reference to it.
    auto overlay = ui.empty() ? Overlay{} : LoadOverlay();
    TemplateLibrary templates(
        [&overlay](std::string_view address) -> std::optional<std::string> {
            // A file in the data folder wins over a packed template with the same address; the
            // packed assets are tried only when that read fails.
            if (auto own = ReadText(Data / (std::string(address) + ".xml"))) return own;
            if (!overlay.Assets) return std::nullopt;
            auto packed = overlay.Assets->ReadText(std::string(address) + ".xml");
            return packed.Ok() ? std::optional<std::string>(std::move(packed).Value()) : std::nullopt;
        },
        overlay.Style);
    ComponentRegistry registry;
    // Both sets of components are registered before the first Instantiate, so the board's template
    // can use either.
    RegisterRenderComponents(registry);
    RegisterGuiComponents(registry);

    Typesetter typesetter;
    const FontId face = typesetter.AddFont(font, ReadFont(font));
    Container container;
    // Bound before the container is passed to AddScene, so the scene starts with text drawing
    // available.
    container.Bind<TextDrawing>().FromInstance(std::make_shared<TextDrawing>(typesetter, std::vector<FontId>{face}));
    FrameScheduler scheduler;
    World world(scheduler);
    auto& scene = world.AddScene("Board", container);
    auto board = registry.Instantiate(templates.Get("Board"));
    scene.Root().AddChild(board);
    // The sparkles a moment after a merge, as render_demo shows them.
    world.Update(0.0f);
    Require<ParticleEmitter>(*board, "Sparkles").Burst(28);
    // A borrowed pointer: the component belongs to the screen object, which the scene root holds.
    // Null means no interface was requested, and the drawing code below tests it.
    Canvas* canvas = nullptr;
    if (!ui.empty()) {
        auto screen = SceneObject::Create("Canvas");
        canvas = &screen->AddComponent<Canvas>();
        // Services and screen size are set before the interface template is attached, so its
        // components never sit under an unprepared canvas.
        canvas->SetServices(overlay.Resources->Services({}));
        canvas->SetScreen(size);
        screen->AddChild(registry.Instantiate(templates.Get(ui)));
        scene.Root().AddChild(screen);
    }
    // Twelve steps add up to 0.2 seconds, the same advance the BoardScene constructor gives its
    // sparkles, so the two pictures can be compared.
    for (int i = 0; i < 12; ++i) world.Update(1.0f / 60.0f);

    FrameRenderer renderer;
    SceneRenderer scenes(meshes);
    const RenderTarget target({size, ColorFormat::Rgb8, samples});
    target.Bind();
    scenes.Prepare(world, size);
    // The frame is still open after this call. The interface goes into the renderer's overlay on
    // top of the board, and only then does End close it.
    scenes.Submit(renderer, size, static_cast<float>(size.x) / DesignWidth);
    if (canvas) {
        UiDrawList list;
        canvas->Refresh();
        // The scale is taken after Refresh and set before Draw, so the list is filled with the
        // canvas's current scale.
        list.PixelScale = canvas->Screen().Scale;
        canvas->Draw(list);
        overlay.Resources->Draw(list, renderer.Overlay());
    }
    renderer.End();
    target.Resolve();
    SavePng(target.ReadPixels(), out);
    std::printf("wrote %s (%dx%d, %d draw calls, %d instances)\n", out.c_str(), size.x, size.y,
                renderer.Stats().DrawCalls, renderer.Stats().Instances);
    // Shut down explicitly while the scheduler, container, renderer and overlay it worked with
    // still exist.
    world.Shutdown();
    return 0;
}

}  // namespace
}  // namespace plumerin

int main(int argc, char** argv) {
    CLI::App app{"Draws the sample board template through the scene renderer."};
    std::string out;
    int width = 540;
    int height = 960;
    int samples = 4;
    std::string font = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    app.add_option("--out", out, "PNG file to write")->required();
    // Zero is kept out here because the size is later used to scale the picture.
    app.add_option("--width", width)->check(CLI::PositiveNumber);
    app.add_option("--height", height)->check(CLI::PositiveNumber);
    app.add_option("--samples", samples, "multisampling of the picture")->check(CLI::Range(1, 16));
    app.add_option("--font", font, "font for the labels");
    std::string ui;
    app.add_option("--interface", ui, "an interface template to draw over the board, such as Showcase");
    CLI11_PARSE(app, argc, argv);
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        // Set before the window is created, and without replacing a value that is already in the
        // environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    try {
        // Open for the whole picture, and closed after it: the renderer's GL objects are all gone by then.
        const auto window = plumerin::Window::Create({"scene_demo", {540, 960}, false, false, true, 1, false});
        return plumerin::Shoot({width, height}, samples, out, font, ui);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "scene_demo: %s\n", error.what());
        return 1;
    }
}
