/*
 * Plays scripted loading bars frame by frame and checks the slider's value and the moment of the
 * callback. The fixture builds two bars from an inline template and puts them in a world, and
 * After steps the scheduler, the world and the tweens together, so game time passes without real
 * waiting. Init starts a script and returns a task; the tests then read the slider, the calledBack
 * flag and the task's end.
 */
#include "ui/controls/fake_progress_view.h"

#include "engine/async/scheduler.h"
#include "engine/gui/gui_components.h"
#include "engine/gui/slider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_runner.h"
#include "support/template_files.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

const std::map<std::string, std::string> Files{{"Bars", R"(<object name="Bars">
  <object name="Scripted"><Slider interactable="false"/><FakeProgressView finalAwait="0.5">
    <step to="0.5" time="0.5" await="0.25"/><step to="1" time="0.25"/>
  </FakeProgressView></object>
  <object name="Empty"><Slider/><FakeProgressView finalAwait="0.5"/></object>
</object>)"}};

class FakeProgressViewTest : public ::testing::Test {
protected:
    FakeProgressViewTest() {
        RegisterGuiComponents(registry);
        registry.Register<FakeProgressView>("FakeProgressView");
        // The deleter does nothing because the fixture owns the runner as a plain member; a normal
        // shared pointer would delete it a second time.
        container.Bind<TweenRunner>().FromInstance(std::shared_ptr<TweenRunner>(&tweens, [](auto*) {}));
        container.Bind<FrameScheduler>().FromInstance(std::shared_ptr<FrameScheduler>(&scheduler, [](auto*) {}));
        container.Start();
        bars = registry.Instantiate(templates.Get("Bars"));
        world.AddScene("Loading", container).Root().AddChild(bars);
    }
    ~FakeProgressViewTest() override {
        world.Shutdown();
        tweens.Shutdown();
        scheduler.Shutdown();
    }
    // Game seconds, then whether the script had called back by then.
    bool After(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so 0.35 seconds gives 21 frames even if
        // the product falls just under 21.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) {
            scheduler.Tick(1.0 / 60.0);
            world.Update(1.0f / 60.0f);
            tweens.Update(1.0f / 60.0f);
        }
        return calledBack;
    }
    FakeProgressView& View(std::string_view name) { return Require<FakeProgressView>(*bars, name); }

    FrameScheduler scheduler;
    TweenRunner tweens;
    World world{scheduler};
    Container container;
    ComponentRegistry registry;
    TemplateLibrary templates{FromFiles(Files), std::make_shared<Theme>()};
    std::shared_ptr<SceneObject> bars;
    bool calledBack = false;
};

TEST_F(FakeProgressViewTest, PlaysItsStepsInOrderThenTheFinalWaitThenCallsBack) {
    auto& view = View("Scripted");
    ASSERT_EQ(view.ProgressSteps().size(), 2u);
    EXPECT_FLOAT_EQ(view.ProgressSteps()[1].AwaitTime, 0.0f);
    auto script = view.Init([this] { calledBack = true; });
    // The script's marks are 0.5 (first step), 0.75 (its pause), 1.0 (second step) and 1.5 seconds
    // (final wait). The checks stop at 0.5, 0.7, 1.05, 1.4 and 1.6, on either side of them.
    EXPECT_FALSE(After(0.5));
    EXPECT_NEAR(view.GetSlider().Value(), 0.5f, 1e-4f);
    EXPECT_FALSE(After(0.2)) << "the pause after the first step";
    EXPECT_NEAR(view.GetSlider().Value(), 0.5f, 1e-4f);
    EXPECT_FALSE(After(0.35));
    EXPECT_FLOAT_EQ(view.GetSlider().Value(), 1.0f);
    EXPECT_FALSE(After(0.35)) << "the final wait";
    EXPECT_TRUE(After(0.2));
    EXPECT_TRUE(script.IsDone());
}

TEST_F(FakeProgressViewTest, AnEmptyScriptWaitsOnlyTheFinalWaitAndADestroyedViewNeverCallsBack) {
    auto empty = View("Empty").Init([this] { calledBack = true; });
    EXPECT_FALSE(After(0.4));
    EXPECT_TRUE(After(0.2));

    // The flag stays set once a script has called back, so it is cleared before the second one.
    calledBack = false;
    auto script = View("Scripted").Init([this] { calledBack = true; });
    // At 0.3 seconds the first step is still moving, so the view is destroyed in the middle of its
    // script.
    After(0.3);
    bars->Find("Scripted")->Destroy();
    EXPECT_FALSE(After(2.0));
    ASSERT_TRUE(script.IsDone());
    EXPECT_THROW(script.Get(), OperationCancelled);
}

}  // namespace
}  // namespace plumerin
