// Plumerin's entry point: options, the data folder and its lock, the window, then the game loop.
#include "app/game.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/image.h"
#include "engine/base/log.h"
#include "engine/platform/file_system.h"
#include "engine/platform/host.h"
#include "engine/platform/process.h"
#include "engine/platform/window.h"

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <random>

#ifndef PLUMERIN_VERSION
#error "PLUMERIN_VERSION is set by the build"
#endif

namespace {

// Hands back the exit status instead of ending the process, so main's locals, the lock among them,
// are still destroyed on the way out.
int Fail(const std::string& line) {
    std::fprintf(stderr, "plumerin: %s\n", line.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace plumerin;
    CLI::App options{"Plumerin: drag piles of coloured hexagonal tiles onto the board, merge them and clear them."};
    std::string dataFolder;
    options.add_option("--data", dataFolder, "Folder for saves and settings (default: $XDG_DATA_HOME/plumerin)");
    options.set_version_flag("--version", std::string("Plumerin ") + PLUMERIN_VERSION);
    // The macro itself returns from main on --help, --version or a bad option, so none of these
    // touches the data folder or opens a window.
    CLI11_PARSE(options, argc, argv);

    logging::SetSinks({std::make_shared<TerminalLogSink>(isatty(STDERR_FILENO) != 0)});
    const auto folder = ResolveDataFolder(dataFolder);
    if (!folder.Ok()) return Fail(folder.Error());
    // Held outside the try block, the lock outlives the game and the window and goes only when
    // main returns.
    auto lock = InstanceLock::Acquire(folder.Value());
    if (!lock.Ok()) return Fail(lock.Error());
    try {
        auto window = Window::Create(WindowOptions{});
        const auto packed = PackedAssetsFolder();
        // The icon is optional: if the assets do not open or the image does not load, the window
        // simply keeps going without one.
        if (const auto assets = AssetStore::Open(packed); assets.Ok()) {
            if (const auto icon = LoadImage(assets.Value(), "Icons/app_icon.png"); icon.Ok()) {
                window->SetIcon(icon.Value().Pixels, icon.Value().Size.x, icon.Value().Size.y);
            }
        }
        GameOptions game;
        game.DataFolder = folder.Value();
        // The one seed of the game's randomness; the test driver gives a fixed one instead.
        game.Seed = (static_cast<std::uint64_t>(std::random_device{}()) << 32) | std::random_device{}();
        game.PackedAssets = packed;
        game.Silent = AudioOutputFromEnvironment() == AudioOutput::Silent;
        // The game gets a plain pointer to the window. Declared after it in the same block, the
        // game is destroyed first, also when an exception unwinds.
        Game plumerin(game, window.get());
        Host(*window, HostOptions{}).Run(plumerin);
    } catch (const WindowError& error) {
        return Fail(error.what());
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    // By now the game and window are destroyed, so lines logged while they shut down are flushed
    // too.
    logging::Flush();
    return 0;
}
