/*
 * Tests small interface controls on one canvas: a hold button, input blockers, a fading group, a
 * coin stream, a loading button and a prize cell. The fixture builds them from a template and
 * binds a tween runner and a recording input provider, which the controls get through the
 * container. Tests send pointer events or call a control, let frames pass, and compare events,
 * recorded calls or visible state. Frame moves the world alone, while Frames also updates the
 * tweens, so checks of fades need Frames. Several tests run a table of cases on the same control,
 * so what one case leaves behind matters to the next.
 */
#include "engine/gui/canvas_group.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/ui_particles.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween_runner.h"
#include "support/log_capture.h"
#include "ui/controls/chest_reward_cell_view.h"
#include "ui/controls/click_and_hold_button_handler.h"
#include "ui/controls/flying_coins_particle_system_animator.h"
#include "ui/controls/loading_button.h"
#include "ui/controls/ui_block_input.h"
#include "ui/controls/ui_hider.h"
#include "ui/input/input_provider.h"

#include "engine/gui/gui_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace plumerin {
namespace {

constexpr float Step = 1.0f / 60.0f;

// Keeps the switch and every call, to tell a plain switch from a counted one.
class RecordingInputProvider final : public IInputProvider {
public:
    // The gesture subscriptions are empty connections, since these tests need only the switch
    // below.
    ScopedConnection Tap(std::function<void(glm::vec2)>) override { return {}; }
    ScopedConnection PointerDown(std::function<void(glm::vec2)>) override { return {}; }
    ScopedConnection PointerUp(std::function<void(glm::vec2)>) override { return {}; }
    ScopedConnection Drag(std::function<void(const DragInfo&)>) override { return {}; }
    // Keeps both the state and the order of calls: the state alone would not show a second "off"
    // while input is already off.
    void EnableInputActions() override {
        Enabled = true;
        Calls.emplace_back("on");
    }
    void DisableInputActions() override {
        Enabled = false;
        Calls.emplace_back("off");
    }

    bool Enabled = true;
    std::vector<std::string> Calls;
};

// A canvas with a hold button, two input blockers, a hider's group, a coin stream, a loading button and a prize cell.
class CommonControlsTest : public GuiTest {
protected:
    CommonControlsTest() {
        // Bindings and registrations come before Build, which creates the components by their
        // registered names.
        container.Bind<TweenRunner>().FromInstance(tweens);
        container.Bind<IInputProvider>().FromInstance(input);
        registry.Register<ClickAndHoldButtonHandler>("ClickAndHoldButtonHandler");
        registry.Register<UIBlockInput>("UIBlockInput");
        registry.Register<UIHider>("UIHider");
        registry.Register<FlyingCoinsParticleSystemAnimator>("FlyingCoinsParticleSystemAnimator");
        registry.Register<LoadingButton>("LoadingButton");
        registry.Register<ChestRewardCellView>("ChestRewardCellView");
        // The blockers start inactive, so input stays on until a test shows one. The rates 10 and
        // 30 and the fades of 0.5 and 0.25 s are the numbers the coin test counts with.
        Build(R"(<object name="Screen"><Canvas/><RectTransform stretch="true"/>
                   <object name="Hold"><RectTransform size="120 120"/><Image/><ClickAndHoldButtonHandler/></object>
                   <object name="BlockerA" active="false"><RectTransform size="10 10"/><UIBlockInput/></object>
                   <object name="BlockerB" active="false"><RectTransform size="10 10"/><UIBlockInput/></object>
                   <object name="Hidden"><RectTransform size="10 10"/><CanvasGroup/><UIHider group="" duration="0.5"/>
                   </object>
                   <object name="Coins"><RectTransform size="200 200"/>
                     <FlyingCoinsParticleSystemAnimator particles="Small, Big" target="Target" fadeIn="0.5"
                                                        fadeOut="0.25"/>
                     <object name="Small"><RectTransform size="20 20"/><UiParticles rate="10"/></object>
                     <object name="Big"><RectTransform size="20 20"/><UiParticles rate="30"/></object>
                     <object name="Target"><RectTransform size="20 20" pos="0 -300"/></object>
                   </object>
                   <object name="Watch"><RectTransform size="200 80" pos="0 300"/>
                     <LoadingButton content="Caption, Icon" indicator="Spinner"/>
                     <object name="Caption"><RectTransform stretch="true"/></object>
                     <object name="Icon"><RectTransform stretch="true"/></object>
                     <object name="Spinner" active="false"><RectTransform stretch="true"/></object>
                   </object>
                   <object name="Prize" active="false"><RectTransform size="96 112"/>
                     <ChestRewardCellView image="Icon" caption="Amount"/>
                     <object name="Icon"><RectTransform stretch="true"/><Image/></object>
                     <object name="Amount"><RectTransform stretch="true"/><Label/></object>
                   </object>
                 </object>)");
        Frame();
    }
    // Runs before the members and the base are destroyed, so the runner is shut down while the
    // objects its tweens may touch still exist.
    ~CommonControlsTest() override { tweens->Shutdown(); }

