/*
 * Tests the tutorial system in its separate parts: the saved record of completed tutorials, the
 * service that starts them, the curve of the pointing arrow, a chain of commands run by the start
 * signal, and the model that finds marked objects. The service fires a signal with the tutorial's
 * id, and a chain bound to that signal checks the id, takes the input away, waits for a click on
 * the marked object and then tidies up. The chain tests build a container and a small world
 * without views, and move both on by hand, frame by frame.
 */
#include "engine/async/scheduler.h"
#include "engine/base/record.h"
#include "engine/di/command_binder.h"
#include "engine/scene/world.h"
#include "home/tutorials/gameplay_tutorial_windows.h"
#include "home/tutorials/tutorial_sequences.h"
#include "home/tutorials/tutorial_service.h"
#include "support/log_capture.h"
#include "ui/input/input_commands.h"
#include "ui/input/input_provider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace plumerin {
namespace {

// An id this build does not know survives a load and a save, so the player's progress under it is
// kept.
TEST(TutorialsSaveDataTest, KeepsUnknownIdsAndReadsFalseAsNotCompleted) {
    const auto record =
        FromJson<TutorialsSaveData>(R"({"TutorialsState":{"Level2":false,"Level1":true,"SomeLaterTutorial":true}})");
    ASSERT_TRUE(record.HasValue()) << record.Error();
    EXPECT_EQ(record.Get().TutorialsState.size(), 3u);
    // Written in the order of the keys, whatever order they were read in.
    EXPECT_EQ(ToJson(record.Get()), R"({"TutorialsState":{"Level1":true,"Level2":false,"SomeLaterTutorial":true}})");

    // A missing field is no error and leaves the map empty, as for a player with nothing saved
    // yet.
    const auto empty = FromJson<TutorialsSaveData>("{}");
    ASSERT_TRUE(empty.HasValue()) << empty.Error();
    EXPECT_TRUE(empty.Get().TutorialsState.empty());
}

class TutorialServiceTest : public ::testing::Test {
protected:
    TutorialServiceTest() {
        bus.Declare<StartTutorialSignal>();
        // The handler writes to a list of this fixture. The connection is declared last and so
        // destroyed first, before the list and the bus.
        _connection = bus.Subscribe<StartTutorialSignal>(
            [this](const StartTutorialSignal& signal) { started.push_back(signal.TutorialId); });
    }

