/*
 * Checks the functions that shape motion without any clock or runner: eases, Hermite curves, paths
 * and the punch, shake and jump waves. Progress or time goes in as a plain number, and the output
 * is compared with values worked out by hand or with a property of a whole family, such as
 * symmetry or a steady rise. Comparisons are exact where a motion has to land on its end, and
 * mostly within a small tolerance in between.
 */
#include "engine/tween/ease.h"
#include "engine/tween/curve.h"
#include "engine/tween/path.h"
#include "engine/tween/waves.h"

#include <gtest/gtest.h>

#include <string>

namespace plumerin {
namespace {

// Counts through the name table, so it relies on the enumerators running from 0 without gaps in
// the table's order. An ease added to both is covered by the tests that use this list.
std::vector<Ease> AllEases() {
    std::vector<Ease> eases;
    for (std::size_t i = 0; i < kEaseNames.size(); ++i) eases.push_back(static_cast<Ease>(i));
    return eases;
}

// Goes by the end of the name, which catches the In, Out and InOut forms alike.
bool Overshoots(Ease ease) {
    const auto name = EaseName(ease);
    return name.ends_with("Back") || name.ends_with("Elastic");
}

TEST(Ease, EveryEaseHitsItsEndsExactlyAndItsNameRoundTrips) {
    for (const Ease ease : AllEases()) {
        SCOPED_TRACE(std::string(EaseName(ease)));
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
    }
    // An unknown name gives an empty optional, not some fallback ease.
    EXPECT_FALSE(EaseFromName("OutWobble").has_value());
}

// Out is In mirrored through the centre, and InOut is symmetric about (0.5, 0.5).
TEST(Ease, FormsMirrorEachOther) {
    // Relies on the enumerators from InSine onwards coming in threes, ordered In, Out, InOut. An
    // ease put between them would pair the wrong forms.
    for (std::size_t in = static_cast<std::size_t>(Ease::InSine); in < kEaseNames.size(); in += 3) {
        const auto inEase = static_cast<Ease>(in);
        const auto outEase = static_cast<Ease>(in + 1);
        const auto inOutEase = static_cast<Ease>(in + 2);
        SCOPED_TRACE(std::string(EaseName(inEase)));
        for (float t = 0.05f; t < 1.0f; t += 0.1f) {
            EXPECT_NEAR(Evaluate(outEase, t), 1.0f - Evaluate(inEase, 1.0f - t), 1e-5f);
            EXPECT_NEAR(Evaluate(inOutEase, t) + Evaluate(inOutEase, 1.0f - t), 1.0f, 1e-5f);
        }
    }
}

TEST(Ease, OnlyBackAndElasticLeaveTheUnitRangeAndTheRestRiseSteadily) {
    for (const Ease ease : AllEases()) {
        SCOPED_TRACE(std::string(EaseName(ease)));
        // Bounces fall back between hits, so they are excused from the steady rise but still have
        // to stay within the range.
        const bool bounces = EaseName(ease).ends_with("Bounce");
        float previous = 0.0f;
        float lowest = 0.0f;
        float highest = 1.0f;
        for (int i = 1; i <= 200; ++i) {
            const float value = Evaluate(ease, static_cast<float>(i) / 200.0f);
            if (!Overshoots(ease) && !bounces) EXPECT_GE(value, previous);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
            previous = value;
        }
        // The equality works both ways: the overshooting eases must leave the range by more than
        // 0.01 on some side, and the others must not. Since the extremes start at 0 and 1, they
        // move only when a sample lies outside.
        EXPECT_EQ(Overshoots(ease), lowest < -0.01f || highest > 1.01f);
    }
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease EaseKind;
        float T;
        float Expected;
    };
    // The numbers follow the usual formulas: InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, InExpo at
    // 0.5 is 2^-5 = 0.03125, and InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InCirc, 0.6f, 0.2f},
        // The classic overshoot gives the familiar 10% swing past the end.
        {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.EaseKind, c.T), c.Expected, 1e-5f) << EaseName(c.EaseKind);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.5f, 3.0f), Evaluate(Ease::OutBack, 0.5f))
        << "a larger overshoot swings further";
}

