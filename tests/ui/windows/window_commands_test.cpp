/*
 * Binds real window, blocker and readiness commands to signals, fires those signals and checks
 * what each run has done at chosen moments of simulated time. A test binds its sequences, calls
 * Subscribe, fires, and steps frames where a run has to wait. Steps that observe something append
 * to one shared vector, `looks`, so its contents show which steps have run. The readiness tests
 * set two runs against each other: one waits for the LocationColoring mark while the other
 * prepares it, and that other run is cut short, fails or hands over to a further run.
 */
#include "ui/windows/window_commands.h"
#include "core/commands/common_commands.h"
#include "core/commands/functionality_readiness.h"
#include "engine/di/command_binder.h"
#include "engine/gui/canvas_group.h"
#include "window_fixture.h"

namespace plumerin {
namespace {

struct OpenSignal : Signal {};
struct OpenAndWaitSignal : Signal {};

// Notes whether the sample window was open yet when the step ran.
class LookCommand final : public Command {
public:
    // Both references are filled by the container; the journal is the vector of strings bound
    // there, which in these tests is the fixture's `looks`.
    LookCommand(UIHandler& handler, std::vector<std::string>& journal) : _handler(handler), _journal(journal) {}

protected:
    Task<void> Execute() override {
        std::shared_ptr<SampleWindow> window;
        const bool exists = _handler.WindowExists(window);
        // An alpha below 1 means the fade is still running, so "opening" proves that this step did
        // not wait for the animation.
        _journal.push_back(exists ? (window->Object().GetComponent<CanvasGroup>()->Alpha < 1.0f ? "opening" : "open")
                                  : "none");
        return CompletedTask();
    }

private:
    UIHandler& _handler;
    std::vector<std::string>& _journal;
};

class WindowCommandsTest : public WindowTest {
protected:
    WindowCommandsTest() {
        // `looks` is a member of the fixture, so the shared pointer gets an empty deleter: the
        // container borrows the vector and must not free it.
        container.Bind<std::vector<std::string>>().FromInstance(
            std::shared_ptr<std::vector<std::string>>(&looks, [](auto*) {}));
        Bus().Declare<OpenSignal>();
        Bus().Declare<OpenAndWaitSignal>();
    }
    // The fixture's container has started: the sequences bound since subscribe when first resolved.
    void Subscribe() { static_cast<void>(container.ResolveAll<IDisposable>()); }
    std::vector<std::string> looks;
};

TEST_F(WindowCommandsTest, ANoWaitOpenLetsTheNextStepRunDuringTheAnimation) {
    // All four steps start inside the one Fire below, with no frame in between. OtherWindow is not
    // open, so its close has nothing to wait for. The sample's open does not wait, so the look
    // finds it half faded, and the last open has already run its hook when Fire returns.
    container.BindCommandToSignal<OpenSignal>()
        .ToCommand<CloseWindowWithAwaitCommandWrapper<OtherWindow>>()
        .ToCommand<OpenWindowCommandWrapper<SampleWindow>>()
        .ToCommand<LookCommand>()
        .ToCommand<OpenWindowWithAwaitCommandWrapper<ParamsWindow, SampleParameters>>(SampleParameters{7});
    container.BindCommandToSignal<OpenAndWaitSignal>()
        .ToCommand<CloseAllWindowsWithAwaitCommand>(true)
        .ToCommand<OpenWindowWithAwaitCommandWrapper<SampleWindow>>()
        .ToCommand<LookCommand>();
    // Has to come after both binds and before the first Fire, or the sequences would not hear
    // their signals.
    Subscribe();
    Bus().Fire(OpenSignal{});
    EXPECT_EQ(looks, (std::vector<std::string>{"opening"})) << "a close of a type not open goes on at once";
    std::shared_ptr<ParamsWindow> params;
    ASSERT_TRUE(Handler().WindowExists(params));
    // CoinsAtOpen starts at -1, so a 7 shows that the parameters given at the bind had arrived
    // before the opening hook ran.
    EXPECT_EQ(params->CoinsAtOpen, 7);

    // Cleared so that the emptiness check below speaks of the second run alone.
    looks.clear();
    Bus().Fire(OpenAndWaitSignal{});
    EXPECT_TRUE(looks.empty()) << "the waiting open holds its run through the animation";
    Frames(0.5f);
    EXPECT_EQ(looks, (std::vector<std::string>{"open"}));
    // Two windows were open when the second run began; the count of one shows that both were
    // closed and only the new sample is left.
    EXPECT_EQ(Handler().OpenWindows().size(), 1u);
}

TEST_F(WindowCommandsTest, TheBlockerIsASwitchNotACount) {
    container.BindCommandToSignal<OpenSignal>()
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<DisableUIBlockerCommand>();
    Subscribe();
    auto& blocker = container.Resolve<UIBlocker>();
    EXPECT_FALSE(blocker.IsBlocking());
    // Switched on by hand first, so the hit test has a blocker to find and the run below starts
    // from the blocking state.
    blocker.BlockUI();
    Detach(Handler().CreateWindow<SampleWindow>(true));
    canvas->Refresh();
    EXPECT_EQ(canvas->HitTest(canvas->Screen().Visible * 0.5f)->Name(), "Blocker") << "it lies over every window";
    // With the call by hand this makes three enables against one disable. A counter would be left
    // at 2 and still block; a switch is off.
    Bus().Fire(OpenSignal{});
    EXPECT_FALSE(blocker.IsBlocking());
}

struct PrepareSignal : Signal {};
struct HandOverSignal : Signal {};
struct AwaitSignal : Signal {};

// Throws straight out of Execute instead of returning a failed task, so the run has to cope with
// an exception raised while a step is being started.
class BrokenCommand final : public Command {
protected:
    Task<void> Execute() override { throw std::runtime_error("the location cannot be created"); }
};

// The time the building takes.
class HalfSecondCommand final : public WaitTimeCommand {
public:
    // The tests look at 0.3 s, inside this wait, and again at 0.6 or 0.7 s, after it.
    explicit HalfSecondCommand(FrameScheduler& scheduler) : WaitTimeCommand(scheduler, 0.5f) {}
};

// Placed behind the readiness wait, so each "awaited" in the journal stands for one wait that let
// go.
class AwaitedCommand final : public Command {
public:
    explicit AwaitedCommand(std::vector<std::string>& journal) : _journal(journal) {}

protected:
    Task<void> Execute() override {
        _journal.push_back("awaited");
        return CompletedTask();
    }

private:
    std::vector<std::string>& _journal;
};

// A run of the shape that builds a part of the game and then marks it ready, with the blocker on meanwhile, and a
// flow that waits for the mark.
class ReadinessRunTest : public WindowCommandsTest {
protected:
    ReadinessRunTest() {
        // This must be the scheduler that Frame ticks, otherwise the half-second step would never
        // elapse. It belongs to the fixture, hence the empty deleter.
        container.Bind<FrameScheduler>().FromInstance(std::shared_ptr<FrameScheduler>(&scheduler, [](auto*) {}));
        container.Bind<IFunctionalityReadinessProvider>().To<FunctionalityReadinessProvider>().AsSingle();
        Bus().Declare<PrepareSignal>();
        Bus().Declare<HandOverSignal>();
        Bus().Declare<AwaitSignal>();
        // Bound here but not yet subscribed; each test calls Subscribe once its own sequences are
        // bound too.
        container.BindCommandToSignal<AwaitSignal>()
            .ToCommand<AwaitFunctionalityReadinessCommand>(Coloring)
            .ToCommand<AwaitedCommand>();
    }
    template <class TFinalStep>
    void BindPreparation() {
        auto run = container.BindCommandToSignal<PrepareSignal>();
        // Tracking and the early-end guard come before the step that may end the run, so both are
        // in place when it does.
        run.ToCommand<TrackFunctionalityPreparationCommand>(Coloring)
            .ToCommand<EnableUIBlockerCommand>()
            .ToCommand<DisableUIBlockerOnEarlyEndCommand>()
            .ToCommand<HalfSecondCommand>();
        run.template ToCommand<TFinalStep>();
        // Reached only if TFinalStep lets the run go on. The two types used here cancel or throw,
        // so whatever frees the blocker and the wait in those tests is the early-end handling, not
        // these steps.
        run.ToCommand<DisableUIBlockerCommand>().ToCommand<SetFunctionalityReadinessStatusCommand>(Coloring, true);
        Subscribe();
    }
    bool Ready() { return container.Resolve<IFunctionalityReadinessProvider>().IsFunctionalityReady(Coloring); }
    bool Blocking() { return container.Resolve<UIBlocker>().IsBlocking(); }

