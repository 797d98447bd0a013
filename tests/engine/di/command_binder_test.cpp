/*
 * Binds lists of commands to a signal, fires it and checks which steps ran, in what order and how
 * the run ended. The small commands each provoke one behaviour: noting, waiting, stopping, holding
 * or throwing. Their constructor arguments come partly from the binding, partly from the fired
 * signal and partly from the container. A test binds first, then calls Start, then Fire, and moves
 * time on with Run where a step waits. Results are read from the shared Journal and the captured
 * log.
 */
#include "engine/di/command_binder.h"
#include "engine/async/scheduler.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plumerin {
namespace {

struct GoSignal : Signal {
    // Tells overlapping runs apart: it ends up in the text of the entries that run writes.
    int Attempt = 0;
};

// What the steps of these tests write down, shared through the container.
struct Journal {
    std::vector<std::string> Entries;
    // Filled by a HoldCommand that does not release itself, and empty until then; calling an empty
    // std::function throws. There is one slot, so a later hold replaces the earlier one.
    std::function<void()> Release;
};

class NoteCommand final : public Command {
public:
    // The text comes from the binding, the signal from the fire and the journal from the
    // container. The attempt is copied here, so the command does not need the signal afterwards.
    NoteCommand(std::string text, GoSignal signal, Journal& journal)
        : _text(std::move(text)), _attempt(signal.Attempt), _journal(journal) {}

protected:
    Task<void> Execute() override {
        _journal.Entries.push_back(_text + " " + std::to_string(_attempt));
        return CompletedTask();
    }

private:
    std::string _text;
    int _attempt;
    Journal& _journal;
};

class WaitCommand final : public Command {
public:
    WaitCommand(double seconds, FrameScheduler& scheduler) : _seconds(seconds), _scheduler(scheduler) {}

protected:
    // Suspends until the scheduler has been ticked far enough, so a run with this step outlives
    // the Fire that began it.
    Task<void> Execute() override { co_await _scheduler.Delay(_seconds); }

private:
    double _seconds;
    FrameScheduler& _scheduler;
};

class StopCommand final : public Command {
protected:
    // Asks for the rest of the run to be skipped and then finishes normally; cancelling is not an
    // exception.
    Task<void> Execute() override {
        CancelNextCommandsExecution();
        return CompletedTask();
    }
};

class HoldCommand final : public Command {
public:
    HoldCommand(bool releaseAtOnce, Journal& journal) : _releaseAtOnce(releaseAtOnce), _journal(journal) {}

protected:
    Task<void> Execute() override {
        // The task completes at once, yet the run must not go on until it is unlocked, so the lock
        // is taken before returning.
        LockExecution();
        // Either unlocks within the same step or hands the unlocking to the test through the
        // journal.
        if (_releaseAtOnce)
            UnlockExecution();
        else
            _journal.Release = Unlocker();
        return CompletedTask();
    }

private:
    bool _releaseAtOnce;
    Journal& _journal;
};

class BrokenCommand final : public Command {
protected:
    // Without a co_ keyword this is a plain function, so the exception leaves the call itself
    // instead of being stored in a returned task.
    Task<void> Execute() override { throw std::runtime_error("the step broke"); }
};

// How runs ended, kept apart from the container so that it outlives the container's shutdown.
struct RunEnds {
    std::vector<std::string> Entries;
};

// Writes down how its run ended, once it has.
class WatchRunCommand final : public Command {
public:
    WatchRunCommand(CommandRun& run, RunEnds& ends) : _run(run), _ends(ends) {}

protected:
    Task<void> Execute() override {
        // Captures the RunEnds reference rather than this, so the callback does not depend on the
        // command still existing when the run ends. The RunEnds object has to outlive the run.
        _run.OnEnded([&ends = _ends](CommandRunEnd how) {
            ends.Entries.push_back(how == CommandRunEnd::Completed   ? "completed"
                                   : how == CommandRunEnd::Cancelled ? "cancelled"
                                                                     : "failed");
        });
        return CompletedTask();
    }

private:
    CommandRun& _run;
    RunEnds& _ends;
};

class PipelineTest : public ::testing::Test {
protected:
    PipelineTest() {
        container.Bind<SignalBus>().ToSelf().AsSingle();
        // The deleter does nothing because the fixture owns the scheduler; the container only
        // borrows it.
        container.Bind<FrameScheduler>().FromInstance(std::shared_ptr<FrameScheduler>(&scheduler, [](auto*) {}));
        container.Bind<Journal>().ToSelf().AsSingle();
        container.Resolve<SignalBus>().Declare<GoSignal>();
    }
    void Start() { container.Start(); }
    void Fire(int attempt) {
        GoSignal signal;
        signal.Attempt = attempt;
        container.Resolve<SignalBus>().Fire(signal);
    }
    std::vector<std::string>& Entries() { return container.Resolve<Journal>().Entries; }
    void Run(double seconds) {
        // Summing 0.1 is inexact: Run(0.5) makes 5 ticks and Run(0.6) makes 6, but Run(1.0) makes
        // 11, as ten steps add up to slightly less than 1.
        for (double t = 0; t < seconds; t += 0.1) scheduler.Tick(0.1);
    }

