// Textures from RGBA8 pixels (premultiplied on upload), and the light handle by which sprites name them.
#pragma once

#include "engine/render/gl.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>

namespace plumerin {

// Enough of a texture to batch and map sprites: its GL name and pixel size. Does not own it.
struct TextureRef {
    GLuint Id = 0;
    glm::ivec2 Size{1};

    bool operator==(const TextureRef&) const = default;
};

enum class ColorFormat { Rgb8, Rgba8 };

struct TextureOptions {
    bool Mipmaps = false;
    // Straight-alpha pixels are multiplied through on upload, as every blend here expects premultiplied colour.
    bool Premultiply = true;
};

class Texture {
public:
    // Rows top first; `pixels` holds width * height * 4 bytes.
    static Texture FromRgba8(std::span<const std::uint8_t> pixels, glm::ivec2 size, TextureOptions options = {});
    // One byte of coverage a pixel, rows top first, sampled as premultiplied white.
    static Texture FromCoverage(std::span<const std::uint8_t> coverage, glm::ivec2 size);
    // Rewrites the pixels of a coverage texture of the same size under the same GL name, so sprites already
    // batched with it draw the new pixels instead of a deleted texture.
    void ReplaceCoverage(std::span<const std::uint8_t> coverage);
    // Uninitialised storage, for render targets.
    static Texture Storage(glm::ivec2 size, ColorFormat format);

    TextureRef Ref() const { return {_name.Get(), _size}; }
    GLuint Id() const { return _name.Get(); }
    glm::ivec2 Size() const { return _size; }

private:
    Texture(GlName name, glm::ivec2 size) : _name(std::move(name)), _size(size) {}

    GlName _name;
    glm::ivec2 _size{0};
};

}  // namespace plumerin
