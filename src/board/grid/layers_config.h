// The object layers of the board's colliders: piles on one, cells on another, so a ray can ask for either.
#pragma once

#include "engine/base/record.h"
#include "engine/render/layer_mask.h"

namespace plumerin {

struct LayersConfig {
    int StackLayer = 9;
    int GroundLayer = 8;
    PLUMERIN_RECORD(LayersConfig, StackLayer, GroundLayer)

    LayerMask StackLayerMask() const { return LayerBit(StackLayer); }
    LayerMask GroundLayerMask() const { return LayerBit(GroundLayer); }
};

}  // namespace plumerin
