#include "sound_synth/synth.h"

#include "sound_synth/layers.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <deque>
#include <numbers>

namespace plumerin::synth {
namespace {

double ToDb(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }
double FromDb(double db) { return std::pow(10.0, db / 20.0); }

// The seam of a loop: long enough to hide noise joining itself, short against the loop.
std::size_t CrossfadeLength(const Recipe& recipe) {
    const auto length = static_cast<std::size_t>(recipe.Duration * SampleRate);
    return recipe.Loop ? std::min<std::size_t>(SampleRate / 4, length / 4) : 0;
}

// A continuous layer renders past the loop's end; that tail fades in over the head while the head fades out.
void FoldContinuous(std::vector<float>& mix, const RenderedLayer& layer, std::size_t crossfade) {
    const std::size_t length = mix.size();
    for (std::size_t i = 0; i < length; ++i) {
        if (i >= crossfade) {
            mix[i] += layer.Samples[i];
            continue;
        }
        const double x = static_cast<double>(i) / static_cast<double>(crossfade);
        const double head = layer.Noisy ? std::sin(std::numbers::pi / 2.0 * x) : x;
        const double tail = layer.Noisy ? std::cos(std::numbers::pi / 2.0 * x) : 1.0 - x;
        mix[i] += static_cast<float>(head * layer.Samples[i] + tail * layer.Samples[length + i]);
    }
}

void Place(std::vector<float>& mix, const RenderedLayer& layer, bool loop) {
    for (std::size_t i = 0; i < layer.Samples.size(); ++i) {
        const std::size_t at = layer.Start + i;
        if (loop)
            mix[at % mix.size()] += layer.Samples[i];  // what rings past the end sounds over the start
        else if (at < mix.size())
            mix[at] += layer.Samples[i];
    }
}

// One-pole high pass at a few hertz: takes the offset out without touching what can be heard.
void BlockDc(std::vector<float>& samples) {
    double previousIn = 0.0;
    double previousOut = 0.0;
    for (float& sample : samples) {
        const double out = sample - previousIn + 0.9995 * previousOut;
        previousIn = sample;
        previousOut = out;
        sample = static_cast<float>(out);
    }
}

void RemoveMean(std::vector<float>& samples) {
    const double mean = Mean(samples);
    for (float& sample : samples) sample = static_cast<float>(sample - mean);
}

void FadeEnds(std::vector<float>& samples, const Recipe& recipe) {
    const auto ramp = [](double i, double length) {
        return i >= length ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * i / length);
    };
    const double in = recipe.FadeIn * SampleRate;
    const double out = recipe.FadeOut * SampleRate;
    const auto last = static_cast<double>(samples.size() - 1);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto at = static_cast<double>(i);
        samples[i] = static_cast<float>(samples[i] * ramp(at, in) * ramp(last - at, out));
    }
}

// A look-ahead peak limiter: the gain each sample needs, held as a minimum over the look-ahead, smoothed by a
// moving average of the same length so it is already down when a peak arrives, and let back up slowly.
// A loop is limited as three copies end to end and the middle one kept, so its gain joins at the seam too.
void Limit(std::vector<float>& samples, double ceiling, bool loop) {
    const std::size_t length = samples.size();
    const std::size_t copies = loop ? 3 : 1;
    const std::size_t ahead = SampleRate / 400;  // 2.5 ms
    const std::size_t total = length * copies + ahead;
    auto at = [&](std::size_t i) { return i < length * copies ? samples[i % length] : 0.0f; };
    std::vector<double> need(total);
    for (std::size_t i = 0; i < total; ++i)
        need[i] = std::min(1.0, ceiling / std::max(1e-9, static_cast<double>(std::abs(at(i)))));
    // Minimum over [i, i + ahead] with a monotonic queue.
    std::vector<double> held(total);
    std::deque<std::size_t> window;
    for (std::size_t i = total; i-- > 0;) {
        while (!window.empty() && need[window.back()] >= need[i]) window.pop_back();
        window.push_back(i);
        while (window.front() > i + ahead) window.pop_front();
        held[i] = need[window.front()];
    }
    const double release = 1.0 - std::exp(-1.0 / (0.08 * SampleRate));
    for (std::size_t i = 1; i < total; ++i) held[i] = std::min(held[i], held[i - 1] + (1.0 - held[i - 1]) * release);
    std::vector<float> out(length);
    double sum = 0.0;
    for (std::size_t i = 0; i < length * copies; ++i) {
        sum += held[i];
        if (i > ahead) sum -= held[i - ahead - 1];
        const double gain = sum / static_cast<double>(std::min(i + 1, ahead + 1));
        if (i / length == copies / 2) out[i % length] = static_cast<float>(at(i) * gain);
    }
    samples = std::move(out);
}

