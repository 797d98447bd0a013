/*
 * Plays resource effects that fly to counters on a canvas and checks where they go, how long they
 * last and what they set off. Collector views in the template register with the shared provider
 * under a resource id. PlayEffect picks the registered collector, which puts a particle view under
 * its counter, either newly made from a template or taken from a pool, and returns a task that
 * ends with the flight. Tests advance time with Frames, then look at the scene, the options they
 * passed in and the recorded reactions.
 */
#include "engine/gui/label.h"
#include "engine/gui/ui_particles.h"
#include "engine/render/cameras.h"
#include "engine/tween/tween_runner.h"
#include "ui/cameras/game_cameras_controller.h"
#include "ui/effects/particle_view_options.h"
#include "ui/effects/ui_effect_observers.h"
#include "ui/effects/ui_effect_particle_view.h"
#include "ui/effects/ui_effects_provider.h"

#include "engine/base/random.h"

#include "engine/gui/gui_fixture.h"

namespace plumerin {
namespace {

// Writes down each preset it is asked for.
struct VibrationsRecorder final : IVibrationsPlayer {
    // Each preset adds its own type, so the list shows both which feedback was asked for and in
    // what order.
    void LightFeedback() override { Played.push_back(VibrationType::Light); }
    void MediumFeedback() override { Played.push_back(VibrationType::Medium); }
    void HeavyFeedback() override { Played.push_back(VibrationType::Heavy); }
    void TripleFeedback() override { Played.push_back(VibrationType::Triple); }
    std::vector<VibrationType> Played;
};

// An orthographic main camera at the origin looking down -z, ten units of height on the screen.
struct CameraRig final : IGameCamerasController {
    // Object has to be declared before Camera: members are built in declaration order, and Camera
    // is a reference to the component added to Object here.
    CameraRig() : Object(SceneObject::Create("MainCamera")), Camera(Object->AddComponent<GameCamera>()) {
        Camera.SetLens({.Projection = ProjectionKind::Orthographic, .OrthographicSize = 5.0f});
    }
    GameCamera& MainCamera() const override { return Camera; }
    IVirtualCamera* CurrentCamera() const override { return nullptr; }
    void SwitchToCamera(CustomCameraTypes) override {}
    void TurnOffCameras() override {}
    // A finished task, so code that waits for a camera blend goes on at once.
    Task<void> AwaitCameraBlendFinish() override { return CompletedTask(); }

