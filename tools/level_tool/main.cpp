// The level tool: checks the campaign's level texts, packs them into the records the game loads, and draws a
// level on the real board to a PNG file. docs/content.md describes the level format.
#include "app/board_preview/board_preview.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/process.h"
#include "engine/platform/window.h"
#include "level_campaign.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace plumerin {
namespace {

// Prints each fault on a line of its own, then the count, all to standard error. The result serves
// as an exit status, 0 for an empty list and 1 otherwise, so cook can test it before writing and
// check can return it as it is.
int Report(const std::vector<std::string>& faults) {
    for (const auto& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    if (!faults.empty()) std::fprintf(stderr, "level_tool: %zu faults\n", faults.size());
    return faults.empty() ? 0 : 1;
}

// Reads the level, prints its faults, then plays its grid in a hidden window and saves a picture.
// Faults alone don't stop the drawing, but they do make the exit status 1 even when the PNG was
// written.
int Preview(const std::filesystem::path& file, const std::filesystem::path& png, const std::string& size,
            const LevelRuleSettings& settings) {
    BoardPreviewOptions options;
    // Both numbers must be read: "540x960" gives 2 and goes on, "540" gives 1 and is refused.
    if (std::sscanf(size.c_str(), "%dx%d", &options.Size.x, &options.Size.y) != 2) {
        std::fprintf(stderr, "level_tool: --size wants WxH\n");
        return 1;
    }
    std::vector<std::string> faults;
    // A result of 0 is replaced by 2, here for the rules and again below for LevelIndex, so the
    // level is checked and drawn at the same place.
    const int number = LevelNumberOf(file);
    auto level = ReadLevel(file, number == 0 ? 2 : number, settings, faults);
    // A level with faults is still drawn when it can be built: the picture often shows the fault best.
    Report(faults);
    // With no grid items there is nothing to draw. This returns before the window or the data
    // folder is made, so nothing has to be cleared up.
    if (level.Text.Grid.GridItemList.empty()) return 1;
    // Has to come before Window::Create. The last argument, 0, keeps a video driver the caller has
    // already set in the environment.
    if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    logging::SetSinks({});
    // The process id keeps previews running at the same time in separate folders.
    options.DataFolder = std::filesystem::temp_directory_path() / Format("plumerin_level_tool_{0}", getpid());
    std::filesystem::create_directories(options.DataFolder);
    options.PackedAssets = ExecutableFolder() / "assets";
    options.AssetsOverride = PLUMERIN_BOARD_PREVIEW_DATA;
    options.LevelIndex = number == 0 ? 2 : number;
    WindowOptions windowOptions;
    windowOptions.Title = "Plumerin level preview";
    windowOptions.Size = options.Size;
    windowOptions.Hidden = true;
    windowOptions.HighDensity = false;
    // Made before the preview and closed after it, so the preview's GL objects go while their context stands.
    const auto window = Window::Create(windowOptions);
    {
        // The block ends the preview before its data folder is removed below.
        BoardPreview preview(options, window.get());
        preview.Play(std::make_shared<GridData>(level.Text.Grid));
        preview.Advance(2.0);
        preview.Shot(png);
    }
    std::filesystem::remove_all(options.DataFolder);
    return faults.empty() ? 0 : 1;
}

}  // namespace
}  // namespace plumerin

// Exactly one subcommand is required, so once cook and check are ruled out the command must be
// preview.
int main(int argc, char** argv) {
    using namespace plumerin;
    CLI::App app{"Checks, packs and previews the campaign's level texts."};
    app.require_subcommand(1);
    std::filesystem::path packed = PLUMERIN_PACKED_SETTINGS_DIR;
    app.add_option("--settings", packed, "the packed folder whose Settings/ the rules read");

    std::filesystem::path levels;
    std::filesystem::path out;
    auto* cook = app.add_subcommand("cook", "check every Level_N.level of a folder and write the packed records");
    cook->add_option("levels", levels, "the folder of level texts")->required();
    cook->add_option("--out", out, "the cooked assets folder; Configs/Remote/ is written under it")->required();

    std::vector<std::filesystem::path> files;
    auto* check = app.add_subcommand("check", "check level texts alone, each at the place its name gives it");
    check->add_option("files", files, "Level_N.level files")->required();

    std::filesystem::path file;
    std::filesystem::path png = "level.png";
    std::string size = "540x960";
    auto* preview = app.add_subcommand("preview", "draw a level text on the real board, with its first hand");
    preview->add_option("file", file, "a level text")->required();
    preview->add_option("--out", png, "the PNG file to write");
    preview->add_option("--size", size, "picture size in pixels, WxH");
    CLI11_PARSE(app, argc, argv);

    try {
        // Read inside the try and before any command runs: an exception here ends the tool with
        // status 1.
        const auto settings = ReadLevelRuleSettings(packed);
        if (*cook) {
            const auto campaign = ReadCampaign(levels, settings);
            // One fault in any level stops the cook before anything is written.
            if (Report(campaign.Faults) != 0) return 1;
            WriteCampaign(campaign, out);
            return 0;
        }
        // The levels read are dropped, since only the faults matter here. They gather in one list
        // across all files, so the count printed is the total.
        if (*check) {
            std::vector<std::string> faults;
            for (const auto& level : files) {
                const int number = LevelNumberOf(level);
                ReadLevel(level, number == 0 ? 2 : number, settings, faults);
            }
            return Report(faults);
        }
        return Preview(file, png, size, settings);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "level_tool: %s\n", error.what());
        return 1;
    }
}
