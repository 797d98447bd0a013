/*
 * Uploads pixel arrays to 2D GL textures and wraps each name together with its size. The factories
 * share one helper that creates the name and sets sampling, then differ in format and in how level
 * 0 gets its storage. Where pixels are passed in, their byte count is checked before any GL call,
 * so a mismatch throws and leaves GL untouched. Every path needs a current context and leaves its
 * texture bound to GL_TEXTURE_2D.
 */
#include "engine/render/texture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace plumerin {
namespace {

// The texture is still bound on return, and the callers' upload calls rely on that.
GlName BindNew(bool mipmaps) {
    GlName name = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, name.Get());
    // GL's default minifying filter reads mipmaps, so a texture with level 0 alone would be
    // incomplete without this line.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

}  // namespace

Texture Texture::FromRgba8(std::span<const std::uint8_t> pixels, glm::ivec2 size, TextureOptions options) {
    // Widened before multiplying, so large sizes do not overflow int; a negative size wraps here
    // but is caught by the sign test below.
    const auto expected = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4;
    if (size.x <= 0 || size.y <= 0 || pixels.size() != expected) {
        throw std::invalid_argument("texture of " + std::to_string(size.x) + "x" + std::to_string(size.y) + " given " +
                                    std::to_string(pixels.size()) + " bytes, expected " + std::to_string(expected));
    }
    std::vector<std::uint8_t> upload(pixels.begin(), pixels.end());
    if (options.Premultiply) {
        for (std::size_t i = 0; i < upload.size(); i += 4) {
            const unsigned alpha = upload[i + 3];
            // Adding 127 rounds to the nearest value: colour 200 at alpha 128 gives (25600 + 127)
            // / 255 = 100. Alpha 255 leaves the colour unchanged and alpha 0 clears it.
            for (std::size_t c = 0; c < 3; ++c)
                upload[i + c] = static_cast<std::uint8_t>((upload[i + c] * alpha + 127) / 255);
        }
    }
    GlName name = BindNew(options.Mipmaps);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, upload.data());
    // Must follow the upload, since the smaller levels are computed from level 0.
    if (options.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return {std::move(name), size};
}

Texture Texture::FromCoverage(std::span<const std::uint8_t> coverage, glm::ivec2 size) {
    const auto expected = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    if (size.x <= 0 || size.y <= 0 || coverage.size() != expected) {
        throw std::invalid_argument("coverage texture of " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                                    " given " + std::to_string(coverage.size()) + " bytes");
    }
    GlName name = BindNew(false);
    // Rows are tightly packed. Under GL's default alignment of 4, a row 5 pixels wide would be
    // read as 8 bytes, skewing the image and running past the end of the data.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
    // White under the coverage, premultiplied as every blend here expects: all four channels read the coverage.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    return {std::move(name), size};
}

void Texture::ReplaceCoverage(std::span<const std::uint8_t> coverage) {
    const auto expected = static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y);
    if (coverage.size() != expected) {
        throw std::invalid_argument("coverage of " + std::to_string(coverage.size()) + " bytes for a texture of " +
                                    std::to_string(_size.x) + "x" + std::to_string(_size.y));
    }
    glBindTexture(GL_TEXTURE_2D, _name.Get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Writes into the existing storage, so the swizzle and filters set at creation still apply.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _size.x, _size.y, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
}

Texture Texture::Storage(glm::ivec2 size, ColorFormat format) {
    GlName name = BindNew(false);
    // Immutable storage with a single level: another size needs a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, format == ColorFormat::Rgb8 ? GL_RGB8 : GL_RGBA8, size.x, size.y);
    return {std::move(name), size};
}

}  // namespace plumerin
