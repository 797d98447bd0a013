/*
 * Checks that waiting on the loading bar ends when the bar has come to rest at its latest target,
 * or when the view is destroyed. The fixture drives scene frames and tweens together by hand in
 * steps of a sixtieth of a second.
 */
#include "home/loading/loading_progress_view.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween_runner.h"

#include "engine/gui/gui_fixture.h"

namespace plumerin {
namespace {

class LoadingProgressViewTest : public GuiTest {
protected:
    LoadingProgressViewTest() {
        container.Bind<TweenRunner>().FromInstance(tweens);
        registry.Register<LoadingProgressView>("LoadingProgressView");
        Build(R"(<object name="Screen"><Canvas/><RectTransform stretch="true"/>
                   <object name="Bar"><RectTransform size="300 30"/><LoadingProgressView fill="Fill" speed="100"/>
                     <object name="Fill"><RectTransform anchorMin="0 0" anchorMax="0 1"/></object>
                   </object>
                 </object>)");
    }
    ~LoadingProgressViewTest() override { tweens->Shutdown(); }
    // The small margin keeps rounding in the running sum from adding one frame too many.
    void Frames(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 1.0f / 60.0f) {
            Frame();
            tweens->Update(1.0f / 60.0f);
        }
    }

    std::shared_ptr<TweenRunner> tweens = std::make_shared<TweenRunner>();
};

// Start-up waits for the bar to reach its last target; a target set during the wait moves that end further on.
TEST_F(LoadingProgressViewTest, TheWaitEndsWhenTheBarStandsStillNotWhenATargetIsReplaced) {
    auto& view = Require<LoadingProgressView>(*root, "Bar");
    // At 100 a second the bar stands near 20 after 0.2 seconds. The new target leaves 80 to go,
    // about 0.8 seconds: 0.5 is too short, 0.5 + 0.4 is enough.
    view.UpdateProgress(40);
    auto waiting = view.IsActiveLoading();
    Frames(0.2f);
    view.UpdateProgress(100);
    EXPECT_FALSE(waiting.IsDone()) << "the bar still moves";
    Frames(0.5f);
    EXPECT_FALSE(waiting.IsDone());
    Frames(0.4f);
    ASSERT_TRUE(waiting.IsDone());
    EXPECT_EQ(view.Value(), 100.0f);
    EXPECT_TRUE(view.IsActiveLoading().IsDone()) << "nothing to wait for once it stands";

    view.UpdateProgress(0);
    auto dropped = view.IsActiveLoading();
    RequireNode(*root, "Bar").Destroy();
    Frame();
    EXPECT_TRUE(dropped.IsDone()) << "the view's end ends the wait";
}

}  // namespace
}  // namespace plumerin
