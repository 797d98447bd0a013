/*
 * Renders one layer of a sound recipe into samples. RenderLayer settles the start, the length and
 * whether the layer runs unbroken through a loop, passes the work to the generator for its kind,
 * and applies the gain last. Random values all come from the caller's generator, so the same seed
 * gives the same sound only while the layers and the draws inside them keep their order. Unbroken
 * layers skip their envelope, have their modulation rates fitted to the loop, and run past its end
 * by the crossfade.
 */
#include "sound_synth/layers.h"

#include "sound_synth/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plumerin::synth {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Nyquist = SampleRate / 2.0;

// Rounds to the nearest sample. Times must not be negative, as the conversion to an unsigned size
// would turn them into a huge count.
std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::llround(seconds * SampleRate)); }

// Dividing a 32-bit draw by 2^32 gives 0 up to but not including 1, so multiplying by a list's
// size and truncating always stays inside the list.
double Uniform(std::mt19937& random) { return static_cast<double>(random()) / 4294967296.0; }

// Raised-cosine ramps meet zero with zero slope, so a layer never starts or stops with a click.
double Ramp(double t, double length) {
    return t >= length ? 1.0 : 0.5 - 0.5 * std::cos(Pi * std::max(t, 0.0) / length);
}

// The release is measured back from the end, so it fits inside the length instead of extending it.
// Decay is a time constant that starts after the attack: one Decay later the level has fallen to
// about 0.37.
double EnvelopeAt(const Envelope& shape, double t, double length) {
    double level = shape.Attack > 0.0 ? Ramp(t, shape.Attack) : 1.0;
    if (shape.Release > 0.0) level *= Ramp(length - t, shape.Release);
    if (shape.Decay > 0.0 && t > shape.Attack) level *= std::exp(-(t - shape.Attack) / shape.Decay);
    return level;
}

double TremoloAt(const Wobble& tremolo, double t) {
    // Starts at full level and dips to 1 - Depth halfway through each cycle, so a positive depth
    // only ever lowers the sound.
    return 1.0 - tremolo.Depth * (0.5 - 0.5 * std::cos(2.0 * Pi * tremolo.Rate * t));
}

// In a loop, a rate becomes the nearest one with a whole number of cycles, so the seam falls on the same phase.
double Periodic(double rate, double period) {
    if (period <= 0.0 || rate <= 0.0) return rate;
    // At least one cycle is kept, or a slow rate would round to zero. Over an 8 second loop, 0.3
    // Hz is 2.4 cycles, becomes 2 and returns 0.25 Hz.
    return std::max(1.0, std::round(rate * period)) / period;
}

void AddAt(std::vector<float>& out, std::size_t at, const std::vector<double>& samples) {
    // Growing fills with silence, and the samples are then added to what is there, so overlapping
    // notes mix.
    if (out.size() < at + samples.size()) out.resize(at + samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) out[at + i] += static_cast<float>(samples[i]);
}

// A struck modal body: exponentially decaying partials under a short soft attack.
std::vector<double> Strike(const Layer& layer, double frequency, double gain) {
    double longest = 0.0;
    for (const Partial& partial : layer.Partials) longest = std::max(longest, partial.Decay * layer.Ring);
    // Seven time constants bring the slowest partial down to about a thousandth of its level, so
    // the cut at the end is hard to hear; 20 seconds caps very long rings.
    std::vector<double> out(Samples(std::min(20.0, layer.Attack + 7.0 * longest)));
    for (const Partial& partial : layer.Partials) {
        const double hz = frequency * partial.Ratio;
        // Partials close to or above half the sample rate are left out, as they would fold back to
        // wrong pitches.
        if (hz >= 0.9 * Nyquist) continue;
        const double step = 2.0 * Pi * hz / SampleRate;
        // The decay for one sample, multiplied in at each step, gives the exponential curve
        // without calling exp every time.
        const double fall = std::exp(-1.0 / (partial.Decay * layer.Ring * SampleRate));
        double level = gain * partial.Amplitude;
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] += level * std::sin(step * static_cast<double>(i));
            level *= fall;
        }
    }
    for (std::size_t i = 0; i < out.size(); ++i) out[i] *= Ramp(static_cast<double>(i) / SampleRate, layer.Attack);
    return out;
}

