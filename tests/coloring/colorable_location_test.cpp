/*
 * Runs the colouring scene on the packed templates without a window: what the templates contain,
 * how payments fill and complete objects, where the fill line falls, and how overlapping loads of
 * locations end. ColorableLocationTest owns the services and lends them to a container; Spawn
 * builds a location in the scene, and Run moves time on, since nothing advances by itself.
 * LocationSpawningTest adds the view on top and feeds it through GatedTemplates, which holds every
 * template load until the test ends it, so a test picks the exact order in which taps, loads and
 * unloading meet.
 */
#include "coloring/scene/colorable_location.h"
#include "coloring/scene/colorable_location_view.h"
#include "coloring/scene/colorable_object.h"
#include "coloring/scene/coloring_components.h"

#include "coloring/coloring_fixture.h"
#include "coloring/flow/coloring_signals.h"
#include "engine/async/completion_source.h"
#include "engine/async/scheduler.h"
#include "engine/gui/gui_components.h"
#include "engine/gui/text/typesetter.h"
#include "engine/gui/text_drawing.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_components.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_runner.h"
#include "ui/assets/assets_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace plumerin {
namespace {

using testing::Coloring;

// An address becomes a path under the packed root, with the folder put straight in front: "Tall"
// with "Meshes/" is read from Meshes/Tall.xml. A file that can't be opened gives nullopt, while an
// empty one gives an empty string.
std::optional<std::string> PackedText(std::string_view address, std::string_view folder = {}) {
    std::ifstream file(testing::PackedRoot / (std::string(folder) + std::string(address) + ".xml"));
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A world holding the shipped location templates, injected from a container with the colouring services.
class ColorableLocationTest : public ::testing::Test {
protected:
    ColorableLocationTest() {
        RegisterRenderComponents(_registry);
        RegisterGuiComponents(_registry);
        RegisterColoringComponents(_registry);
        // The container gets a shared pointer whose deleter does nothing, because the fixture's
        // members own these services. An ordinary deleter would destroy them a second time.
        auto bind = [&]<class T>(T& instance) {
            _container.Bind<T>().FromInstance(std::shared_ptr<T>(&instance, [](auto*) {}));
        };
        bind(_scheduler);
        bind(_tweens);
        bind(_meshes);
        bind(_text);
        bind(_run.Bus);
        bind(*_run.Settings);
        bind(*_run.Config);
        // The cast picks the type a service is bound under, as T is deduced from the argument. One
        // Progress object thus answers for both of its interfaces, and whoever asks for either
        // sees the same state.
        bind(static_cast<ILocationColoringProgressInfoHandler&>(*_run.Progress));
        bind(static_cast<ILocationColoringProgressCachingHandler&>(*_run.Progress));
        bind(static_cast<IColorableLocationSettingsProvider&>(*_run.Lookups));
        bind(static_cast<IColorableObjectSettingsProvider&>(*_run.Lookups));
        bind(static_cast<ICurrentColorableObjectInfoProvider&>(*_run.Lookups));
    }

    // The id must be in the configuration, as the entry is used without a check. The location
    // comes back set up with its objects all hidden, so a test shows just those it is about.
    ColorableLocation& Spawn(const std::string& id) {
        const auto* entry = _run.Config->FindLocation(id);
        auto root = _registry.Instantiate(_templates.Get(entry->FullPrefabPath));
        _scene.Root().AddChild(root);
        auto& location = Require<ColorableLocation>(*root, "");
        location.InitialSetUp(id);
        location.HideAllColorableObjects();
        return location;
    }
    // Steps whole frames of 1/60 second until the time is reached, so a last frame may run
    // slightly past it. Within a frame the scheduler goes first, then the tweens, then the world,
    // so a tween started by a resumed task already moves in that same frame.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            _scheduler.Tick(1.0 / 60.0);
            _tweens.Update(1.0f / 60.0f);
            _world.Update(1.0f / 60.0f);
        }
    }