    static constexpr auto Coloring = FunctionalitiesToAwaitTypes::LocationColoring;
};

// True ends the run by cancelling its remaining steps, false by an exception; the same outcome is
// expected of both.
class EarlyEnd : public ReadinessRunTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EarlyEnd, ARunThatEndsBeforeItsMarkReleasesTheWaitAndTheBlocker) {
    if (GetParam())
        BindPreparation<CancelAllNextCommandsCommand>();
    else
        BindPreparation<BrokenCommand>();
    // The wait starts before any preparation does, so it must hold even though nothing is being
    // tracked yet.
    Bus().Fire(AwaitSignal{});
    Bus().Fire(PrepareSignal{});
    Frames(0.3f);
    EXPECT_TRUE(looks.empty()) << "the wait holds while the run is under way";
    EXPECT_TRUE(Blocking());
    // Brings the total to about 0.7 s, past the half-second step, so the final step has ended the
    // run.
    Frames(0.4f);
    EXPECT_EQ(looks, (std::vector<std::string>{"awaited"}));
    EXPECT_FALSE(Blocking());
    EXPECT_FALSE(Ready());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "LocationColoring ended before it was ready"));

    // No frame runs before the next check, so this wait has to finish inside Fire.
    Bus().Fire(AwaitSignal{});
    EXPECT_EQ(looks.size(), 2u) << "a later wait does not hang on the given-up mark either";
    // Fired before the wait this time: the new run's tracking step must withdraw the give-up
    // first, or the wait would pass at once. The 0.1 s that follows stays inside the half-second
    // step.
    Bus().Fire(PrepareSignal{});
    Bus().Fire(AwaitSignal{});
    Frames(0.1f);
    EXPECT_EQ(looks.size(), 2u) << "a new attempt takes the give-up back";
}

