#include "engine/render/frame_renderer.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/render_target.h"
#include "support/gl_window.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>
#include <optional>
#include <string>

namespace plumerin {
namespace {

// Draws through a hidden window's context; without any GL context these tests are skipped, and say why.
class FrameRendererTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        if (SharedTestWindow(error) == nullptr) GTEST_SKIP() << "no GL context: " << error;
    }

    // A 64x64 frame seen from straight above: 8 pixels to a world unit, screen up is -z.
    static Camera TopDown() {
        Camera camera;
        camera.Projection = ProjectionKind::Orthographic;
        camera.OrthographicSize = 4.0f;
        camera.Aspect = 1.0f;
        camera.Position = {0.0f, 10.0f, 0.0f};
        camera.Near = 1.0f;
        camera.Far = 20.0f;
        camera.LookAt({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f});
        return camera;
    }
};

void ExpectColor(const Bitmap& image, int x, int y, std::uint32_t rgb, int tolerance) {
    const glm::ivec4 pixel{image.At(x, y)};
    const glm::ivec3 expected{(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF};
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(pixel[c], expected[c], tolerance) << "channel " << c << " at " << x << "," << y;
    }
}

TEST_F(FrameRendererTest, LitTopsKeepTheirColourFillShowsClayAndShadowsLeanToInk) {
    const Mesh box(MeshBuilder::Box({{2.0f, 1.0f, 2.0f}}));
    FrameRenderer renderer;
    const RenderTarget target({{64, 64}, ColorFormat::Rgb8, 4});
    Lighting lighting;
    lighting.Highlight = 0.0f;
    target.Bind();
    renderer.Begin(TopDown(), target.Size());
    renderer.SetLighting(lighting);
    renderer.SetSky(SkyGradient::Level());
    renderer.Draw({&box, glm::translate(glm::mat4(1.0f), {-2.0f, 0.0f, 0.0f}), HexRgba(0x55D553)});
    renderer.Draw({&box, glm::translate(glm::mat4(1.0f), {2.0f, 0.0f, 0.0f}), HexRgba(0x55D553), 0.0f});
    renderer.DrawShadow({{0.0f, 0.0f, 3.0f}, glm::vec2(1.0f), 1.0f});
    renderer.End();
    target.Resolve();
    const Bitmap image = target.ReadPixels();

    EXPECT_EQ(renderer.Stats().DrawCalls, 4) << "two programs for the boxes, the sky, the shadows";
    ExpectColor(image, 16, 32, 0x55D553, 6);
    ExpectColor(image, 48, 32, 0xEDE4DA, 6);
    // The image reads top row first: the top of the sky is the blue end of the gradient.
    ExpectColor(image, 32, 0, 0x7F9BF0, 4);
    ExpectColor(image, 32, 63, 0xC9B6F2, 4);
    const glm::ivec4 shadow{image.At(32, 56)};
    const glm::ivec4 sky{image.At(32, 50)};
    EXPECT_LT(shadow.g, sky.g - 40) << "a full-strength blob is dark at its middle";
    EXPECT_GT(shadow.b, shadow.g) << "and dark towards ink, which is blue, not grey";
}

