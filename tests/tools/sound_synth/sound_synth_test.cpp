/*
 * Renders each recipe in the recipes folder and measures the samples, then decodes the cooked .ogg
 * of the same name and compares the two. The recipe names are read from disk when the tests are
 * registered, so each recipe gets a test of its own with no list to maintain. A name leads through
 * Load to a parsed recipe and on to Render. Two further tests cover the pitch of the cascade ticks
 * and the messages of refused recipes.
 */
#include "engine/audio/sound_clip.h"
#include "sound_synth/recipe.h"
#include "sound_synth/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace plumerin::synth {
namespace {

namespace fs = std::filesystem;

// Binary mode matters because cooked audio is read here as well as JSON. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// stem() drops just the last extension, so a name such as Single_tile_merge_3.11 keeps its ".11".
std::vector<std::string> RecipeNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(PLUMERIN_SOUND_RECIPES_DIR))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::ranges::sort(names);
    return names;
}

// The extension is appended as text; replace_extension would cut the ".11" from a name that
// contains a dot. The full path is handed over for use in error messages.
Recipe Load(const std::string& name) {
    const fs::path path = fs::path(PLUMERIN_SOUND_RECIPES_DIR) / (name + ".json");
    return ParseRecipe(ReadText(path), name, path.string());
}

// The roughest step of the waveform, as the second difference; a click at a seam stands out against it.
double Roughness(std::span<const float> samples, std::size_t i) {
    // Reads three samples, so i + 2 must be below the size. An even ramp 0.1, 0.2, 0.3 gives 0,
    // while 0.1, 0.2, -0.5 gives 0.8.
    return std::abs(samples[i + 2] - 2.0 * samples[i + 1] + samples[i]);
}

class EverySound : public testing::TestWithParam<std::string> {};

TEST_P(EverySound, IsMasteredCleanly) {
    const Recipe recipe = Load(GetParam());
    const std::vector<float> samples = Render(recipe);
    // Fatal on a mismatch, because the edge and seam checks below index into the samples.
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(std::llround(recipe.Duration * SampleRate)));

    const double peak = PeakDb(samples);
    EXPECT_LE(peak, PeakCeilingDb + 0.01);
    EXPECT_GE(peak, PeakCeilingDb - 1.5) << "peaks sit near the ceiling";
    EXPECT_NEAR(LoudnessDb(samples, recipe.Loop), LoudnessTargetDb(recipe.Kind), 3.0) << "even loudness";
    EXPECT_LT(std::abs(Mean(samples)), 0.002) << "no DC offset";

    if (!recipe.Loop) {
        EXPECT_EQ(samples.front(), 0.0f);
        EXPECT_EQ(samples.back(), 0.0f);
        // Onsets ramp up, and the tail fades out: the first and last half millisecond stay near silence.
        const std::size_t edge = SampleRate / 2000;
        // The edge is a 2000th of a second, so a rate of 48000 would make it 24 samples.
        EXPECT_LT(PeakDb(std::span(samples).first(edge)), -20.0) << "click at the start";
        EXPECT_LT(PeakDb(std::span(samples).last(edge)), -20.0) << "click at the end";
    } else {
        // Holds the last two samples followed by the first two. Its two second differences are
        // exactly the ones that span the join when the sound repeats.
        std::vector<float> seam(samples.end() - 2, samples.end());
        seam.insert(seam.end(), samples.begin(), samples.begin() + 2);
        double roughest = 0.0;
        for (std::size_t i = 0; i + 2 < samples.size(); ++i) roughest = std::max(roughest, Roughness(samples, i));
        // The limit is the sound's own roughest step, not a fixed number, so a noisy loop may join
        // as roughly as it sounds elsewhere.
        EXPECT_LE(std::max(Roughness(seam, 0), Roughness(seam, 1)), roughest) << "the loop's end joins its start";
    }

    // What the build cooked decodes to the same length and loudness.
    const fs::path cooked = fs::path(PLUMERIN_COOKED_SOUNDS_DIR) / (GetParam() + ".ogg");
    const std::string bytes = ReadText(cooked);
    ASSERT_FALSE(bytes.empty()) << cooked << " was not cooked";
    const auto clip = SoundClip::Decode({reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()}, GetParam());
    EXPECT_EQ(clip->FrameCount(), samples.size());
    EXPECT_EQ(clip->SampleRate(), SampleRate);
    std::vector<float> decoded(clip->Samples().size());
    // Brings 16-bit samples to the scale of the rendered ones, 16384 to 0.5 and -32768 to -1, so
    // that both loudness values can be compared.
    std::ranges::transform(clip->Samples(), decoded.begin(), [](std::int16_t x) { return x / 32768.0f; });
    EXPECT_NEAR(LoudnessDb(decoded, recipe.Loop), LoudnessDb(samples, recipe.Loop), 0.5);
    EXPECT_LT(PeakDb(decoded), -1.0) << "lossy coding moves peaks a little, but keeps clear of clipping";
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Recipes, EverySound, testing::ValuesIn(RecipeNames()), TestName);

// The game raises a tile tick by a step per tile of a cascade, up to three times its pitch: it must stay short and
// mellow there. Zero crossings stand in for the dominant frequency.
TEST(SoundSynth, CascadeTicksStayMellowAtThreeTimesTheirPitch) {
    for (const char* name : {"Single_tile_merge_3.11", "TL_Single_tile_disappear_1.1"}) {
        const auto samples = Render(Load(name));
        EXPECT_LE(samples.size(), SampleRate / 5) << name;
        std::size_t crossings = 0;
        // Zero counts as positive, so a stretch of silence adds no crossings.
        for (std::size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0.0f) != (samples[i] < 0.0f);
        // A cycle crosses zero twice: 200 crossings in 0.1 s are 100 cycles, or 1000 Hz, which at
        // three times the pitch just misses the limit below.
        const double hz = crossings / 2.0 / (static_cast<double>(samples.size()) / SampleRate);
        EXPECT_LT(3.0 * hz, 3000.0) << name;
    }
}

TEST(SoundSynth, BadRecipesAreRefusedNamingFileAndFault) {
    // Each recipe is paired with a fragment that its message must contain.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"category": "tick", "duration": 0.1, "layers": [{"kind": "strike", "note": "F5"}]})",
         "layer 0: note 'F5' is not on the game's scale"},
        {R"({"category": "tick", "layers": [{"kind": "strike", "note": "C5"}]})", "'duration' is missing"},
        {R"({"category": "tick", "duration": 0.1, "layers": [{"kind": "strike", "note": "C5", "pich": 2}]})",
         "unknown key 'pich'"},
        {R"({"category": "loud", "duration": 0.1, "layers": []})", "'category' must be"},
        {R"({"category": "sustain", "duration": 1, "loop": true, "layers": [{"kind": "sweep", "from": 100, "to": 200}]})",
         "a sweep in a loop holds one pitch"},
        {R"({"category": "tick", "duration": -1, "layers": []})", "'duration' is -1"},
        {R"({"category": "tick", )", "not valid JSON"},
    };
    for (const auto& [json, fault] : cases) {
        try {
            ParseRecipe(json, "Broken", "sounds/Broken.json");
            ADD_FAILURE() << json << " was accepted";
        } catch (const RecipeError& error) {
            // Only RecipeError is caught; any other exception leaves the loop and fails the test.
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("sounds/Broken.json: ")) << message;
            EXPECT_NE(message.find(fault), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace plumerin::synth