    std::shared_ptr<SceneObject> Object;
    GameCamera& Camera;
};

// Two coin counters on a canvas, and a particle view whose flight lasts half a second.
class UIEffectsTest : public GuiTest {
protected:
    UIEffectsTest() {
        container.Bind<IUIEffectsProvider>().FromInstance(provider);
        container.Bind<IGameCamerasController>().FromInstance(cameras);
        container.Bind<IVibrationsPlayer>().FromInstance(vibrations);
        // The library and the registry belong to the fixture, as does the scheduler below, so
        // these pointers get a deleter that does nothing.
        container.Bind<TemplateLibrary>().FromInstance(std::shared_ptr<TemplateLibrary>(library.get(), [](auto*) {}));
        container.Bind<ComponentRegistry>().FromInstance(std::shared_ptr<ComponentRegistry>(&registry, [](auto*) {}));
        container.Bind<FrameScheduler>().FromInstance(std::shared_ptr<FrameScheduler>(&scheduler, [](auto*) {}));
        container.Bind<TweenRunner>().FromInstance(tweens);
        container.Bind<Random>().FromInstance(random);
        pools = std::make_shared<UIEffectParticleViewPools>(*library, registry);
        // The pool is set up by template name alone; the text of Flight is put into files further
        // down, before any flight spawns a view.
        pools->Add("Score", "Flight");
        container.Bind<UIEffectParticleViewPools>().FromInstance(pools);
        registry.Register<UIEffectsPoolCollectorView>("UIEffectsPoolCollectorView");
        registry.Register<WoodenParticleView>("WoodenParticleView");
        // The two offsets are far apart and differ in sign, so the drift of a flight shows which
        // one was drawn.
        files["Chips"] = R"(<object name="Chips"><RectTransform/><UiParticles/>
                            <WoodenParticleView duration="0.5" offsets="-80 80"/></object>)";
        registry.Register<UIEffectsFactoryCollectorView>("UIEffectsFactoryCollectorView");
        registry.Register<UIEffectParticleView>("UIEffectParticleView");
        registry.Register<UIEffectsCounterView>("UIEffectsCounterView");
        registry.Register<UIEffectResourceAmountText>("UIEffectResourceAmountText");
        registry.Register<UIEffectResourceVibration>("UIEffectResourceVibration");
        registry.Register<UIEffectResourceCallbackAnimation>("UIEffectResourceCallbackAnimation");
        // One template serves both the factory collectors and the Score pool, so the half-second
        // flight holds for each of them.
        files["Flight"] = R"(<object name="Flight"><RectTransform/><UiParticles/>
                             <UIEffectParticleView duration="0.5" count="4"/></object>)";
        // First and Second share the id Coins on purpose, to show which of them gets a flight.
        // Only First has a target outside the screen and the label, vibration and callback
        // reactions. Pooled takes its views from the Score pool, and Barrels uses the wooden view.
        Build(R"(<object name="Screen"><Canvas/><RectTransform stretch="true"/>
                   <object name="First"><RectTransform size="80 40"/>
                     <UIEffectsFactoryCollectorView resourceId="Coins" iconTarget="Icon" outOfScreenTarget="Away"
                                                    prefab="Flight"/>
                     <UIEffectResourceAmountText/>
                     <UIEffectResourceVibration start="Light" finish="Heavy"/>
                     <UIEffectResourceCallbackAnimation delay="0.2"/>
                     <object name="Icon"><RectTransform size="40 40"/></object>
                     <object name="Away"><RectTransform pos="0 -200" size="40 40"/></object>
                   </object>
                   <object name="Second"><RectTransform size="80 40"/>
                     <UIEffectsFactoryCollectorView resourceId="Coins" iconTarget="Icon" prefab="Flight"/>
                     <object name="Icon"><RectTransform size="40 40"/></object>
                   </object>
                   <object name="Pooled"><RectTransform size="80 40"/>
                     <UIEffectsPoolCollectorView resourceId="Score" iconTarget="Icon"/>
                     <object name="Icon"><RectTransform size="40 40"/></object>
                   </object>
                   <object name="Barrels"><RectTransform size="80 40"/>
                     <UIEffectsFactoryCollectorView resourceId="StackBlockers" iconTarget="Icon" prefab="Chips"/>
                     <object name="Icon"><RectTransform size="40 40"/></object>
                   </object>
                   <object name="Label"><RectTransform size="100 40"/><Label text="+{0}"/>
                     <UIEffectsCounterView/></object>
                 </object>)");
    }
    ~UIEffectsTest() override { tweens->Shutdown(); }

    int Flights(std::string_view counter) {
        // The search without an argument passes over inactive objects, so pooled views lying idle
        // are not counted.
        return static_cast<int>(RequireNode(*root, counter).GetComponentsInChildren<UIEffectParticleView>().size());
    }
    void Frames(float seconds) {
        // Runs whole frames until the time is reached, so 0.1 seconds takes at least six. The
        // tweens are stepped here, after each frame, because this fixture owns their runner.
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            Frame();
            tweens->Update(1.0f / 60.0f);
        }
    }

    std::shared_ptr<UIEffectsProvider> provider = std::make_shared<UIEffectsProvider>();
    std::shared_ptr<CameraRig> cameras = std::make_shared<CameraRig>();
    std::shared_ptr<VibrationsRecorder> vibrations = std::make_shared<VibrationsRecorder>();
    std::shared_ptr<TweenRunner> tweens = std::make_shared<TweenRunner>();
    // A fixed seed gives the same draws on every run, which keeps the drift test repeatable.
    std::shared_ptr<Random> random = std::make_shared<Random>(7);
    std::shared_ptr<UIEffectParticleViewPools> pools;
};

