/*
 * Checks the camera's mapping between screen pixels and world space in both directions. Pixels are
 * turned into rays, the rays are cut with the ground plane at y = 0, and the hit points are either
 * compared with known positions or projected back to pixels. The ray tests run once for each
 * projection kind, and a separate test pins down exact orthographic numbers.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace plumerin {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Stands 9 units above the target and 7 units back along z. The target is at x = 1 rather than the
// origin, so code that ignores the camera's position gives a wrong hit.
Camera Tilted(ProjectionKind projection) {
    Camera camera;
    camera.Projection = projection;
    camera.OrthographicSize = 6.0f;
    camera.FieldOfViewDegrees = 30.0f;
    camera.Position = {1.0f, 9.0f, 7.0f};
    camera.LookAt({1.0f, 0.0f, 0.0f});
    return camera;
}

class CameraRays : public testing::TestWithParam<ProjectionKind> {};

TEST_P(CameraRays, CentreRayHitsTheLookAtPoint) {
    const Camera camera = Tilted(GetParam());
    const glm::vec2 viewport{540.0f, 960.0f};
    const Ray ray = camera.ScreenPointToRay(viewport * 0.5f, viewport);
    const auto distance = IntersectPlane(ray, {0, 1, 0}, {0, 0, 0});
    ASSERT_TRUE(distance.has_value());
    ExpectNear(ray.At(*distance), {1.0f, 0.0f, 0.0f});
}

TEST_P(CameraRays, ScreenAndWorldPointsRoundTripWithYFromTheTop) {
    const Camera camera = Tilted(GetParam());
    const glm::vec2 viewport{540.0f, 960.0f};
    // The corners and one off-centre pixel are used because the centre would map to itself even
    // with an axis flipped.
    for (const glm::vec2 pixel :
         {glm::vec2(0, 0), glm::vec2(540, 0), glm::vec2(0, 960), glm::vec2(540, 960), glm::vec2(100, 700)}) {
        const Ray ray = camera.ScreenPointToRay(pixel, viewport);
        const auto distance = IntersectPlane(ray, {0, 1, 0}, {0, 0, 0});
        ASSERT_TRUE(distance.has_value());
        const glm::vec3 back = camera.WorldToScreenPoint(ray.At(*distance), viewport);
        EXPECT_NEAR(back.x, pixel.x, 0.05f);
        EXPECT_NEAR(back.y, pixel.y, 0.05f);
        EXPECT_GT(back.z, camera.Near);
    }
    // The camera looks down and forwards, so the top of the screen sees farther away (more negative z).
    const auto hitAt = [&](glm::vec2 pixel) {
        const Ray ray = camera.ScreenPointToRay(pixel, viewport);
        return ray.At(*IntersectPlane(ray, {0, 1, 0}, {0, 0, 0}));
    };
    // A round trip can't notice a flip made in both directions, so these two lines fix which way
    // is up and which is left.
    EXPECT_LT(hitAt({270, 0}).z, hitAt({270, 960}).z);
    EXPECT_LT(hitAt({0, 480}).x, hitAt({540, 480}).x);
}

INSTANTIATE_TEST_SUITE_P(Camera, CameraRays,
                         testing::Values(ProjectionKind::Orthographic, ProjectionKind::Perspective));

TEST(Camera, OrthographicSizeIsHalfTheVisibleHeight) {
    Camera camera;
    camera.Projection = ProjectionKind::Orthographic;
    camera.OrthographicSize = 4.0f;
    camera.Aspect = 0.5f;
    camera.Position = {0, 0, 10};
    const glm::vec2 viewport{100, 200};
    // Size 4 gives a half height of 4, and aspect 0.5 a half width of 2. Pixel (50, 0) is the
    // middle of the top edge, so x = 0 and y = 4; pixel (100, 200) is the bottom right corner, so
    // x = 2 and y = -4. Rays start on the near plane, not at the camera.
    ExpectNear(camera.ScreenPointToRay({50, 0}, viewport).Origin, {0.0f, 4.0f, 10.0f - camera.Near});
    ExpectNear(camera.ScreenPointToRay({100, 200}, viewport).Origin, {2.0f, -4.0f, 10.0f - camera.Near});
    ExpectNear(camera.ScreenPointToRay({0, 0}, viewport).Direction, {0, 0, -1});
}

}  // namespace
}  // namespace plumerin
