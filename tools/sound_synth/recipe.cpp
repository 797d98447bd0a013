/*
 * Turns the JSON text of a recipe into a checked Recipe. ParseRecipe handles the top level and
 * calls ReadLayer for each layer, which settles the kind first, since the allowed keys and the
 * helpers for voice and pitches depend on it. One Reader is passed through all of them and carries
 * the source label, so that a failed check throws a RecipeError naming the file and the place.
 * Optional keys that are absent take defaults, while rules that span several values are tested
 * once those values have been read.
 */
#include "sound_synth/recipe.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

namespace plumerin::synth {
namespace {

using nlohmann::json;

// Default partials of the three modal voices: ratio to the fundamental, amplitude, decay in seconds.
// A mallet on a bar, a struck glass and a wood block; the wood's upper partials die within a few milliseconds.
const std::map<std::string, std::pair<std::vector<Partial>, double>, std::less<>> Voices = {
    {"mallet", {{{1.0, 1.0, 0.35}, {3.93, 0.22, 0.07}, {9.6, 0.05, 0.02}}, 0.004}},
    {"glass", {{{1.0, 1.0, 0.5}, {2.32, 0.45, 0.3}, {4.25, 0.22, 0.16}, {6.63, 0.1, 0.09}}, 0.002}},
    {"wood", {{{1.0, 1.0, 0.045}, {2.57, 0.42, 0.02}, {4.97, 0.16, 0.009}}, 0.002}},
};

const std::map<std::string, LayerKind, std::less<>> LayerKinds = {
    {"strike", LayerKind::Strike}, {"notes", LayerKind::Notes}, {"scatter", LayerKind::Scatter},
    {"pad", LayerKind::Pad},       {"noise", LayerKind::Noise}, {"sweep", LayerKind::Sweep},
};

const std::set<std::string, std::less<>> CommonKeys = {"kind", "at", "gain", "length", "envelope"};
// Keys a kind accepts on top of CommonKeys. A key that ReadLayer learns to read must be listed
// here too, or recipes using it are rejected. Each LayerKind needs an entry, because the lookup
// uses at(), which throws when there is none.
const std::map<LayerKind, std::set<std::string, std::less<>>> KindKeys = {
    {LayerKind::Strike, {"voice", "partials", "attack", "ring", "note"}},
    {LayerKind::Notes, {"voice", "partials", "attack", "ring", "notes", "step", "accents"}},
    {LayerKind::Scatter, {"voice", "partials", "attack", "ring", "notes", "count"}},
    {LayerKind::Pad, {"notes", "step"}},
    {LayerKind::Noise, {"filter", "from", "to", "q", "count", "spread", "tremolo"}},
    {LayerKind::Sweep, {"from", "to", "wave", "vibrato", "tremolo"}},
};

// Reads one recipe, keeping the file's name for every message.
class Reader {
public:
    // Only a view is kept, so the text behind `source` must outlive the Reader.
    Reader(std::string_view source) : _source(source) {}

    // Since this never returns, callers go on after a failed check without a branch of their own,
    // for example using an iterator they have just compared with end(). An empty `where` stands
    // for the top level of the recipe and is left out of the message.
    [[noreturn]] void Fail(const std::string& where, const std::string& fault) const {
        throw RecipeError(std::string(_source) + ": " + (where.empty() ? "" : where + ": ") + fault);
    }

    // Both bounds are inclusive, but the fallback is returned without being checked against them.
    // A gain of 12 in the third layer of tap.json reports "tap.json: layer 2: 'gain' is 12,
    // outside [0.0, 10.0]". The contains() test must come first, as indexing a const json object
    // with an absent key is undefined.
    double Number(const json& object, const char* key, double fallback, const std::string& where, double low = 0.0,
                  double high = 1e6) const {
        if (!object.contains(key)) return fallback;
        const json& value = object[key];
        if (!value.is_number()) Fail(where, std::string("'") + key + "' must be a number");
        const double number = value.get<double>();
        // Phrased as a negated range so that a NaN, which fails each comparison, would be rejected
        // too.
        if (!(number >= low && number <= high))
            Fail(where,
                 std::string("'") + key + "' is " + value.dump() + ", outside [" + Text(low) + ", " + Text(high) + "]");
        return number;
    }

