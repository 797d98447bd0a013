/*
 * Steps small scenes by hand and checks the components that act on them: colliders under raycasts,
 * virtual cameras blended by a brain, and clip players. SceneTestWorld supplies the scene, and its
 * Frame call ticks the scheduler before updating the world, so waiting tasks and components move
 * on together. Time advances only by the seconds a test passes in, which makes half-way poses and
 * trigger times exact enough to state as numbers. The mesh library tests at the end need no scene
 * and work from recipe text.
 */
#include "engine/render/animation_clip_player.h"
#include "engine/render/cameras.h"
#include "engine/render/colliders.h"
#include "engine/render/mesh_library.h"
#include "scene_test_world.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

namespace plumerin {
namespace {

// ---- raycasts ----

TEST(RaycastTest, NearestLiveHitOnTheMaskedLayers) {
    // The four objects above the prism would each be met earlier by the ray, so a wrongly counted
    // one shows up as a wrong name and distance.
    SceneTestWorld t;
    // Stacked under a ray pointing down; from the top: a disabled sphere, a box squashed flat, a cylinder
    // without height, an inactive sphere, then a scaled prism on layer 2 and a box on layer 0.
    t.Add("Disabled", {0, 7, 0}).AddComponent<SphereCollider>().SetEnabled(false);
    auto& squashed = t.Add("Squashed", {0, 6, 0});
    squashed.AddComponent<BoxCollider>();
    // A scale of 0 in y leaves the box without volume, which must count as no hit and not upset
    // the search for the nearest one.
    squashed.GetTransform().SetLocalScale({1, 0, 1});
    t.Add("Flat", {0, 5, 0}).AddComponent<CylinderCollider>().Shape.Height = 0.0f;
    auto& inactive = t.Add("Inactive", {0, 3, 0});
    inactive.AddComponent<SphereCollider>();
    inactive.SetActive(false);
    auto& prism = t.Add("Prism", {0, 1, 0});
    prism.SetLayer(2);
    prism.GetTransform().SetLocalScale(glm::vec3(2.0f));
    prism.AddComponent<HexPrismCollider>().Shape.Height = 0.25f;  // half a unit high once scaled
    t.Add("Box", {0, 0, 0}).AddComponent<BoxCollider>();

    const Ray down{{0, 10, 0}, {0, -1, 0}};
    struct Case {
        LayerMask Mask;
        const char* Object;
        float Distance;
    };
    // The prism's top is at 1 + 0.25 * 2 = 1.5, so 8.5 below the ray's start. Without layer 2 the
    // ray goes on to the box, whose top is at 0.5. An empty name stands for a mask that matches
    // nothing.
    for (const auto& c : {Case{AllLayers, "Prism", 8.5f}, Case{~LayerBit(2), "Box", 9.5f}, Case{LayerBit(5), "", 0}}) {
        const auto hit = Raycast(t.world, down, c.Mask);
        if (std::string_view(c.Object).empty()) {
            EXPECT_FALSE(hit) << "mask " << c.Mask;
            continue;
        }
        ASSERT_TRUE(hit) << "mask " << c.Mask;
        EXPECT_EQ(hit->Collider->Object().Name(), c.Object);
        EXPECT_NEAR(hit->Distance, c.Distance, 1e-4f);
        // The ray points straight down with unit length, so the distance travelled comes straight
        // off the starting height of 10.
        EXPECT_NEAR(hit->Point.y, 10.0f - c.Distance, 1e-4f);
    }
}

TEST(RaycastTest, ScreenPointToRayGoesThroughTheScreenCamera) {
    SceneTestWorld t;
    EXPECT_FALSE(ScreenPointToRay(t.world, {50, 50}, {100, 100})) << "no camera, no ray";
    auto& camera = t.Add("Camera", {0, 10, 0});
    // Pitched to look straight down from y = 10. No frame is stepped in this test: the camera and
    // the collider have to be found as soon as they are added.
    camera.GetTransform().SetLocalEulerAngles({-90, 0, 0});
    camera.AddComponent<GameCamera>().SetLens({ProjectionKind::Orthographic, 5.0f, 60.0f});
    t.Add("Cell", {2.5f, 0, 0}).AddComponent<HexPrismCollider>();
    // The right quarter of a 10-unit-wide view is 2.5 units right of the middle.
    const auto ray = ScreenPointToRay(t.world, {75, 50}, {100, 100});
    ASSERT_TRUE(ray);
    const auto hit = Raycast(t.world, *ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Collider->Object().Name(), "Cell");
}

// ---- camera blends ----

struct BlendCase {
    // Together the two values pick the lens field under test and the curve of the blend.
    ProjectionKind Projection;
    BlendStyle Style;
};

// Starts each test with camera A live and B waiting at another position and lens size, with a
// default blend of one second between them. The same expected numbers serve for both projections.
class CameraBlendTest : public testing::TestWithParam<BlendCase> {
protected:
    CameraBlendTest() {
        // Fills both lens fields from one size, so 4 means an orthographic size of 4 or a field of
        // view of 40 degrees, depending on the projection. LensSize turns the field in use back
        // into that size.
        const auto lens = [&](float size) { return CameraLens{GetParam().Projection, size, size * 10.0f}; };
        auto& a = t.Add("A", {0, 0, 10}).AddComponent<VirtualCamera>();
        a.SetId({"A"});
        a.SetPriority(10);
        a.SetLens(lens(4.0f));
        auto& b = t.Add("B", {10, 4, 10}).AddComponent<VirtualCamera>();
        b.SetId({"B"});
        b.SetLens(lens(8.0f));
        auto& object = t.Add("Camera");
        camera = &object.AddComponent<GameCamera>();
        brain = &object.AddComponent<CameraBrain>();
        brain->SetDefaultBlend({GetParam().Style, 1.0f});
        // The first step lets the brain take A, whose priority was raised; the tests then start
        // from a settled camera.
        t.Frame();
    }
    float LensSize() const {
        const auto& lens = camera->Lens();
        return lens.Projection == ProjectionKind::Orthographic ? lens.OrthographicSize
                                                               : lens.FieldOfViewDegrees / 10.0f;
    }

