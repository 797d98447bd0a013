// playtest: runs the whole game without a window (or with one) and answers one command a line on standard output.
#include "app/playtest/playtest_driver.h"
#include "engine/base/log.h"
#include "engine/platform/file_system.h"
#include "engine/platform/process.h"

#include <SDL.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <array>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <regex>
#include <string>
#include <string_view>
#include <utility>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define PLAYTEST_SANITIZED 1
#endif
#endif

namespace {

// The monkey event in flight, and whether the note naming it has been written.
volatile std::sig_atomic_t monkeyEvent = 0;
volatile std::sig_atomic_t crashNoted = 0;

constexpr std::array FatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// The handlers in place before the note's: the game's own crash report.
std::array<struct sigaction, FatalSignals.size()> previousHandlers{};

// A dying process writes which monkey event it died in, so that a soak's failure can be replayed to that event.
// Only what a signal handler may call: the digits are laid out by hand.
extern "C" void WriteCrashNote() {
    const int event = monkeyEvent;
    if (event <= 0 || crashNoted != 0) return;
    crashNoted = 1;
    std::array<char, 16> digits{};
    std::size_t count = 0;
    for (int rest = event; rest > 0 && count < digits.size(); rest /= 10)
        digits[count++] = static_cast<char>('0' + rest % 10);
    constexpr std::string_view Prefix = "playtest: died in monkey event ";
    std::array<char, Prefix.size() + 20> line{};
    std::size_t length = 0;
    for (const char c : Prefix) line[length++] = c;
    while (count > 0) line[length++] = digits[--count];
    line[length++] = '\n';
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), length);
}

// The note, then whatever handled the signal before (the game's report); then the process ends as the signal
// meant it to, since the handler was reset as it ran.
extern "C" void OnFatalSignal(int signal, siginfo_t* info, void* context) {
    WriteCrashNote();
    for (std::size_t i = 0; i < FatalSignals.size(); ++i) {
        if (FatalSignals[i] != signal) continue;
        const auto& before = previousHandlers[i];
        if ((before.sa_flags & SA_SIGINFO) != 0)
            before.sa_sigaction(signal, info, context);
        else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN)
            before.sa_handler(signal);
    }
    std::raise(signal);
}

// Installed once the monkey starts, over the game's own handlers, which are set up by then.
void NoteCrashes() {
    static bool installed = false;
    if (std::exchange(installed, true)) return;
    struct sigaction action{};
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < FatalSignals.size(); ++i) sigaction(FatalSignals[i], &action, &previousHandlers[i]);
#ifdef PLAYTEST_SANITIZED
    // A sanitizer's report ends the process its own way; it calls this first.
    __sanitizer_set_death_callback(WriteCrashNote);
#endif
}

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
    options.MonkeyObserver = [](int event) {
        NoteCrashes();
        monkeyEvent = event;
    };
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