TEST_F(UIEffectsTest, AFlightGoesToTheFirstCounterOfItsIdAndEndsAfterTheViewsDuration) {
    auto options = std::make_shared<ParticleViewOptions>(glm::vec3(100, 500, 0));
    auto flight = provider->PlayEffect("Coins", options);
    EXPECT_FALSE(flight.IsDone());
    EXPECT_EQ(Flights("First"), 1);
    EXPECT_EQ(Flights("Second"), 0) << "the first registration keeps the id";
    // The collector writes its target into the options that the caller passed, so the test can
    // read it back from there.
    EXPECT_EQ(options->AttractorTarget.Get(), RequireNode(*root, "First/Icon").GetComponent<RectTransform>());
    // 0.45 seconds stays short of the half-second flight, and the next 0.1 goes past it.
    Frames(0.45f);
    EXPECT_FALSE(flight.IsDone());
    Frames(0.1f);
    EXPECT_TRUE(flight.IsDone());
    // The task ends before the view is gone, so one more frame is run before counting.
    Frame();
    EXPECT_EQ(Flights("First"), 0) << "the view is taken away after its flight";
}

// A counter's window may close while a flight to it is in the air: the flight still ends, and nothing of the gone
// counter is touched. The provider counts the flight until then.
TEST_F(UIEffectsTest, AFlightOutlivesItsCounterAndIsCountedUntilItEnds) {
    auto flight = provider->PlayEffect("Coins", std::make_shared<ParticleViewOptions>(glm::vec3(100, 500, 0)));
    EXPECT_EQ(provider->FlightsInProgress(), 1);
    // The particle view is a child of First and goes with it, so the end of the flight cannot
    // depend on that view still being there.
    RequireNode(*root, "First").Destroy();
    Frames(1.0f);
    EXPECT_TRUE(flight.IsDone());
    EXPECT_EQ(provider->FlightsInProgress(), 0);
}

TEST_F(UIEffectsTest, NothingRegisteredOrAnInactiveCounterEndsAtOnce) {
    // No collector has the id Lives. The task is finished on return, so a caller awaiting it is
    // not held up.
    EXPECT_TRUE(provider->PlayEffect("Lives", std::make_shared<ParticleViewOptions>(glm::vec3(0))).IsDone());

    RequireNode(*root, "Second").SetActive(false);  // leaves the first registered
    RequireNode(*root, "First").SetActive(false);
    // Both Coins counters are inactive by now, so this flight ends at once as well.
    EXPECT_TRUE(provider->PlayEffect("Coins", std::make_shared<ParticleViewOptions>(glm::vec3(0))).IsDone());
    // Enabling is enough to register: Second gets the flight although First still exists, switched
    // off.
    RequireNode(*root, "Second").SetActive(true);
    auto flight = provider->PlayEffect("Coins", std::make_shared<ParticleViewOptions>(glm::vec3(0)));
    EXPECT_EQ(Flights("Second"), 1) << "once the first left, the next enabled counter takes the id";
}

