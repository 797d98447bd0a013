// Decoded pictures: PNG and the other common formats to straight (not premultiplied) RGBA8.
#pragma once

#include "engine/assets/asset_result.h"
#include "engine/assets/asset_store.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace plumerin {

struct Image {
    int Width = 0;
    int Height = 0;
    // Rows top to bottom, four bytes a pixel.
    std::vector<std::uint8_t> Pixels;
};

// `name` only labels the error.
AssetResult<Image> DecodeImage(std::span<const std::uint8_t> bytes, std::string_view name);
AssetResult<Image> LoadImage(const AssetStore& store, std::string_view name);

}  // namespace plumerin
