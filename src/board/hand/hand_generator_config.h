// The tuning of random hands: colour counts, group sizes, the hand's tile budget and the presets of pile shapes.
#pragma once

#include "engine/base/record.h"
#include "engine/tween/curve.h"

#include <vector>

namespace plumerin {

struct HandGeneratorConfig {
    // One shape of a hand: how many colour groups each pile gets, and how likely it is for the board's state.
    struct Preset {
        unsigned AvailableFromDrawNumber = 0;
        // Weight by the board's free fraction (0..1).
        Curve NormalizedWeight;
        // Weight by the number of free cells, used when at most two are free.
        Curve WeightPerFreeCells;
        // One entry per slot, in slot order: the groups of that pile.
        std::vector<int> ColorsCount;
        PLUMERIN_RECORD(Preset, AvailableFromDrawNumber, NormalizedWeight, WeightPerFreeCells, ColorsCount)

        // The fewest colours the preset needs (its largest entry: one pile never repeats a colour) and the most
        // it can use (the sum).
        void GetColorosCount(int& min, int& max) const;
    };

    int MaxColorDrawCount = 0;
    // A group draws MinStackSize to MaxStackSize - 2 tiles; a pile holds at most MaxStackSize.
    int MinStackSize = 0;
    int MaxStackSize = 0;
    int MaxTotalTilesCount = 0;
    // With no draw rule, the additive colours join the pool from this many placed piles or this draw on.
    int MovesForAdditiveColors = 0;
    int DrawsForAdditiveColors = 0;
    std::vector<Preset> Presets;
    PLUMERIN_RECORD(HandGeneratorConfig, MaxColorDrawCount, MinStackSize, MaxStackSize, MaxTotalTilesCount,
                    MovesForAdditiveColors, DrawsForAdditiveColors, Presets)
};

}  // namespace plumerin