TEST_F(UIEffectsTest, TheAmountLabelIsFormattedOnceAndGoesWhenItsMoveEnds) {
    auto& counter = Require<UIEffectsCounterView>(*root, "Label");
    counter.Init(250);
    // The second call leaves the text as the first one made it. A label therefore shows one amount
    // in its life.
    counter.Init(300);
    EXPECT_EQ(counter.CountCaption().Text(), "+250");

    auto options = std::make_shared<ParticleViewOptions>(glm::vec3(100, 500, 0));
    // The handle does not keep the view alive and turns false once it is destroyed, which the last
    // check relies on.
    const Handle<UIEffectsCounterView> label(&counter);
    options->CounterView = label;
    auto flight = provider->PlayEffect("Coins", options);
    EXPECT_EQ(counter.Object().Parent(), &RequireNode(*root, "First")) << "it floats above the counter";
    Frames(0.25f);
    // Moving the label changes its transform; the refresh lays the canvas out again, so that the
    // rectangle read next is current.
    root->GetComponent<Canvas>()->Refresh();
    const auto rising = Require<RectTransform>(counter.Object(), "").Rect().Center();
    EXPECT_NEAR(rising.x, 100.0f, 1.0f) << "from where the flight starts";
    // Smaller y is higher on the screen. Half-way through its move the label must have risen from
    // 500 by more than 5 and less than 60 pixels.
    EXPECT_LT(rising.y, 495.0f) << "and up";
    EXPECT_GT(rising.y, 440.0f);
    // Together with the 0.25 seconds before, this is well past the label's own half second.
    Frames(0.6f);
    EXPECT_FALSE(label) << "destroyed once its half-second move ended";
}

TEST_F(UIEffectsTest, ABoardPositionStartsWhereTheMainCameraShowsIt) {
    // The second argument, false, marks the position as one in the world rather than on the
    // canvas. The point lies straight ahead of the camera, so it must land in the middle of the
    // screen.
    auto options = std::make_shared<ParticleViewOptions>(glm::vec3(0, 0, -10), false);
    auto flight = provider->PlayEffect("Coins", options);
    // The converted position replaces the one in the options, which is why it can be read after
    // the call.
    EXPECT_NEAR(options->Position.x, 270.0f, 1e-3f) << "the middle of the 540 x 960 screen";
    EXPECT_NEAR(options->Position.y, 480.0f, 1e-3f);
}

TEST_F(UIEffectsTest, ReactionsFollowTheFlightAndAnOutOfScreenFlightHasNoLanding) {
    auto* callbacks = RequireNode(*root, "First").GetComponent<UIEffectResourceCallbackAnimation>();
    std::vector<std::string> raised;
    auto started = callbacks->OnStart.Connect([&] { raised.push_back("start"); });
    auto finished = callbacks->OnFinish.Connect([&] { raised.push_back("finish"); });

    auto flight = provider->PlayEffect("Coins", std::make_shared<ParticleViewOptions>(glm::vec3(100, 500, 0)));
    // The start vibration comes within the call itself, before any frame has run.
    EXPECT_EQ(vibrations->Played, std::vector<VibrationType>{VibrationType::Light});
    EXPECT_TRUE(raised.empty()) << "the start callback waits its delay";
    // 0.3 seconds is past the callback's delay of 0.2 but before the flight's end at 0.5, so the
    // start alone may have been raised. The next 0.3 brings the landing, with the finish callback
    // and the heavy vibration.
    Frames(0.3f);
    EXPECT_EQ(raised, std::vector<std::string>{"start"});
    Frames(0.3f);
    ASSERT_TRUE(flight.IsDone());
    EXPECT_EQ(raised, (std::vector<std::string>{"start", "finish"}));
    EXPECT_EQ(vibrations->Played, (std::vector<VibrationType>{VibrationType::Light, VibrationType::Heavy}));

    raised.clear();
    vibrations->Played.clear();
    // The third argument asks for the target outside the screen, so the flight goes to Away
    // instead of Icon.
    auto away = std::make_shared<ParticleViewOptions>(glm::vec3(100, 500, 0), true, true);
    auto gone = provider->PlayEffect("Coins", away);
    EXPECT_EQ(away->AttractorTarget.Get(), RequireNode(*root, "First/Away").GetComponent<RectTransform>());
    Frames(0.6f);
    ASSERT_TRUE(gone.IsDone());
    EXPECT_EQ(raised, std::vector<std::string>{"start"});
    EXPECT_EQ(vibrations->Played, std::vector<VibrationType>{VibrationType::Light}) << "nothing lands on the counter";
}