    SignalBus bus;
    TutorialService service{bus};
    std::vector<std::string> started;

private:
    ScopedConnection _connection;
};

TEST_F(TutorialServiceTest, StartsUntilCompletedAndAgainWhenForced) {
    EXPECT_TRUE(service.TryStartTutorial("WoodenBarrel", false));
    EXPECT_TRUE(service.TryStartTutorial("WoodenBarrel", false)) << "starting records nothing";
    service.CompleteTutorial("WoodenBarrel");
    // Completing twice must do no harm.
    service.CompleteTutorial("WoodenBarrel");
    EXPECT_TRUE(service.IsTutorialCompleted("WoodenBarrel"));
    EXPECT_FALSE(service.IsTutorialCompleted("GemTile"));
    EXPECT_FALSE(service.TryStartTutorial("WoodenBarrel", false));
    EXPECT_TRUE(service.TryStartTutorial("WoodenBarrel", true));
    // Three starts from four calls: two before completion and the forced one. The refused call
    // fires no signal.
    EXPECT_EQ(started, (std::vector<std::string>{"WoodenBarrel", "WoodenBarrel", "WoodenBarrel"}));
}

TEST(ArrowCurveTest, LeavesStraightAndComesIntoTheCellFromBeyondIt) {
    // The zero pair leaves P1 on the start. The last pair scales the run from start to end, which
    // is added to the end: 300 - 200 gives 100 for x, and 200 - 300 gives -100 for y.
    const auto curve = MakeArrowCurve({100.0f, 500.0f}, {300.0f, 200.0f}, {0.0f, 0.0f}, {-1.0f, 1.0f});
    EXPECT_EQ(curve.P1, curve.P0);
    // The swing goes back toward the start by the whole horizontal distance, and past the end vertically.
    EXPECT_FLOAT_EQ(curve.P2.x, 100.0f);
    EXPECT_FLOAT_EQ(curve.P2.y, -100.0f);
    EXPECT_EQ(curve.At(1.0f), curve.P3);

    // Straight up still bends: at least 100 toward positive x.
    const auto upright = MakeArrowCurve({200.0f, 500.0f}, {200.0f, 300.0f}, {0.0f, 0.0f}, {-1.0f, 1.0f});
    EXPECT_FLOAT_EQ(upright.P2.x, 300.0f);
    // The run is 50 to the left. Widened to 100 and turned round, it puts P2 at 150 + 100 = 250.
    const auto shortSwing = MakeArrowCurve({200.0f, 500.0f}, {150.0f, 300.0f}, {0.0f, 0.0f}, {-1.0f, 1.0f});
    EXPECT_FLOAT_EQ(shortSwing.P2.x, 250.0f) << "a short swing is widened to 100";
}

// ---- a feature chain whose target goes before the click ----

class RecordingInput final : public IInputProvider {
public:
    // Nothing is ever delivered through these connections, so no click can end the chain's wait;
    // only the target's going or a missing marker can.
    ScopedConnection Tap(std::function<void(glm::vec2)>) override { return {}; }
    ScopedConnection PointerDown(std::function<void(glm::vec2)>) override { return {}; }
    ScopedConnection PointerUp(std::function<void(glm::vec2)>) override { return {}; }
    ScopedConnection Drag(std::function<void(const DragInfo&)>) override { return {}; }
    void EnableInputActions() override { Enabled = true; }
    void DisableInputActions() override { Enabled = false; }
    bool Enabled = true;
};

// No views at all: the chain's mask and pointer steps log and go on, as with a template missing at run time.
class CountingComponents final : public ITutorialComponentsService {
public:
    void HideAllComponents() override { ++Hidden; }
    int Hidden = 0;

protected:
    BaseTutorialView* GetOrCreate(TypeId, bool) override { return nullptr; }
};

// The service's rules without its file.
class MemoryTutorials final : public ITutorialService {
public:
    explicit MemoryTutorials(SignalBus& bus) : _bus(bus) {}
    // Fires for any id, completed or not, and leaves it to the chain to turn away an id that is
    // not its own.
    bool TryStartTutorial(const std::string& tutorialId, bool /*force*/) override {
        _bus.Fire(StartTutorialSignal(tutorialId));
        return true;
    }
    void CompleteTutorial(const std::string& tutorialId) override { Completed.push_back(tutorialId); }
    std::vector<std::string> Completed;

private:
    SignalBus& _bus;
};

class FeatureChainTest : public ::testing::Test {
protected:
    FeatureChainTest() {
        // A single bus for the whole container: the service fires on it and the chain listens on
        // it.
        container.Bind<SignalBus>().ToSelf().AsSingle();
        container.Bind<FrameScheduler>().FromInstance(std::shared_ptr<FrameScheduler>(&scheduler, [](auto*) {}));
        container.Bind<IInputProvider>().FromInstance(input);
        container.Bind<ITutorialComponentsService>().FromInstance(components);
        container.Bind<ITutorialMarkersModel, TutorialMarkersModel>().FromInstance(markers);
        container.Bind<ITutorialService>()
            .FromMethod([](Container& owner) { return std::make_shared<MemoryTutorials>(owner.Resolve<SignalBus>()); })
            .AsSingle();
        // The order matters. The id is checked before anything is touched, and the restoring step
        // comes before the wait, so it is in place if the target goes away during it. Completion
        // is recorded only after the wait, and the input comes back last.
        container.BindCommandToSignal<StartTutorialSignal>()
            .ToCommand<CheckTutorialConditionCommand>(std::string("WeeklyQuest"))
            .ToCommand<DisableInputCommand>()
            .ToCommand<RestoreTutorialOnEarlyEndCommand>()
            .ToCommand<WaitForClickCommand>(WaitForClickData{"QuestChest"})
            .ToCommand<HideAllTutorialViewsCommand>()
            .ToCommand<CompleteTutorialCommand>(std::string("WeeklyQuest"))
            .ToCommand<EnableInputCommand>();
        container.Resolve<SignalBus>().Declare<StartTutorialSignal>();
        // Started before the object enters the world, so the bindings are ready when its marker
        // reports to the model.
        container.Start();
        auto object = SceneObject::Create("Chest");
        object->AddComponent<TutorialMarker>().ViewId = "QuestChest";
        // A plain pointer for the tests; the scene keeps the object alive, so it must not be used
        // once the object is destroyed.
        target = object.get();
        world.AddScene("Quests", container).Root().AddChild(object);
    }
    ~FeatureChainTest() override {
        // The world goes first, while the services its components may still call are alive.
        world.Shutdown();
        container.Dispose();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scheduler.Tick(1.0 / 60.0);
            world.Update(1.0f / 60.0f);
        }
    }
    // The cast holds because the constructor binds this interface to MemoryTutorials.
    bool Completed() {
        const auto& done = static_cast<MemoryTutorials&>(container.Resolve<ITutorialService>()).Completed;
        return std::ranges::find(done, "WeeklyQuest") != done.end();
    }

