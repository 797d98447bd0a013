// Plays a level file on the real board components: a window with the mouse live, or a script of moves whose
// frames are drawn to PNG files (--do "drop 0 1 0; wait 0.3; shot mid.png").
#include "app/board_preview/board_preview.h"
#include "engine/base/text.h"
#include "engine/platform/host.h"
#include "engine/platform/process.h"
#include "engine/platform/window.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    std::string level = "Level_1";
    std::string script;
    std::string size = "540x960";
    std::string ads = "fill";
    bool generate = false;
    // CLI11 writes parsed values straight into the bound variables, so these locals must live
    // until the parse below is done.
    plumerin::BoardPreviewOptions options;
    CLI::App app{"Plays a level file on the real board components."};
    app.add_option("level", level, "a level JSON file, or a packed level's name such as Level_1");
    app.add_option(
        "--do", script,
        "moves separated by ';': drop SLOT COL ROW, tap COL ROW, carry SLOT COL ROW SHARE, release, wait S, shot FILE");
    app.add_option("--size", size, "window size in pixels, WxH");
    app.add_flag("--generate", generate,
                 "show the level in the board-generation scene, without hand or merging; a name reads the packed "
                 "debug grid");
    app.add_option("--seed", options.Seed, "seed of the hands");
    app.add_option("--level-index", options.LevelIndex, "the saved level index the hands see; 1 deals the first hand");
    app.add_option("--data", options.DataFolder, "the data folder; a fresh one under the temporary folder otherwise");
    app.add_option("--ads", ads, "rewarded ads (an ad lock's tap) fill and show, never fill, or fail to show")
        ->check(CLI::IsMember({"fill", "none", "fail"}));
    // On a bad argument, and on --help, this macro returns from main itself with CLI11's exit
    // code.
    CLI11_PARSE(app, argc, argv);
    using Mode = plumerin::HouseAdsSettings::Mode;
    // The IsMember check has refused every other word by now, so the last arm stands for "fill"
    // alone.
    options.Ads = ads == "none" ? Mode::NoFill : ads == "fail" ? Mode::Fail : Mode::Fill;
    // Counts the numbers read: "540x960" gives 2, while "540" gives 1 and is turned down.
    if (std::sscanf(size.c_str(), "%dx%d", &options.Size.x, &options.Size.y) != 2) {
        std::fprintf(stderr, "board_preview: --size wants WxH\n");
        return 1;
    }
    const bool scripted = !script.empty();
    // Lets a script run on a machine without a display. The last argument, 0, keeps a driver
    // already set in the environment, and the call comes before the window is created because SDL
    // reads the variable when its video starts.
    if (scripted && std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (options.DataFolder.empty()) {
        // The process id keeps previews running at the same time out of each other's data. Nothing
        // in main deletes the folder afterwards.
        options.DataFolder =
            std::filesystem::temp_directory_path() / plumerin::Format("plumerin_board_preview_{0}", getpid());
    }
    std::filesystem::create_directories(options.DataFolder);
    // Looked up beside the executable, so the preview can be started from any working directory.
    options.PackedAssets = plumerin::ExecutableFolder() / "assets";
    options.AssetsOverride = PLUMERIN_BOARD_PREVIEW_DATA;
    options.Silent = scripted;
    try {
        plumerin::WindowOptions windowOptions;
        windowOptions.Title = "Plumerin board preview";
        windowOptions.Size = options.Size;
        windowOptions.Hidden = scripted;
        windowOptions.HighDensity = false;
        // Made before the preview and so closed after it, while the preview's GL objects go with their context.
        const auto window = plumerin::Window::Create(windowOptions);
        plumerin::BoardPreview preview(options, window.get());
        if (generate) {
            preview.Generate(level);
        } else {
            // A level is loaded through the preview's own project, so the preview has to exist
            // first; Generate takes the name as it was given.
            preview.Play(plumerin::LoadPreviewLevel(level, preview.Project()));
        }
        if (scripted) {
            preview.Run(script);
        } else {
            // The game is asked for only here, after Play or Generate has set the level up. A
            // script never gets this far: Run plays its moves instead of handing the window to the
            // host.
            plumerin::Host(*window, {}).Run(preview.CurrentGame());
        }
    } catch (const std::exception& error) {
        // A standard exception from the window, the level or the script ends here as one line on
        // stderr and exit code 1, the same code as a malformed size.
        std::fprintf(stderr, "board_preview: %s\n", error.what());
        return 1;
    }
    return 0;
}
