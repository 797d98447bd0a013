// playtest: runs the whole game without a window (or with one) and answers one command a line on standard output.
#include "app/playtest/playtest_driver.h"
#include "engine/base/log.h"
#include "engine/platform/file_system.h"
#include "engine/platform/process.h"

#include <SDL.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <regex>
#include <string>

namespace {

// Log lines go to a file when asked, never to standard output, which carries only the answers.
class FileLogSink final : public plumerin::LogSink {
public:
    explicit FileLogSink(const std::string& path) : _file(path, std::ios::app) {}
    void Write(plumerin::LogLevel, std::string_view line) override {
        _file << plumerin::StripColorTags(line) << '\n';
        _file.flush();
    }

private:
    std::ofstream _file;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace plumerin;
    CLI::App app{"Drives Plumerin as a player would: one command a line in, one line of JSON out."};
    PlaytestOptions options;
    std::string data, assets, size = "540x960", log, remote, ads = "fill";
    std::uint64_t seed = 1;
    app.add_option("--data", data, "The persistent data folder")->required();
    app.add_option("--seed", seed, "Seed of every random draw");
    app.add_option("--now", options.Now, "The wall clock at launch, e.g. 2026-03-10T12:00:00Z");
    app.add_option("--size", size, "Screen size in pixels, WIDTHxHEIGHT");
    app.add_option("--assets", assets, "Files here take the place of packed ones with the same name");
    app.add_option("--remote", remote, "Each KEY.json here is a published remote value");
    app.add_flag("--offline", options.Offline, "The device has no network");
    app.add_option("--ads", ads, "House ads fill and show, never fill, or fail to show")
        ->check(CLI::IsMember({"fill", "none", "fail"}));
    app.add_option("--log", log, "Write the game's log to this file");
    app.add_flag("--window", options.Window, "Show the game in a real window");
    CLI11_PARSE(app, argc, argv);

    std::smatch match;
    if (!std::regex_match(size, match, std::regex(R"((\d+)x(\d+))"))) {
        std::fprintf(stderr, "playtest: --size must look like 540x960, not %s\n", size.c_str());
        return 2;
    }
    options.Size = {std::stoi(match[1]), std::stoi(match[2])};
    options.Seed = seed;
    options.Ads = ads == "none"   ? HouseAdsSettings::Mode::NoFill
                  : ads == "fail" ? HouseAdsSettings::Mode::Fail
                                  : HouseAdsSettings::Mode::Fill;
    if (!options.Window) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    logging::SetSinks({});
    if (!log.empty()) logging::AddSink(std::make_shared<FileLogSink>(log));

    const auto folder = ResolveDataFolder(data);
    if (!folder.Ok()) {
        std::fprintf(stderr, "playtest: %s\n", folder.Error().c_str());
        return 2;
    }
    auto lock = InstanceLock::Acquire(folder.Value());
    if (!lock.Ok()) {
        std::fprintf(stderr, "playtest: %s\n", lock.Error().c_str());
        return 2;
    }
    options.DataFolder = folder.Value();
    options.PackedAssets = ExecutableFolder() / "assets";
    if (!assets.empty()) options.AssetsOverride = std::filesystem::absolute(assets);
    if (!remote.empty()) options.RemoteValues = std::filesystem::absolute(remote);
    try {
        PlaytestDriver driver(options);
        std::string line;
        while (std::getline(std::cin, line)) {
            std::cout << driver.Execute(line) << std::endl;
        }
        driver.Quit();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return 2;
    }
    logging::Flush();
    return 0;
}
