// Images written to disk, for screenshots.
#pragma once

#include "engine/render/image.h"

#include <filesystem>

namespace plumerin {

// Throws naming the file when it cannot be written.
void SavePng(const Bitmap& image, const std::filesystem::path& path);

}  // namespace plumerin
