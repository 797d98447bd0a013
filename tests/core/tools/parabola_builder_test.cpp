/*
 * Compares ParabolaBuilder's positions with a table of worked points, then checks that the arc
 * ends on its target.
 */
#include "core/tools/parabola_builder.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

struct ParabolaCase {
    const char* Name;
    glm::vec3 Start;
    glm::vec3 End;
    float T;
    glm::vec3 Expected;
};

TEST(ParabolaBuilder, ArcsAlongWorldUpWhateverWayThePathSlopes) {
    constexpr float Height = 2.0f;
    constexpr float Tolerance = 0.1f;
    // Each expected point is the straight line at T plus Height * sin(pi * T) upward. A quarter
    // in, that is 2 * 0.7071 = 1.4142; at T 1.5 the sine is -1, which gives -2. The rise of 0.05
    // is under the tolerance and still adds its half, 0.025, to the 2 of the arc. A vertical path
    // gets no arc, only its midpoint 1.5.
    const ParabolaCase cases[] = {
        {"level path, top of the arc", {0, 0, 0}, {4, 0, 0}, 0.5f, {2, 2, 0}},
        {"level path, a quarter in", {0, 0, 0}, {0, 0, 4}, 0.25f, {0, 1.41421356f, 1}},
        {"within the tolerance counts as level", {0, 0, 0}, {4, 0.05f, 0}, 0.5f, {2, 2.025f, 0}},
        {"rising path", {0, 0, 0}, {4, 1, 0}, 0.5f, {2, 2.5f, 0}},
        {"falling path", {0, 1, 0}, {4, 0, 0}, 0.5f, {2, 2.5f, 0}},
        {"straight up has nowhere to arc", {0, 0, 0}, {0, 3, 0}, 0.5f, {0, 1.5f, 0}},
        {"starts at the start", {1, 2, 3}, {5, 0, -1}, 0.0f, {1, 2, 3}},
        {"not clamped past the end", {0, 0, 0}, {4, 0, 0}, 1.5f, {6, -2, 0}},
    };
    for (const auto& test : cases) {
        const glm::vec3 at = ParabolaBuilder::GetPositionOnParabola(test.Start, test.End, test.T, Tolerance, Height);
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(at[axis], test.Expected[axis], 1e-5f) << test.Name;
    }
    // The arc's far end lands on the target, up to the float value of pi.
    const glm::vec3 end = ParabolaBuilder::GetPositionOnParabola({0, 0, 0}, {4, 1, 2}, 1.0f, Tolerance, Height);
    EXPECT_NEAR(glm::distance(end, glm::vec3(4, 1, 2)), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace plumerin
