/*
 * Drives single tweens through a runner with hand-fed time and checks where the tile or a captured
 * value stands on chosen frames. Tweens are created through the runner, shaped by chained setters
 * and then advanced only by its updates. Many tests stop at the middle of a tween as well as at
 * its end, since the end alone would not show how it got there.
 */
#include "engine/tween/tween_runner.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <string>
#include <vector>

namespace plumerin {
namespace {

class TweenTest : public ::testing::Test {
protected:
    // Steps of 1/64 s add up exactly, so a frame lands on every time a test names.
    static constexpr float kStep = 1.0f / 64.0f;

    // The default step makes 16 frames a quarter of a second, the length most tests build on.
    void Frames(int count, float step = kStep) {
        for (int i = 0; i < count; ++i) tweens.Update(step);
    }
    glm::vec3 Position() const { return tile->GetTransform().LocalPosition(); }

    TweenRunner tweens;
    std::shared_ptr<SceneObject> tile = SceneObject::Create("Tile");
};

TEST_F(TweenTest, MoveLandsOnItsTargetExactlyAtItsEndAndNotBefore) {
    // These decimals have no exact binary form, so the exact comparison at the end would catch a
    // position that was only approached by rounding.
    const glm::vec3 target(0.3f, -1.7f, 2.9f);
    int completions = 0;
    auto move = tweens.Move(tile, target, 0.25f).SetEase(Ease::OutBack).OnComplete([&] { ++completions; });
    // Covers 15 of the 16 frames. OutBack runs past the target and comes back, so passing it must
    // not be taken for arriving.
    for (int frame = 1; frame < 16; ++frame) {
        tweens.Update(kStep);
        ASSERT_NE(Position(), target) << "frame " << frame;
        ASSERT_TRUE(move.IsPlaying());
    }
    tweens.Update(kStep);
    EXPECT_EQ(Position(), target);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move.IsAlive()) << "let go once complete";
    Frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayEnds) {
    // Both tweens are made before the tile moves. Had the second one read its start at once, x
    // would still be short of 1 at the half-way check below.
    auto first = tweens.Move(tile, {1, 0, 0}, 0.125f);
    auto second = tweens.Move(tile, {1, 2, 0}, 0.125f).SetDelay(0.125f).SetEase(Ease::Linear);
    Frames(8);
    EXPECT_EQ(Position(), glm::vec3(1, 0, 0)) << "the second one waits out its delay untouched";
    Frames(4);
    EXPECT_EQ(Position(), glm::vec3(1, 1, 0)) << "from where the first one left it";
    Frames(4);
    EXPECT_EQ(Position(), glm::vec3(1, 2, 0));
}

TEST_F(TweenTest, RelativeFromAndSpeedBasedResolveTheirEnds) {
    struct Case {
        std::string Name;
        std::function<void(Tween&)> SetUp;
        glm::vec3 Shown;  // just after set-up
        glm::vec3 End;
        float Seconds;  // until it completes
    };
    // The tile starts at x = 1 and the tween names 2. Relative adds it to the start and ends at 3;
    // From swaps the ends, so the tile jumps to 2 and returns to 1; together they start at 3 and
    // return to 1.
    const std::vector<Case> cases = {
        {"absolute", [](Tween&) {}, {1, 0, 0}, {2, 0, 0}, 0.25f},
        {"relative", [](Tween& t) { t.SetRelative(); }, {1, 0, 0}, {3, 0, 0}, 0.25f},
        {"from", [](Tween& t) { t.From(); }, {2, 0, 0}, {1, 0, 0}, 0.25f},
        {"relative from", [](Tween& t) { t.SetRelative().From(); }, {3, 0, 0}, {1, 0, 0}, 0.25f},
        // One unit at 8 units per second.
        {"speed based", [](Tween& t) { t.SetSpeedBased(); }, {1, 0, 0}, {2, 0, 0}, 0.125f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        tile->GetTransform().SetLocalPosition({1, 0, 0});
        // For the speed-based case the last argument is a speed, not a duration: 1 unit at 8 per
        // second takes 0.125 s, or 8 frames.
        auto tween = tweens.Move(tile, {2, 0, 0}, c.Name == "speed based" ? 8.0f : 0.25f);
        c.SetUp(tween);
        // Checked before any update, so From has to place the tile at once and not on the first
        // frame.
        EXPECT_EQ(Position(), c.Shown);
        const int frames = static_cast<int>(c.Seconds / kStep);
        Frames(frames - 1);
        EXPECT_TRUE(tween.IsAlive());
        Frames(1);
        EXPECT_EQ(Position(), c.End);
        EXPECT_FALSE(tween.IsAlive());
    }
}

TEST_F(TweenTest, LoopsEndWhereTheirTypeSays) {
    struct Case {
        int Count;
        LoopType Type;
        float End;
        float AtOneAndAHalfCycles;
    };
    // An even number of yoyo cycles ends at the start and an odd one at the far end. Incremental
    // cycles each go on from the last: 1.5 cycles give 1.5 and three give 3.
    const Case cases[] = {
        {3, LoopType::Restart, 1.0f, 0.5f}, {2, LoopType::Yoyo, 0.0f, 0.5f},        {3, LoopType::Yoyo, 1.0f, 0.5f},
        {4, LoopType::Yoyo, 0.0f, 0.5f},    {3, LoopType::Incremental, 3.0f, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Count << " cycles of type " << static_cast<int>(c.Type));
        float value = -1.0f;
        int steps = 0;
        // The returned handle is dropped here; the runner keeps the tween going by itself.
        tweens.Value(0.0f, 1.0f, 0.25f, [&](float v) { value = v; })
            .SetEase(Ease::Linear)
            .SetLoops(c.Count, c.Type)
            .OnStepComplete([&] { ++steps; });
        Frames(24);
        EXPECT_FLOAT_EQ(value, c.AtOneAndAHalfCycles);
        // Together with the 24 frames above this runs well past the end, so the value must hold
        // and no further step may be counted.
        Frames(16 * c.Count);
        EXPECT_EQ(value, c.End);
        EXPECT_EQ(steps, c.Count);
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilCompletedAtTheEndOfACycle) {
    float value = 0.0f;
    auto pulse = tweens.Value(1.0f, 2.0f, 0.25f, [&](float v) { value = v; }).SetLoops(-1, LoopType::Yoyo);
    // 664 frames are 41.5 cycles of 16. After 41 full cycles the 42nd runs backward, from 2 to 1,
    // so completing it leaves the value at 1.
    Frames(64 * 10 + 24);
    EXPECT_TRUE(pulse.IsPlaying());
    pulse.Complete();
    EXPECT_EQ(value, 1.0f) << "the current (backward) cycle finished";
    EXPECT_FALSE(pulse.IsAlive());
}

TEST_F(TweenTest, CustomEaseAndTimeScaleShapeProgress) {
    float value = 0.0f;
    // Keys given by time and value alone have flat tangents, so the curve stays at 0 up to its
    // middle. At double speed the half second takes 16 frames, and frame 8 falls on that middle
    // key.
    const Curve hold{{0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}};
    tweens.Value(0.0f, 10.0f, 0.5f, [&](float v) { value = v; }).SetEase(hold).SetTimeScale(2.0f);
    Frames(8);
    EXPECT_EQ(value, 0.0f) << "half way at double speed is the flat half of the curve";
    Frames(8);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, RotationsTakeTheShortWayOrSpinThroughEuler) {
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    tweens.Rotate(tile, quarter, 0.25f).SetEase(Ease::Linear);
    Frames(8);
    const glm::quat eighth = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(tile->GetTransform().LocalRotation(), eighth, 1e-5f)));
    Frames(8);

    tile->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    // A full turn is the same orientation as none, so a tween between quaternions would stand
    // still. Turning through the angles passes 180 degrees half way, where up points down.
    tweens.RotateEuler(tile, {0, 0, 360}, 0.25f).SetRelative().SetEase(Ease::Linear);
    Frames(8);
    const glm::vec3 up = tile->GetTransform().Up();
    EXPECT_LT(glm::length(up - glm::vec3(0, -1, 0)), 1e-5f) << "half a turn, the long way round a quaternion";
    Frames(8);
    // Compares the axis and not the quaternion, because q and -q stand for the same rotation.
    EXPECT_LT(glm::length(tile->GetTransform().Up() - glm::vec3(0, 1, 0)), 1e-5f);
}

TEST_F(TweenTest, PunchSwingsAndSettlesBackOnItsStart) {
    tile->GetTransform().SetLocalScale(glm::vec3(2.0f));
    float largest = 0.0f;
    // A full swing would reach 2.5; the bound of 2.3 leaves room for the swing dying down and for
    // frames that miss its peak.
    tweens.PunchScale(tile, glm::vec3(0.5f), 0.5f, 6, 0.5f).OnUpdate([&] {
        largest = std::max(largest, tile->GetTransform().LocalScale().x);
    });
    Frames(32);
    EXPECT_EQ(tile->GetTransform().LocalScale(), glm::vec3(2.0f));
    EXPECT_GT(largest, 2.3f);
}

TEST_F(TweenTest, PathEndsOnItsLastPointFacingTheWay) {
    tile->GetTransform().SetLocalPosition({0, 0, 0});
    PathOptions options;
    options.Type = PathType::Linear;
    options.Orientation = PathOrientation::InPlane;
    // The tile's own position opens the path, giving two legs of length 2. After 4 of 16 frames it
    // is one unit along the first, facing x; after 12 it is three units along, at (2, 1, 0),
    // facing y.
    tweens.MovePath(tile, {{2, 0, 0}, {2, 2, 0}}, 0.25f, options).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_LT(glm::length(tile->GetTransform().Right() - glm::vec3(1, 0, 0)), 1e-4f);
    Frames(8);
    EXPECT_LT(glm::length(Position() - glm::vec3(2, 1, 0)), 1e-4f);
    EXPECT_LT(glm::length(tile->GetTransform().Right() - glm::vec3(0, 1, 0)), 1e-4f);
    Frames(4);
    EXPECT_EQ(Position(), glm::vec3(2, 2, 0));
}

}  // namespace
}  // namespace plumerin
