/*
 * Checks how a wait on a tween ends, and how the runner copes when tweens are killed or made while
 * it is updating. WaitFor turns the outcome of a wait into a word in the log; a test starts a
 * wait, steps the runner by hand through Frames, triggers an ending and compares the words. A task
 * runs at once up to its first suspension, so a waiter is attached before the first frame. The
 * last test owns its runner, because it must destroy it while waits are pending.
 */
#include "engine/tween/tween_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plumerin {
namespace {

// A power of two keeps the float sums exact, so tests can count frames: 0.25 seconds is 16 steps,
// and 15 steps give 0.234375, still short of the end.
constexpr float kStep = 1.0f / 64.0f;

// Writes down how a wait ended.
Task<void> WaitFor(Tween tween, CancellationToken token, bool killOnCancel, std::vector<std::string>& log) {
    // The coroutine keeps its own tween and token, but log is a reference and must outlive the
    // wait. A cancel arrives as an exception out of co_await, which skips the "resumed" line.
    try {
        if (killOnCancel)
            co_await tween.WaitOrKill(token);
        else
            co_await tween.Wait(token);
        log.push_back("resumed");
    } catch (const OperationCancelled&) {
        log.push_back("cancelled");
    }
}

class TweenWaitTest : public ::testing::Test {
protected:
    Tween Slide() { return tweens.Move(tile, {4, 0, 0}, 0.25f); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) tweens.Update(kStep);
    }

    TweenRunner tweens;
    std::shared_ptr<SceneObject> tile = SceneObject::Create("Tile");
    std::vector<std::string> log;
};

TEST_F(TweenWaitTest, WaiterResumesInsideTheUpdateThatCompletesTheTween) {
    auto slide = Slide();
    auto task = WaitFor(slide, {}, false, log);
    Frames(15);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"resumed"});
    EXPECT_EQ(tile->GetTransform().LocalPosition(), glm::vec3(4, 0, 0)) << "it sees the final value";
    auto again = WaitFor(slide, {}, false, log);
    EXPECT_TRUE(again.IsDone()) << "a finished tween is awaited at once";
}

