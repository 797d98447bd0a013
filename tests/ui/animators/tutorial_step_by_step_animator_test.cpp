/*
 * Builds an info screen from markup and follows its unfolding in simulated time: the header slides
 * in, the listed steps appear one after another, and the close button comes last. BuildScreen has
 * to run first, since it also records the header's resting place, against which the tests measure
 * the slide. Animate then starts the unfolding, and Frames carries it forward by running GUI
 * frames and tween updates in turn. A recording analytics service shows which window type was
 * reported and how often.
 */
#include "ui/animators/tutorial_step_by_step_animator.h"
#include "core/analytics/feature_analytics_services.h"
#include "engine/gui/canvas_group.h"
#include "engine/platform/application_state.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween_runner.h"
#include "ui/animators/ui_view_animators.h"

#include "engine/gui/gui_fixture.h"

#include <vector>

namespace plumerin {
namespace {

class SeenScreens final : public ITutorialAnalyticsService {
public:
    void PushInfoOpen(TutorialWindowsType type) override { Seen.push_back(type); }
    std::vector<TutorialWindowsType> Seen;
};

// Supplies the window type, which the tests then expect to find in SeenScreens after Animate.
class RankingInfoAnimator final : public TutorialStepByStepAnimator {
public:
    TutorialWindowsType WindowsType() const override { return TutorialWindowsType::Ranking; }
};

// An info screen: a header, the steps that unfold and the button that closes it.
class TutorialStepByStepAnimatorTest : public GuiTest {
protected:
    // The markup names these animators by text, so they must be registered, and their services
    // bound, before BuildScreen runs.
    TutorialStepByStepAnimatorTest() {
        container.Bind<TweenRunner>().FromInstance(tweens);
        container.Bind<ApplicationState>().FromInstance(application);
        container.Bind<ITutorialAnalyticsService>().FromInstance(analytics);
        registry.Register<UIViewAppearDisappearFadeAnimator>("UIViewAppearDisappearFadeAnimator");
        registry.Register<UIViewAppearDisappearScaleAnimator>("UIViewAppearDisappearScaleAnimator");
        registry.Register<RankingInfoAnimator>("RankingInfoAnimator");
    }
    // Runs before the members and the GuiTest base are destroyed, so the tweens end while the
    // screen they move still exists.
    ~TutorialStepByStepAnimatorTest() override { tweens->Shutdown(); }

    // The steps go into the markup as a comma-separated list of object names. One and Two are
    // built whatever the list says, so a test can leave a step unlisted and see that it is not
    // touched.
    void BuildScreen(const std::string& steps) {
        const std::string step = R"(<RectTransform size="100 40"/><CanvasGroup/>
            <UIViewAppearDisappearFadeAnimator appearTime="0.1"/><UIViewAppearDisappearScaleAnimator appearTime="0.2"/>)";
        Build(R"(<object name="Screen"><Canvas/><RectTransform stretch="true"/><CanvasGroup/>
                   <RankingInfoAnimator header="Header" steps=")" +
              steps + R"(" closeButton="Close"/>
                   <object name="Header"><RectTransform size="200 50" pos="0 -100"/></object>
                   <object name="One">)" +
              step + R"(</object>
                   <object name="Two">)" +
              step + R"(</object>
                   <object name="Close"><RectTransform size="40 40"/><CanvasGroup/>
                     <UIViewAppearDisappearFadeAnimator appearTime="0.1"/></object>
                 </object>)");
        Frame();
        // Read before any Animate, because the slide moves the header away from this place.
        header = RequireNode(*root, "Header").GetTransform().LocalPosition();
    }
    // Advances in steps of a 60th of a second, so 0.25 is about 15 rounds, each a GUI frame
    // followed by a tween update.
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            Frame();
            tweens->Update(1.0f / 60.0f);
        }
    }
    // An empty path means the screen itself, as in the checks of its CanvasGroup.
    float Alpha(std::string_view path) { return Require<CanvasGroup>(*root, path).Alpha; }
    float Scale(std::string_view path) { return RequireNode(*root, path).GetTransform().LocalScale().x; }
    glm::vec3 Header() { return RequireNode(*root, "Header").GetTransform().LocalPosition(); }

    std::shared_ptr<TweenRunner> tweens = std::make_shared<TweenRunner>();
    std::shared_ptr<ApplicationState> application = std::make_shared<ApplicationState>();
    std::shared_ptr<SeenScreens> analytics = std::make_shared<SeenScreens>();
    glm::vec3 header{0.0f};
};

