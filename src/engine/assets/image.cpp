/*
 * Decodes image files held in memory to RGBA8 through stb_image, which is compiled into this
 * source. LoadImage fetches the bytes from the store and hands them to DecodeImage; failures of
 * either step come back as error values.
 */
#include "engine/assets/image.h"

#include <climits>
#include <memory>
#include <string>

// Internal linkage keeps this copy of the decoder from clashing with any other in the program.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-function"
#pragma clang diagnostic ignored "-Wcast-align"
#pragma clang diagnostic ignored "-Wold-style-cast"
#pragma clang diagnostic ignored "-Wimplicit-fallthrough"
#pragma clang diagnostic ignored "-Wnull-dereference"
#pragma clang diagnostic ignored "-Wshadow"
#include <stb_image.h>
#pragma clang diagnostic pop

namespace plumerin {

AssetResult<Bitmap> DecodeImage(std::span<const std::uint8_t> bytes, std::string_view name) {
    // The decoder takes its length as an int, so anything above INT_MAX has to be turned away
    // before the cast below.
    if (bytes.empty() || bytes.size() > INT_MAX) return AssetError{"image '" + std::string(name) + "' is empty"};
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument, 4, makes the decoder expand every picture to RGBA, whatever the file
    // holds. The unique_ptr frees the buffer even if copying it into the vector throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4),
        stbi_image_free);
    if (!pixels) {
        return AssetError{"image '" + std::string(name) + "' does not decode: " + stbi_failure_reason()};
    }
    // Widened before multiplying, so the product is not computed in int. A 3 x 2 picture takes 24
    // bytes.
    const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    return Bitmap{{width, height}, std::vector<std::uint8_t>(pixels.get(), pixels.get() + size)};
}

AssetResult<Bitmap> LoadImage(const AssetStore& store, std::string_view name) {
    auto bytes = store.ReadBytes(name);
    if (!bytes) return AssetError{bytes.Error()};
    return DecodeImage(bytes.Value(), name);
}

}  // namespace plumerin