TEST_F(UIEffectsTest, PooledFlightsEachTakeAViewAndGiveItBackForTheNext) {
    auto& pooled = RequireNode(*root, "Pooled");
    // Passing true counts inactive views too. Compared with Flights, this tells views waiting for
    // reuse from views that are flying.
    const auto views = [&] { return pooled.GetComponentsInChildren<UIEffectParticleView>(true).size(); };
    auto first = provider->PlayEffect("Score", std::make_shared<ParticleViewOptions>(glm::vec3(0)));
    auto second = provider->PlayEffect("Score", std::make_shared<ParticleViewOptions>(glm::vec3(0)));
    EXPECT_EQ(Flights("Pooled"), 2) << "two flights at once fly two views";
    // Views go back to the pool when their flights end. They stay under the counter, switched off,
    // so Flights falls to 0 while the total remains 2.
    Frames(0.6f);
    ASSERT_TRUE(first.IsDone() && second.IsDone());
    EXPECT_EQ(Flights("Pooled"), 0) << "both went back";
    EXPECT_EQ(views(), 2u);
    // The idle views are scaled up by hand, so that the check on the reused one fails unless its
    // scale is reset when it is taken out.
    for (auto* idle : pooled.GetComponentsInChildren<UIEffectParticleView>(true))
        idle->Object().GetTransform().SetLocalScale(glm::vec3(3.0f));
    auto third = provider->PlayEffect("Score", std::make_shared<ParticleViewOptions>(glm::vec3(0)));
    EXPECT_EQ(views(), 2u) << "the next flight reuses one";
    for (auto* view : pooled.GetComponentsInChildren<UIEffectParticleView>())
        EXPECT_EQ(view->Object().GetTransform().LocalScale(), glm::vec3(1.0f)) << "a reused view starts at scale one";
}

TEST_F(UIEffectsTest, APooledViewThatDiedWithItsCounterIsNotHandedOutAgain) {
    auto& pool = *pools->Get("Score");
    auto& first = RequireNode(*root, "First");
    auto view = pool.Spawn(first);
    // The view is given back but remains a child of First, so destroying First destroys it while
    // the pool still has it on its list.
    pool.Despawn(view);
    first.Destroy();
    // The handle is checked after a frame, by which time the destroyed objects are really gone.
    Frame();
    ASSERT_FALSE(view);
    auto& second = RequireNode(*root, "Second");
    // Spawn has to pass over the dead entry and supply a live view under the new parent.
    auto fresh = pool.Spawn(second);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->Object().Parent(), &second);
    // Coins is served by factory collectors and was never added to the pools, so asking for it
    // throws rather than returning an empty pool.
    EXPECT_THROW(pools->Get("Coins"), std::logic_error) << "no pool was added under that id";
}

TEST_F(UIEffectsTest, AWoodenFlightDriftsByOneOfItsOffsets) {
    // A set keeps each different drift once, so after twelve flights it holds exactly the offsets
    // that were drawn.
    std::set<float> drifts;
    for (int flight = 0; flight < 12; ++flight) {
        auto done = provider->PlayEffect("StackBlockers", std::make_shared<ParticleViewOptions>(glm::vec3(0)));
        const auto views = RequireNode(*root, "Barrels").GetComponentsInChildren<UiParticles>();
        ASSERT_EQ(views.size(), 1u);
        drifts.insert(views.front()->Drift);
        // Each flight is run to its end before the next begins, so there is one particle component
        // under Barrels whenever the drift is read.
        Frames(0.6f);
    }
    // Both offsets must turn up, and nothing between them: the drift is picked from the list, not
    // drawn from the range.
    EXPECT_EQ(drifts, (std::set<float>{-80.0f, 80.0f}));
}

}  // namespace
}  // namespace plumerin
