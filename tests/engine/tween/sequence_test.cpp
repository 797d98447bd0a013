/*
 * Feeds time by hand into a tween runner and checks how sequences place, order, loop, pause and
 * end their children. Nothing moves until the runner is updated, so frame counts translate
 * directly into times: 16 frames are a quarter of a second. Some tests compare a trace of names
 * and times that the children write through their callbacks, and others read the icon's transform
 * or a counter.
 */
#include "engine/tween/tween_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plumerin {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    // Steps of 1/64 s add up exactly, so a frame lands on every time a test names.
    static constexpr float kStep = 1.0f / 64.0f;

    // The clock moves before the update, so a callback that runs inside the update notes the time
    // at the end of that frame.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            now += kStep;
            tweens.Update(kStep);
        }
    }
    // A tween that writes its start and end, with the time, into the trace.
    Tween Traced(const std::string& name, float duration) {
        return tweens.Value(0.0f, 1.0f, duration, [](float) {})
            .OnStart([this, name] { Note(name + " starts"); })
            .OnComplete([this, name] { Note(name + " ends"); });
    }
    // The text has six decimals, which is enough to write one step, 0.015625, without rounding.
    void Note(const std::string& what) { trace.push_back(what + " at " + std::to_string(now)); }

    TweenRunner tweens;
    float now = 0.0f;
    std::vector<std::string> trace;
    std::shared_ptr<SceneObject> icon = SceneObject::Create("Icon");
};