    // Members are destroyed in reverse order, so the container goes first, while the scheduler it
    // borrows and the log still exist.
    testing::LogCapture log;
    FrameScheduler scheduler;
    Container container;
};

TEST_F(PipelineTest, ARunWithoutWaitsEndsInsideTheFireAndRunsOverlap) {
    container.BindCommandToSignal<GoSignal>()
        .ToCommand<NoteCommand>(std::string("a"))
        .ToCommand<WaitCommand>(1.0)
        .ToCommand<NoteCommand>(std::string("b"), 3.5f);
    Start();
    Fire(1);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a 1"}));
    Run(0.5);
    Fire(2);
    // The clock now stands at about 1.1: the first wait, due at 1.0, has ended, and the second,
    // begun at 0.5, has not.
    Run(0.6);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a 1", "a 2", "b 1"})) << "the unused float is ignored";
    Run(1.0);
    EXPECT_EQ(Entries().back(), "b 2");
}

TEST_F(PipelineTest, CancellingSkipsTheRestAndListsIt) {
    container.BindCommandToSignal<GoSignal>()
        .ToCommand<NoteCommand>(std::string("first"))
        .ToCommand<StopCommand>()
        .ToCommand<NoteCommand>(std::string("second"))
        .ToCommand<WaitCommand>(2.0);
    // A second binding of the same signal makes a separate run, here with the stop as its last
    // step.
    container.BindCommandToSignal<GoSignal>().ToCommand<StopCommand>();
    Start();
    Fire(0);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"first 0"}));
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "Command: StopCommand has been cancelled. Commands:\n(NoteCommand, [second])\n"
                             "(WaitCommand, [2])\nwere skipped"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "has been cancelled. Commands:\n\nwere skipped"))
        << "the last step lists nothing";
}

TEST_F(PipelineTest, AHeldRunGoesOnOnlyWhenReleased) {
    container.BindCommandToSignal<GoSignal>().ToCommand<HoldCommand>(false).ToCommand<NoteCommand>(
        std::string("after hold"));
    container.BindCommandToSignal<GoSignal>().ToCommand<HoldCommand>(true).ToCommand<NoteCommand>(
        std::string("no hold"));
    Start();
    // Both runs begin inside this call. The held one was bound first, but its note is missing
    // until Release is called, and then appears without a tick.
    Fire(4);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"no hold 4"}));
    container.Resolve<Journal>().Release();
    EXPECT_EQ(Entries(), (std::vector<std::string>{"no hold 4", "after hold 4"}));
}

TEST_F(PipelineTest, AFailingStepEndsItsRunOnlyAndIsReported) {
    container.BindCommandToSignal<GoSignal>()
        .ToCommand<NoteCommand>(std::string("before"))
        .ToCommand<BrokenCommand>()
        .ToCommand<NoteCommand>(std::string("after"));
    container.BindCommandToSignal<GoSignal>();  // no steps: nothing subscribes
    Start();
    Fire(1);
    Fire(2);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"before 1", "before 2"}));
    const auto errors = log.Lines(LogLevel::Error);
    // Three error lines for each of the two failing fires. The second fire also shows that a
    // failure leaves the binding subscribed.
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_EQ(errors[0],
              "An error occurred while processing a command for signal: GoSignal. Please check the next log for more "
              "information");
    EXPECT_NE(errors[1].find("the step broke"), std::string::npos);
    EXPECT_NE(errors[2].find("the step broke"), std::string::npos) << "reported once more as uncaught";
}

TEST_F(PipelineTest, AHoldNobodyReleasesEndsWhenTheContainerGoes) {
    container.BindCommandToSignal<GoSignal>().ToCommand<HoldCommand>(false).ToCommand<NoteCommand>(std::string("x"));
    Start();
    Fire(1);
    auto& entries = Entries();
    EXPECT_TRUE(entries.empty());
    container.Dispose();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Command: HoldCommand has been cancelled"));
}

TEST_F(PipelineTest, AStepHearsHowItsRunEndedButNotAShutdown) {
    // The fixture's container outlives this local, so the held run is ended by the explicit
    // Dispose below, while the object its callback refers to still exists.
    RunEnds ends;
    container.Bind<RunEnds>().FromInstance(std::shared_ptr<RunEnds>(&ends, [](auto*) {}));
    container.BindCommandToSignal<GoSignal>().ToCommand<WatchRunCommand>().ToCommand<NoteCommand>(std::string("x"));
    container.BindCommandToSignal<GoSignal>().ToCommand<WatchRunCommand>().ToCommand<StopCommand>();
    container.BindCommandToSignal<GoSignal>().ToCommand<WatchRunCommand>().ToCommand<BrokenCommand>();
    container.BindCommandToSignal<GoSignal>().ToCommand<WatchRunCommand>().ToCommand<HoldCommand>(false);
    Start();
    Fire(1);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"x 1"}));
    EXPECT_EQ(ends.Entries, (std::vector<std::string>{"completed", "cancelled", "failed"}))
        << "each end is told after the run's last step";
    container.Dispose();
    EXPECT_EQ(ends.Entries.size(), 3u) << "the held run ends with the container and tells no one";
}

}  // namespace
}  // namespace plumerin