    Coloring _run;
    FrameScheduler _scheduler;
    TweenRunner _tweens;
    // Mesh names are looked up in their own folder, whereas template addresses below carry their
    // whole path, such as Scenes/ColorableLocationScene.
    MeshLibrary _meshes{[](std::string_view name) { return PackedText(name, "Meshes/"); }};
    Typesetter _typesetter;
    TextDrawing _text{_typesetter, {}};
    TemplateLibrary _templates{[](std::string_view address) { return PackedText(address); }, std::make_shared<Theme>()};
    Container _container;
    // Declared after the container and the services, so it is destroyed before them and its
    // objects don't outlive what they were given.
    World _world{_scheduler};
    Scene& _scene = _world.AddScene("Main", _container);
    ComponentRegistry _registry;
};

// Every listed location has its template, each configured object its one ColorableObject and no object goes
// unlisted (coins paid into it would be lost), and it fits its slot while it swings.
TEST_F(ColorableLocationTest, EveryShippedLocationMatchesTheList) {
    for (const auto& entry : _run.Config->Info.ColorableLocationConfigurations) {
        SCOPED_TRACE(entry.ID);
        auto& location = Spawn(entry.ID);
        EXPECT_NE(location.RotationAnimator(), nullptr);
        EXPECT_NE(location.InitialAnimator(), nullptr);
        EXPECT_FALSE(location.LightSources().empty());
        std::vector<std::string> ids;
        for (const auto* object : location.AllColorableObjects()) ids.push_back(object->ID());
        std::vector<std::string> listed;
        for (const auto& object : entry.ColorableObjectsConfigurations) listed.push_back(object.ID);
        // Sorted because only the content has to agree, not the order. Comparing the full lists
        // catches a missing object, an unlisted one and an id used twice.
        std::ranges::sort(ids);
        std::ranges::sort(listed);
        EXPECT_EQ(ids, listed);
        if (!entry.IsPlaceholder) EXPECT_GE(ids.size(), 8u);
        for (auto* renderer : location.Object().GetComponentsInChildren<MeshRenderer>(true)) {
            if (renderer->MeshName().empty()) continue;
            const auto bounds = _meshes.Data(renderer->MeshName())->ComputeBounds();
            const auto& world = renderer->GetTransform().LocalToWorld();
            const glm::vec3 middle = bounds.Center();
            // These are the middles of the sides, not the corners, which would overstate a round
            // mesh: one reaching 2 has bounds with corners at about 2.83 and would fail the limit
            // of 2.5. The distance is taken from the vertical axis, so a turn about that axis
            // leaves it unchanged.
            for (const glm::vec3 corner :
                 {glm::vec3(bounds.Min.x, 0, middle.z), glm::vec3(bounds.Max.x, 0, middle.z),
                  glm::vec3(middle.x, 0, bounds.Min.z), glm::vec3(middle.x, 0, bounds.Max.z)}) {
                const glm::vec3 at = world * glm::vec4(corner, 1.0f);
                EXPECT_LE(glm::length(glm::vec2(at.x, at.z)), 2.5f) << renderer->Object().Path();
            }
        }
        location.SelfDestruct();
        // A few frames pass before the next location is built, leaving time for anything the
        // teardown puts off.
        Run(0.1f);
    }
}

TEST_F(ColorableLocationTest, PaymentsFillTheCurrentObjectAndTheLastCompletesIt) {
    auto& location = Spawn("Orchard");
    for (const auto* object : location.AllColorableObjects()) EXPECT_FALSE(object->Object().IsActiveSelf());
    // Counting starts before the object is shown, or the signal sent by showing it would be
    // missed.
    const auto cached = _run.Count<CurrentColorableObjectCachedSignal>();
    const auto completed = _run.Count<ColorableObjectCompletedSignal>();
    location.ShowCurrentColorableObject();
    auto* first = location.CurrentColorableObject();
    ASSERT_NE(first, nullptr);
    // Relies on Orchard being the first configured location, as the expected object is read from
    // entry 0.
    EXPECT_EQ(first->ID(), _run.Config->Info.ColorableLocationConfigurations[0].ColorableObjectsConfigurations[0].ID);
    EXPECT_TRUE(first->Object().IsActiveSelf());
    EXPECT_EQ(*cached, 1);

    const float price = _run.Lookups->GetColorableObjectSettings("Orchard", first->ID())->CompletionPaymentAmount;
    location.ColorCurrentObject(price / 2.0f);
    // The partial fill is given a second to reach its value before it is read.
    Run(1.0f);
    EXPECT_FLOAT_EQ(first->CurrentFillAmount(), 0.5f);
    ASSERT_NE(first->Indicator(), nullptr);
    EXPECT_EQ(first->Indicator()->Caption(), "50%");
    EXPECT_EQ(*completed, 0);

    // No frames run after this payment, so the signal, the full fill and the caption must all be
    // there when the call returns.
    location.ColorCurrentObject(price / 2.0f);
    EXPECT_EQ(*completed, 1);
    EXPECT_EQ(first->CurrentFillAmount(), 1.0f);
    EXPECT_EQ(first->Indicator()->Caption(), "100%");
    location.ShowCurrentColorableObject();
    EXPECT_NE(location.CurrentColorableObject(), first) << "the next listed object takes over";
}

