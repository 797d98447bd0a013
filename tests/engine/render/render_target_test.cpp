#include "engine/render/render_target.h"
#include "support/gl_window.h"

#include <gtest/gtest.h>

#include <string>

namespace plumerin {
namespace {

class RenderTargetTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        if (SharedTestWindow(error) == nullptr) GTEST_SKIP() << "no GL context: " << error;
    }
};

// A multisampled frame of one colour with a square of another in its lower left quarter (GL rows run upwards).
RenderTarget DrawnFrame(ColorFormat format) {
    RenderTarget frame({{32, 32}, format, 4});
    frame.Bind();
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 16, 16);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    return frame;
}

// The straight resolve is taken only where formats and sizes allow; every destination gets the same picture.
TEST_F(RenderTargetTest, PresentGivesTheFrameWhateverTheDestination) {
    struct Case {
        const char* Name;
        ColorFormat Source;
        ColorFormat Destination;
        glm::ivec2 Size;
    };
    const Case cases[] = {{"same format and size, resolved straight", ColorFormat::Rgb8, ColorFormat::Rgb8, {32, 32}},
                          {"destination with alpha", ColorFormat::Rgb8, ColorFormat::Rgba8, {32, 32}},
                          {"source with alpha", ColorFormat::Rgba8, ColorFormat::Rgb8, {32, 32}},
                          {"stretched to twice the size", ColorFormat::Rgb8, ColorFormat::Rgb8, {64, 64}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const RenderTarget frame = DrawnFrame(c.Source);
        const RenderTarget destination({c.Size, c.Destination, 1, false});
        frame.Present(destination.ColorFramebuffer(), c.Size);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        const Bitmap image = destination.ReadPixels();
        // Read top row first: the red square is now bottom left.
        const int quarter = c.Size.x / 4;
        EXPECT_EQ(image.At(quarter, c.Size.y - quarter), glm::u8vec4(255, 0, 0, 255));
        EXPECT_EQ(image.At(3 * quarter, quarter), glm::u8vec4(0, 0, 255, 255));
    }
}

}  // namespace
}  // namespace plumerin