    template <class T>
    T& Get(std::string_view path) {
        return Require<T>(*root, path);
    }
    SceneObject& Node(std::string_view path) { return RequireNode(*root, path); }
    // Game frames: the world (late update included), then the tweens, as the game runs them.
    void Frames(float seconds, float step = Step) {
        // The margin absorbs rounding in the summed time: 0.25 s at the normal step is 15 frames,
        // not 16.
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) {
            Frame(step);
            tweens->Update(step);
        }
    }

    std::shared_ptr<TweenRunner> tweens = std::make_shared<TweenRunner>();
    std::shared_ptr<RecordingInputProvider> input = std::make_shared<RecordingInputProvider>();
};

// One press: FrameSeconds holds the length of each frame, and HeldAt the hold times expected, one
// for each event. An event may carry its expected time or up to Tolerance more, because a step is
// noticed only at the end of a frame.
struct HoldCase {
    const char* Name;
    float TimeStep;  // 0: none given
    std::vector<float> FrameSeconds;
    std::vector<float> HeldAt;  // hold times carried, each reached by its frame
    float Tolerance;
};

TEST_F(CommonControlsTest, HoldingRaisesTheHeldEventOnceAStepAndAtMostOnceAFrame) {
    // In the first case 63 frames make 1.05 s, so the steps at 0.25, 0.5, 0.75 and 1 s are
    // reached, but not 1.25. In the last, the frame of 0.8 s passes three steps at once; one event
    // comes then and one in each of the next two frames. The remaining two frames end near 0.87 s,
    // short of the step at 1 s, so they raise nothing.
    const HoldCase cases[] = {
        {"a step of 0.25 s over 1.05 s", 0.25f, std::vector<float>(63, Step), {0.25f, 0.5f, 0.75f, 1.0f}, Step},
        {"no step: every frame", 0.0f, std::vector<float>(4, Step), {Step, 2 * Step, 3 * Step, 4 * Step}, 1e-5f},
        {"a long frame: the missed steps follow one a frame",
         0.25f,
         {0.8f, Step, Step, Step, Step},
         {0.8f, 0.8f + Step, 0.8f + 2 * Step},
         1e-4f},
    };
    auto& hold = Get<ClickAndHoldButtonHandler>("Hold");
    for (const auto& test : cases) {
        std::vector<float> held;
        // The step is given while the press is being raised and holds for that press. The second
        // case gives none and expects an event every frame, although the first case set 0.25, so a
        // step must not carry over. The connections end with the round, so handlers of an earlier
        // case don't record into a later one.
        ScopedConnection pressed = hold.ButtonPressed.Connect([&] {
            if (test.TimeStep > 0.0f) hold.InitTimeStep(test.TimeStep);
        });
        ScopedConnection heldTap = hold.ButtonHeld.Connect([&](float seconds) { held.push_back(seconds); });
        Pointer(PointerPhase::Down, RectOf("Hold").Center());
        for (const float seconds : test.FrameSeconds) Frame(seconds);
        Pointer(PointerPhase::Up, RectOf("Hold").Center());
        ASSERT_EQ(held.size(), test.HeldAt.size()) << test.Name;
        for (std::size_t i = 0; i < held.size(); ++i) {
            EXPECT_GE(held[i], test.HeldAt[i] - 1e-5f) << test.Name << ", hold " << i;
            EXPECT_LE(held[i], test.HeldAt[i] + test.Tolerance) << test.Name << ", hold " << i;
        }
    }
}