TEST_F(TweenWaitTest, EveryWayOfEndingReleasesOrCancelsTheWaiter) {
    struct Case {
        std::string Name;
        bool KillOnCancel;
        std::function<void(Tween&, CancellationSource&, SceneObject&)> End;
        std::string Expected;
        bool TweenSurvives;
    };
    // The two token cases fire the same source and differ in KillOnCancel: Wait leaves the tween
    // running, WaitOrKill ends it too. A kill, by hand or through a destroyed target, is a normal
    // resume for the waiter.
    const std::vector<Case> cases = {
        {"killed", false, [](Tween& t, CancellationSource&, SceneObject&) { t.Kill(); }, "resumed", false},
        {"killed at its end", false, [](Tween& t, CancellationSource&, SceneObject&) { t.Kill(true); }, "resumed",
         false},
        {"target destroyed", false, [](Tween&, CancellationSource&, SceneObject& o) { o.Destroy(); }, "resumed", false},
        {"token fired", false, [](Tween&, CancellationSource& s, SceneObject&) { s.Cancel(); }, "cancelled", true},
        {"token fired, wait or kill", true, [](Tween&, CancellationSource& s, SceneObject&) { s.Cancel(); },
         "cancelled", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        log.clear();
        // One case destroys the tile, and a tween made on a destroyed object would be dead from
        // the start.
        tile = SceneObject::Create("Tile");
        CancellationSource source;
        auto slide = Slide();
        auto task = WaitFor(slide, source.Token(), c.KillOnCancel, log);
        Frames(4);
        const glm::vec3 before = tile->GetTransform().LocalPosition();
        c.End(slide, source, *tile);
        // No frame runs between End and these checks, so the waiter must finish inside the ending
        // call itself.
        EXPECT_EQ(log, std::vector<std::string>{c.Expected});
        EXPECT_TRUE(task.IsDone());
        EXPECT_EQ(slide.IsAlive(), c.TweenSurvives);
        if (tile->IsDestroyed()) {
            Frames(4);
            EXPECT_EQ(tile->GetTransform().LocalPosition(), before) << "a destroyed object is never touched";
        }
        // After the plain token case the tween is still alive, and the runner is shared by the
        // whole loop.
        slide.Kill();
    }
}

TEST_F(TweenWaitTest, TweenOnADestroyedObjectIsBornDead) {
    tile->Destroy();
    auto slide = Slide();
    EXPECT_FALSE(slide.IsAlive());
    auto task = WaitFor(slide, {}, false, log);
    EXPECT_EQ(log, std::vector<std::string>{"resumed"});
}

TEST_F(TweenWaitTest, CallbacksMayKillAndMakeTweensMidUpdate) {
    int laterUpdates = 0;
    int kills = 0;
    Tween made;
    auto first = tweens.Value(0.0f, 1.0f, 1.0f, [](float) {});
    auto later = tweens.Value(0.0f, 1.0f, 1.0f, [](float) {});
    // Kills and adds while the runner is going through its tweens. Each tween lasts 64 steps and
    // the test plays three, so none can end by itself.
    first.OnUpdate([&] {
        first.Kill();
        later.Kill();
        made = tweens.Value(0.0f, 1.0f, 1.0f, [](float) {}).OnStart([&] { log.push_back("made starts"); });
    });
    first.OnKill([&] { ++kills; });
    later.OnUpdate([&] { ++laterUpdates; });
    // `later` comes after `first` in this very update, and must not run once killed.
    tweens.Update(kStep);
    EXPECT_EQ(laterUpdates, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(log.empty()) << "a tween made during an update starts with the next";
    Frames(2);
    EXPECT_EQ(laterUpdates, 0);
    EXPECT_EQ(log, std::vector<std::string>{"made starts"});
    EXPECT_EQ(tweens.Count(), 1);
}

TEST_F(TweenWaitTest, KillTweensOfFindsTopLevelAndNestedTweens) {
    auto other = SceneObject::Create("Other");
    auto sequence = tweens.Sequence();
    sequence.Append(tweens.Scale(tile, 2.0f, 0.25f)).Append(tweens.Scale(other, 2.0f, 0.25f));
    auto slide = Slide();
    auto spin = tweens.RotateEuler(other, {0, 0, 90}, 0.25f);
    Frames(2);
    EXPECT_TRUE(tweens.IsTweening(tile.get()));
    // The two are slide and the scale of tile nested in sequence. Passing true moves slide to its
    // end value after just 2 of its 16 steps.
    EXPECT_EQ(tweens.KillTweensOf(tile, true), 2);
    EXPECT_EQ(tile->GetTransform().LocalPosition(), glm::vec3(4, 0, 0)) << "completed on the way out";
    EXPECT_FALSE(tweens.IsTweening(tile.get()));
    EXPECT_TRUE(sequence.IsAlive() && spin.IsAlive());
    // The sequence lasts 0.5 seconds, 32 steps; the 2 played before make 34, enough even if the
    // killed part still takes its time.
    Frames(32);
    EXPECT_EQ(other->GetTransform().LocalScale(), glm::vec3(2.0f)) << "the sequence played on without it";
}

TEST(TweenRunnerLifetime, GoingAwayCancelsEveryWaiterAndFreesEverything) {
    std::vector<std::string> log;
    auto tile = SceneObject::Create("Tile");
    auto tweens = std::make_unique<TweenRunner>();
    auto endless = tweens->Move(tile, {1, 0, 0}, 0.25f).SetLoops(-1, LoopType::Yoyo);
    auto sequence = tweens->Sequence();
    auto nested = tweens->Scale(tile, 2.0f, 0.25f);
    sequence.Append(nested).AppendInterval(1.0f);
    // A waiter that reacts to the cancel by making another tween on the dying runner.
    auto stubborn = [](TweenRunner& runner, Tween tween, std::shared_ptr<SceneObject> object,
                       std::vector<std::string>& out) -> Task<void> {
        try {
            co_await tween.Wait();
        } catch (const OperationCancelled&) {
            out.push_back("cancelled");
        }
        // A separate try block, since the language allows no co_await inside a catch handler. The
        // runner comes in as a reference because reset() clears the unique_ptr before the
        // destructor runs.
        try {
            co_await runner.Move(object, {0, 0, 0}, 1.0f).Wait();
        } catch (const OperationCancelled&) {
            out.push_back("cancelled again");
        }
    };
    auto first = WaitFor(endless, {}, false, log);
    auto second = WaitFor(nested, {}, false, log);
    auto third = stubborn(*tweens, sequence, tile, log);
    tweens->Update(kStep);
    // The waits must all finish within this call, as no Update can follow. The handles outlive the
    // runner and must still answer IsAlive.
    tweens.reset();
    EXPECT_TRUE(first.IsDone() && second.IsDone() && third.IsDone());
    EXPECT_EQ(log, (std::vector<std::string>{"cancelled", "cancelled", "cancelled", "cancelled again"}));
    EXPECT_FALSE(endless.IsAlive());
}

}  // namespace
}  // namespace plumerin
