/*
 * Drives the view animators on one small screen and checks where they start, where they end and
 * what happens when they are cut short. The fixture's constructor registers the animators and
 * builds the whole screen, so each test only picks its element, starts an animation and lets time
 * pass through Frames. Two things are watched: the element's visible state, and the returned task,
 * whose IsDone tells whether code waiting on the animation may go on. Button animations have no
 * task here and are started by pointer events or ClickInvoke.
 */
#include "ui/animators/ui_view_animators.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/image.h"
#include "engine/gui/slider.h"
#include "engine/platform/application_state.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween_runner.h"
#include "ui/animators/button_scale_animation.h"

#include "engine/gui/gui_fixture.h"

namespace plumerin {
namespace {

// A canvas with a sliding panel between two markers, a fading and a scaling view, a slider and a shaded button.
class UIViewAnimatorsTest : public GuiTest {
protected:
    // Services and component names come first, because Build creates the components that the
    // markup names. Times left out of the markup, such as the appear time of Popping, fall back to
    // the component's defaults.
    UIViewAnimatorsTest() {
        container.Bind<TweenRunner>().FromInstance(tweens);
        container.Bind<ApplicationState>().FromInstance(application);
        registry.Register<UIElementMoveBetweenTargetsAnimator>("UIElementMoveBetweenTargetsAnimator");
        registry.Register<UIViewAppearDisappearFadeAnimator>("UIViewAppearDisappearFadeAnimator");
        registry.Register<UIViewAppearDisappearScaleAnimator>("UIViewAppearDisappearScaleAnimator");
        registry.Register<AnimatedSlider>("AnimatedSlider");
        registry.Register<UIViewAppearOnEnableScaleAnimator>("UIViewAppearOnEnableScaleAnimator");
        registry.Register<ButtonScaleDefaultAnimation>("ButtonScaleDefaultAnimation");
        Build(R"(<object name="Screen"><Canvas/><RectTransform stretch="true"/>
                   <object name="Away"><RectTransform size="10 10" pos="0 300"/></object>
                   <object name="Panel"><RectTransform size="10 10"/>
                     <UIElementMoveBetweenTargetsAnimator finalTarget="Away" initialDuration="0.5"/></object>
                   <object name="Fading"><RectTransform size="10 10"/><CanvasGroup/>
                     <UIViewAppearDisappearFadeAnimator from="0" to="1" appearTime="0.5"/></object>
                   <object name="Popping"><RectTransform size="10 10"/>
                     <UIViewAppearDisappearScaleAnimator disappearTime="0.2"/></object>
                   <object name="Badge"><RectTransform size="10 10"/>
                     <UIViewAppearOnEnableScaleAnimator duration="0.2"/></object>
                   <object name="Bar"><RectTransform size="100 10"/><Slider/><AnimatedSlider/></object>
                   <object name="Button"><RectTransform size="100 60"/>
                     <ButtonScaleDefaultAnimation tint="Face" shading="Rim" duration="0.2"
                                                  scaleIn="0 0.8" shadeIn="0 0.5"/>
                     <object name="Face"><RectTransform stretch="true"/><Image color="#808080"/></object>
                     <object name="Rim"><RectTransform stretch="true"/><Image color="#FFFFFF"/></object>
                   </object>
                 </object>)");
        Frame();
    }
    // Ends the tweens before the GuiTest base, which holds the objects they move, is destroyed.
    ~UIViewAnimatorsTest() override { tweens->Shutdown(); }

    template <class T>
    T& Get(std::string_view path) {
        return Require<T>(*root, path);
    }
    // Each round updates the tweens after the GUI frame, so the last update is newer than the last
    // frame; the refresh at the end lets the canvas catch up before a test reads it.
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            Frame();
            tweens->Update(1.0f / 60.0f);
        }
        root->GetComponent<Canvas>()->Refresh();
    }
    glm::vec3 Position(std::string_view path) { return RequireNode(*root, path).GetTransform().LocalPosition(); }
    glm::vec4 ColorOf(std::string_view path) { return Get<Image>(path).Color; }

    std::shared_ptr<TweenRunner> tweens = std::make_shared<TweenRunner>();
    std::shared_ptr<ApplicationState> application = std::make_shared<ApplicationState>();
};

