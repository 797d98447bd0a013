/*
 * Blurs by averaging with a sliding box, rows first and then columns, twice over. The bitmap is
 * copied into a larger zeroed integer grid, BoxPass moves it to a scratch grid and back in each
 * round, and the result is narrowed to bytes.
 */
#include "engine/gui/text/coverage_blur.h"

#include "engine/gui/text/pixel_index.h"

#include <cstddef>

namespace plumerin {
namespace {

// A running box sum over one row or column, `count` values `stride` apart, read from `source`.
void BoxPass(const std::vector<int>& source, std::vector<int>& target, std::size_t first, std::size_t stride, int count,
             int radius) {
    const int window = 2 * radius + 1;
    int sum = 0;
    auto at = [&](int i) { return i >= 0 && i < count ? source[first + static_cast<std::size_t>(i) * stride] : 0; };
    // Starts the sum one value short of a full window, as the loop below adds the leading value
    // before it writes. Source and target must be different buffers, since trailing values are
    // read again after their slots are written.
    for (int i = -radius; i < radius; ++i) sum += at(i);
    for (int i = 0; i < count; ++i) {
        sum += at(i + radius);
        target[first + static_cast<std::size_t>(i) * stride] = sum / window;
        sum -= at(i - radius);
    }
}

}  // namespace

GlyphBitmap Blurred(const GlyphBitmap& bitmap, int radius) {
    if (radius <= 0 || bitmap.Width == 0 || bitmap.Height == 0) return bitmap;
    // Two rounds of reach `pass` spread coverage by 2 * pass: radius 3 gives pass 2 and grow 4, so
    // a 10x10 glyph becomes 18x18.
    const int pass = (radius + 1) / 2;
    const int grow = 2 * pass;
    const int width = bitmap.Width + 2 * grow;
    const int height = bitmap.Height + 2 * grow;
    std::vector<int> values(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            values[PixelIndex(x + grow, y + grow, width)] = bitmap.Coverage[PixelIndex(x, y, bitmap.Width)];
        }
    }
    std::vector<int> scratch(values.size());
    const auto columns = static_cast<std::size_t>(width);
    for (int round = 0; round < 2; ++round) {
        for (int y = 0; y < height; ++y)
            BoxPass(values, scratch, static_cast<std::size_t>(y) * columns, 1, width, pass);
        for (int x = 0; x < width; ++x) BoxPass(scratch, values, static_cast<std::size_t>(x), columns, height, pass);
    }
    GlyphBitmap result{bitmap.Left - grow, bitmap.Top + grow, width, height, {}};
    result.Coverage.reserve(values.size());
    // An average of bytes stays within 0 to 255, so the cast loses nothing.
    for (const int value : values) result.Coverage.push_back(static_cast<std::uint8_t>(value));
    return result;
}

}  // namespace plumerin
