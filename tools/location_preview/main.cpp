// Draws location dioramas from the cooked assets into one contact sheet, each in a cell of the home screen's size
// and from the home camera's angle: uncoloured (every object shown in clay), half done (the first half coloured,
// the next one half filled, the rest still hidden, as the player meets it) or complete. Objects are taken in the
// order of the location list. The still needs only the meshes: the colouring components, which need the game's
// services, and the percentage labels, hidden at home, are left out of the copy that is drawn.
#include "engine/assets/asset_store.h"
#include "engine/gui/gui_components.h"
#include "engine/platform/file_system.h"
#include "engine/platform/image_file.h"
#include "engine/platform/process.h"
#include "engine/platform/window.h"
#include "engine/render/animation_clip_player.h"
#include "engine/render/cameras.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_components.h"
#include "engine/render/render_target.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/world.h"
#include "ui/cameras/camera_settings.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace plumerin {
namespace {

// How far the colouring has come. main picks the value from --look and ApplyLook turns it into
// fills and hidden objects.
enum class Look { Uncoloured, Half, Complete };

struct SheetOptions {
    // Template addresses without the ".xml" ending, which DrawLocation adds when it reads the
    // asset.
    std::vector<std::string> Locations;
    Look Progress = Look::Complete;
    // Size in pixels of each location's render target, and also the step between pictures on the
    // sheet.
    glm::ivec2 Cell{540, 960};
    // An upper limit: with fewer locations than this the sheet is only as wide as it needs to be.
    int Columns = 4;
    float Angle = 0.0f;
    float Seconds = 1.0f;
    bool Slot = false;
    std::string Out;
};

// Half the picture's height in world units: the 5-unit slot takes about four fifths of a 540-pixel width.
constexpr float OrthographicSize = 5.4f;
// The point of the location the camera looks at, a little above its ground.
constexpr glm::vec3 AimPoint{0.0f, 0.6f, 0.0f};

// The direction the game's camera sees a location from while it stands behind the home screen.
glm::vec3 ColoringCameraOffset(const AssetStore& assets) {
    // A missing file, unreadable settings or a missing camera entry each throw, which ends the run
    // through main's catch. The caller normalises the result, so only its direction counts and not
    // its length.
    const auto text = assets.ReadText("Settings/CamerasDefaultSettings.json");
    if (!text.Ok()) throw std::runtime_error(text.Error());
    auto settings = FromJson<CamerasDefaultSettings>(text.Value());
    if (!settings) throw std::runtime_error("Settings/CamerasDefaultSettings.json: " + settings.Error());
    for (const auto& camera : settings.Get().infos)
        if (camera.customCameraType == CustomCameraTypes::ColoringIdle) return camera.cameraPosition;
    throw std::runtime_error("Settings/CamerasDefaultSettings.json has no ColoringIdle camera");
}

// Gives one fill to the renderers under an object: 0 leaves it in clay, 1 colours it fully, and
// values between colour it in part.
void SetFills(SceneObject& object, float fill) {
    for (auto* renderer : object.GetComponentsInChildren<MeshRenderer>(true)) renderer->SetFill(fill);
}

bool IsColorableObject(const TemplateComponent& component) {
    return component.Type == "ColorableObject" || component.Type == "YellowTaxiCabColorableObject";
}

// The first attribute named "id" wins. A component without one gives an empty string.
std::string IdOf(const TemplateComponent& component) {
    for (const auto& attribute : component.Attributes)
        if (attribute.Name == "id") return attribute.Value;
    return {};
}

// A copy of the template with only what the registry can build, and the colourable objects' paths by their ids.
TemplateNode Drawable(const TemplateNode& node, const ComponentRegistry& registry, const std::string& path,
                      std::map<std::string, std::string>& objects) {
    // Copying the whole node first carries over whatever else it holds; only the components and
    // children are then rebuilt by choice.
    TemplateNode copy = node;
    copy.Components.clear();
    for (const auto& component : node.Components) {
        // The path is noted before the registry is asked, because the colouring component itself
        // may be dropped on the next line. The object can then still be found by its path once
        // built. If an id occurs twice, the later path replaces the earlier.
        if (IsColorableObject(component)) objects[IdOf(component)] = path;
        if (registry.IsRegistered(component.Type)) copy.Components.push_back(component);
    }
    copy.Children.clear();
    for (const auto& child : node.Children) {
        // A child holding the progress indicator is skipped together with everything below it.
        const bool label = std::ranges::any_of(
            child.Components, [](const TemplateComponent& c) { return c.Type == "ObjectProgressIndicator"; });
        if (label) continue;
        // Paths leave out the root's own name, to suit the Find call on the root in DrawLocation:
        // a child "A" of the root gets "A", and its child "B" gets "A/B".
        copy.Children.push_back(
            Drawable(child, registry, path.empty() ? child.Name : path + "/" + child.Name, objects));
    }
    return copy;
}

// The location's object ids in colouring order, from the packed location list.
std::vector<std::string> ListedObjects(const AssetStore& assets, const std::string& id) {
    // The order of the returned ids matters, as ApplyLook decides by position which objects are
    // coloured, half filled or hidden. Missing keys make at() throw, so a malformed list ends the
    // run instead of giving a wrong picture.
    const auto text = assets.ReadText("Settings/ColorableLocationsConfig.json");
    if (!text.Ok()) throw std::runtime_error(text.Error());
    const auto list = nlohmann::json::parse(text.Value());
    for (const auto& location : list.at("Info").at("ColorableLocationConfigurations")) {
        if (location.at("ID") != id) continue;
        std::vector<std::string> ids;
        for (const auto& object : location.at("ColorableObjectsConfigurations")) ids.push_back(object.at("ID"));
        return ids;
    }
    throw std::runtime_error("the location list has no '" + id + "'");
}

// Expects the objects in colouring order. For Half with 7 objects, done is 3: objects 0 to 2 are
// coloured, object 3 is half filled and 4 to 6 are hidden. With a single object done is 0, so that
// one is half filled. For Complete done equals the size, so the last two branches are never
// reached.
void ApplyLook(const std::vector<SceneObject*>& objects, Look look) {
    const std::size_t done = look == Look::Half ? objects.size() / 2 : look == Look::Complete ? objects.size() : 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        auto& object = *objects[i];
        if (look == Look::Uncoloured) {
            SetFills(object, 0.0f);
        } else if (i < done) {
            SetFills(object, 1.0f);
            // Only finished objects get the idle flag. It is set before DrawLocation's timed
            // updates, so the motion has run for a while when the picture is taken.
            for (auto* animator : object.GetComponentsInChildren<AnimationClipPlayer>(true))
                animator->SetFlag("idle", true);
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
    // The posts stand 2.5 units to either side of the middle, 5 apart. They hang from the scene's
    // root and not from the location, so they stay in place when --angle turns it.
    for (const float x : {-2.5f, 2.5f}) {
        auto post = SceneObject::Create("SlotPost");
        post->GetTransform().SetLocalPosition({x, 1.0f, 0.0f});
        auto& renderer = post->AddComponent<MeshRenderer>();
        renderer.SetMeshName("Preview/SlotPost");
        renderer.SetColor(glm::vec4(0.17f, 0.14f, 0.31f, 1.0f));
        root.AddChild(post);
    }
}

// Copies the cell row by row at 4 bytes a pixel, with `at` as its top left corner in the sheet's
// pixel order. Nothing is clipped, so the cell must fit inside the sheet. On a sheet 2160 wide
// with `at` {540, 0}, row 1 starts at byte (2160 + 540) * 4 = 10800.
void Blit(const Bitmap& cell, Bitmap& sheet, glm::ivec2 at) {
    for (int y = 0; y < cell.Size.y; ++y) {
        const auto* from = cell.Pixels.data() + static_cast<std::size_t>(y * cell.Size.x) * 4;
        auto* to = sheet.Pixels.data() + (static_cast<std::size_t>((at.y + y) * sheet.Size.x) + at.x) * 4;
        std::memcpy(to, from, static_cast<std::size_t>(cell.Size.x) * 4);
    }
}

// Builds a world for this one location, runs it for the chosen time and returns its picture. Only
// the assets and the mesh library are shared between calls. It needs the GL context of main's
// window.
Bitmap DrawLocation(const std::string& name, const SheetOptions& options, const std::shared_ptr<AssetStore>& assets,
                    MeshLibrary& meshes) {
    TemplateLibrary templates(
        [&assets](std::string_view address) -> std::optional<std::string> {
            auto text = assets->ReadText(std::string(address) + ".xml");
            return text.Ok() ? std::optional<std::string>(std::move(text).Value()) : std::nullopt;
        },
        std::make_shared<Theme>());
    // What is registered here also decides what Drawable keeps: a component type not in this
    // registry is left out of the copy.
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
    // With the camera 30 units from the aim point, the near and far planes cover 29 units in front
    // of that point and 50 behind it. The projection is orthographic, so the distance doesn't
    // change the size in the picture.
    const glm::vec3 towardsCamera = glm::normalize(ColoringCameraOffset(*assets));
    camera->GetTransform().SetLocalPosition(AimPoint + towardsCamera * 30.0f);
    // quatLookAt wants a unit vector along the view, hence the normalised offset with its sign
    // turned.
    camera->GetTransform().SetLocalRotation(glm::quatLookAt(-towardsCamera, {0.0f, 1.0f, 0.0f}));
    scene.Root().AddChild(camera);
    auto sky = SceneObject::Create("Sky");
    sky->AddComponent<SkyBackground>().SetGradient(SkyGradient::Home());
    scene.Root().AddChild(sky);

    std::map<std::string, std::string> paths;
    // Drawable fills `paths` as it copies the template, so the map can be used only after this
    // statement.
    auto location = registry.Instantiate(Drawable(templates.Get(name), registry, "", paths));
    std::vector<SceneObject*> objects;
    // The list is searched by the built object's name, not by the address given on the command
    // line.
    for (const auto& id : ListedObjects(*assets, location->Name())) {
        auto* object = paths.contains(id) ? location->Find(paths[id]) : nullptr;
        // A listed object that can't be found stops the run; skipping it would shift the positions
        // ApplyLook counts by.
        if (!object) throw std::runtime_error(name + " has no object '" + id + "'");
        objects.push_back(object);
    }
    scene.Root().AddChild(location);
    if (options.Slot) AddSlotPosts(scene.Root(), meshes);
    // An update with no time passed goes first, so the look is applied to a world that has already
    // been updated once.
    world.Update(0.0f);
    ApplyLook(objects, options.Progress);
    location->GetTransform().SetLocalEulerAngles({0.0f, options.Angle, 0.0f});
    // Fixed steps of a sixtieth of a second make the motion independent of how fast the machine
    // draws. One second takes about 60 updates; 0 seconds takes none.
    for (float t = 0.0f; t < options.Seconds; t += 1.0f / 60.0f) world.Update(1.0f / 60.0f);

    FrameRenderer renderer;
    SceneRenderer scenes(meshes);
    const RenderTarget target({options.Cell, ColorFormat::Rgb8, 4});
    target.Bind();
    scenes.Prepare(world, options.Cell);
    // The scale is relative to a 540-pixel width: a cell 1080 wide gives 2.
    scenes.Submit(renderer, options.Cell, static_cast<float>(options.Cell.x) / 540.0f);
    renderer.End();
    // The target has 4 samples a pixel, which must be merged before the pixels are read back.
    target.Resolve();
    auto pixels = target.ReadPixels();
    world.Shutdown();
    return pixels;
}

// Opens the assets once for the whole sheet, draws the locations one after another and saves the
// result. Failures to open or draw leave as exceptions for main to print.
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
    // Rounds up, so 5 locations in 4 columns take (5 + 3) / 4 = 2 rows. The locations are required
    // and --columns must be positive, so the divisor is at least 1.
    const int rows = (count + columns - 1) / columns;
    Bitmap sheet;
    sheet.Size = {options.Cell.x * columns, options.Cell.y * rows};
    // Filled with 255 throughout, which leaves cells without a location opaque white.
    sheet.Pixels.assign(static_cast<std::size_t>(sheet.Size.x * sheet.Size.y) * 4, 255);
    for (int i = 0; i < count; ++i) {
        const auto cell = DrawLocation(options.Locations[static_cast<std::size_t>(i)], options, assets, meshes);
        // Cells fill row by row: with 4 columns of 540x960, location 5 goes to {540, 960}.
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
    // The option's check has already refused other words, so the last case can only be "complete".
    options.Progress = look == "uncoloured" ? plumerin::Look::Uncoloured
                       : look == "half"     ? plumerin::Look::Half
                                            : plumerin::Look::Complete;
    // Also run when --cell isn't given, as the text then holds the default size.
    if (std::sscanf(cell.c_str(), "%dx%d", &options.Cell.x, &options.Cell.y) != 2) {
        std::fprintf(stderr, "location_preview: --cell wants WxH\n");
        return 1;
    }
    // Falls back to drawing offscreen only if neither display variable is set, and keeps a driver
    // already chosen in the environment. It must come before the window is made.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    try {
        // Open for the whole drawing, and closed after it: the sheet's GL objects are all gone by then.
        const auto window = plumerin::Window::Create({"location_preview", {540, 960}, false, false, true, 1, false});
        return plumerin::DrawSheet(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "location_preview: %s\n", error.what());
        return 1;
    }
}