    testing::LogCapture log;
    // Declared before the world, which is built on it, and so destroyed after it.
    FrameScheduler scheduler;
    World world{scheduler};
    Container container;
    std::shared_ptr<RecordingInput> input = std::make_shared<RecordingInput>();
    std::shared_ptr<CountingComponents> components = std::make_shared<CountingComponents>();
    std::shared_ptr<TutorialMarkersModel> markers = std::make_shared<TutorialMarkersModel>();
    SceneObject* target = nullptr;
};

TEST_F(FeatureChainTest, TheWindowClosingBeforeTheClickGivesTheInputBackAndRecordsNothing) {
    ASSERT_TRUE(container.Resolve<ITutorialService>().TryStartTutorial("WeeklyQuest", false));
    Frames(2);
    EXPECT_FALSE(input->Enabled) << "the board waits while the player is shown the target";

    target->Destroy();
    Frames(2);
    EXPECT_TRUE(input->Enabled);
    // Exactly one: the early end hides the views, and the chain's own hiding step does not run as
    // well.
    EXPECT_EQ(components->Hidden, 1);
    EXPECT_FALSE(Completed());
}

TEST_F(FeatureChainTest, AnotherIdPassesNoFurtherThanItsCheck) {
    // The start still succeeds, since the service fires for any id; the chain's first command is
    // what stops it.
    ASSERT_TRUE(container.Resolve<ITutorialService>().TryStartTutorial("BattlePass", false));
    Frames(2);
    EXPECT_TRUE(input->Enabled);
    EXPECT_EQ(components->Hidden, 0);
}

TEST_F(FeatureChainTest, AMissingMarkerCompletesTheTutorialUnseen) {
    // Disabling the marker takes it out of the model while the object stays. The wait then finds
    // nothing to wait for, logs a warning and lets the chain run to its end, unlike a target that
    // vanishes during the wait.
    target->GetComponent<TutorialMarker>()->SetEnabled(false);
    ASSERT_TRUE(container.Resolve<ITutorialService>().TryStartTutorial("WeeklyQuest", false));
    Frames(2);
    EXPECT_TRUE(input->Enabled);
    EXPECT_TRUE(Completed());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Collection doesn't contains a marker with QuestChest Tag"));
}

TEST(TutorialMarkersModelTest, KeepsMarkersByIdentity) {
    testing::LogCapture log;
    FrameScheduler scheduler;
    World world{scheduler};
    Container container;
    auto markers = std::make_shared<TutorialMarkersModel>();
    container.Bind<ITutorialMarkersModel>().FromInstance(markers);
    container.Start();
    auto& root = world.AddScene("Screen", container).Root();
    // Two markers with the same id, which the model has to hold side by side.
    std::vector<TutorialMarker*> twins;
    for (const char* name : {"First", "Second"}) {
        auto object = SceneObject::Create(name);
        auto& marker = object->AddComponent<TutorialMarker>();
        marker.ViewId = "Play";
        twins.push_back(&marker);
        root.AddChild(object);
    }
    EXPECT_EQ(markers->Count(), 2u);
    // The same marker a second time is refused with a warning, while a different one with an equal
    // id was accepted above.
    markers->AddMarkerToModel(twins[0]);
    EXPECT_EQ(markers->Count(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Marker with that tag Play on game object First already added"));
    twins[0]->SetEnabled(false);
    // Only the disabled marker has left, so the lookup falls to its twin.
    EXPECT_EQ(markers->GetMarker("Play"), twins[1]);
    twins[1]->SetEnabled(false);
    EXPECT_EQ(markers->GetMarker("Play"), nullptr);
    world.Shutdown();
    container.Dispose();
}

}  // namespace
}  // namespace plumerin