// Each way a press ends: how many releases it raises, and that no hold follows it.
TEST_F(CommonControlsTest, APressEndsByReleaseForcedReleaseOrDisablingAndNothingIsHeldAfter) {
    auto& hold = Get<ClickAndHoldButtonHandler>("Hold");
    // A forced release is reported like a real one, but disabling the button drops the press
    // without a release event. A listener that must tidy up after a press can't rely on
    // ButtonReleased alone.
    const struct {
        const char* Name;
        std::function<void()> End;
        int Releases;
    } cases[] = {
        {"pointer up", [&] { Pointer(PointerPhase::Up, RectOf("Hold").Center()); }, 1},
        {"forced release", [&] { hold.ForceReleaseButton(); }, 1},
        {"disabled while held", [&] { hold.SetEnabled(false); }, 0},
    };
    for (const auto& test : cases) {
        // The last case leaves the button disabled; enabling it here lets the cases stand in any
        // order.
        hold.SetEnabled(true);
        int pressed = 0;
        int released = 0;
        int held = 0;
        ScopedConnection a = hold.ButtonPressed.Connect([&] {
            ++pressed;
            hold.InitTimeStep(0.1f);
        });
        ScopedConnection b = hold.ButtonReleased.Connect([&] { ++released; });
        ScopedConnection c = hold.ButtonHeld.Connect([&](float) { ++held; });
        Pointer(PointerPhase::Down, RectOf("Hold").Center());
        EXPECT_TRUE(hold.PointerDown()) << test.Name;
        // With a step of 0.1 s, a press of 0.25 s reaches 0.1 and 0.2, hence two holds. Another
        // 0.5 s would add more if the press were still alive.
        Frames(0.25f);
        EXPECT_EQ(held, 2) << test.Name;
        test.End();
        EXPECT_FALSE(hold.PointerDown()) << test.Name;
        Frames(0.5f);
        EXPECT_EQ(pressed, 1) << test.Name;
        EXPECT_EQ(released, test.Releases) << test.Name;
        EXPECT_EQ(held, 2) << test.Name << ": held after the press ended";
        // After a forced release or a disabling the pointer is still down, so it is lifted before
        // the next press. The counts are already checked, so an extra release can't disturb them.
        Pointer(PointerPhase::Up, RectOf("Hold").Center());
    }
}

