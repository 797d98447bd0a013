// How the interface's sprite pages are kept on the graphics side: the scale that decides it, and the halving.
#include "engine/assets/interface_resources.h"
#include "engine/render/image.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

TEST(SpritePages, AreHalvedWhereTheScreenCannotShowTheirDetailAndMipmappedOnlyWhereEvenHalvesShrink) {
    struct Case {
        float PagePixelsPerPixel;
        SpritePageUpload Expected;
    };
    const Case cases[] = {
        {0.5f, {.Halved = false, .Mipmaps = false}},  // a sharp screen magnifies the page
        {1.0f, {.Halved = false, .Mipmaps = false}},  // one page pixel a screen pixel
        {1.5f, {.Halved = false, .Mipmaps = false}},
        {2.0f, {.Halved = true, .Mipmaps = false}},  // a design pixel a screen pixel: the half page at 1:1
        {3.0f, {.Halved = true, .Mipmaps = false}},
        {4.0f, {.Halved = true, .Mipmaps = true}},
    };
    for (const auto& c : cases) {
        const auto upload = SpritePageUpload::For(c.PagePixelsPerPixel);
        EXPECT_EQ(upload, c.Expected) << c.PagePixelsPerPixel << " page pixels a pixel: halved " << upload.Halved
                                      << ", mipmaps " << upload.Mipmaps;
    }
}

// A 3 x 2 page: an opaque red beside a transparent pixel whose colour must not bleed in, and an odd last column.
TEST(SpritePages, AHalfPageAveragesPremultipliedSoTransparentColourNeverBleeds) {
    Bitmap page;
    page.Size = {3, 2};
    page.Pixels = {
        255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 128,  // a hidden green beside the red
        255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 128,
    };
    const Bitmap half = HalfSizePremultiplied(page);
    ASSERT_EQ(half.Size, glm::ivec2(2, 1));
    EXPECT_EQ(half.At(0, 0), glm::u8vec4(128, 0, 0, 128)) << "red at half cover, no green from the clear pixel";
    EXPECT_EQ(half.At(1, 0), glm::u8vec4(0, 0, 128, 128)) << "the last odd column stands for itself";
}

}  // namespace
}  // namespace plumerin