std::vector<float> Strikes(const Layer& layer, std::mt19937& random) {
    std::vector<float> out;
    auto strikeChord = [&](const std::vector<double>& chord, double at, double gain) {
        // Sharing by the square root keeps a chord about as loud as a single note: four notes get
        // half the gain each. An empty chord adds nothing and acts as a rest.
        const double share = chord.empty() ? 0.0 : gain / std::sqrt(static_cast<double>(chord.size()));
        for (const double frequency : chord) AddAt(out, Samples(at), Strike(layer, frequency, share));
    };
    if (layer.Kind == LayerKind::Scatter) {
        for (int i = 0; i < layer.Count; ++i) {
            const double at = Uniform(random) * layer.Length;
            // Scatter needs at least one chord to choose from. Time, chord and loudness are drawn
            // in that order, and swapping them would change the result for a given seed.
            const auto& chord = layer.Chords[static_cast<std::size_t>(Uniform(random) * layer.Chords.size())];
            strikeChord(chord, at, 0.6 + 0.4 * Uniform(random));
        }
        return out;
    }
    for (std::size_t i = 0; i < layer.Chords.size(); ++i) {
        // Accents repeat when there are fewer of them than chords: with three accents, chord 4
        // uses number 1.
        const double accent = layer.Accents.empty() ? 1.0 : layer.Accents[i % layer.Accents.size()];
        strikeChord(layer.Chords[i], static_cast<double>(i) * layer.Step, accent);
    }
    return out;
}

// Soft sustained chords: a sine, a slightly detuned twin that makes it breathe, and a quiet octave.
std::vector<float> Pad(const Layer& layer) {
    std::vector<float> out;
    for (std::size_t c = 0; c < layer.Chords.size(); ++c) {
        const auto& chord = layer.Chords[c];
        // Each chord outlasts its step by the release, so it fades out under the start of the next
        // one.
        const double length = layer.Step + layer.Shape.Release;
        std::vector<double> voice(Samples(length));
        for (const double frequency : chord)
            for (std::size_t i = 0; i < voice.size(); ++i) {
                const double t = static_cast<double>(i) / SampleRate;
                voice[i] += std::sin(2.0 * Pi * frequency * t) + 0.6 * std::sin(2.0 * Pi * frequency * 1.004 * t) +
                            0.2 * std::sin(4.0 * Pi * frequency * t);
            }
        // 1.8 is the sum of the three sine levels, 1 + 0.6 + 0.2, so a single note cannot exceed
        // 1.
        const double share = chord.empty() ? 0.0 : 1.0 / (1.8 * std::sqrt(static_cast<double>(chord.size())));
        for (std::size_t i = 0; i < voice.size(); ++i)
            voice[i] *= share * EnvelopeAt(layer.Shape, static_cast<double>(i) / SampleRate, length);
        AddAt(out, Samples(static_cast<double>(c) * layer.Step), voice);
    }
    return out;
}

// RBJ biquad, its coefficients following a gliding cutoff.
class Biquad {
public:
    // Changes the coefficients but keeps the stored samples, so the cutoff can move in the middle
    // of a sound without restarting the filter. q must not be zero.
    void Tune(FilterKind kind, double frequency, double q) {
        // The cutoff is held below half the sample rate, where the formulas stop being valid.
        const double w = 2.0 * Pi * std::min(frequency, 0.45 * SampleRate) / SampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double cosine = std::cos(w);
        const double a0 = 1.0 + alpha;
        if (kind == FilterKind::LowPass) Set((1.0 - cosine) / 2.0, 1.0 - cosine, (1.0 - cosine) / 2.0, a0);
        if (kind == FilterKind::HighPass) Set((1.0 + cosine) / 2.0, -(1.0 + cosine), (1.0 + cosine) / 2.0, a0);
        if (kind == FilterKind::BandPass) Set(alpha, 0.0, -alpha, a0);
        _a1 = -2.0 * cosine / a0;
        _a2 = (1.0 - alpha) / a0;
    }
    double Process(double x) {
        const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        // The older values are shifted before the newer ones overwrite them.
        _x2 = _x1;
        _x1 = x;
        _y2 = _y1;
        _y1 = y;
        return y;
    }

private:
    void Set(double b0, double b1, double b2, double a0) {
        _b0 = b0 / a0;
        _b1 = b1 / a0;
        _b2 = b2 / a0;
    }
    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// Exponential glide, so a sweep moves by equal musical steps in equal times.
double Glide(double from, double to, double t, double length) {
    // Halfway from 200 to 800 Hz this gives 400, one octave from either end. Both ends must be
    // above zero, and times outside the length hold the nearest end.
    return length <= 0.0 ? from : from * std::pow(to / from, std::clamp(t / length, 0.0, 1.0));
}

std::vector<double> NoiseBurst(const Layer& layer, std::mt19937& random, double length, bool stationary,
                               double period) {
    std::vector<double> out(Samples(length));
    Biquad filter;
    const Wobble tremolo{Periodic(layer.Tremolo.Rate, period), layer.Tremolo.Depth};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // Recomputed every 32 samples, which follows the glide closely without trigonometry on
        // each one. Sample 0 is included, so the filter is tuned before its first use.
        if (i % 32 == 0) filter.Tune(layer.Filter, Glide(layer.From, layer.To, t, length), layer.Q);
        const double level = (stationary ? 1.0 : EnvelopeAt(layer.Shape, t, length)) * TremoloAt(tremolo, t);
        out[i] = level * filter.Process(2.0 * Uniform(random) - 1.0);
    }
    return out;
}

