// The settle loop of a board that never plays: anyone may listen for merges, and none ever comes.
#pragma once

#include "board/stacking/stacking_controller.h"

namespace plumerin {

class DummyStackingController final : public IStackingController {
public:
    Event<const TileStackPair&>& StackBeginMerge() override { return _beginMerge; }
    Event<const TileStackPair&>& StackEndMerge() override { return _endMerge; }
    // Nothing ever settles here.
    void StopSettling() override {}

private:
    Event<const TileStackPair&> _beginMerge;
    Event<const TileStackPair&> _endMerge;
};

}  // namespace plumerin