TEST_F(UIViewAnimatorsTest, EachSlideStartsWhereItsNameSaysAndEndsAtTheOtherPlace) {
    auto& panel = Get<UIElementMoveBetweenTargetsAnimator>("Panel");
    // The name gives the starting place, not the goal: the panel jumps to its initial place at y 0
    // and slides to the marker at y 300.
    auto away = panel.SlideToInitialPosition();
    EXPECT_EQ(Position("Panel"), glm::vec3(0.0f)) << "starts at the initial place";
    // A little longer than the panel's duration of 0.5 s, so the slide is surely over.
    Frames(0.6f);
    ASSERT_TRUE(away.IsDone());
    EXPECT_NEAR(Position("Panel").y, 300.0f, 1e-3f) << "ends at the final marker";

    // The other way round: it starts at the marker and comes back to y 0.
    auto back = panel.SlideToFinalPosition();
    EXPECT_NEAR(Position("Panel").y, 300.0f, 1e-3f);
    Frames(0.6f);
    ASSERT_TRUE(back.IsDone());
    EXPECT_NEAR(Position("Panel").y, 0.0f, 1e-3f);
}

TEST_F(UIViewAnimatorsTest, AStoppedSlideOrFadeEndsItsWait) {
    auto& panel = Get<UIElementMoveBetweenTargetsAnimator>("Panel");
    auto first = panel.SlideToInitialPosition();
    Frames(0.1f);
    panel.MoveToFinalPositionImmediately();
    // Checked with no frame in between: the jump itself must end the wait, or code waiting on the
    // slide would hang.
    EXPECT_TRUE(first.IsDone());
    EXPECT_NEAR(Position("Panel").y, 300.0f, 1e-3f);

    auto& fading = Get<UIViewAppearDisappearFadeAnimator>("Fading");
    auto appear = fading.Appear();
    Frames(0.1f);
    // The appearing has run just 0.1 s of its 0.5 s, yet the new fade starts at alpha 1, not at
    // the value reached so far.
    auto disappear = fading.Disappear();
    EXPECT_TRUE(appear.IsDone()) << "the next fade stops the first";
    EXPECT_FLOAT_EQ(Get<CanvasGroup>("Fading").Alpha, 1.0f) << "each fade starts from its configured alpha";
    RequireNode(*root, "Fading").Destroy();
    // The element's end takes effect with the next frame. The task is held by the test, so it can
    // still be asked afterwards.
    Frame();
    EXPECT_TRUE(disappear.IsDone()) << "the element's end stops its fade";
}

TEST_F(UIViewAnimatorsTest, DisappearDeactivatesAfterTheWaitButTheImmediateFormLeavesTheObjectActive) {
    auto& popping = Get<UIViewAppearDisappearScaleAnimator>("Popping");
    auto& object = RequireNode(*root, "Popping");
    // Starts as false, so a wait that never resumed would fail the check below too.
    bool activeWhenResumed = false;
    // Named, so the coroutine's captures outlive the call.
    auto disappearAndLook = [&]() -> Task<void> {
        // The state is read right after the wait, which shows that the waiting code still finds
        // the object active; deactivation follows later.
        co_await popping.Disappear();
        activeWhenResumed = object.IsActiveSelf();
    };
    auto watch = disappearAndLook();
    Frames(0.3f);
    ASSERT_TRUE(watch.IsDone());
    EXPECT_TRUE(activeWhenResumed) << "the wait ends before the object goes";
    EXPECT_FALSE(object.IsActiveSelf());

    auto appear = popping.Appear();
    // Appear activates the object at once, before a frame has passed.
    EXPECT_TRUE(object.IsActiveSelf());
    Frames(0.6f);
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(1.0f));
    // Unlike Disappear, this sets the scale to 0 and leaves switching the object off to the
    // caller.
    popping.DisappearImmediately();
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(0.0f));
    EXPECT_TRUE(object.IsActiveSelf());
}

TEST_F(UIViewAnimatorsTest, TheSliderGlidesAndResetLeavesZeroOfOneWithNothingRunning) {
    auto& bar = Get<AnimatedSlider>("Bar");
    auto& slider = Get<Slider>("Bar");
    bar.Setup(10.0f);
    bar.SetValue(8.0f);
    // Stops in mid-glide: the wide range from 1 to 7 shows movement towards 8 without fixing the
    // easing curve.
    Frames(0.15f);
    EXPECT_GT(slider.Value(), 1.0f);
    EXPECT_LT(slider.Value(), 7.0f);
    bar.Reset();
    // Time passes after the reset so that a glide left running would carry the value away from 0
    // and be noticed.
    Frames(0.3f);
    EXPECT_EQ(slider.Value(), 0.0f);
    EXPECT_EQ(slider.Max, 1.0f);
}