    // Turns a misspelling into an error: "gian" is reported instead of leaving the gain silently
    // at its default. Callers also rely on it to establish that the value is an object before they
    // read from it.
    void OnlyKeys(const json& object, const std::set<std::string, std::less<>>& allowed,
                  const std::set<std::string, std::less<>>& more, const std::string& where) const {
        if (!object.is_object()) Fail(where, "must be an object");
        for (const auto& [key, value] : object.items())
            if (!allowed.contains(key) && !more.contains(key)) Fail(where, "unknown key '" + key + "'");
    }

    std::vector<double> Chord(const json& value, const std::string& where) const {
        if (!value.is_string()) Fail(where, "a note must be a text such as \"E5\" or \"C5+G5\"; '-' rests");
        const auto text = value.get<std::string>();
        std::vector<double> chord;
        if (text == "-") return chord;
        std::size_t start = 0;
        // For "C5+G5" the first pass finds the plus at 2 and takes "C5"; the second starts at 3,
        // finds no plus, takes "G5" up to the size 5 and moves start to 6, which ends the loop.
        // The comparison includes equality so that a trailing plus, as in "C5+", yields an empty
        // note and is refused.
        while (start <= text.size()) {
            const std::size_t plus = std::min(text.find('+', start), text.size());
            try {
                chord.push_back(NoteFrequency(std::string_view(text).substr(start, plus - start)));
            } catch (const RecipeError& error) {
                // NoteFrequency knows only the note, so its message is raised again with the file
                // and layer in front.
                Fail(where, error.what());
            }
            start = plus + 1;
        }
        return chord;
    }