TEST_F(ColorableLocationTest, CompletedObjectsShowAfterTheDelayAndTheSwingReturnsToRest) {
    auto& location = Spawn("Orchard");
    const auto done = _run.Lookups->GetCompletedObjectsInfo("Orchard");
    EXPECT_TRUE(done.empty());
    // The last object in the location's list, whatever its id. Nothing has been paid into it, so
    // the full fill checked below can come only from being shown as completed.
    auto* barn = location.AllColorableObjects().back();
    // Detached because the test doesn't await it; the task goes on as Run ticks the scheduler. The
    // object must still be hidden right after the call and visible within 0.2 seconds.
    location.ShowCompletedColorableObjects({barn->ID()}).Detach();
    EXPECT_FALSE(barn->Object().IsActiveSelf());
    Run(0.2f);
    EXPECT_TRUE(barn->Object().IsActiveSelf());
    EXPECT_EQ(barn->CurrentFillAmount(), 1.0f);

    location.RotationAnimator()->StartAnimation();
    Run(2.0f);
    EXPECT_TRUE(location.RotationAnimator()->IsAnimationPlaying());
    EXPECT_GT(std::abs(location.Object().GetTransform().LocalEulerAngles().y), 0.1f);
    location.RotationAnimator()->StopAnimation();
    EXPECT_FALSE(location.RotationAnimator()->IsAnimationPlaying());
    // Stopping has to put the rotation back to exactly none, not leave it at the angle reached.
    // The quaternion is written with w first, so this is the identity.
    EXPECT_EQ(location.Object().GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0));
}

// Two parts of different heights colour to one line, and the line stays where it is as the group turns.
// (Island meshes are round, so the middles of their bounds' sides are their reach.)
TEST_F(ColorableLocationTest, TheFillLineIsOneWorldHeightAcrossParts) {
    // Defined here instead of read from packed files. Each box is raised by half its height to
    // stand on its origin, so Tall spans 0 to 2 and Short 0 to 1 before being placed.
    _meshes.Define("Tall", MeshRecipe{{{BoxShape{glm::vec3(1.0f, 2.0f, 1.0f)},
                                        glm::translate(glm::mat4(1.0f), glm::vec3(0, 1, 0)), glm::vec4(1.0f)}}});
    _meshes.Define("Short", MeshRecipe{{{BoxShape{glm::vec3(1.0f)},
                                         glm::translate(glm::mat4(1.0f), glm::vec3(0, 0.5f, 0)), glm::vec4(1.0f)}}});
    auto group = SceneObject::Create("Group");
    _scene.Root().AddChild(group);
    auto tall = SceneObject::Create("Tall");
    auto low = SceneObject::Create("Short");
    group->AddChild(tall);
    group->AddChild(low);
    // Raised by 0.5 so that the two parts start and end at different heights; with equal spans,
    // filling each part by its own share would pass as well.
    low->GetTransform().SetLocalPosition({0.8f, 0.5f, 0});
    low->GetTransform().SetLocalEulerAngles({0, 40, 0});
    auto& tallRenderer = tall->AddComponent<MeshRenderer>();
    tallRenderer.SetMeshName("Tall");
    auto& lowRenderer = low->AddComponent<MeshRenderer>();
    lowRenderer.SetMeshName("Short");
    const std::vector<MeshRenderer*> parts{&tallRenderer, &lowRenderer};

    ApplyVerticalFill(parts, _meshes, 0.5f);
    EXPECT_FLOAT_EQ(tallRenderer.Fill(), 0.5f) << "the line at 1 of the group's 2 units";
    EXPECT_FLOAT_EQ(lowRenderer.Fill(), 0.5f) << "the short part stands from 0.5 to 1.5";
    ApplyVerticalFill(parts, _meshes, 0.2f);
    // A share of 0.2 puts the line at 0.4, under the short part's foot at 0.5, so the result is
    // held at 0 and doesn't go negative.
    EXPECT_EQ(lowRenderer.Fill(), 0.0f) << "the line below the part leaves it uncoloured";
    group->GetTransform().SetLocalEulerAngles({0, 25, 0});
    // Squashed to 0.9, the group is 1.8 high with its line at 0.9, and the short part spans 0.45
    // to 1.35. That gives (0.9 - 0.45) / 0.9 = 0.5 as before.
    group->GetTransform().SetLocalScale(glm::vec3(1.1f, 0.9f, 1.1f));
    ApplyVerticalFill(parts, _meshes, 0.5f);
    EXPECT_FLOAT_EQ(tallRenderer.Fill(), 0.5f) << "turned and pumped, the share stays";
    EXPECT_FLOAT_EQ(lowRenderer.Fill(), 0.5f);
    ApplyVerticalFill(parts, _meshes, 1.0f);
    // The line at the group's top lies above the short part's own, so its share has to be capped
    // at 1.
    EXPECT_EQ(tallRenderer.Fill(), 1.0f);
    EXPECT_EQ(lowRenderer.Fill(), 1.0f);
}