TEST_F(UIViewAnimatorsTest, APressShrinksAndShadesAndAReleaseOrFocusLossBringsItBack) {
    auto& button = RequireNode(*root, "Button");
    Pointer(PointerPhase::Down, RectOf("Button").Center());
    // The press lasts 0.2 s, so the button is at rest at the end of its curve, at scale 0.8 and
    // shade 0.5.
    Frames(0.25f);
    EXPECT_NEAR(button.GetTransform().LocalScale().x, 0.8f, 0.02f);
    // The shade multiplies the image's own colour: #808080 is 128 / 255, about 0.502, and half of
    // that is about 0.251. The white rim goes from 1 to 0.5.
    EXPECT_NEAR(ColorOf("Button/Face").r, 0.5f * 128.0f / 255.0f, 0.02f);
    EXPECT_NEAR(ColorOf("Button/Rim").r, 0.5f, 0.02f);

    Pointer(PointerPhase::Up, RectOf("Button").Center());
    // A quarter of the release. A release that began again from the end of its own curve would not
    // lie between the two bounds.
    Frames(0.05f);
    const float midway = button.GetTransform().LocalScale().x;
    EXPECT_GT(midway, 0.8f) << "the release starts from where the press left it";
    EXPECT_LT(midway, 1.0f);
    Frames(0.25f);
    EXPECT_NEAR(button.GetTransform().LocalScale().x, 1.0f, 1e-3f);

    Pointer(PointerPhase::Down, RectOf("Button").Center());
    // Half of the press, so the loss of focus interrupts a running animation.
    Frames(0.1f);
    application->FocusChanged.Raise(false);
    // No frame runs between the event and this check: the reset is immediate, not played as a
    // release.
    EXPECT_EQ(button.GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_NEAR(ColorOf("Button/Face").r, 128.0f / 255.0f, 1e-3f);
    EXPECT_EQ(ColorOf("Button/Rim"), glm::vec4(1.0f));
    Frames(0.3f);
    EXPECT_EQ(button.GetTransform().LocalScale(), glm::vec3(1.0f)) << "nothing plays on after the reset";
}

TEST_F(UIViewAnimatorsTest, ClickInvokePlaysAPressThenARelease) {
    auto& button = RequireNode(*root, "Button");
    Get<ButtonScaleDefaultAnimation>("Button").ClickInvoke();
    // Lands at the turn from press to release, hence the slightly wider tolerance than for a held
    // press.
    Frames(0.2f);
    EXPECT_NEAR(button.GetTransform().LocalScale().x, 0.8f, 0.03f) << "pressed first";
    Frames(0.3f);
    EXPECT_NEAR(button.GetTransform().LocalScale().x, 1.0f, 1e-3f) << "then released";
    EXPECT_NEAR(ColorOf("Button/Face").r, 128.0f / 255.0f, 1e-3f);
}

TEST_F(UIViewAnimatorsTest, AnEnabledBadgePopsFromNothingAndADisabledOneStopsWhereItIs) {
    auto& badge = RequireNode(*root, "Badge");
    // The badge is already enabled when the screen is built, so its first pop of 0.2 s is left to
    // finish.
    Frames(0.3f);
    EXPECT_EQ(badge.GetTransform().LocalScale(), glm::vec3(1.0f));
    // Switching off and on without a frame between must still start a new pop from 0.
    badge.SetActive(false);
    badge.SetActive(true);
    EXPECT_EQ(badge.GetTransform().LocalScale(), glm::vec3(0.0f));
    Frames(0.1f);
    badge.SetActive(false);
    // A copy, not a reference, so the comparison after more frames is with the scale at the moment
    // of disabling.
    const glm::vec3 stopped = badge.GetTransform().LocalScale();
    EXPECT_GT(stopped.x, 0.0f);
    EXPECT_LT(stopped.x, 1.0f);
    Frames(0.3f);
    EXPECT_EQ(badge.GetTransform().LocalScale(), stopped);
}

}  // namespace
}  // namespace plumerin