    // JSON formatting gives the shortest exact form, so a bound reads 0.0005 and not 0.000500.
    static std::string Text(double number) { return json(number).dump(); }

private:
    std::string_view _source;
};

// `shape` comes in holding the defaults, and keys that are absent leave them standing: an envelope
// with only an attack of 0.1 keeps the release of 0.01 and the decay of 0.
Envelope ReadEnvelope(const Reader& reader, const json& layer, const std::string& where, Envelope shape) {
    if (!layer.contains("envelope")) return shape;
    const json& envelope = layer["envelope"];
    reader.OnlyKeys(envelope, {"attack", "release", "decay"}, {}, where + ": envelope");
    shape.Attack = reader.Number(envelope, "attack", shape.Attack, where, 0.0, 30.0);
    shape.Release = reader.Number(envelope, "release", shape.Release, where, 0.0, 30.0);
    shape.Decay = reader.Number(envelope, "decay", shape.Decay, where, 0.0, 30.0);
    return shape;
}

// An absent wobble has rate and depth 0. The limits are the same for tremolo and vibrato; for a
// vibrato, whose depth is in semitones, 12 is one octave.
Wobble ReadWobble(const Reader& reader, const json& layer, const char* key, const std::string& where) {
    if (!layer.contains(key)) return {};
    const json& wobble = layer[key];
    reader.OnlyKeys(wobble, {"rate", "depth"}, {}, where + ": " + key);
    return {reader.Number(wobble, "rate", 0.0, where, 0.0, 200.0),
            reader.Number(wobble, "depth", 0.0, where, 0.0, 12.0)};
}

// The named voice supplies partials and attack, then the layer's own keys override them. Given
// partials replace the voice's whole list and are not merged with it, yet the attack still comes
// from the voice: a layer with its own partials and neither voice nor attack gets the mallet's
// 0.004 s.
void ReadVoice(const Reader& reader, const json& layer, const std::string& where, Layer& out) {
    const std::string voice = layer.value("voice", "mallet");
    const auto found = Voices.find(voice);
    if (found == Voices.end()) reader.Fail(where, "unknown voice '" + voice + "' (mallet, glass or wood)");
    out.Partials = found->second.first;
    out.Attack = found->second.second;
    if (layer.contains("partials")) {
        out.Partials.clear();
        for (const json& partial : layer["partials"]) {
            if (!partial.is_array() || partial.size() != 3 || !partial[0].is_number() || !partial[1].is_number() ||
                !partial[2].is_number())
                reader.Fail(where, "a partial is [ratio, amplitude, decay seconds]");
            out.Partials.push_back({partial[0].get<double>(), partial[1].get<double>(), partial[2].get<double>()});
        }
        if (out.Partials.empty()) reader.Fail(where, "'partials' is empty");
    }
    out.Attack = reader.Number(layer, "attack", out.Attack, where, 0.0005, 1.0);
    out.Ring = reader.Number(layer, "ring", 1.0, where, 0.05, 20.0);
}

// Reads out.Kind, so the kind must be set before the call. A strike ends up with exactly one
// chord; the other kinds get one per list entry, in order. A rest is kept as an empty chord, so
// positions in Chords match those in the list.
void ReadPitches(const Reader& reader, const json& layer, const std::string& where, Layer& out) {
    if (out.Kind == LayerKind::Strike) {
        if (!layer.contains("note")) reader.Fail(where, "a strike needs a 'note'");
        out.Chords.push_back(reader.Chord(layer["note"], where));
        return;
    }
    if (!layer.contains("notes") || !layer["notes"].is_array() || layer["notes"].empty())
        reader.Fail(where, "'notes' must be a list of notes");
    for (const json& note : layer["notes"]) out.Chords.push_back(reader.Chord(note, where));
    if (layer.contains("accents"))
        for (const json& accent : layer["accents"]) out.Accents.push_back(accent.get<double>());
}

Layer ReadLayer(const Reader& reader, const json& layer, std::size_t index) {
    // Layers are counted from 0 in messages, so "layer 0" is the first in the file.
    const std::string where = "layer " + std::to_string(index);
    if (!layer.is_object() || !layer.contains("kind") || !layer["kind"].is_string())
        reader.Fail(where, "each layer is an object with a 'kind'");
    const auto kind = LayerKinds.find(layer["kind"].get<std::string>());
    if (kind == LayerKinds.end()) reader.Fail(where, "unknown kind '" + layer["kind"].get<std::string>() + "'");
    Layer out;
    out.Kind = kind->second;
    reader.OnlyKeys(layer, CommonKeys, KindKeys.at(out.Kind), where);
    out.At = reader.Number(layer, "at", 0.0, where, 0.0, 600.0);
    out.Gain = reader.Number(layer, "gain", 1.0, where, 0.0, 10.0);
    out.Length = reader.Number(layer, "length", 0.0, where, 0.0, 600.0);
    out.Shape = ReadEnvelope(reader, layer, where, out.Shape);
    out.Tremolo = ReadWobble(reader, layer, "tremolo", where);
    switch (out.Kind) {
        case LayerKind::Strike:
        case LayerKind::Notes:
        case LayerKind::Scatter:
            ReadVoice(reader, layer, where, out);
            ReadPitches(reader, layer, where, out);
            break;
        case LayerKind::Pad:
            ReadPitches(reader, layer, where, out);
            break;
        case LayerKind::Noise:
        case LayerKind::Sweep:
            out.From = reader.Number(layer, "from", 1000.0, where, 10.0, 20000.0);
            // With 'from' alone both ends are equal, which is how a steady pitch is written and
            // what the loop check in ParseRecipe looks for.
            out.To = reader.Number(layer, "to", out.From, where, 10.0, 20000.0);
            break;
    }
    // These fields are read whatever the kind. That is harmless because OnlyKeys has already
    // refused the ones that do not belong, so a strike, for instance, just gets a step of 0.
    out.Step = reader.Number(layer, "step", 0.0, where, 0.0, 60.0);
    // The cast cuts off fractions: 3.7 becomes 3, and 0.5 becomes 0, which the scatter check below
    // then refuses.
    out.Count = static_cast<int>(reader.Number(layer, "count", 0.0, where, 0.0, 1000.0));
    out.Q = reader.Number(layer, "q", 0.7, where, 0.1, 50.0);
    out.Spread = reader.Number(layer, "spread", 0.0, where, 0.0, 600.0);
    out.Vibrato = ReadWobble(reader, layer, "vibrato", where);
    if (out.Kind == LayerKind::Noise) {
        const std::string filter = layer.value("filter", "bandpass");
        if (filter == "lowpass")
            out.Filter = FilterKind::LowPass;
        else if (filter == "highpass")
            out.Filter = FilterKind::HighPass;
        else if (filter != "bandpass")
            reader.Fail(where, "unknown filter '" + filter + "' (lowpass, highpass, bandpass)");
    }
    if (out.Kind == LayerKind::Sweep && layer.value("wave", "sine") == "triangle") out.Waveform = Wave::Triangle;
    // 0 is both the fallback and the lowest value accepted, so a missing step and an explicit 0
    // fail alike here.
    if ((out.Kind == LayerKind::Notes || out.Kind == LayerKind::Pad) && out.Step <= 0.0)
        reader.Fail(where, "a sequence needs a 'step' in seconds");
    if (out.Kind == LayerKind::Scatter && (out.Count <= 0 || out.Length <= 0.0))
        reader.Fail(where, "a scatter needs a 'count' and the 'length' it spreads over");
    return out;
}

const std::map<std::string, Category, std::less<>> Categories = {
    {"tick", Category::Tick}, {"tone", Category::Tone}, {"sustain", Category::Sustain}, {"music", Category::Music}};

}  // namespace

double NoteFrequency(std::string_view note) {
    static constexpr std::array<std::pair<char, int>, 5> Scale{{{'C', 0}, {'D', 2}, {'E', 4}, {'G', 7}, {'A', 9}}};
    const auto fault = [note](const char* why) { return RecipeError("note '" + std::string(note) + "' " + why); };
    // The size is tested first, so the characters at 0 and 1 are known to exist when they are
    // read.
    if (note.size() != 2 || note[1] < '1' || note[1] > '8') throw fault("is not a letter and an octave 1-8");
    const auto degree = std::ranges::find(Scale, note[0], &std::pair<char, int>::first);
    if (degree == Scale.end()) throw fault("is not on the game's scale (C D E G A)");
    // MIDI numbering puts C4 at 60 and A4 at 69. "E5" gives 12 * (5 + 1) + 4 = 76, seven semitones
    // above A4, so the result is 440 * 2^(7/12), about 659.3 Hz.
    const int midi = 12 * (note[1] - '0' + 1) + degree->second;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Recipe ParseRecipe(std::string_view text, std::string name, std::string_view source) {
    const Reader reader(source);
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& error) {
        reader.Fail("", std::string("not valid JSON: ") + error.what());
    }
    // Must precede the reads below, as value() throws a JSON type error when the root is not an
    // object.
    reader.OnlyKeys(root, {"category", "duration", "loop", "seed", "fade", "layers"}, {}, "");
    Recipe recipe;
    recipe.Name = std::move(name);
    const auto category = Categories.find(root.value("category", ""));
    if (category == Categories.end()) reader.Fail("", "'category' must be tick, tone, sustain or music");
    recipe.Kind = category->second;
    recipe.Duration = reader.Number(root, "duration", 0.0, "", 0.01, 120.0);
    // An absent duration passes through Number as the unchecked fallback 0, so it has to be caught
    // separately.
    if (!root.contains("duration")) reader.Fail("", "'duration' is missing");
    recipe.Loop = root.value("loop", false);
    // The upper limit of 4e9 lies below 4294967295, the largest 32-bit value, so the cast cannot
    // overflow.
    recipe.Seed = static_cast<std::uint32_t>(reader.Number(root, "seed", 1.0, "", 0.0, 4e9));
    if (root.contains("fade")) {
        reader.OnlyKeys(root["fade"], {"in", "out"}, {}, "fade");
        recipe.FadeIn = reader.Number(root["fade"], "in", recipe.FadeIn, "fade", 0.0005, 10.0);
        recipe.FadeOut = reader.Number(root["fade"], "out", recipe.FadeOut, "fade", 0.002, 10.0);
    }
    if (!root.contains("layers") || !root["layers"].is_array() || root["layers"].empty())
        reader.Fail("", "'layers' must list at least one layer");
    for (std::size_t i = 0; i < root["layers"].size(); ++i)
        recipe.Layers.push_back(ReadLayer(reader, root["layers"][i], i));
    // A loop returns to its start, so a glide from 300 to 600 Hz would jump back at the seam.
    // Comparing the doubles exactly works, because an omitted 'to' is a copy of 'from'.
    if (recipe.Loop)
        for (std::size_t i = 0; i < recipe.Layers.size(); ++i)
            if (recipe.Layers[i].Kind == LayerKind::Sweep && recipe.Layers[i].From != recipe.Layers[i].To)
                reader.Fail("layer " + std::to_string(i), "a sweep in a loop holds one pitch: 'from' alone");
    return recipe;
}

}  // namespace plumerin::synth