void Scale(std::vector<float>& samples, double gain) {
    for (float& sample : samples) sample = static_cast<float>(sample * gain);
}

}  // namespace

double LoudnessTargetDb(Category category) {
    switch (category) {
        case Category::Tick:
            return -14.0;
        case Category::Tone:
            return -13.0;
        case Category::Sustain:
            return -11.0;
        case Category::Music:
            return -12.0;
    }
    return -13.0;
}

double PeakDb(std::span<const float> samples) {
    float peak = 0.0f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return ToDb(peak);
}

double LoudnessDb(std::span<const float> samples, bool loop) {
    const std::size_t length = samples.size();
    if (length == 0) return ToDb(0.0);
    const std::size_t window = std::min<std::size_t>(length, SampleRate * 2 / 5);
    const std::size_t positions = loop ? length : length - window + 1;
    auto squared = [&](std::size_t i) {
        const double x = samples[i % length];
        return x * x;
    };
    double sum = 0.0;
    for (std::size_t i = 0; i < window; ++i) sum += squared(i);
    double loudest = sum;
    for (std::size_t start = 1; start < positions; ++start) {
        sum += squared(start + window - 1) - squared(start - 1);
        loudest = std::max(loudest, sum);
    }
    return ToDb(std::sqrt(std::max(loudest, 0.0) / static_cast<double>(window)));
}

double Mean(std::span<const float> samples) {
    double sum = 0.0;
    for (const float sample : samples) sum += sample;
    return samples.empty() ? 0.0 : sum / static_cast<double>(samples.size());
}

std::vector<float> Mix(const Recipe& recipe) {
    std::vector<float> mix(static_cast<std::size_t>(std::llround(recipe.Duration * SampleRate)));
    const std::size_t crossfade = CrossfadeLength(recipe);
    for (std::size_t i = 0; i < recipe.Layers.size(); ++i) {
        std::mt19937 random(recipe.Seed * 7919u + static_cast<std::uint32_t>(i));
        const RenderedLayer layer = RenderLayer(recipe, recipe.Layers[i], random, crossfade);
        if (layer.Continuous)
            FoldContinuous(mix, layer, crossfade);
        else
            Place(mix, layer, recipe.Loop);
    }
    return mix;
}

std::vector<float> Master(const Recipe& recipe, std::vector<float> samples) {
    assert(!samples.empty());
    if (recipe.Loop) {
        RemoveMean(samples);
    } else {
        BlockDc(samples);
        FadeEnds(samples, recipe);
    }
    // Loudness first, so that a category sounds even; then the peaks go under the ceiling. Limiting lowers the
    // loudness a little, so it runs a few rounds. Each round takes at most 6 dB off the peaks; a sound spikier than
    // that comes out quieter than its category.
    const double ceiling = FromDb(PeakCeilingDb);
    for (int round = 0; round < 4; ++round) {
        Scale(samples, FromDb(LoudnessTargetDb(recipe.Kind) - LoudnessDb(samples, recipe.Loop)));
        const double peak = FromDb(PeakDb(samples));
        if (peak <= ceiling) break;
        if (peak > 2.0 * ceiling) Scale(samples, 2.0 * ceiling / peak);
        Limit(samples, ceiling, recipe.Loop);
    }
    // The limiter's smoothing can leave a hair over the ceiling.
    Scale(samples, std::min(1.0, ceiling / FromDb(PeakDb(samples))));
    return samples;
}

}  // namespace plumerin::synth
