// Which object layers a camera draws or a ray may hit: bit n stands for layer n.
#pragma once

#include <cstdint>

namespace plumerin {

using LayerMask = std::uint32_t;

inline constexpr LayerMask AllLayers = ~LayerMask{0};

// Layers outside 0..31 belong to no mask.
constexpr LayerMask LayerBit(int layer) { return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0; }

constexpr bool InMask(LayerMask mask, int layer) { return (mask & LayerBit(layer)) != 0; }

}  // namespace plumerin