    SceneTestWorld t;
    // Both point to components of an object in the scene of t and own nothing. They must not be
    // used once that object is destroyed.
    GameCamera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_P(CameraBlendTest, HalfWayAtHalfTimeAndOnTargetAtTheEnd) {
    EXPECT_EQ(camera->Pose().Position, glm::vec3(0, 0, 10)) << "the first live camera is taken at once";
    EXPECT_FLOAT_EQ(LensSize(), 4.0f);
    bool arrived = false;
    // The brain and the flag come in as parameters, not captures, so the coroutine keeps its own
    // references to them. Both outlive the task.
    const auto wait = [](CameraBrain& brain, bool& done) -> Task<void> {
        co_await brain.SwitchTo({"B"});
        done = true;
    };
    auto task = wait(*brain, arrived);
    t.Frame(0.5f);
    // The midpoint of (0, 0, 10) and (10, 4, 10). Ease-in-out is symmetrical and also passes one
    // half at half time, so both styles share this value.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(camera->Pose().Position, glm::vec3(5, 2, 10), 1e-4f)));
    EXPECT_NEAR(LensSize(), 6.0f, 1e-4f);
    EXPECT_FALSE(arrived);
    // Completes the one-second blend. The waiting coroutine has to resume within this same Frame
    // call, as the flag is read right after it.
    t.Frame(0.5f);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(camera->Pose().Position, glm::vec3(10, 4, 10), 1e-4f)));
    EXPECT_FLOAT_EQ(LensSize(), 8.0f);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(brain->IsBlending());
    // Get would rethrow an exception that ended the coroutine.
    task.Get();
}

INSTANTIATE_TEST_SUITE_P(Lenses, CameraBlendTest,
                         testing::Values(BlendCase{ProjectionKind::Perspective, BlendStyle::Linear},
                                         BlendCase{ProjectionKind::Orthographic, BlendStyle::EaseInOut}));

TEST_P(CameraBlendTest, WaitersAreCancelledWhenTheBrainGoesAway) {
    auto task = brain->SwitchTo({"B"});
    t.Frame(0.25f);
    // Destroys the brain along with the camera, a quarter of the way into the blend. The wait has
    // to end with an exception, since the blend can no longer arrive and the caller would
    // otherwise wait for ever.
    camera->Object().Destroy();
    t.Frame();
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.Get(), OperationCancelled);
}

