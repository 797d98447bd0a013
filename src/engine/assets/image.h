// Decoded pictures: PNG and the other common formats to straight (not premultiplied) RGBA8.
#pragma once

#include "engine/assets/asset_result.h"
#include "engine/assets/asset_store.h"
#include "engine/render/image.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace plumerin {

// `name` only labels the error.
AssetResult<Bitmap> DecodeImage(std::span<const std::uint8_t> bytes, std::string_view name);
AssetResult<Bitmap> LoadImage(const AssetStore& store, std::string_view name);

}  // namespace plumerin
