/*
 * Encodes the whole image in memory before opening the file, so an image that cannot be encoded
 * throws and leaves whatever is at the path untouched.
 */
#include "engine/platform/image_file.h"

#include <fstream>
#include <stdexcept>

namespace plumerin {

void SavePng(const Bitmap& image, const std::filesystem::path& path) {
    const auto png = EncodePng(image);
    if (png.empty())
        throw std::runtime_error(path.string() + ": cannot encode a " + std::to_string(image.Size.x) + "x" +
                                 std::to_string(image.Size.y) + " image as PNG");
    // An older file of that name is replaced.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) throw std::runtime_error(path.string() + ": cannot write the screenshot");
}

}  // namespace plumerin
