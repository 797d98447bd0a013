// Draws location dioramas from the cooked assets into one contact sheet, each in a cell of the home screen's size
// and from the home camera's angle: uncoloured (every object shown in clay), half done (the first half coloured,
// the next one half filled, the rest still hidden, as the player meets it) or complete.
#include "engine/assets/asset_store.h"
#include "engine/gui/gui_components.h"
#include "engine/platform/file_system.h"
#include "engine/platform/image_file.h"
#include "engine/platform/process.h"
#include "engine/platform/window.h"
#include "engine/render/cameras.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_components.h"
#include "engine/render/render_target.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/world.h"

#include <CLI/CLI.hpp>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace plumerin {
namespace {

enum class Look { Uncoloured, Half, Complete };

struct SheetOptions {
    std::vector<std::string> Locations;
    Look Progress = Look::Complete;
    glm::ivec2 Cell{540, 960};
    int Columns = 4;
    float Angle = 0.0f;
    float Seconds = 1.0f;
    bool Slot = false;
    std::string Out;
};

// The home camera looks at the location from behind and above, along this offset.
constexpr glm::vec3 CameraOffset{0.0f, 20.0f, -14.0f};
// Half the picture's height in world units: the 5-unit slot takes about four fifths of a 540-pixel width.
constexpr float OrthographicSize = 5.4f;

void SetFills(SceneObject& object, float fill) {
    for (auto* renderer : object.GetComponentsInChildren<MeshRenderer>(true)) renderer->SetFill(fill);
}

// The colourable objects are the children of the location's "Objects", in the order they are coloured.
void ApplyLook(SceneObject& location, Look look) {
    auto* objects = location.FindChild("Objects");
    if (!objects) throw std::runtime_error("location '" + location.Name() + "' has no Objects");
    const auto& list = objects->Children();
    const std::size_t done = look == Look::Half ? list.size() / 2 : look == Look::Complete ? list.size() : 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto& object = *list[i];
        if (look == Look::Uncoloured) {
            SetFills(object, 0.0f);
        } else if (i < done) {
            SetFills(object, 1.0f);
        } else if (i == done) {
            SetFills(object, 0.5f);
        } else {
            object.SetActive(false);
        }
    }
}

// Two thin posts at the edges of the slot a location must stay inside, for judging the fit by eye.
void AddSlotPosts(SceneObject& root, MeshLibrary& meshes) {
    meshes.Define("Preview/SlotPost", {{{BoxShape{{0.03f, 6.0f, 0.03f}}}}});
    for (const float x : {-2.5f, 2.5f}) {
        auto post = SceneObject::Create("SlotPost");
        post->GetTransform().SetLocalPosition({x, 1.0f, 0.0f});
        auto& renderer = post->AddComponent<MeshRenderer>();
        renderer.SetMeshName("Preview/SlotPost");
        renderer.SetColor(glm::vec4(0.17f, 0.14f, 0.31f, 1.0f));
        root.AddChild(post);
    }
}

void Blit(const Bitmap& cell, Bitmap& sheet, glm::ivec2 at) {
    for (int y = 0; y < cell.Size.y; ++y) {
        const auto* from = cell.Pixels.data() + static_cast<std::size_t>(y * cell.Size.x) * 4;
        auto* to = sheet.Pixels.data() + (static_cast<std::size_t>((at.y + y) * sheet.Size.x) + at.x) * 4;
        std::memcpy(to, from, static_cast<std::size_t>(cell.Size.x) * 4);
    }
}