std::vector<float> Noise(const Layer& layer, std::mt19937& random, double length, bool stationary, double period) {
    std::vector<float> out;
    if (layer.Count == 0) {
        AddAt(out, 0, NoiseBurst(layer, random, length, stationary, period));
        return out;
    }
    // Grains: short bursts scattered over the spread, as the pieces of a crack.
    for (int i = 0; i < layer.Count; ++i) {
        const double at = Uniform(random) * layer.Spread;
        // Grains keep their own envelope, hence the false: each has to fade in and out by itself
        // wherever it lands.
        auto grain = NoiseBurst(layer, random, length, false, period);
        const double gain = 0.5 + 0.5 * Uniform(random);
        for (double& sample : grain) sample *= gain;
        AddAt(out, Samples(at), grain);
    }
    return out;
}

std::vector<float> Sweep(const Layer& layer, double length, bool stationary, double period) {
    std::vector<float> out(Samples(length));
    const double from = Periodic(layer.From, period);
    const Wobble tremolo{Periodic(layer.Tremolo.Rate, period), layer.Tremolo.Depth};
    const double vibratoRate = Periodic(layer.Vibrato.Rate, period);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // Depth is in semitones: 12 would bend the pitch by a full octave each way.
        const double bend = std::pow(2.0, layer.Vibrato.Depth / 12.0 * std::sin(2.0 * Pi * vibratoRate * t));
        // Phase is accumulated because the frequency keeps changing; computing it from t alone
        // would make it jump. A steady tone uses the fitted frequency at both ends, or it would
        // drift away from the value that closes the loop.
        phase += 2.0 * Pi * Glide(from, layer.To == layer.From ? from : layer.To, t, length) * bend / SampleRate;
        // The arcsine of a sine is a triangle reaching pi / 2, scaled here to a peak of 1.
        const double wave = layer.Waveform == Wave::Triangle ? 2.0 / Pi * std::asin(std::sin(phase)) : std::sin(phase);
        const double level = (stationary ? 1.0 : EnvelopeAt(layer.Shape, t, length)) * TremoloAt(tremolo, t);
        out[i] = static_cast<float>(level * wave);
    }
    return out;
}

}  // namespace

RenderedLayer RenderLayer(const Recipe& recipe, const Layer& layer, std::mt19937& random, std::size_t crossfade) {
    RenderedLayer rendered;
    rendered.Start = Samples(layer.At);
    const bool sourced = layer.Kind == LayerKind::Noise || layer.Kind == LayerKind::Sweep;
    rendered.Noisy = layer.Kind == LayerKind::Noise;
    // A noise or sweep layer without its own length runs to the end: through the whole loop, or out the one-shot.
    rendered.Continuous = sourced && layer.Length == 0.0 && layer.Count == 0 && recipe.Loop;
    // Zero turns off the fitting in Periodic, so one-shots keep their exact rates.
    const double period = recipe.Loop ? recipe.Duration : 0.0;
    double length = layer.Length;
    // A layer starting at 1 second in a 3 second recipe gets 2 seconds; one starting after the end
    // gets none instead of a negative length.
    if (sourced && length == 0.0) length = std::max(0.0, recipe.Duration - layer.At);
    if (rendered.Continuous) {
        // An unbroken layer ignores At, since it has to cover the loop from its first sample. The
        // extra crossfade samples are material from beyond the loop's end for blending over the
        // seam.
        rendered.Start = 0;
        length = recipe.Duration + static_cast<double>(crossfade) / SampleRate;
    }
    switch (layer.Kind) {
        case LayerKind::Strike:
        case LayerKind::Notes:
        case LayerKind::Scatter:
            // Struck and pad layers take no length from here; they work out their own and may ring
            // on past the recipe's duration.
            rendered.Samples = Strikes(layer, random);
            break;
        case LayerKind::Pad:
            rendered.Samples = Pad(layer);
            break;
        case LayerKind::Noise:
            rendered.Samples = Noise(layer, random, length, rendered.Continuous, period);
            break;
        case LayerKind::Sweep:
            rendered.Samples = Sweep(layer, length, rendered.Continuous, period);
            break;
    }
    for (float& sample : rendered.Samples) sample = static_cast<float>(sample * layer.Gain);
    return rendered;
}

}  // namespace plumerin::synth
