// A sound's recipe: the layers that make it, read from the small JSON file kept beside the game's assets.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plumerin::synth {

// Raised for a recipe that cannot be rendered; the message names the file and the fault.
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Loudness classes: sounds of one class come out equally loud. The shape of a sound decides its class, so that
// every class can reach its loudness with peaks at the common ceiling.
enum class Category { Tick, Tone, Sustain, Music };

struct Partial {
    double Ratio = 1.0;
    double Amplitude = 1.0;
    // Seconds for the partial to fall by e (about 8.7 dB).
    double Decay = 0.1;
};

// A layer's amplitude over its own length: raised-cosine ramps, and an exponential fall after the attack.
struct Envelope {
    double Attack = 0.002;
    double Release = 0.01;
    double Decay = 0.0;  // 0 holds the level
};

// A slow swing of loudness or pitch; in a loop its rate is bent to a whole number of cycles.
struct Wobble {
    double Rate = 0.0;
    double Depth = 0.0;
};

enum class FilterKind { LowPass, HighPass, BandPass };
enum class Wave { Sine, Triangle };

enum class LayerKind {
    Strike,   // one struck modal tone: mallet, glass or wood
    Notes,    // a sequence of strikes on a step grid
    Scatter,  // strikes at seeded random times and notes
    Pad,      // sustained soft chords on a step grid
    Noise,    // filtered noise, one burst or seeded grains
    Sweep,    // an oscillator gliding between two frequencies
};

struct Layer {
    LayerKind Kind = LayerKind::Strike;
    double At = 0.0;
    double Gain = 1.0;
    // Length in seconds; 0 means the layer's natural ring, or for continuous layers the whole sound.
    double Length = 0.0;
    Envelope Shape;
    Wobble Tremolo;

    // Strike, Notes, Scatter and Pad: the modal voice and its pitches. Each entry of `Chords` sounds together;
    // an empty entry is a rest.
    std::vector<Partial> Partials;
    double Attack = 0.003;
    double Ring = 1.0;
    std::vector<std::vector<double>> Chords;
    std::vector<double> Accents;
    double Step = 0.0;
    int Count = 0;

    // Noise and Sweep.
    FilterKind Filter = FilterKind::BandPass;
    double From = 1000.0;
    double To = 1000.0;
    double Q = 0.7;
    Wave Waveform = Wave::Sine;
    Wobble Vibrato;  // depth in semitones
    double Spread = 0.0;
};

struct Recipe {
    std::string Name;
    Category Kind = Category::Tick;
    double Duration = 0.1;
    bool Loop = false;
    std::uint32_t Seed = 1;
    // The whole sound's fade in and out; one-shots only, so that they start and end on silence.
    double FadeIn = 0.002;
    double FadeOut = 0.02;
    std::vector<Layer> Layers;
};

// Frequency of a note on the game's one scale, the major pentatonic on C: "C5", "D5", "E5", "G5", "A5".
double NoteFrequency(std::string_view note);

// `name` is the sound's name and labels errors together with `source` (the file it came from).
Recipe ParseRecipe(std::string_view json, std::string name, std::string_view source);

}  // namespace plumerin::synth