// An unpaid object fills from the bottom of its mesh to the fraction's height; above the line it is clay.
TEST_F(FrameRendererTest, PartialFillRisesFromTheBottomOfTheMesh) {
    const Mesh column(MeshBuilder::Box({{2.0f, 8.0f, 2.0f}}));
    Camera side = TopDown();
    side.Position = {0.0f, 0.0f, 10.0f};
    side.LookAt({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    FrameRenderer renderer;
    const RenderTarget target({{64, 64}, ColorFormat::Rgb8, 1});
    Lighting lighting;
    lighting.Highlight = 0.0f;
    lighting.TowardsLight = {0.0f, 0.0f, 1.0f};
    target.Bind();
    renderer.Begin(side, target.Size());
    renderer.SetLighting(lighting);
    renderer.SetSky(std::nullopt);
    // A quarter of a column from -4 to 4: coloured up to -2, clay from there to the top.
    renderer.Draw({&column, glm::mat4(1.0f), HexRgba(0x3491E9), 0.25f});
    renderer.End();
    const Bitmap image = target.ReadPixels();
    const glm::ivec4 low{image.At(32, 56)};
    const glm::ivec4 above{image.At(32, 40)};
    const glm::ivec4 top{image.At(32, 4)};
    EXPECT_GT(low.b, low.r + 60) << "the filled foot shows its blue";
    EXPECT_NEAR(above.r, above.b, 30) << "just above the fill line, below the middle, is clay";
    EXPECT_NEAR(top.r, above.r, 8) << "and so is the rest of the column";
}

TEST_F(FrameRendererTest, OverlayIsClippedToItsScissor) {
    const std::vector<std::uint8_t> white(4 * 4 * 4, 255);
    const Texture texture = Texture::FromRgba8(white, {4, 4});
    FrameRenderer renderer;
    const RenderTarget target({{64, 64}, ColorFormat::Rgb8, 1});
    target.Bind();
    // At density 2 the 32 design pixels cover the whole 64-pixel frame.
    renderer.Begin(TopDown(), target.Size(), 2.0f);
    renderer.SetSky(std::nullopt);
    renderer.Overlay().PushClip({0, 0, 16, 32});
    renderer.Overlay().Draw(texture.Ref(), {0, 0, 4, 4}, {0, 0, 32, 32});
    renderer.End();
    const Bitmap image = target.ReadPixels();
    ExpectColor(image, 31, 63, 0xFFFFFF, 0);
    ExpectColor(image, 32, 0, 0x000000, 0);
}

// Instances are drawn nearest first; each must still land with its own tint, whichever group it came in.
TEST_F(FrameRendererTest, SortedInstancesKeepTheirTints) {
    const Mesh box(MeshBuilder::Box({{1.5f, 1.0f, 1.5f}}));
    const Mesh flat(MeshBuilder::Box({{1.5f, 0.2f, 1.5f}}));
    Lighting lighting;
    lighting.Highlight = 0.0f;
    // Submitted farthest first (lowest, seen from above), at three places across the frame.
    const std::vector<MeshInstance> boxes{{glm::translate(glm::mat4(1.0f), {-2.0f, -2.0f, 0.0f}), HexRgba(0xCD2D55)},
                                          {glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, 0.0f}), HexRgba(0x55D553)},
                                          {glm::translate(glm::mat4(1.0f), {2.0f, 2.0f, 0.0f}), HexRgba(0x3491E9)}};
    FrameRenderer renderer;
    const RenderTarget target({{64, 64}, ColorFormat::Rgb8, 1});
    target.Bind();
    renderer.Begin(TopDown(), target.Size());
    renderer.SetLighting(lighting);
    renderer.DrawInstanced(box, boxes);
    renderer.Draw({&flat, glm::translate(glm::mat4(1.0f), {0.0f, -1.0f, 2.5f}), HexRgba(0xF0E534)});
    renderer.Draw({&flat, glm::translate(glm::mat4(1.0f), {0.0f, 1.0f, -2.5f}), HexRgba(0xE97409)});
    renderer.End();
    const Bitmap image = target.ReadPixels();
    ExpectColor(image, 16, 32, 0xCD2D55, 6);
    ExpectColor(image, 32, 32, 0x55D553, 6);
    ExpectColor(image, 48, 32, 0x3491E9, 6);
    ExpectColor(image, 32, 52, 0xF0E534, 6);
    ExpectColor(image, 32, 12, 0xE97409, 6);
}

// With a sky the old colour is dropped rather than cleared: whatever the frame held before must not show.
TEST_F(FrameRendererTest, NothingOfTheLastFrameShowsWithOrWithoutSky) {
    struct Case {
        const char* Name;
        std::optional<SkyGradient> Sky;
        std::uint32_t Corner;
    };
    const Case cases[] = {{"sky", SkyGradient::Level(), 0x7F9BF0}, {"clear colour", std::nullopt, 0x2B2350}};
    const Mesh box(MeshBuilder::Box({{2.0f, 1.0f, 2.0f}}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FrameRenderer renderer;
        const RenderTarget target({{64, 64}, ColorFormat::Rgb8, 1});
        target.Bind();
        glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer.Begin(TopDown(), target.Size());
        renderer.SetSky(c.Sky);
        renderer.SetClearColor(HexRgb(0x2B2350));
        renderer.Draw({&box, glm::mat4(1.0f), HexRgba(0x55D553)});
        renderer.End();
        const Bitmap image = target.ReadPixels();
        ExpectColor(image, 32, 0, c.Corner, 4);
        ExpectColor(image, 32, 32, 0x55D553, 10);
    }
}

}  // namespace
}  // namespace plumerin
