/*
 * Draws opened windows with the cooked assets and checks the colours of a few chosen pixels. SetUp
 * loads the interface resources and gives their services to the canvas; each test then opens a
 * window, runs half a second of frames so that the opening has finished, and draws at two sizes.
 * The sample points are given for a 540 pixel wide screen and scaled up for the larger picture.
 */
#include "engine/assets/asset_store.h"
#include "engine/assets/interface_resources.h"
#include "engine/platform/image_file.h"
#include "support/canvas_picture.h"
#include "support/gl_window.h"
#include "window_fixture.h"

#include <cstdlib>

namespace plumerin {
namespace {

// The sample pop-up drawn with the game's atlas and fonts, as a player sees it once it has opened.
class WindowDrawingTest : public WindowTest {
protected:
    // The base constructor has already built the canvas. Without a GL context the test is skipped
    // rather than failed, and as GTEST_SKIP and the asserts return from here, the lines below can
    // rely on what came before.
    void SetUp() override {
        std::string error;
        if (SharedTestWindow(error) == nullptr) GTEST_SKIP() << "no GL context: " << error;
        auto store = AssetStore::Open(PLUMERIN_COOKED_ASSETS_DIR, {});
        ASSERT_TRUE(store.Ok()) << store.Error();
        auto resources = InterfaceResources::Load(std::make_shared<AssetStore>(std::move(store).Value()));
        ASSERT_TRUE(resources.Ok()) << resources.Error();
        interface = std::move(resources).Value();
        canvas->SetServices(interface->Services({}));
    }

    Bitmap Draw(glm::ivec2 size) { return testing::DrawCanvas(*canvas, *interface, size); }

    // Kept for the whole test, because each Draw uses it again.
    std::unique_ptr<InterfaceResources> interface;
};

TEST_F(WindowDrawingTest, ThePopUpShowsOverADimmedScreenOnceOpen) {
    auto opening = Handler().CreateWindow<SampleWindow>();
    Frames(0.5f);
    ASSERT_TRUE(opening.IsDone());
    // The second size is exactly twice the first, so the integer scale below is 1 or 2 and (100,
    // 480) becomes (200, 960).
    for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{1080, 1920}}) {
        const Bitmap image = Draw(size);
        // Pictures are saved only when the variable is set; the pixel checks run either way.
        if (const char* folder = std::getenv("PLUMERIN_SHOT_DIR"))
            SavePng(image, std::filesystem::path(folder) /
                               ("sample_window_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png"));
        const auto scale = size.x / 540;
        const glm::ivec4 corner{image.At(10 * scale, 10 * scale)};
        // The limit of 330 over three channels is an average below 110 each.
        EXPECT_LT(corner.r + corner.g + corner.b, 3 * 110) << "the screen behind the pop-up is dimmed";
        const glm::ivec4 body{image.At(100 * scale, 480 * scale)};
        EXPECT_GT(body.r, 200) << "the pop-up's body is light at " << size.x;
    }
}

// The no-internet notice as shipped: its picture with the red stop badge above the text, and the green OK below.
TEST_F(WindowDrawingTest, TheNoInternetNoticeShowsItsPictureAndItsWayOut) {
    auto opening = Handler().CreateWindow<NoInternetWindow>();
    Frames(0.5f);
    ASSERT_TRUE(opening.IsDone());
    for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{1080, 1920}}) {
        const Bitmap image = Draw(size);
        if (const char* folder = std::getenv("PLUMERIN_SHOT_DIR"))
            SavePng(image, std::filesystem::path(folder) /
                               ("no_internet_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png"));
        // Both axes scale by the width, which works because the two sizes share one aspect ratio:
        // (307, 410) becomes (614, 820) at 1080.
        const auto at = [&](int x, int y) { return glm::ivec4{image.At(x * size.x / 540, y * size.x / 540)}; };
        const auto badge = at(307, 410);
        // Red has to be high and green low together; a white pixel would pass the first check
        // alone.
        EXPECT_GT(badge.r, 180) << "the stop badge is red at " << size.x;
        EXPECT_LT(badge.g, 120);
        const auto ok = at(200, 646);
        EXPECT_GT(ok.g, 150) << "the OK button is green at " << size.x;
        EXPECT_LT(ok.r, 140);
    }
}

}  // namespace
}  // namespace plumerin
