// Cooks sound recipes into Ogg Vorbis files: sound_synth --out DIR RECIPE.json...
#include "sound_synth/ogg_writer.h"
#include "sound_synth/recipe.h"
#include "sound_synth/synth.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace plumerin::synth;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RecipeError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteBytes(const fs::path& path, const std::vector<std::byte>& bytes) {
    fs::create_directories(path.parent_path());
    // The partial file lies in the target's own folder, so the rename below stays on one
    // filesystem and can replace an older sound in a single step.
    const fs::path partial = path.string() + ".part";
    {
        // This inner scope closes the stream, and so flushes its buffer, before the rename;
        // Windows also refuses to rename a file that is still open.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error(path.string() + ": cannot be written");
    }
    // Whole or not at all, so that an interrupted build never leaves half a sound behind.
    fs::rename(partial, path);
}

// The recipe's file stem names everything downstream: "ui/tap.json" gives the name "tap", the
// title tag, the stream's serial and OUT/tap.ogg. Recipes with the same stem in different folders
// therefore share one output, and the later one replaces the earlier.
void Cook(const fs::path& recipePath, const fs::path& outDir, bool quiet) {
    const std::string name = recipePath.stem().string();
    const Recipe recipe = ParseRecipe(ReadText(recipePath), name, recipePath.string());
    const std::vector<float> samples = Render(recipe);
    const auto serial = static_cast<std::uint32_t>(std::hash<std::string>{}(name));
    WriteBytes(outDir / (name + ".ogg"), EncodeOgg(samples, SampleRate, name, serial));
    if (!quiet)
        fmt::print("{}: {:.2f} s{}, peak {:.1f} dBFS, loudness {:.1f} dB (target {:.0f})\n", name, recipe.Duration,
                   recipe.Loop ? " loop" : "", PeakDb(samples), LoudnessDb(samples, recipe.Loop),
                   LoudnessTargetDb(recipe.Kind));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Renders sound recipes to Ogg Vorbis, mono at 44100 Hz.");
    std::vector<fs::path> recipes;
    fs::path outDir;
    bool quiet = false;
    app.add_option("recipes", recipes, "Recipe files (JSON); each becomes OUT/<name>.ogg")->required();
    app.add_option("--out", outDir, "Folder for the cooked sounds")->required();
    app.add_flag("--quiet", quiet, "Print nothing but errors");
    // The macro returns from main by itself on a bad command line or on --help, so nothing below
    // runs then.
    CLI11_PARSE(app, argc, argv);
    try {
        // Recipes are cooked in the order given and the first exception ends the run with exit
        // code 1. Sounds finished before it stay in place, and the recipes after it are not tried.
        for (const auto& recipe : recipes) Cook(recipe, outDir, quiet);
    } catch (const std::exception& error) {
        fmt::print(stderr, "sound_synth: {}\n", error.what());
        return 1;
    }
    return 0;
}