TEST_F(TutorialStepByStepAnimatorTest, TheHeaderComesInThenEachStepInTurnThenTheWayOut) {
    BuildScreen("One, Two");
    auto opening = Require<RankingInfoAnimator>(*root, "").Animate();
    // No frame has run yet: the report, the header's jump and the hiding all happen within the
    // call to Animate, so the finished screen is not shown first.
    EXPECT_EQ(analytics->Seen, std::vector{TutorialWindowsType::Ranking});
    EXPECT_NEAR(Header().x, header.x - 500.0f, 1e-3f) << "the header starts off to the side";
    EXPECT_EQ(Scale("One"), 0.0f);
    EXPECT_EQ(Alpha("Two"), 0.0f);
    EXPECT_EQ(Alpha("Close"), 0.0f);
    EXPECT_FALSE(Require<CanvasGroup>(*root, "").Interactable) << "nothing takes a tap while it unfolds";

    // Long enough for the header to arrive and the first step to begin, but too short for the
    // second to start.
    Frames(0.25f);
    EXPECT_GT(Scale("One"), 0.0f) << "the first step comes once the header is in";
    EXPECT_EQ(Scale("Two"), 0.0f) << "the second waits for the first";
    EXPECT_EQ(Alpha("Close"), 0.0f);

    Frames(1.0f);
    ASSERT_TRUE(opening.IsDone());
    EXPECT_NEAR(Header().x, header.x, 1e-3f) << "the shake settles where the header belongs";
    for (const char* step : {"One", "Two"}) {
        EXPECT_NEAR(Scale(step), 1.0f, 1e-3f) << step;
        EXPECT_NEAR(Alpha(step), 1.0f, 1e-3f) << step;
    }
    EXPECT_NEAR(Alpha("Close"), 1.0f, 1e-3f);
    EXPECT_TRUE(Require<CanvasGroup>(*root, "").Interactable);
}

TEST_F(TutorialStepByStepAnimatorTest, WithoutStepsTheHeaderStillComesAndTheWayOutFadesIn) {
    BuildScreen("");
    auto opening = Require<RankingInfoAnimator>(*root, "").Animate();
    EXPECT_EQ(Alpha("Close"), 0.0f);
    Frames(0.6f);
    ASSERT_TRUE(opening.IsDone());
    EXPECT_NEAR(Header().x, header.x, 1e-3f);
    EXPECT_NEAR(Alpha("Close"), 1.0f, 1e-3f);
    // Compared exactly, as nothing should have written to this scale: a listed step would have
    // been set to 0 first.
    EXPECT_EQ(Scale("One"), 1.0f) << "a step not listed is left alone";
}

// A screen that can be unfolded again (a panel inside its window) may be asked while the header still slides in:
// the new unfolding starts over from the header's own place, not from where the slide had got to.
TEST_F(TutorialStepByStepAnimatorTest, UnfoldingAgainMidwayStartsOverFromTheHeadersOwnPlace) {
    BuildScreen("One, Two");
    auto& animator = Require<RankingInfoAnimator>(*root, "");
    auto first = animator.Animate();
    Frames(0.05f);
    // Makes sure the slide has begun; otherwise the second call would prove nothing about a
    // restart midway.
    ASSERT_GT(Header().x, header.x - 500.0f) << "the header is on its way";
    auto second = animator.Animate();
    // Had the second run taken the header's current place as its home, say 400 to the left, it
    // would start 900 to the left and come to rest 400 short.
    EXPECT_NEAR(Header().x, header.x - 500.0f, 1e-3f);
    EXPECT_EQ(Scale("One"), 0.0f) << "the steps hide again";
    Frames(1.5f);
    ASSERT_TRUE(second.IsDone());
    EXPECT_NEAR(Header().x, header.x, 1e-3f) << "the header lands where it belongs";
    EXPECT_NEAR(Alpha("Close"), 1.0f, 1e-3f);
    // Each call to Animate reports the screen, the one that interrupts another included.
    EXPECT_EQ(analytics->Seen, (std::vector{TutorialWindowsType::Ranking, TutorialWindowsType::Ranking}));
}

}  // namespace
}  // namespace plumerin
