#include "engine/gui/label.h"
#include "engine/gui/ui_particles.h"
#include "engine/tween/tween_runner.h"
#include "ui/effects/particle_view_options.h"
#include "ui/effects/ui_effect_observers.h"
#include "ui/effects/ui_effect_particle_view.h"
#include "ui/effects/ui_effects_provider.h"

#include "engine/gui/gui_fixture.h"

namespace plumerin {
namespace {

// Two coin counters on a canvas, and a particle view whose flight lasts half a second.
class UIEffectsTest : public GuiTest {
protected:
    UIEffectsTest() {
        container.Bind<IUIEffectsProvider>().FromInstance(provider);
        container.Bind<TemplateLibrary>().FromInstance(std::shared_ptr<TemplateLibrary>(library.get(), [](auto*) {}));
        container.Bind<ComponentRegistry>().FromInstance(std::shared_ptr<ComponentRegistry>(&registry, [](auto*) {}));
        container.Bind<FrameScheduler>().FromInstance(std::shared_ptr<FrameScheduler>(&scheduler, [](auto*) {}));
        container.Bind<TweenRunner>().FromInstance(tweens);
        registry.Register<UIEffectsFactoryCollectorView>("UIEffectsFactoryCollectorView");
        registry.Register<UIEffectParticleView>("UIEffectParticleView");
        registry.Register<UIEffectsCounterView>("UIEffectsCounterView");
        registry.Register<UIEffectResourceAmountText>("UIEffectResourceAmountText");
        files["Flight"] = R"(<object name="Flight"><RectTransform/><UiParticles/>
                             <UIEffectParticleView duration="0.5" count="4"/></object>)";
        Build(R"(<object name="Screen"><Canvas/><RectTransform stretch="true"/>
                   <object name="First"><RectTransform size="80 40"/>
                     <UIEffectsFactoryCollectorView resourceId="Coins" iconTarget="Icon" prefab="Flight"/>
                     <UIEffectResourceAmountText/>
                     <object name="Icon"><RectTransform size="40 40"/></object>
                   </object>
                   <object name="Second"><RectTransform size="80 40"/>
                     <UIEffectsFactoryCollectorView resourceId="Coins" iconTarget="Icon" prefab="Flight"/>
                     <object name="Icon"><RectTransform size="40 40"/></object>
                   </object>
                   <object name="Label"><RectTransform size="100 40"/><Label text="+{0}"/>
                     <UIEffectsCounterView/></object>
                 </object>)");
    }
    ~UIEffectsTest() override { tweens->Shutdown(); }

    int Flights(std::string_view counter) {
        return static_cast<int>(RequireNode(*root, counter).GetComponentsInChildren<UIEffectParticleView>().size());
    }
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            Frame();
            tweens->Update(1.0f / 60.0f);
        }
    }

    std::shared_ptr<UIEffectsProvider> provider = std::make_shared<UIEffectsProvider>();
    std::shared_ptr<TweenRunner> tweens = std::make_shared<TweenRunner>();
};

TEST_F(UIEffectsTest, AFlightGoesToTheFirstCounterOfItsIdAndEndsAfterTheViewsDuration) {
    auto options = std::make_shared<ParticleViewOptions>(glm::vec3(100, 500, 0));
    auto flight = provider->PlayEffect("Coins", options);
    EXPECT_FALSE(flight.IsDone());
    EXPECT_EQ(Flights("First"), 1);
    EXPECT_EQ(Flights("Second"), 0) << "the first registration keeps the id";
    EXPECT_EQ(options->AttractorTarget.Get(), RequireNode(*root, "First/Icon").GetComponent<RectTransform>());
    Frames(0.45f);
    EXPECT_FALSE(flight.IsDone());
    Frames(0.1f);
    EXPECT_TRUE(flight.IsDone());
    Frame();
    EXPECT_EQ(Flights("First"), 0) << "the view is taken away after its flight";
}

TEST_F(UIEffectsTest, NothingRegisteredOrAnInactiveCounterEndsAtOnce) {
    EXPECT_TRUE(provider->PlayEffect("Lives", std::make_shared<ParticleViewOptions>(glm::vec3(0))).IsDone());

    RequireNode(*root, "Second").SetActive(false);  // leaves the first registered
    RequireNode(*root, "First").SetActive(false);
    EXPECT_TRUE(provider->PlayEffect("Coins", std::make_shared<ParticleViewOptions>(glm::vec3(0))).IsDone());
    RequireNode(*root, "Second").SetActive(true);
    auto flight = provider->PlayEffect("Coins", std::make_shared<ParticleViewOptions>(glm::vec3(0)));
    EXPECT_EQ(Flights("Second"), 1) << "once the first left, the next enabled counter takes the id";
}

TEST_F(UIEffectsTest, TheAmountLabelIsFormattedOnceAndGoesWhenItsMoveEnds) {
    auto& counter = Require<UIEffectsCounterView>(*root, "Label");
    counter.Init(250);
    counter.Init(300);
    EXPECT_EQ(counter.CountCaption().Text(), "+250");

    auto options = std::make_shared<ParticleViewOptions>(glm::vec3(100, 500, 0));
    const Handle<UIEffectsCounterView> label(&counter);
    options->CounterView = label;
    auto flight = provider->PlayEffect("Coins", options);
    EXPECT_EQ(counter.Object().Parent(), &RequireNode(*root, "First")) << "it floats above the counter";
    Frames(0.6f);
    EXPECT_FALSE(label) << "destroyed once its half-second move ended";
}

}  // namespace
}  // namespace plumerin
