/*
 * Draws a template scene into a small off-screen target and reads pixels back to check camera
 * masks, see-through pictures and the detection of changes. A test calls Prepare, which tells
 * whether the scene differs from the frame last drawn, and then Draw, which submits that frame and
 * returns its pixels. Without a GL context the tests are skipped.
 */
#include "engine/render/scene_renderer.h"
#include "engine/render/cameras.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_target.h"
#include "engine/render/render_texture.h"
#include "scene_test_world.h"
#include "support/gl_window.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

// A top-down orthographic scene: a green box in the middle on layer 0, a red one that only the picture camera
// sees on layer 1, a light without highlights and no sky.
constexpr const char* Scene = R"(<object name="Test">
    <object name="Camera" position="0 10 0" rotation="-90 0 0">
      <GameCamera projection="orthographic" size="4" near="1" far="20" clear="#101020" mask="1"/>
    </object>
    <object name="Preview" position="0 10 0" rotation="-90 0 0">
      <GameCamera projection="orthographic" size="4" near="1" far="20" clear="#000000" mask="2"/>
      <RenderTexture size="16 16"/>
    </object>
    <object name="Light"><Light highlight="0"/></object>
    <object name="Box"><MeshRenderer mesh="Box" color="#55D553"/></object>
    <object name="Hidden" layer="1"><MeshRenderer mesh="Box" color="#CD2D55"/></object>
  </object>)";

// The GL objects are optional members because they can be created only after SetUp has obtained a
// context.
class SceneRendererTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // Skipping returns from SetUp and keeps the test body from running, so the empty optionals
        // and the null root are never used.
        if (SharedTestWindow(error) == nullptr) GTEST_SKIP() << "no GL context: " << error;
        renderer.emplace();
        target.emplace(RenderTargetOptions{{32, 32}, ColorFormat::Rgb8, 1});
        // Defined before the scene is stepped or drawn, since the template refers to this mesh by
        // name.
        meshes.Define("Box", MeshRecipe{{{BoxShape{{2.0f, 1.0f, 2.0f}}}}});
        root = &t.Instantiate(Scene);
        t.Frame();
    }
    // Expects Prepare to have been called for the current scene. The target is bound first so that
    // the frame lands in it, and the pixels are read after End.
    Bitmap Draw() {
        target->Bind();
        scenes.Submit(*renderer, target->Size());
        renderer->End();
        return target->ReadPixels();
    }

    SceneTestWorld t;
    // Must stay above scenes, which is initialised from it; members are built in order of
    // declaration.
    MeshLibrary meshes;
    SceneRenderer scenes{meshes};
    // Made once the GL context is there.
    std::optional<FrameRenderer> renderer;
    std::optional<RenderTarget> target;
    SceneObject* root = nullptr;
};

void ExpectColor(glm::u8vec4 pixel, std::uint32_t rgb, int tolerance) {
    // Splits 0xRRGGBB into channels: 0x55D553 gives 85, 213 and 83. Alpha is not compared.
    const glm::ivec3 expected{(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF};
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(pixel[c], expected[c], tolerance) << "channel " << c;
}

TEST_F(SceneRendererTest, DrawsTheLiveSceneThroughEachCameraMask) {
    ASSERT_TRUE(scenes.Prepare(t.world, target->Size()));
    const Bitmap image = Draw();
    // A size of 4 shows 8 units over 32 pixels, so the 2-unit box covers pixels 12 to 20 around
    // the middle, and (1, 1) is background. The looser tolerance leaves room for lighting.
    ExpectColor(image.At(16, 16), 0x55D553, 6);
    ExpectColor(image.At(1, 1), 0x101020, 1);
    auto& preview = Require<RenderTexture>(*root, "Preview");
    ASSERT_TRUE(preview.HasPicture());
    // Both boxes stand at the origin, so only the masks decide that this picture is red and the
    // main one green.
    ExpectColor(preview.Target().ReadPixels().At(8, 8), 0xCD2D55, 6);
}

// A picture laid over the interface: no sky and no background, only what its camera sees, drawn without depth.
TEST_F(SceneRendererTest, ASeeThroughPictureIsClearWhereNothingCoversIt) {
    auto& preview = Require<RenderTexture>(*root, "Preview");
    preview.SetSeeThrough(true);
    preview.SetDepth(false);
    ASSERT_TRUE(scenes.Prepare(t.world, target->Size()));
    Draw();
    const Bitmap picture = preview.Target().ReadPixels();
    EXPECT_EQ(picture.At(1, 1).a, 0) << "the interface under the picture shows there";
    ExpectColor(picture.At(8, 8), 0xCD2D55, 6);
    EXPECT_EQ(picture.At(8, 8).a, 255);
    preview.Release();
    EXPECT_FALSE(preview.HasPicture());
}

TEST_F(SceneRendererTest, ReportsChangesSinceTheFrameLastDrawn) {
    const glm::ivec2 size = target->Size();
    EXPECT_TRUE(scenes.Prepare(t.world, size)) << "nothing drawn yet";
    Draw();
    t.Frame();
    EXPECT_FALSE(scenes.Prepare(t.world, size)) << "a still scene";
    EXPECT_FALSE(scenes.Prepare(t.world, size));
    auto& box = RequireNode(*root, "Box");
    box.GetTransform().SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(scenes.Prepare(t.world, size)) << "a move";
    // Asking again does not use up the change; it stays reported until a frame is drawn.
    EXPECT_TRUE(scenes.Prepare(t.world, size)) << "still undrawn";
    Draw();
    EXPECT_FALSE(scenes.Prepare(t.world, size));

    Require<MeshRenderer>(*root, "Box").SetFill(0.5f);
    EXPECT_TRUE(scenes.Prepare(t.world, size)) << "a component change";
    Draw();
    box.SetActive(false);
    EXPECT_TRUE(scenes.Prepare(t.world, size)) << "an object gone";
    Draw();
    // Being covered is itself a change and is reported once. After that frame, changes in the
    // scene no longer count, as the next check shows.
    scenes.SetCovered(true);
    EXPECT_TRUE(scenes.Prepare(t.world, size));
    Draw();
    box.SetActive(true);
    EXPECT_FALSE(scenes.Prepare(t.world, size)) << "nothing under an opaque window counts";
}

}  // namespace
}  // namespace plumerin
