// Encodes mono samples as an Ogg Vorbis stream in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace plumerin::synth {

// The same samples, title and serial give the same bytes, so a cooked sound only changes with its recipe.
std::vector<std::byte> EncodeOgg(std::span<const float> samples, int sampleRate, std::string_view title,
                                 std::uint32_t serial);

}  // namespace plumerin::synth
