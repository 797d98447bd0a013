/*
 * Reads single pixels, encodes a bitmap as PNG in memory and shrinks one to half size. The pixel
 * array is tightly packed, four bytes per pixel, and all three functions rely on it holding Size.x
 * * Size.y * 4 bytes.
 */
#include "engine/render/image.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>

namespace plumerin {

glm::u8vec4 Bitmap::At(int x, int y) const {
    const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(Size.x) + static_cast<std::size_t>(x)) * 4;
    return {Pixels[i], Pixels[i + 1], Pixels[i + 2], Pixels[i + 3]};
}

std::vector<std::uint8_t> EncodePng(const Bitmap& image) {
    std::vector<std::uint8_t> png;
    // Captures nothing so that it converts to stb's C callback; the target vector travels through
    // the context pointer instead.
    const auto append = [](void* context, void* data, int size) {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + size);
    };
    stbi_write_png_to_func(append, &png, image.Size.x, image.Size.y, 4, image.Pixels.data(), image.Size.x * 4);
    return png;
}

Bitmap HalfSizePremultiplied(const Bitmap& straight) {
    Bitmap half;
    half.Size = (straight.Size + 1) / 2;
    half.Pixels.resize(static_cast<std::size_t>(half.Size.x) * static_cast<std::size_t>(half.Size.y) * 4);
    std::uint8_t* out = half.Pixels.data();
    for (int y = 0; y < half.Size.y; ++y) {
        for (int x = 0; x < half.Size.x; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            // A last odd row or column stands for itself twice.
            for (const int sy : {std::min(2 * y, straight.Size.y - 1), std::min(2 * y + 1, straight.Size.y - 1)}) {
                // At width 5 the result is 3 wide, and its x = 2 reads columns 4 and min(5, 4) =
                // 4.
                for (const int sx : {std::min(2 * x, straight.Size.x - 1), std::min(2 * x + 1, straight.Size.x - 1)}) {
                    const glm::u8vec4 pixel = straight.At(sx, sy);
                    // Colour is multiplied by alpha before summing, so a clear pixel adds nothing
                    // whatever its colour.
                    for (int c = 0; c < 3; ++c) sum[c] += (pixel[c] * pixel.a + 127u) / 255u;
                    sum[3] += pixel.a;
                }
            }
            // Adding 2 rounds to nearest: one opaque white pixel among three clear ones gives (255
            // + 2) / 4 = 64 in every channel.
            for (const unsigned channel : sum) *out++ = static_cast<std::uint8_t>((channel + 2) / 4);
        }
    }
    return half;
}

}  // namespace plumerin
