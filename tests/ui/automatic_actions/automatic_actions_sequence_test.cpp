/*
 * Tests that automatic actions run one at a time by priority, with a pause before each and input
 * blocked except while an action runs. Fake actions write their name and the blocker's state into
 * a shared trace when they start, then wait until the test completes them. The test thus decides
 * when an action ends, and moves the pauses on by ticking the scheduler.
 */
#include "ui/automatic_actions/automatic_actions_sequence.h"

#include "engine/async/completion_source.h"
#include "engine/async/scheduler.h"
#include "engine/scene/world.h"
#include "ui/windows/ui_blocker.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace plumerin {
namespace {

struct Trace {
    std::vector<std::string> Steps;
    // Borrowed from the scene and set by the fixture before a pass starts; TriggerAction reads it
    // without a null check.
    UIBlocker* Blocker = nullptr;
};

class FakeAction final : public IAutomaticSequenceActionByPriority {
public:
    FakeAction(std::string name, int priority, bool applies, Trace& trace, bool fails = false)
        : _name(std::move(name)), _priority(priority), _applies(applies), _fails(fails), _trace(trace) {}
    int Priority() const override { return _priority; }
    bool CanBeTriggered() override {
        // The failure comes from the check, before the action is triggered, so a failing action
        // leaves no step in the trace.
        if (_fails) throw std::runtime_error(_name + " failed");
        return _applies;
    }
    Task<void> TriggerAction(bool isFirstStart) override {
        _trace.Steps.push_back(_name + (isFirstStart ? " first" : "") +
                               (_trace.Blocker->IsBlocking() ? " blocked" : " free"));
        // Keeps the action running until the test sets Done, so the trace and the blocker can be
        // examined in between.
        co_await Done.Wait();
    }
    CompletionSource<> Done;

private:
    std::string _name;
    int _priority;
    bool _applies;
    bool _fails;
    Trace& _trace;
};

class AutomaticActionsTest : public ::testing::Test {
protected:
    AutomaticActionsTest() : world(scheduler), scene(world.AddScene("Main", container)) {
        auto canvas = SceneObject::Create("Canvas");
        canvas->AddChild(SceneObject::Create("Blocker"));
        auto blocker = std::make_shared<UIBlocker>();
        blocker->Load(TemplateAttributes({{"blocker", "Blocker"}}, "test"));
        canvas->AddComponent(blocker);
        scene.Root().AddChild(canvas);
        trace.Blocker = blocker.get();
        handler = std::make_unique<AutomaticActionsSequenceByPriorityHandler>(*blocker, scheduler);
        // The waits in the tests are built around this half second: 0.4 s falls short of it and
        // 0.6 s passes it.
        handler->Init(0.5f);
    }
    std::shared_ptr<FakeAction> Add(std::string name, int priority, bool applies, bool fails = false) {
        auto action = std::make_shared<FakeAction>(std::move(name), priority, applies, trace, fails);
        handler->RegisterSequenceActionInitially(action);
        return action;
    }
    void Seconds(double seconds) {
        // The small margin keeps rounding in the summed time from adding a tick: 0.4 s is 24 ticks
        // and 0.6 s is 36.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) scheduler.Tick(1.0 / 60.0);
    }

    FrameScheduler scheduler;
    Container container;
    World world;
    Scene& scene;
    Trace trace;
    std::unique_ptr<AutomaticActionsSequenceByPriorityHandler> handler;
};

TEST_F(AutomaticActionsTest, RunsByPriorityWithAPauseBeforeEachAndInputFreeOnlyDuringAnAction) {
    // Registered out of order on purpose: the lowest number runs first, the two equal ones keep
    // their order of registration, and "avatar" doesn't apply and is left out.
    auto lives = Add("lives", INT32_MAX, true);
    Add("avatar", 3, false);
    auto welcome = Add("welcome", INT32_MIN, true);
    auto shop = Add("shop", INT32_MIN, true);
    auto pass = handler->LaunchAutomaticActionIfAny(true);
    EXPECT_TRUE(trace.Blocker->IsBlocking());
    Seconds(0.4);
    EXPECT_TRUE(trace.Steps.empty()) << "the pause comes before the first action too";
    Seconds(0.2);
    ASSERT_EQ(trace.Steps, std::vector<std::string>{"welcome first free"}) << "registered first wins the tie";
    // Completing the action resumes the pass at once: input is blocked again without a tick. After
    // the last action the pass likewise ends with no further pause.
    welcome->Done.TrySetResult();
    EXPECT_TRUE(trace.Blocker->IsBlocking());
    Seconds(0.6);
    shop->Done.TrySetResult();
    Seconds(0.6);
    lives->Done.TrySetResult();
    ASSERT_TRUE(pass.IsDone());
    EXPECT_EQ(trace.Steps, (std::vector<std::string>{"welcome first free", "shop first free", "lives first free"}));
    EXPECT_FALSE(trace.Blocker->IsBlocking());
}

TEST_F(AutomaticActionsTest, APassEndsWithInputFreeAlsoWhenNothingAppliesOrAnActionFails) {
    Add("never", 1, false);
    auto quiet = handler->LaunchAutomaticActionIfAny(false);
    EXPECT_TRUE(quiet.IsDone()) << "no pause when nothing applies";
    EXPECT_FALSE(trace.Blocker->IsBlocking());
    Add("broken", 2, true, true);
    // The check throws before any pause, so the task is done without a tick. It keeps the
    // exception until Get rethrows it.
    auto failing = handler->LaunchAutomaticActionIfAny(false);
    ASSERT_TRUE(failing.IsDone());
    EXPECT_THROW(failing.Get(), std::runtime_error);
    EXPECT_FALSE(trace.Blocker->IsBlocking()) << "a failing action must not leave the interface dead";
}

}  // namespace
}  // namespace plumerin