TEST_F(CommonControlsTest, InputBlockersSwitchGesturesWithTheirObjectUncountedAndOnAgainWhenDestroyed) {
    // The third case fixes the rule that blockers are not counted: hiding the second turns input
    // on although the first is still shown. Code that shows two at once must expect this.
    const struct {
        const char* Name;
        std::function<void()> Act;
        std::vector<std::string> Calls;
        bool EnabledAfter;
    } cases[] = {
        {"shown", [&] { Node("BlockerA").SetActive(true); }, {"off"}, false},
        {"shown and hidden",
         [&] {
             Node("BlockerA").SetActive(true);
             Node("BlockerA").SetActive(false);
         },
         {"off", "on"},
         true},
        {"two shown, one hidden: not counted",
         [&] {
             Node("BlockerA").SetActive(true);
             Node("BlockerB").SetActive(true);
             Node("BlockerB").SetActive(false);
         },
         {"off", "off", "on"},
         true},
        // Last: it takes the blocker away.
        {"destroyed while shown",
         [&] {
             Node("BlockerA").SetActive(true);
             Node("BlockerA").Destroy();
             Frame();
         },
         {"off", "on"},
         true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // Hides what the previous case left shown, and only then clears the calls, because hiding
        // a blocker itself records "on". A destroyed blocker is no longer found and is skipped.
        for (const char* name : {"BlockerA", "BlockerB"})
            if (auto* blocker = root->Find(name)) blocker->SetActive(false);
        input->Calls.clear();
        test.Act();
        EXPECT_EQ(input->Calls, test.Calls);
        EXPECT_EQ(input->Enabled, test.EnabledAfter);
    }
    EXPECT_TRUE(root->Find("BlockerA") == nullptr);
}

// A fade under way is not stopped by the next, which ends later, so the last request is what stays.
TEST_F(CommonControlsTest, TheHiderFadesBothWaysAndTheLastRequestStays) {
    auto& hider = Get<UIHider>("Hidden");
    auto& group = Get<CanvasGroup>("Hidden");
    hider.Hide();
    // Half of the 0.5 s fade. The bounds are wide, so the test asks only that the fade is under
    // way and not which curve it follows.
    Frames(0.25f);
    EXPECT_GT(group.Alpha, 0.05f);
    EXPECT_LT(group.Alpha, 0.95f);
    // 0.55 s in all, past the end of the fade, so the value must be exactly 0 and not merely close
    // to it.
    Frames(0.3f);
    EXPECT_EQ(group.Alpha, 0.0f);
    hider.Show();
    Frames(0.55f);
    EXPECT_EQ(group.Alpha, 1.0f);

    // The second request comes at 0.2 s, while the first fade still has 0.3 s to go. The first
    // ends at 0.5 s and the second at 0.7 s, so at 0.8 s the value left is that of the last
    // request. Both rounds start fully shown: the first hides and then shows, the second does the
    // opposite.
    for (const bool showLast : {true, false}) {
        showLast ? hider.Hide() : hider.Show();
        Frames(0.2f);
        showLast ? hider.Show() : hider.Hide();
        Frames(0.6f);
        EXPECT_EQ(group.Alpha, showLast ? 1.0f : 0.0f);
    }
}

TEST_F(CommonControlsTest, TheCoinStreamIsSilentAtRestAndFadesImageByImageFromWhereItStands) {
    auto& coins = Get<FlyingCoinsParticleSystemAnimator>("Coins");
    auto& small = Get<UiParticles>("Coins/Small");
    auto& big = Get<UiParticles>("Coins/Big");
    // The template gives rates of 10 and 30, but at rest both are 0; the control keeps the
    // original rates to fade back to.
    EXPECT_EQ(small.EmissionRate, 0.0f);
    EXPECT_EQ(big.EmissionRate, 0.0f);
    Frames(0.5f);
    EXPECT_EQ(small.Alive() + big.Alive(), 0) << "no particles at rest";

    coins.StartAnimating();
    // The images fade in one after the other, 0.5 s each. At 0.4 s the first is part of the way to
    // 10 and the second hasn't begun. At 0.75 s the first is complete and the second is about
    // halfway to 30.
    Frames(0.4f);
    EXPECT_GT(small.EmissionRate, 0.0f);
    EXPECT_LT(small.EmissionRate, 10.0f);
    EXPECT_EQ(big.EmissionRate, 0.0f) << "the second waits its turn";
    Frames(0.35f);
    EXPECT_EQ(small.EmissionRate, 10.0f) << "the first image is back";
    const float bigMidway = big.EmissionRate;
    EXPECT_GT(bigMidway, 0.0f);
    EXPECT_LT(bigMidway, 30.0f);
    EXPECT_GT(small.Alive(), 0) << "the stream flows";

    // The second start comes in the middle of the first and must not drop the rates to 0 before
    // raising them again.
    coins.StartAnimating();
    Frames(Step);
    EXPECT_NEAR(small.EmissionRate, 10.0f, 1e-3f) << "a second start goes from the rates reached";
    EXPECT_GE(big.EmissionRate, bigMidway);

    coins.StopAnimating();
    // The fade out takes 0.25 s for each image in turn, so the first is silent now and the second
    // by 0.5 s; the waits add up to 0.55 s. The margin of 1 allows for what the second image may
    // have gained in the frame after the second start.
    Frames(0.25f);
    EXPECT_NEAR(small.EmissionRate, 0.0f, 1e-3f);
    EXPECT_LE(big.EmissionRate, bigMidway + 1.0f) << "the stop fades from where the start stood";
    Frames(0.3f);
    EXPECT_EQ(big.EmissionRate, 0.0f);
    // Two fades of 0.5 s fit into 1.1 s. The second image never got to 30 before the stop, so
    // reaching it now shows that the target is the template's rate and not the highest rate
    // reached so far.
    coins.StartAnimating();
    Frames(1.1f);
    EXPECT_NEAR(big.EmissionRate, 30.0f, 1e-3f) << "the remembered rates come back in full";
}

TEST_F(CommonControlsTest, TheLoadingButtonSwapsItsContentForTheSpinnerAndBack) {
    auto& button = Get<LoadingButton>("Watch");
    // The values stand for caption, icon and spinner, in that order.
    const auto shown = [&] {
        return std::vector<bool>{Node("Watch/Caption").IsActiveSelf(), Node("Watch/Icon").IsActiveSelf(),
                                 Node("Watch/Spinner").IsActiveSelf()};
    };
    button.SetLoading(true);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    button.SetLoading(false);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
}

TEST_F(CommonControlsTest, APrizeCellShowsItsPictureAndItsCountInTheCaption) {
    testing::LogCapture log;
    // The count replaces {0} wherever it stands. A caption without a placeholder stays as it is,
    // while "x{1}" asks for a value that isn't there: it is shown unchanged and an error is
    // logged.
    const struct {
        const char* Caption;
        int Count;
        const char* Shown;
    } cases[] = {{"x{0}", 3, "x3"}, {"{0}m", 30, "30m"}, {"Coins", 5, "Coins"}, {"x{1}", 2, "x{1}"}};
    auto& cell = Get<ChestRewardCellView>("Prize");
    for (const auto& test : cases) {
        // Hidden before each case, so the check below proves that Init itself shows the cell.
        Node("Prize").SetActive(false);
        cell.Init({"Coins", test.Caption, test.Count}, "icons/coin");
        EXPECT_TRUE(Node("Prize").IsActiveSelf());
        EXPECT_EQ(Get<Label>("Prize/Amount").Text(), test.Shown);
        EXPECT_EQ(Get<Image>("Prize/Icon").Sprite(), "icons/coin");
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Prize caption of Coins")) << "a broken format is reported";
}

}  // namespace
}  // namespace plumerin