// Templates that load only when the test lets each load end, as a downloaded one would.
class GatedTemplates final : public IAssetsLoader {
public:
    explicit GatedTemplates(TemplateLibrary& templates) : _templates(templates) {}
    // Kept in order and with repeats, so a test can count how often a template was let go.
    bool TryRelease(const std::string& key) override {
        Released.push_back(key);
        return true;
    }
    bool CheckAssetExistence(const std::string&) const override { return true; }
    Task<void> DownloadDependenciesAsync(LoadCompletion) override { co_return; }
    Task<bool> IsAssetCached(std::string) override { co_return true; }
    // Lets the oldest load still waiting end.
    void EndOldestLoad() {
        // Needs a load to be waiting, as there is no front to take otherwise. The gate leaves the
        // list before it is resolved, because the resolved load resumes inside this call and may
        // start another load, which would change the list.
        auto gate = std::move(_gates.front());
        _gates.erase(_gates.begin());
        gate.TrySetResult();
    }
    std::size_t Waiting() const { return _gates.size(); }

    std::vector<std::string> Released;

protected:
    Task<std::shared_ptr<const std::string>> LoadTextAsync(std::string) override { co_return nullptr; }
    Task<std::shared_ptr<const std::vector<std::uint8_t>>> LoadBytesAsync(std::string) override { co_return nullptr; }
    // Runs up to its gate as soon as it is called, so Waiting counts it without a frame passing.
    // The key is taken by value to last through the wait, and the gate isn't touched after the
    // await, since by then it has been removed from the list.
    Task<std::shared_ptr<const TemplateNode>> LoadTemplateAsync(std::string key) override {
        const auto& gate = _gates.emplace_back();
        co_await gate.Wait();
        co_return std::make_shared<const TemplateNode>(_templates.Get(key));
    }

private:
    TemplateLibrary& _templates;
    std::vector<CompletionSource<>> _gates;
};

// The colouring scene's view over templates whose loads end when the test says.
class LocationSpawningTest : public ColorableLocationTest {
protected:
    // The members are already built when this body runs, and the bindings are made before the
    // scene is instantiated, so that the view can be injected with them.
    LocationSpawningTest() {
        auto bind = [&]<class T>(T& instance) {
            _container.Bind<T>().FromInstance(std::shared_ptr<T>(&instance, [](auto*) {}));
        };
        bind(_views);
        bind(_factory);
        bind(_held);
        bind(static_cast<ICurrentColorableLocationInfoHandler&>(*_run.Current));
        auto scene = _registry.Instantiate(_templates.Get("Scenes/ColorableLocationScene"));
        _scene.Root().AddChild(scene);
        _view = &Require<ColorableLocationView>(*scene, "");
    }
    std::vector<std::string> LoadedIds() const {
        std::vector<std::string> ids;
        for (const auto* location : _view->AllLoadedExplorableLocations()) ids.push_back(location->ID());
        return ids;
    }
    // The index isn't checked, so the configuration must hold at least as many locations as a test
    // names; the test below goes up to index 2.
    std::string Id(int index) const {
        return _run.Config->Info.ColorableLocationConfigurations[static_cast<std::size_t>(index)].ID;
    }

