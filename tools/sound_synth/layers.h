// Renders one layer of a recipe into its own buffer, to be placed in the mix at its start.
#pragma once

#include "sound_synth/recipe.h"

#include <cstddef>
#include <random>
#include <vector>

namespace plumerin::synth {

struct RenderedLayer {
    std::vector<float> Samples;
    std::size_t Start = 0;
    // Runs through a loop from start to end; it is crossfaded at the seam where an event layer wraps around.
    bool Continuous = false;
    // Noise is crossfaded at equal power, periodic tones at equal amplitude.
    bool Noisy = false;
};

// `crossfade` is the number of samples a continuous layer of a loop renders past the loop's end.
RenderedLayer RenderLayer(const Recipe& recipe, const Layer& layer, std::mt19937& random, std::size_t crossfade);

}  // namespace plumerin::synth
