#include "engine/gui/text_drawing.h"
#include "support/gl_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace plumerin {
namespace {

std::vector<std::byte> QuicksandBold() {
    std::ifstream file("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::byte> result(bytes.size());
    std::transform(bytes.begin(), bytes.end(), result.begin(), [](char c) { return static_cast<std::byte>(c); });
    return result;
}

// World labels lay out while a frame is being batched: the second label of a frame may add glyphs to a page the
// first one already named, and that name has to stay a live texture holding both labels' glyphs.
TEST(TextDrawingTest, AGrowingPageKeepsItsTextureForLabelsAlreadyBatched) {
    std::string error;
    if (SharedTestWindow(error) == nullptr) GTEST_SKIP() << "no GL context: " << error;
    Typesetter typesetter;
    const FontId font = typesetter.AddFont("Quicksand-Bold.ttf", QuicksandBold());
    TextDrawing drawing(typesetter, {font});
    TextStyle style;
    style.Fonts = {font};
    style.Size = 34.0f;

    typesetter.Layout("20", style, {100, 50});
    const TextureRef first = drawing.Page(0);
    const auto version = typesetter.Atlas().Pages().at(0).Version;
    typesetter.Layout("60", style, {100, 50});
    ASSERT_NE(typesetter.Atlas().Pages().at(0).Version, version) << "the second label adds glyphs";

    const TextureRef second = drawing.Page(0);
    EXPECT_EQ(second, first);
    EXPECT_EQ(glIsTexture(first.Id), GL_TRUE);
}

}  // namespace
}  // namespace plumerin
