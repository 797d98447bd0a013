// Renders a recipe to mono samples at 44100 Hz and masters them: no DC, silent ends, even loudness, peaks at or
// just under -3 dBFS.
#pragma once

#include "sound_synth/recipe.h"

#include <span>
#include <vector>

namespace plumerin::synth {

inline constexpr int SampleRate = 44100;
inline constexpr double PeakCeilingDb = -3.0;

// Loudness of a category, as measured by LoudnessDb.
double LoudnessTargetDb(Category category);

double PeakDb(std::span<const float> samples);
// The loudest 400 ms (or the whole of a shorter sound) as RMS in dBFS; a loop's windows wrap around its end.
double LoudnessDb(std::span<const float> samples, bool loop);
double Mean(std::span<const float> samples);

// The layers mixed and, for a loop, folded so that its end runs on into its start.
std::vector<float> Mix(const Recipe& recipe);
// Removes DC, fades a one-shot in and out, brings it to its category's loudness and its peaks under the ceiling.
std::vector<float> Master(const Recipe& recipe, std::vector<float> samples);
inline std::vector<float> Render(const Recipe& recipe) { return Master(recipe, Mix(recipe)); }

}  // namespace plumerin::synth