INSTANTIATE_TEST_SUITE_P(CancelledOrFailed, EarlyEnd, ::testing::Bool());

TEST_F(ReadinessRunTest, AHandOverHoldsTheWaitUntilTheMarkAndACompletedRunKeepsItsBlocker) {
    // Start-up's preparation ends by starting the run that builds and marks, as colouring's does.
    container.BindCommandToSignal<PrepareSignal>()
        .ToCommand<TrackFunctionalityPreparationCommand>(Coloring)
        .ToCommand<FireSignalCommandWrapper<HandOverSignal>>();
    // This one leaves the blocker on for a later step, as a run may.
    container.BindCommandToSignal<HandOverSignal>()
        .ToCommand<TrackFunctionalityPreparationCommand>(Coloring)
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<DisableUIBlockerOnEarlyEndCommand>()
        .ToCommand<HalfSecondCommand>()
        .ToCommand<SetFunctionalityReadinessStatusCommand>(Coloring, true);
    // Three sequences get subscribed here: the waiting one from the constructor and the two bound
    // above.
    Subscribe();
    Bus().Fire(AwaitSignal{});
    Bus().Fire(PrepareSignal{});
    Frames(0.3f);
    EXPECT_TRUE(looks.empty()) << "the first run has ended, but the run it started still prepares";
    // About 0.6 s in total, so the handed-over run has passed its delay and set the mark.
    Frames(0.3f);
    EXPECT_EQ(looks, (std::vector<std::string>{"awaited"}));
    EXPECT_TRUE(Ready());
    EXPECT_TRUE(Blocking()) << "only an early end switches the blocker off";
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "ended before it was ready"));
}

}  // namespace
}  // namespace plumerin