Bitmap DrawLocation(const std::string& name, const SheetOptions& options, const std::shared_ptr<AssetStore>& assets,
                    MeshLibrary& meshes) {
    TemplateLibrary templates(
        [&assets](std::string_view address) -> std::optional<std::string> {
            auto text = assets->ReadText(std::string(address) + ".xml");
            return text.Ok() ? std::optional<std::string>(std::move(text).Value()) : std::nullopt;
        },
        std::make_shared<Theme>());
    ComponentRegistry registry;
    RegisterRenderComponents(registry);
    RegisterGuiComponents(registry);
    Container container;
    FrameScheduler scheduler;
    World world(scheduler);
    auto& scene = world.AddScene("Preview", container);

    auto camera = SceneObject::Create("Camera");
    auto& lens = camera->AddComponent<GameCamera>();
    lens.SetLens({ProjectionKind::Orthographic, OrthographicSize, 40.0f});
    lens.Near = 1.0f;
    lens.Far = 80.0f;
    camera->GetTransform().SetLocalPosition(glm::normalize(CameraOffset) * 30.0f + glm::vec3(0.0f, 1.0f, 0.0f));
    camera->GetTransform().SetLocalRotation(glm::quatLookAt(-glm::normalize(CameraOffset), {0.0f, 1.0f, 0.0f}));
    scene.Root().AddChild(camera);
    auto sky = SceneObject::Create("Sky");
    sky->AddComponent<SkyBackground>().SetGradient(SkyGradient::Home());
    scene.Root().AddChild(sky);

    auto location = registry.Instantiate(templates.Get(name));
    scene.Root().AddChild(location);
    if (options.Slot) AddSlotPosts(scene.Root(), meshes);
    world.Update(0.0f);
    ApplyLook(*location, options.Progress);
    location->GetTransform().SetLocalEulerAngles({0.0f, options.Angle, 0.0f});
    for (float t = 0.0f; t < options.Seconds; t += 1.0f / 60.0f) world.Update(1.0f / 60.0f);

    FrameRenderer renderer;
    SceneRenderer scenes(meshes);
    const RenderTarget target({options.Cell, ColorFormat::Rgb8, 4});
    target.Bind();
    scenes.Prepare(world, options.Cell);
    scenes.Submit(renderer, options.Cell, static_cast<float>(options.Cell.x) / 540.0f);
    renderer.End();
    target.Resolve();
    auto pixels = target.ReadPixels();
    world.Shutdown();
    return pixels;
}

int DrawSheet(const SheetOptions& options) {
    auto store = AssetStore::Open(ExecutableFolder() / "assets");
    if (!store.Ok()) throw std::runtime_error(store.Error());
    const auto assets = std::make_shared<AssetStore>(std::move(store).Value());
    MeshLibrary meshes([&assets](std::string_view name) -> std::optional<std::string> {
        auto text = assets->ReadText("Meshes/" + std::string(name) + ".xml");
        return text.Ok() ? std::optional<std::string>(std::move(text).Value()) : std::nullopt;
    });
    const int count = static_cast<int>(options.Locations.size());
    const int columns = std::min(options.Columns, count);
    const int rows = (count + columns - 1) / columns;
    Bitmap sheet;
    sheet.Size = {options.Cell.x * columns, options.Cell.y * rows};
    sheet.Pixels.assign(static_cast<std::size_t>(sheet.Size.x * sheet.Size.y) * 4, 255);
    for (int i = 0; i < count; ++i) {
        const auto cell = DrawLocation(options.Locations[static_cast<std::size_t>(i)], options, assets, meshes);
        Blit(cell, sheet, {(i % columns) * options.Cell.x, (i / columns) * options.Cell.y});
    }
    SavePng(sheet, options.Out);
    std::printf("wrote %s (%d locations)\n", options.Out.c_str(), count);
    return 0;
}

}  // namespace
}  // namespace plumerin

int main(int argc, char** argv) {
    plumerin::SheetOptions options;
    std::string look = "complete";
    std::string cell = "540x960";
    CLI::App app{"Draws location dioramas into a contact sheet."};
    app.add_option("locations", options.Locations, "location templates, such as Locations/Harbour")->required();
    app.add_option("--out", options.Out, "PNG file to write")->required();
    app.add_option("--look", look, "uncoloured, half or complete")
        ->check(CLI::IsMember({"uncoloured", "half", "complete"}));
    app.add_option("--angle", options.Angle, "the swing about the vertical axis, in degrees");
    app.add_option("--seconds", options.Seconds, "how long the idle motion runs before the picture");
    app.add_option("--columns", options.Columns)->check(CLI::PositiveNumber);
    app.add_option("--cell", cell, "cell size in pixels, WxH");
    app.add_flag("--slot", options.Slot, "mark the edges of the 5-unit slot");
    CLI11_PARSE(app, argc, argv);
    options.Progress = look == "uncoloured" ? plumerin::Look::Uncoloured
                       : look == "half"     ? plumerin::Look::Half
                                            : plumerin::Look::Complete;
    if (std::sscanf(cell.c_str(), "%dx%d", &options.Cell.x, &options.Cell.y) != 2) {
        std::fprintf(stderr, "location_preview: --cell wants WxH\n");
        return 1;
    }
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    try {
        // Kept open to the end of the process: closing it unloads the GL driver, whose own allocations then read
        // as leaks to the sanitizer that runs this tool as a test.
        static const auto* window =
            plumerin::Window::Create({"location_preview", {540, 960}, false, false, true, 1, false}).release();
        (void)window;
        return plumerin::DrawSheet(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "location_preview: %s\n", error.what());
        return 1;
    }
}
