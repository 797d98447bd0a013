#include "engine/render/image.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace plumerin {

glm::u8vec4 Bitmap::At(int x, int y) const {
    const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(Size.x) + static_cast<std::size_t>(x)) * 4;
    return {Pixels[i], Pixels[i + 1], Pixels[i + 2], Pixels[i + 3]};
}

std::vector<std::uint8_t> EncodePng(const Bitmap& image) {
    std::vector<std::uint8_t> png;
    const auto append = [](void* context, void* data, int size) {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + size);
    };
    stbi_write_png_to_func(append, &png, image.Size.x, image.Size.y, 4, image.Pixels.data(), image.Size.x * 4);
    return png;
}

}  // namespace plumerin