TEST(CameraBrainTest, FollowsWithDampingAndCutsWithoutWaiting) {
    SceneTestWorld t;
    auto& target = t.Add("Target");
    auto& follow = t.Add("Follow").AddComponent<VirtualCamera>();
    follow.SetId({"Follow"});
    follow.Follow(Handle<SceneObject>(&target), {0, 5, 5}, 0.5f);
    auto& object = t.Add("Camera");
    auto& camera = object.AddComponent<GameCamera>();
    auto& brain = object.AddComponent<CameraBrain>();
    t.Frame();
    EXPECT_EQ(camera.Pose().Position, glm::vec3(0, 5, 5)) << "the first step jumps to the target";
    target.GetTransform().SetLocalPosition({4, 0, 0});
    t.Frame(0.5f);
    const float x = camera.Pose().Position.x;
    // Exponential damping closes 1 - 1/e, about 0.63, of the gap in one time constant: about 2.5
    // of the 4 units, which the two limits enclose.
    EXPECT_GT(x, 2.0f) << "one time constant closes most of the gap";
    EXPECT_LT(x, 3.0f);

    t.Add("Other", {-3, 0, 0}).AddComponent<VirtualCamera>().SetId({"Other"});
    // A cut ignores its duration of 1 second: the task is done and the camera has moved before
    // another frame is stepped.
    auto cut = brain.SwitchTo({"Other"}, CameraBlend{BlendStyle::Cut, 1.0f});
    EXPECT_TRUE(cut.IsDone());
    EXPECT_EQ(camera.Pose().Position, glm::vec3(-3, 0, 0));
}

// The live camera is chosen again whenever the cameras in the scene change: one added, disabled, hidden with its
// object, moved ahead of another of equal priority, or destroyed.
TEST(CameraBrainTest, SeesEveryChangeOfTheCamerasBetweenSteps) {
    SceneTestWorld t;
    auto& object = t.Add("Camera");
    auto& brain = object.AddComponent<CameraBrain>();
    object.AddComponent<GameCamera>();
    // Cuts keep blends from stretching over several steps, so each reading below reflects one
    // choice.
    brain.SetDefaultBlend({BlendStyle::Cut, 0.0f});
    const auto add = [&](const char* name, int priority) -> VirtualCamera& {
        auto& camera = t.Add(name).AddComponent<VirtualCamera>();
        camera.SetId({name});
        camera.SetPriority(priority);
        return camera;
    };
    // Steps a frame before reading, because the change made just before has to be seen by the
    // brain's next update. A null live camera reads as "none".
    const auto live = [&] {
        t.Frame();
        return brain.LiveCamera() ? brain.LiveCamera()->Id().Value : std::string("none");
    };
    EXPECT_EQ(live(), "none");
    auto& low = add("Low", 1);
    EXPECT_EQ(live(), "Low");
    auto& high = add("High", 5);
    EXPECT_EQ(live(), "High");
    high.SetEnabled(false);
    EXPECT_EQ(live(), "Low");
    high.SetEnabled(true);
    EXPECT_EQ(live(), "High");
    high.Object().SetActive(false);
    EXPECT_EQ(live(), "Low");
    high.Object().SetActive(true);
    high.SetPriority(1);
    EXPECT_EQ(live(), "Low") << "a tie goes to the one earlier in the scene";
    // Priorities are still equal here, so moving High to the front of its siblings is enough to
    // win the tie.
    high.Object().SetSiblingIndex(0);
    EXPECT_EQ(live(), "High");
    high.Object().Destroy();
    t.Frame();  // a destruction takes effect at the end of its frame
    EXPECT_EQ(live(), "Low");
    // Takes Low out of the scene without destroying it through Destroy. No virtual camera is left,
    // and the brain must not hold on to its last one.
    low.Object().SetParent(nullptr);
    EXPECT_EQ(live(), "none");
}