TEST(Curve, EvaluatesCubicHermiteSegmentsAndHoldsOutside) {
    // Rises with slope 1 from (0, 0) and comes back down to (2, 0) with slope -1, then climbs to (3, 2) flat.
    const Curve curve{{3.0f, 2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 0.0f, -1.0f, 0.0f}};
    // The keys above are given out of time order on purpose. Each holds time, value, in-tangent
    // and out-tangent, and tangents scale with the length of the segment: at time 1, half way
    // through the first segment of length 2, the value is 0.125 * 2 * 1 + 0.125 * 2 * 1 = 0.5.
    // Times before the first key or after the last take that key's value.
    struct Case {
        float Time;
        float Expected;
    };
    const Case cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f},     {1.0f, 0.5f}, {0.5f, 0.375f}, {2.0f, 0.0f},
                          {2.5f, 1.0f},  {2.25f, 0.3125f}, {3.0f, 2.0f}, {9.0f, 2.0f}};
    for (const auto& c : cases) EXPECT_NEAR(curve.Evaluate(c.Time), c.Expected, 1e-6f) << "at " << c.Time;

    const Curve line = Curve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    for (float t = 0.0f; t <= 2.0f; t += 0.25f) EXPECT_NEAR(line(t), 2.0f * t, 1e-5f);
    // A curve without keys evaluates to 0.
    EXPECT_EQ(Curve().Evaluate(1.0f), 0.0f);
}

TEST(Curve, ReadsFromSettingsAsItsKeysInTimeOrder) {
    // The later key comes first and some tangents are left out; they read as 0, and writing gives
    // all four fields in time order. With slope 2 at both ends the segment is a straight line,
    // hence 1 at its middle.
    const auto read = FromJson<Curve>(R"([{"Time":1,"Value":2,"InTangent":2},{"Time":0,"Value":0,"OutTangent":2}])");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_NEAR(read.Get().Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_EQ(ToJson(read.Get()), R"([{"Time":0.0,"Value":0.0,"InTangent":0.0,"OutTangent":2.0},)"
                                  R"({"Time":1.0,"Value":2.0,"InTangent":2.0,"OutTangent":0.0}])");
}

TEST(Path, WalksEvenlyThroughEveryPointAndEndsExactly) {
    // The legs are 1 and 3 long, so a progress of 0.25 covers one unit and stands on the middle
    // point, while 0.5 covers two units and reaches (1, 1, 0).
    const Path line({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, PathType::Linear);
    EXPECT_FLOAT_EQ(line.Length(), 4.0f);
    EXPECT_LT(glm::length(line.At(0.25f) - glm::vec3(1, 0, 0)), 1e-5f) << "by length, not by point index";
    EXPECT_LT(glm::length(line.At(0.5f) - glm::vec3(1, 1, 0)), 1e-5f);
    EXPECT_LT(glm::length(line.Direction(0.6f) - glm::vec3(0, 1, 0)), 1e-4f);

    const glm::vec3 end(4.3f, -2.1f, 0.7f);
    const Path curve({{0, 0, 0}, {1, 2, 0}, {3, 0, 1}, end}, PathType::CatmullRom);
    EXPECT_EQ(curve.At(1.0f), end);
    float nearest = 1e9f;
    glm::vec3 previous = curve.At(0.0f);
    float longestStep = 0.0f;
    for (int i = 1; i <= 400; ++i) {
        const glm::vec3 point = curve.At(static_cast<float>(i) / 400.0f);
        // Samples fall at even steps, not on the point itself, so the nearest one may miss it by a
        // fraction of a step; the tolerance allows for that.
        nearest = std::min(nearest, glm::length(point - glm::vec3(1, 2, 0)));
        longestStep = std::max(longestStep, glm::length(point - previous));
        previous = point;
    }
    EXPECT_LT(nearest, 0.02f) << "the curve passes through its points";
    // A chord is never longer than the arc it spans, so a step beyond the 5% slack can only come
    // from uneven spacing.
    EXPECT_LT(longestStep, 1.05f * curve.Length() / 400.0f) << "equal steps of progress are equal steps of length";
}

TEST(Waves, SettleAtBothEndsAndRepeatForTheSameSeed) {
    for (const float t : {0.0f, 1.0f}) {
        EXPECT_EQ(PunchWave(t, 10, 1.0f), 0.0f);
        EXPECT_EQ(ShakeOffset(t, 10, 7), glm::vec3(0.0f));
        EXPECT_EQ(JumpArc(t, 3), 0.0f);
    }
    EXPECT_GT(PunchWave(0.05f, 10, 1.0f), 0.0f) << "the first swing goes the way of the punch";
    // With a last argument of 0 the punch never swings back past its start.
    for (float t = 0.0f; t < 1.0f; t += 0.01f) EXPECT_GE(PunchWave(t, 10, 0.0f), 0.0f);
    // Three jumps take a third of the progress each: the first peaks at 1/6 and lands at 1/3.
    EXPECT_FLOAT_EQ(JumpArc(0.5f / 3.0f, 3), 1.0f);
    EXPECT_NEAR(JumpArc(1.0f / 3.0f, 3), 0.0f, 1e-5f);
    // The last argument is the seed: the same one must give the very same offset on a second call,
    // and another must give a different one.
    EXPECT_EQ(ShakeOffset(0.37f, 10, 7), ShakeOffset(0.37f, 10, 7));
    EXPECT_NE(ShakeOffset(0.37f, 10, 7), ShakeOffset(0.37f, 10, 8));
}

}  // namespace
}  // namespace plumerin
