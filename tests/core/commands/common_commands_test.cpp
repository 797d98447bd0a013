/*
 * Runs the ready-made commands through a real container: a signal is bound to a chain of commands,
 * the container is started, and firing the signal runs the chain. CountCommand stands at the end
 * of the chains as a probe, so Done tells whether a run got past the command under test. Frames
 * pass when a test ticks the scheduler, which makes the frame on which a wait ends observable.
 */
#include "core/commands/common_commands.h"
#include "core/commands/functionality_readiness.h"
#include "engine/di/command_binder.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

struct DoneSignal : Signal {};
struct Ticks {
    int Done = 0;
};

class CountCommand final : public Command {
public:
    // Ticks is bound as a single instance, so the object counted on here is the one Done reads.
    explicit CountCommand(Ticks& ticks) : _ticks(ticks) {}

protected:
    Task<void> Execute() override {
        ++_ticks.Done;
        return CompletedTask();
    }

private:
    Ticks& _ticks;
};

// A stateful service that counts its resets and saves.
struct Record final : ISaveable, IResettable {
    Task<void> Save() override {
        ++Saves;
        return CompletedTask();
    }
    void Reset() override { ++Resets; }
    int Saves = 0;
    int Resets = 0;
};

class CommonCommandsTest : public ::testing::Test {
protected:
    CommonCommandsTest() {
        container.Bind<SignalBus>().ToSelf().AsSingle();
        // The scheduler is a fixture member, so the shared pointer gets a deleter that does
        // nothing; the default one would delete an object that was not allocated with new. It is
        // declared above the container and therefore outlives it.
        container.Bind<FrameScheduler>().FromInstance(std::shared_ptr<FrameScheduler>(&scheduler, [](auto*) {}));
        container.Bind<Ticks>().ToSelf().AsSingle();
        container.Bind<Record>().ToSelf().AsSingle();
        container.Bind<IFunctionalityReadinessProvider>().To<FunctionalityReadinessProvider>().AsSingle();
        auto& bus = container.Resolve<SignalBus>();
        // Both signal types are declared up front, before a test binds commands to them or fires
        // them.
        bus.Declare<DoneSignal>();
        bus.Declare<Signal>();
    }
    int Done() { return container.Resolve<Ticks>().Done; }
    void Frame() { scheduler.Tick(1.0 / 60.0); }

    FrameScheduler scheduler;
    Container container;
};

TEST_F(CommonCommandsTest, ReadinessWaitEndsAtOnceWhenSetAndOtherwiseOnTheFrameAfter) {
    using enum FunctionalitiesToAwaitTypes;
    container.BindCommandToSignal<Signal>()
        .ToCommand<AwaitFunctionalityReadinessCommand>(LocationColoring)
        .ToCommand<CountCommand>();
    container.BindCommandToSignal<DoneSignal>().ToCommand<SetFunctionalityReadinessStatusCommand>(LocationColoring,
                                                                                                  true);
    container.Start();
    auto& bus = container.Resolve<SignalBus>();
    bus.Fire(Signal{});
    // This frame passes with the functionality still unset, which shows that the chain is really
    // held by the wait.
    Frame();
    EXPECT_EQ(Done(), 0);
    // Firing this runs the command that sets the status. The held chain goes on during the next
    // tick, so the count is read after a frame.
    bus.Fire(DoneSignal{});
    Frame();
    EXPECT_EQ(Done(), 1);
    bus.Fire(Signal{});
    EXPECT_EQ(Done(), 2) << "no frame waited when already ready";
    EXPECT_THROW(container.Resolve<IFunctionalityReadinessProvider>().IsFunctionalityReady(Unknown), std::out_of_range);
}

TEST_F(CommonCommandsTest, ASignalWaitSeesOnlyLaterFirings) {
    auto& bus = container.Resolve<SignalBus>();
    // Fired before the wait exists. If the wait remembered old firings, the count would already be
    // 1 at the first check below.
    bus.Fire(DoneSignal{});
    container.BindCommandToSignal<Signal>().ToCommand<WaitForSignalCommand<DoneSignal>>().ToCommand<CountCommand>();
    container.Start();
    bus.Fire(Signal{});
    EXPECT_EQ(Done(), 0);
    bus.Fire(DoneSignal{});
    EXPECT_EQ(Done(), 1);
}

// The counts of one reset and one save prove that the chain ran up to the cancel, so a count of
// zero at its end is not just a chain that never started.
TEST_F(CommonCommandsTest, ResetAndSaveStepsReachTheirServiceAndCancelSkipsTheRestOfTheRun) {
    container.BindCommandToSignal<Signal>()
        .ToCommand<ResetDataCommandWrapper<Record>>()
        .ToCommand<SaveDataCommandWrapper<Record>>()
        .ToCommand<CancelAllNextCommandsCommand>()
        .ToCommand<CountCommand>();
    container.Start();
    container.Resolve<SignalBus>().Fire(Signal{});
    const auto& record = container.Resolve<Record>();
    EXPECT_EQ(record.Resets, 1);
    EXPECT_EQ(record.Saves, 1);
    EXPECT_EQ(Done(), 0) << "the step after the cancel never runs";
}

class Wait final : public WaitTimeCommand {
public:
    using WaitTimeCommand::WaitTimeCommand;
    // Execute is not public in the command, so this subclass gives the test a way to start it
    // without a container.
    Task<void> Run() { return Execute(); }
};

TEST_F(CommonCommandsTest, SecondsAndASpanWaitAlike) {
    Wait seconds(scheduler, 0.5f);
    Wait span(scheduler, TimeSpan::FromMilliseconds(500));
    auto a = seconds.Run();
    auto b = span.Run();
    // 29 frames are about 0.483 seconds, short of the half second. Two more make about 0.517, so
    // rounding at exactly 30 frames cannot decide the result.
    for (int i = 0; i < 29; ++i) Frame();
    EXPECT_FALSE(a.IsDone());
    EXPECT_FALSE(b.IsDone());
    Frame();
    Frame();
    EXPECT_TRUE(a.IsDone());
    EXPECT_TRUE(b.IsDone());
}

}  // namespace
}  // namespace plumerin