TEST_F(SequenceTest, PlacesAppendJoinInsertIntervalsAndCallbacksOnOneTimeline) {
    auto sequence = tweens.Sequence();
    // Before the last step, a runs from 0 to 0.25, b starts with it, the interval puts the
    // callback at 0.375, and c is inserted at 0.0625. The prepended interval then moves all of
    // them by 0.125, so the callback lands at 0.5.
    sequence.Append(Traced("a", 0.25f))
        .Join(Traced("b", 0.125f))
        .AppendInterval(0.125f)
        .AppendCallback([this] { Note("callback"); })
        .Insert(0.0625f, Traced("c", 0.125f))
        .PrependInterval(0.125f)
        .OnComplete([this] { Note("sequence ends"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);
    // Runs to 0.625 s, past the end, so a callback that fired twice or late would show up in the
    // trace.
    Frames(40);
    const std::vector<std::string> expected = {
        "a starts at 0.125000", "b starts at 0.125000", "c starts at 0.187500", "b ends at 0.250000",
        "c ends at 0.312500",   "a ends at 0.375000",   "callback at 0.500000", "sequence ends at 0.500000",
    };
    EXPECT_EQ(trace, expected);
}

TEST_F(SequenceTest, EachChildStartsFromWhereThePreviousLeftOff) {
    for (const int frames : {1, 32}) {
        SCOPED_TRACE(frames == 1 ? "frame by frame" : "in one long frame");
        icon->GetTransform().SetLocalScale(glm::vec3(1.0f));
        trace.clear();
        auto press = tweens.Sequence();
        // Both tweens are created while the scale is 1. The second has to read its start when its
        // turn comes, or it would run from 1 to 1 and not move at all.
        press.Append(tweens.Scale(icon, 1.5f, 0.125f).SetEase(Ease::Linear).OnComplete([this] { Note("up"); }))
            .Append(tweens.Scale(icon, 1.0f, 0.125f).SetEase(Ease::Linear).OnComplete([this] { Note("down"); }));
        if (frames == 1) {
            // 12 frames are 0.1875 s, half way through the second child: 1.5 down to 1 gives 1.25.
            Frames(12);
            EXPECT_FLOAT_EQ(icon->GetTransform().LocalScale().x, 1.25f) << "half way down from 1.5, not from 1";
            Frames(4);
        } else {
            // A single update that spans both children must still finish them in order and call
            // each callback once.
            now += 0.5f;
            tweens.Update(0.5f);
        }
        EXPECT_EQ(icon->GetTransform().LocalScale(), glm::vec3(1.0f));
        ASSERT_EQ(trace.size(), 2u);
        EXPECT_TRUE(trace[0].starts_with("up") && trace[1].starts_with("down"));
        EXPECT_FALSE(press.IsAlive());
    }
}

TEST_F(SequenceTest, LoopingSequencesReplayTheirCallbacksAndYoyoBackToTheStart) {
    struct Case {
        LoopType Type;
        int Count;
        glm::vec3 End;
        int Callbacks;
    };
    // Callbacks fire on forward cycles only. Two yoyo cycles go out and back, giving one call and
    // an end at the start; three go out, back and out, giving two calls and an end at the far
    // point.
    const Case cases[] = {
        {LoopType::Restart, 3, {2, 1, 0}, 3},
        {LoopType::Yoyo, 2, {0, 0, 0}, 1},
        {LoopType::Yoyo, 3, {2, 1, 0}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Count << " cycles of type " << static_cast<int>(c.Type));
        icon->GetTransform().SetLocalPosition({0, 0, 0});
        int callbacks = 0;
        auto path = tweens.Sequence();
        path.Append(tweens.Move(icon, {2, 0, 0}, 0.125f))
            .AppendCallback([&] { ++callbacks; })
            .Append(tweens.Move(icon, {2, 1, 0}, 0.125f))
            .SetLoops(c.Count, c.Type);
        // A cycle is two moves of 8 frames. Stopping one frame short shows that the sequence ends
        // on its last frame and no earlier.
        Frames(16 * c.Count - 1);
        EXPECT_TRUE(path.IsPlaying());
        Frames(1);
        EXPECT_EQ(icon->GetTransform().LocalPosition(), c.End);
        EXPECT_EQ(callbacks, c.Callbacks);
        EXPECT_FALSE(path.IsAlive());
    }
}

TEST_F(SequenceTest, NestedSequencesAddUpAndTheirWaitersEndWithThem) {
    auto inner = tweens.Sequence();
    inner.Append(Traced("inner a", 0.125f)).Append(Traced("inner b", 0.125f));
    auto outer = tweens.Sequence();
    outer.AppendInterval(0.125f).Append(inner).Append(Traced("after", 0.125f));
    EXPECT_FLOAT_EQ(outer.Duration(), 0.5f);
    bool innerDone = false;
    // The sequence and the flag are passed as parameters, not captured: a coroutine's captures
    // live in the lambda object, which is gone after this statement, while its parameters are kept
    // with the suspended coroutine.
    auto wait = [](Sequence sequence, bool& done) -> Task<void> {
        co_await sequence.Wait();
        done = true;
    }(inner, innerDone);
    // 24 frames are 0.375 s, where the inner sequence ends (0.125 + 0.25). Its waiter must be done
    // by then, although the outer one runs on to 0.5 s.
    Frames(24);
    EXPECT_TRUE(innerDone);
    Frames(8);
    EXPECT_EQ(trace, (std::vector<std::string>{"inner a starts at 0.125000", "inner a ends at 0.250000",
                                               "inner b starts at 0.250000", "inner b ends at 0.375000",
                                               "after starts at 0.375000", "after ends at 0.500000"}));
}

TEST_F(SequenceTest, AKeptSequencePausesAndRestartsWithItsCallbacks) {
    int presses = 0;
    auto press = tweens.Sequence();
    // With auto-kill off, the sequence outlives its completion and can be restarted; it stays
    // alive until it is killed.
    press.Append(tweens.Scale(icon, 0.5f, 0.0625f).SetEase(Ease::Linear))
        .Append(tweens.Scale(icon, 1.0f, 0.0625f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++presses; })
        .SetAutoKill(false);
    Frames(8);
    EXPECT_TRUE(press.IsComplete() && press.IsAlive());
    press.Restart();
    // Two of the four frames of the first child take the scale half way from 1 to 0.5, to 0.75.
    Frames(2);
    const float held = icon->GetTransform().LocalScale().x;
    EXPECT_FLOAT_EQ(held, 0.75f);
    press.Pause();
    Frames(10);
    EXPECT_EQ(icon->GetTransform().LocalScale().x, held);
    press.Play();
    // The run is 8 frames long and 2 were spent before the pause, so 6 finish it; the paused
    // frames do not count.
    Frames(6);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(icon->GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_TRUE(press.IsAlive());
    press.Kill();
    EXPECT_FALSE(press.IsAlive());
}

TEST_F(SequenceTest, RefusesWhatCannotJoinAndStaysUsable) {
    auto running = Traced("running", 0.25f);
    Frames(1);
    auto sequence = tweens.Sequence();
    // A tween that has already started, the sequence itself and an empty handle are each turned
    // down without breaking the chain, so the length stays 0.
    sequence.Append(running).Append(sequence).Append(Tween());
    EXPECT_EQ(sequence.Duration(), 0.0f);
    auto other = tweens.Sequence();
    auto child = Traced("child", 0.125f);
    sequence.Append(child);
    other.Append(child);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.125f);
    EXPECT_EQ(other.Duration(), 0.0f) << "a tween belongs to one sequence";
    // Long enough for the running tween and the filled sequence to end; the empty sequence must
    // not linger either.
    Frames(16);
    EXPECT_FALSE(running.IsAlive() || sequence.IsAlive() || other.IsAlive());
}

}  // namespace
}  // namespace plumerin