    GatedTemplates _loads{_templates};
    // Refers to the gated loader, so it has to be declared after it.
    ColorableLocationTemplates _held{_loads};
    ColorableLocationFactory _factory{_registry};
    ColorableLocationViewProvider _views;
    ColorableLocationView* _view = nullptr;
};

TEST_F(LocationSpawningTest, QuickTapsBuildEachLocationOnceAndALoadEndingAfterTheExplorationIsDropped) {
    auto current = _view->CreateCurrentLocation();
    _loads.EndOldestLoad();
    ASSERT_TRUE(current.IsDone());
    ASSERT_NE(_view->CurrentColorableLocation(), nullptr);

    // Right, left, right before the first right's load ends: the current one is there already, and the two loads
    // of the next location make it once.
    auto right = _view->CreateLocation(1);
    // Finishes without passing a gate, as that location already stands, which is why two loads
    // wait below and not three. A null result means that the call built nothing new.
    auto left = _view->CreateLocation(0);
    auto again = _view->CreateLocation(1);
    ASSERT_TRUE(left.IsDone());
    EXPECT_EQ(left.Get(), nullptr);
    // Stops the test here if a load is missing, as ending one that isn't there would take from an
    // empty list.
    ASSERT_EQ(_loads.Waiting(), 2u);
    _loads.EndOldestLoad();
    _loads.EndOldestLoad();
    ASSERT_TRUE(right.IsDone() && again.IsDone());
    EXPECT_NE(right.Get(), nullptr);
    // The second load finds the location made by the first and adds nothing, so only one of the
    // two calls returns it.
    EXPECT_EQ(again.Get(), nullptr);
    EXPECT_EQ(LoadedIds(), (std::vector<std::string>{Id(0), Id(1)}));

    // The exploration is left while the next load runs: what it brings is not kept.
    auto late = _view->CreateLocation(2);
    // Called while the load is still held, so the load ends in a view that no longer wants it.
    // Location 1 is removed by the same call and only the current one stays.
    _view->UnloadAllLocationsExceptCurrentOne();
    _loads.EndOldestLoad();
    ASSERT_TRUE(late.IsDone());
    EXPECT_EQ(late.Get(), nullptr);
    Run(0.1f);
    EXPECT_EQ(LoadedIds(), (std::vector<std::string>{Id(0)}));
    EXPECT_EQ(_view->CurrentColorableLocation()->ID(), Id(0));
    const auto address = _run.Config->Info.ColorableLocationConfigurations[2].FullPrefabPath;
    // Counted by address, as other templates may have been released too. Exactly one means that
    // the dropped load is neither kept nor released twice.
    EXPECT_EQ(std::ranges::count(_loads.Released, address), 1) << "its template is let go";
}

TEST(ObjectProgressIndicatorTest, CaptionIsTheTruncatedClampedPercent) {
    // Cut off, not rounded, so 100% appears only once the object is full: 99.9 reads as 99.
    EXPECT_EQ(ObjectProgressIndicator::ProgressText(0.999f), "99%");
    EXPECT_EQ(ObjectProgressIndicator::ProgressText(1.0f), "100%");
    EXPECT_EQ(ObjectProgressIndicator::ProgressText(1.2f), "100%");
    EXPECT_EQ(ObjectProgressIndicator::ProgressText(-0.1f), "0%");
    // NaN passes through an ordinary clamp, as its comparisons are all false, and turning it into
    // an integer is undefined, so it needs handling of its own.
    EXPECT_EQ(ObjectProgressIndicator::ProgressText(std::nanf("")), "0%");
}

}  // namespace
}  // namespace plumerin