// ---- clips ----

TEST(AnimationClipTest, TriggersFireOnceEachInOrderEvenWhenAFrameSkipsPastSeveral) {
    SceneTestWorld t;
    auto& player = t.Add("Chest").AddComponent<AnimationClipPlayer>();
    player.AddClip({"Open", 1.0f, false, {}, {{0.2f, "a"}, {0.4f, "b"}, {0.9f, "c"}}, {}});
    player.AddClip({"Idle", 1.0f, true, {}, {{0.0f, "start"}, {0.5f, "mid"}}, {}});
    std::vector<std::string> raised;
    const auto connection = player.Triggered().Connect([&](const std::string& name) { raised.push_back(name); });

    auto open = player.Play("Open");
    player.Advance(0.1f);
    EXPECT_TRUE(raised.empty());
    // Moves from 0.1 to 0.45, across the triggers at 0.2 and 0.4 in one step.
    player.Advance(0.35f);
    EXPECT_EQ(raised, (std::vector<std::string>{"a", "b"}));
    // Runs past the end at 1.0. The trigger at 0.9 must still fire, and the clip must stop there
    // instead of wrapping round.
    player.Advance(1.0f);
    EXPECT_EQ(raised, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(open.IsDone());
    player.Advance(1.0f);
    EXPECT_EQ(raised.size(), 3u) << "a finished clip raises nothing more";

    raised.clear();
    auto idle = player.Play("Idle");
    player.Advance(0.25f);
    player.Advance(1.5f);  // past mid, round the end, past start and mid again
    EXPECT_EQ(raised, (std::vector<std::string>{"start", "mid", "start", "mid"}));
    EXPECT_FALSE(idle.IsDone()) << "a loop never ends by itself";
    // Stopping a clip completes its wait normally, so Get below returns without throwing;
    // destroying the player cancels it instead.
    player.Stop();
    EXPECT_TRUE(idle.IsDone());
    idle.Get();
}

TEST(AnimationClipTest, FlagsPickClipsFromTheTemplate) {
    SceneTestWorld t;
    auto& chest = t.Instantiate(R"(<object name="Chest">
        <AnimationClipPlayer>
          <clip name="Idle" length="2" loop="true" when="!Open">
            <track target="Lid" property="Scale"><key time="0" value="1 1 1"/><key time="1" value="1 1.1 1"/></track>
          </clip>
          <clip name="Open" length="0.5" when="Open">
            <track target="Lid" property="Rotation">
              <key time="0" value="0 0 0"/><key time="0.5" value="-80 0 0" ease="Smooth"/>
            </track>
            <track target="Lid/Gem" property="Active"><key time="0" value="false"/><key time="0.25" value="true"/></track>
          </clip>
        </AnimationClipPlayer>
        <object name="Lid"><object name="Gem"/></object>
      </object>)");
    auto& player = *chest.GetComponent<AnimationClipPlayer>();
    auto& lid = *chest.Find("Lid");
    // With no flag set, the condition "!Open" holds, so the first step starts Idle.
    t.Frame();
    ASSERT_NE(player.Current(), nullptr);
    EXPECT_EQ(player.Current()->Name, "Idle");

    // The clip changes inside SetFlag, without a frame, and its keys at time 0 are applied at
    // once: the gem is already hidden on the next check.
    player.SetFlag("Open", true);
    EXPECT_EQ(player.Current()->Name, "Open");
    EXPECT_FALSE(chest.Find("Lid/Gem")->IsActiveSelf());
    t.Frame(0.3f);
    EXPECT_TRUE(chest.Find("Lid/Gem")->IsActiveSelf());
    // Reaches 0.6 s in total, past the clip's 0.5 s.
    t.Frame(0.3f);
    EXPECT_FALSE(player.IsPlaying()) << "a one-shot holds its last frame";
    // The angle of a quaternion has no sign, so the key's -80 degrees reads as 80.
    EXPECT_NEAR(glm::degrees(glm::angle(lid.GetTransform().LocalRotation())), 80.0f, 1e-3f);

    player.SetFlag("Open", false);
    EXPECT_EQ(player.Current()->Name, "Idle");
    auto idle = player.Play("Idle");
    // Ends the player while a looping clip is awaited. The references into the chest are not used
    // after this, only the task.
    chest.Destroy();
    t.Frame();
    ASSERT_TRUE(idle.IsDone());
    EXPECT_THROW(idle.Get(), OperationCancelled) << "only the player's end cancels";
}

TEST(AnimationClipTest, TemplateFaultsNameTheElement) {
    SceneTestWorld t;
    // In turn: an unknown property, a track without keys, a loop of zero length, and a key outside
    // a track.
    for (const char* clip : {R"(<clip name="A"><track property="Size"><key time="0" value="1"/></track></clip>)",
                             R"(<clip name="A"><track property="Position"/></clip>)",
                             R"(<clip name="A" loop="true" length="0"/>)", R"(<clip name="A"><key/></clip>)"}) {
        try {
            // The text has no line breaks and is loaded under the name "Test", so each fault must
            // be reported at "Test:1".
            t.Instantiate(std::string(R"(<object name="X"><AnimationClipPlayer>)") + clip +
                          "</AnimationClipPlayer></object>");
            ADD_FAILURE() << "accepted " << clip;
        } catch (const TemplateError& error) {
            EXPECT_NE(std::string(error.what()).find("Test:1"), std::string::npos) << error.what();
        }
    }
}

// ---- mesh library ----

TEST(MeshLibraryTest, BuildsEachNameOnceFromItsRecipe) {
    // Counts the calls to the source, to show that the second request never reaches it.
    int reads = 0;
    MeshLibrary library([&](std::string_view name) -> std::optional<std::string> {
        ++reads;
        if (name != "Board/Pile") return std::nullopt;
        return R"(<mesh>
            <hexslab radius="0.8" height="0.17" color="#55D553"/>
            <cylinder radius="0.2" height="0.5" sides="8" position="0 0.3 0" rotation="0 30 0"/>
          </mesh>)";
    });
    const auto pile = library.Data("Board/Pile");
    EXPECT_EQ(library.Data("Board/Pile"), pile) << "the second ask is the cached mesh";
    EXPECT_EQ(reads, 1);
    const auto slab = MeshBuilder::HexSlab({0.8f, 0.17f});
    const auto cylinder = MeshBuilder::Cylinder({0.2f, 0.5f, 8});
    // The parts are joined without merging vertices, so the counts add up.
    EXPECT_EQ(pile->Vertices.size(), slab.Vertices.size() + cylinder.Vertices.size());
    // Parts keep the order of the recipe, which puts the slab's vertices and colour first.
    EXPECT_EQ(pile->Vertices.front().Color, glm::u8vec4(0x55, 0xD5, 0x53, 255));
    // The cylinder is centred on its position: 0.3 + 0.5 / 2 = 0.55. Its turn about y leaves the
    // height alone.
    EXPECT_NEAR(pile->ComputeBounds().Max.y, 0.55f, 1e-4f) << "the cylinder stands where it was put";

    library.Define("Board/Pile", MeshRecipe{{{BoxShape{}}}});
    EXPECT_NE(library.Data("Board/Pile"), pile) << "a definition in code replaces the cached mesh";
    // The source answers std::nullopt for this name, and the library turns that into an error
    // instead of an empty mesh.
    EXPECT_THROW(library.Data("Nothing"), TemplateError);
}

TEST(MeshLibraryTest, RecipeFaultsNameFileAndLine) {
    for (const char* recipe :
         {"<mesh>\n<box size=\"1 1\"/></mesh>", "<mesh>\n<teapot/></mesh>",
          "<mesh>\n<hexslab orientation=\"round\"/></mesh>", "<mesh>\n<lathe profile=\"1 2 3\"/></mesh>"}) {
        try {
            ParseMeshRecipe(recipe, "Meshes/Bad.xml");
            ADD_FAILURE() << "accepted " << recipe;
        } catch (const TemplateError& error) {
            EXPECT_NE(std::string(error.what()).find("Meshes/Bad.xml:2"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace plumerin
