// bench: launches a bare window that only clears and then the game, by turns, and prints one table of what each
// costs (start-up, memory, frame work, idle CPU, headless speed, size) with the game's targets beside.
//
// The game runs in a child process of this same binary, played through the test driver in a real window and held
// to real time; the figures that belong to a process (memory, CPU) are read from /proc.
#include "app/playtest/playtest_driver.h"
#include "engine/base/log.h"
#include "engine/platform/process.h"
#include "measures.h"

#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace bench {
namespace {

using plumerin::PlaytestDriver;
using plumerin::PlaytestOptions;
using plumerin::StepTiming;
using namespace std::chrono_literals;

double Milliseconds(std::chrono::nanoseconds duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// One figure of a child, as a line "name value" on its standard output.
void Report(const std::string& name, double value) {
    std::printf("%s %.3f\n", name.c_str(), value);
    std::fflush(stdout);
}

void Report(const std::string& name, const Spread& spread) {
    Report(name + ".p50", spread.P50);
    Report(name + ".p99", spread.P99);
    Report(name + ".max", spread.Max);
}

// Holds each step of the driver to the game's frame rate, as the window's own loop does, and keeps the steps'
// timings while asked to.
class StepRecorder {
public:
    explicit StepRecorder(bool realTime) : _realTime(realTime) {}

    void operator()(const StepTiming& step) {
        const auto now = Clock::now();
        if (step.Drawn && !_firstFrame) {
            _firstFrame = true;
            Report("first-frame-at", static_cast<double>(MonotonicNanoseconds(now)));
        }
        if (_recording) _steps.push_back(step);
        ++_count;
        if (step.Drawn) ++_drawn;
        if (!_realTime) return;
        const int rate = _game ? std::max(1, _game->TargetFrameRate()) : 60;
        _next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        // A step that ran long (a stall, a load) starts the beat again rather than racing to catch up.
        if (_next < now - 100ms) _next = now;
        std::this_thread::sleep_until(_next);
    }

    void Attach(plumerin::Game& game) {
        _game = &game;
        _next = Clock::now();
    }
    void Record() {
        _steps.clear();
        _recording = true;
    }
    std::vector<StepTiming> Take() {
        _recording = false;
        return std::move(_steps);
    }
    long Count() const { return _count; }
    long Drawn() const { return _drawn; }

private:
    bool _realTime;
    plumerin::Game* _game = nullptr;
    Clock::time_point _next = Clock::now();
    bool _firstFrame = false;
    bool _recording = false;
    std::vector<StepTiming> _steps;
    long _count = 0;
    long _drawn = 0;
};

double WorkMs(const StepTiming& step) { return Milliseconds(step.Logic + step.Draw); }

Spread WorkOf(const std::vector<StepTiming>& steps) {
    std::vector<double> work;
    work.reserve(steps.size());
    for (const auto& step : steps) work.push_back(WorkMs(step));
    return SpreadOf(std::move(work));
}

Spread LogicOf(const std::vector<StepTiming>& steps) {
    std::vector<double> logic;
    logic.reserve(steps.size());
    for (const auto& step : steps) logic.push_back(Milliseconds(step.Logic));
    return SpreadOf(std::move(logic));
}

// The second of play (sixty steps) with the most frame work: a level's longest merge chain, as a rule.
std::vector<StepTiming> BusiestSecond(const std::vector<StepTiming>& steps) {
    constexpr std::size_t Second = 60;
    if (steps.size() <= Second) return steps;
    double sum = 0;
    for (std::size_t i = 0; i < Second; ++i) sum += WorkMs(steps[i]);
    double best = sum;
    std::size_t bestStart = 0;
    for (std::size_t i = Second; i < steps.size(); ++i) {
        sum += WorkMs(steps[i]) - WorkMs(steps[i - Second]);
        if (sum > best) {
            best = sum;
            bestStart = i - Second + 1;
        }
    }
    const auto first = steps.begin() + static_cast<std::ptrdiff_t>(bestStart);
    return {first, first + static_cast<std::ptrdiff_t>(Second)};
}

class Script {
public:
    Script(PlaytestOptions options, bool realTime) : _recorder(realTime) {
        options.StepObserver = [this](const StepTiming& step) { _recorder(step); };
        _driver = std::make_unique<PlaytestDriver>(std::move(options));
        _recorder.Attach(_driver->CurrentGame());
    }
    // Runs a driver command; a failed one stops the child with its answer.
    nlohmann::json Do(const std::string& command) {
        auto answer = nlohmann::json::parse(_driver->Execute(command));
        if (answer.value("ok", false) != true)
            throw std::runtime_error(command + ": " + answer.dump() + "\n" + _driver->Execute("state"));
        return answer;
    }
    struct Usage {
        double CpuPercent = 0;    // of one core
        double DrawnPercent = 0;  // of the steps
    };
    // Steps on for that much real time and answers the CPU the process used meanwhile and the share of the steps
    // that drew a frame.
    Usage UsageOver(std::chrono::seconds span) {
        const auto start = Clock::now();
        const double cpu = CpuSeconds(getpid());
        const long steps = _recorder.Count();
        const long drawn = _recorder.Drawn();
        while (Clock::now() - start < span) _driver->Advance(1.0 / 60.0);
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        const auto stepped = static_cast<double>(std::max(1L, _recorder.Count() - steps));
        return {100.0 * (CpuSeconds(getpid()) - cpu) / wall,
                100.0 * static_cast<double>(_recorder.Drawn() - drawn) / stepped};
    }
    void ReportUsage(const std::string& name, std::chrono::seconds span) {
        const auto usage = UsageOver(span);
        Report(name, usage.CpuPercent);
        Report(name + ".drawn", usage.DrawnPercent);
    }
    void Wheel(float steps) {
        const auto size = glm::vec2(540, 960);
        _driver->CurrentGame().OnInput(
            plumerin::PointerEvent{plumerin::PointerPhase::Wheel, 0, size * 0.5F, {0.0F, steps}, 0.0});
    }
    // Closes the window on top by its close button, or goes back by the bottom bar's Home where it has none.
    void Close(const std::string& window) {
        for (const auto& way : {window + "/Close", std::string("Close")}) {
            if (nlohmann::json::parse(_driver->Execute("tap " + way)).value("ok", false)) return;
        }
        Do("tap Home");
    }
    PlaytestDriver& Driver() { return *_driver; }
    StepRecorder& Recorder() { return _recorder; }

private:
    StepRecorder _recorder;
    std::unique_ptr<PlaytestDriver> _driver;
};

PlaytestOptions ChildOptions(const std::string& data, bool window) {
    PlaytestOptions options;
    options.DataFolder = data;
    options.PackedAssets = plumerin::ExecutableFolder() / "assets";
    options.Window = window;
    return options;
}

// Home opens each of these in turn; the worst frame while one opens is what a player sees as a hitch.
constexpr std::array HomeWindows{"SettingsWindow", "ShopWindow", "LivesWindow", "DailyRewardsWindow",
                                 "WeeklyQuestsWindow"};

// The whole measured visit in a window: launch to home, home at rest and minimised, the windows opening, the pass
// scrolled, and a level played.
void RunWindowed(const std::string& data, bool full) {
    Script script(ChildOptions(data, true), true);
    auto& game = script.Driver().CurrentGame();
    script.Do("await HomeWindow");
    Report("home-at", static_cast<double>(MonotonicNanoseconds()));
    script.Do("wait 2");
    Report("rss-home", ResidentMiB(getpid()));
    if (full) {
        script.Recorder().Record();
        script.Do("wait 5");
        const auto home = script.Recorder().Take();
        Report("frame-home", WorkOf(home));
        Report("drawn-home", 100.0 * static_cast<double>(std::ranges::count_if(home, &StepTiming::Drawn)) /
                                 static_cast<double>(std::max<std::size_t>(1, home.size())));
        script.ReportUsage("cpu-idle", 10s);
        game.OnInput(plumerin::FocusEvent{false});
        game.OnPauseChanged(true);
        script.ReportUsage("cpu-minimised", 10s);
        game.OnPauseChanged(false);
        game.OnInput(plumerin::FocusEvent{true});
        script.Do("wait 1");

        double worstOpen = 0;
        const auto opened = [&](const std::string& window) {
            const double worst = WorkOf(script.Recorder().Take()).Max;
            Report("open." + window, worst);
            worstOpen = std::max(worstOpen, worst);
        };
        for (const char* window : HomeWindows) {
            script.Recorder().Record();
            script.Do(std::string("open ") + window);
            script.Do(std::string("await ") + window);
            opened(window);
            script.Close(window);
            script.Do("await HomeWindow");
        }
        // Two tabs over the whole screen: the shop, where the clock of an offer on show pulses for a third of
        // every second or so, and the leagues, where nothing moves.
        script.Do("open ShopWindow");
        script.Do("await ShopWindow");
        script.Do("wait 1");
        script.ReportUsage("cpu-shop", 10s);
        script.Close("ShopWindow");
        script.Do("await HomeWindow");
        script.Do("tap Leagues");
        script.Do("await LeaguesWindow");
        script.Do("wait 1");
        script.ReportUsage("cpu-still", 10s);
        script.Close("LeaguesWindow");
        script.Do("await HomeWindow");
        script.Recorder().Record();
        script.Do("open BattlePassWindow");
        script.Do("await BattlePassWindow");
        opened("BattlePassWindow");
        Report("window-open-max", worstOpen);
        script.Recorder().Record();
        for (int step = 0; step < 300; ++step) {
            if (step % 6 == 0) script.Wheel(step < 150 ? -1.0F : 1.0F);
            script.Driver().Advance(1.0 / 60.0);
        }
        Report("frame-pass", WorkOf(script.Recorder().Take()));
        script.Close("BattlePassWindow");
        script.Do("await HomeWindow");
    }
    script.Do("tap Play");
    script.Do("rest");
    Report("rss-level", ResidentMiB(getpid()));
    if (!full) return;
    script.Do("wait 1");
    script.ReportUsage("cpu-level-rest", 10s);
    script.Recorder().Record();
    script.Do("autoplay 2");
    const auto played = script.Recorder().Take();
    Report("frame-cascade", WorkOf(BusiestSecond(played)));
    Report("frame-play", WorkOf(played));
    Report("logic", LogicOf(played));
    Report("rss-after-play", ResidentMiB(getpid()));
}

// Plays on without a window as fast as the processor allows.
void RunHeadless(const std::string& data) {
    Script script(ChildOptions(data, false), false);
    script.Do("await HomeWindow");
    const long before = script.Recorder().Count();
    const auto start = Clock::now();
    script.Do("autoplay 3");
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double game = static_cast<double>(script.Recorder().Count() - before) / 60.0;
    Report("headless-speed", game / wall);
}

// ---- The measuring side.

struct Child {
    pid_t Pid = -1;
    // The read end of the child's standard output.
    int Out = -1;
};

// The next "name value" line of a child; nothing once it has closed its output.
std::optional<std::pair<std::string, double>> ReadFigure(int out) {
    std::string line;
    char byte = 0;
    while (::read(out, &byte, 1) == 1) {
        if (byte != '\n') {
            line.push_back(byte);
            continue;
        }
        std::istringstream fields(line);
        std::string name;
        double value = 0;
        if (fields >> name >> value) return std::pair{name, value};
        line.clear();
    }
    return std::nullopt;
}

Child Launch(const std::vector<std::string>& arguments) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    Child child;
    const int failed = posix_spawn(&child.Pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (failed != 0) {
        ::close(pipe[0]);
        throw std::runtime_error("cannot start " + arguments[0]);
    }
    child.Out = pipe[0];
    return child;
}

// Reads "name value" lines until the child closes its output, then waits for it.
std::map<std::string, double> Collect(Child child) {
    std::map<std::string, double> figures;
    while (const auto figure = ReadFigure(child.Out)) figures[figure->first] = figure->second;
    ::close(child.Out);
    int status = 0;
    waitpid(child.Pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("a game run ended with status {}", status));
    return figures;
}

// A returning player on that level, past the tutorials and the pop-ups of coming home.
// A returning player's data folder under `root`.
std::filesystem::path PrepareData(int level,
                                  const std::filesystem::path& root = std::filesystem::temp_directory_path()) {
    const auto folder = root / fmt::format("plumerin-bench-{}-{}", getpid(), level);
    std::filesystem::remove_all(folder);
    const auto saves = folder / "SaveableInformation/SerializedFiles";
    std::filesystem::create_directories(saves);
    const auto write = [&](const char* file, const std::string& text) { std::ofstream(saves / file) << text; };
    write("TutorialsSaveData.json",
          R"({"TutorialsState":{"Level1":true,"Level2":true,"Level5":true,"WoodenBarrel":true,"IceShard":true,)"
          R"("CameraTile":true,"GrassTile":true,"CarTile":true,"GemTile":true,"QuindleLeagues":true,)"
          R"("WeeklyQuest":true,"BattlePass":true}})");
    write("DailyRewardsSavedInfo.json", R"({"DailyRewardsWindowShouldOpenAutomatically": false})");
    write("BattlePassSavedInfo.json",
          R"({"HasAnnouncementWindowBeenShown": true, "CompletionTime": "2999-01-01T00:00:00"})");
    write("SavedLevelProgressInfo.json",
          fmt::format(R"({{"currentLevelIndex": {0}, "LevelPlayInfos": [], "currentLevelConfig": )"
                      R"({{"LevelID": "Level_{0}", "GridDataConfigName": "Level_{0}"}}}})",
                      level));
    write("BoostersData.json", R"({"Boosters": [{"BoosterType": 0, "IsUnlocked": true},)"
                               R"({"BoosterType": 1, "IsUnlocked": true}, {"BoosterType": 2, "IsUnlocked": true}]})");
    // Every avatar up to level 200 has been seen, so no new-avatar notice holds home on either launch.
    write("UserAvatarSavedInfo.json",
          R"({"SeenWindowAfterNewAvatars": true, "SeenAvatars": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]})");
    write("UserDataSavedInfo.json",
          fmt::format(R"({{"Username": "Bench", "AvatarID": 0, "AvatarFrameID": 0, "CurrentLevelIndex": {}, )"
                      R"("LocationCoins": 0, "InitialUsername": "Bench", "UsernamePopupShown": true}})",
                      level));
    return folder;
}

// A folder in memory where the system has one, else the temporary folder.
std::filesystem::path MemoryFolder() {
    std::error_code error;
    const std::filesystem::path shm = "/dev/shm";
    return std::filesystem::is_directory(shm, error) ? shm : std::filesystem::temp_directory_path();
}

using Figures = std::map<std::string, std::vector<double>>;

void Add(Figures& into, const std::map<std::string, double>& figures, const std::string& prefix = "") {
    for (const auto& [name, value] : figures) into[prefix + name].push_back(value);
}

struct BareFigures {
    double FirstFrameMs = 0;
    double ResidentMiB = 0;
    double CpuPercent = 0;
};

BareFigures MeasureBare(const std::filesystem::path& folder) {
    const auto start = Clock::now();
    auto child = Launch({(folder / "bench_bare_window").string()});
    const auto first = ReadFigure(child.Out);
    if (!first) throw std::runtime_error("the bare window drew nothing");
    BareFigures bare;
    bare.FirstFrameMs = (first->second - static_cast<double>(MonotonicNanoseconds(start))) / 1e6;
    std::this_thread::sleep_for(2s);
    bare.ResidentMiB = ResidentMiB(child.Pid);
    const double cpu = CpuSeconds(child.Pid);
    const auto from = Clock::now();
    std::this_thread::sleep_for(10s);
    bare.CpuPercent =
        100.0 * (CpuSeconds(child.Pid) - cpu) / std::chrono::duration<double>(Clock::now() - from).count();
    kill(child.Pid, SIGTERM);
    ::close(child.Out);
    waitpid(child.Pid, nullptr, 0);
    return bare;
}

std::map<std::string, double> MeasureGame(const std::filesystem::path& self, int level, bool full) {
    const auto data = PrepareData(level);
    const auto start = static_cast<double>(MonotonicNanoseconds());
    auto figures = Collect(Launch({self.string(), "--child", full ? "window" : "launch", "--data", data.string()}));
    std::filesystem::remove_all(data);
    figures["first-frame"] = (figures["first-frame-at"] - start) / 1e6;
    figures["home"] = (figures["home-at"] - start) / 1e6;
    figures.erase("first-frame-at");
    figures.erase("home-at");
    return figures;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double SizeMiB(const std::filesystem::path& path) {
    return static_cast<double>(SizeOnDisk(path.string())) / (1024.0 * 1024.0);
}

// The binary without its debugging sections, as an install would strip it; the build's own size when no strip
// tool is found.
double StrippedBinaryMiB(const std::filesystem::path& binary) {
    const auto copy = std::filesystem::temp_directory_path() / fmt::format("plumerin-bench-{}-stripped", getpid());
    const std::string command = fmt::format("strip -o '{}' '{}' 2>/dev/null", copy.string(), binary.string());
    const double size = std::system(command.c_str()) == 0 ? SizeMiB(copy) : SizeMiB(binary);
    std::filesystem::remove(copy);
    return size;
}

struct Row {
    std::string Measure;
    std::string Bare;
    std::string Game;
    std::string Target;
    bool Met;
};

void PrintRows(const std::vector<Row>& rows, int runs, double loadBefore, double loadAfter) {
    std::printf("bench: %d run(s), medians; load average %.1f before, %.1f after\n\n", runs, loadBefore, loadAfter);
    std::printf("| measure | bare window | game | target | met |\n|---|---|---|---|---|\n");
    for (const auto& row : rows)
        std::printf("| %s | %s | %s | %s | %s |\n", row.Measure.c_str(), row.Bare.c_str(), row.Game.c_str(),
                    row.Target.c_str(), row.Target.empty() ? "" : (row.Met ? "yes" : "NO"));
}

// `full`: every row; otherwise only start-up and memory at home and in levels 20 and 200.
void PrintTable(const Figures& figures, bool full, double stripped, double binary, double assets, double loadBefore,
                double loadAfter, int runs) {
    const auto median = [&](const std::string& name) {
        const auto found = figures.find(name);
        return found == figures.end() ? 0.0 : Median(found->second);
    };
    const double bareFrame = median("bare.first-frame");
    const double bareMemory = median("bare.rss");
    std::vector<Row> rows;
    const auto ms = [](double value) { return fmt::format("{:.1f} ms", value); };
    const auto mib = [](double value) { return fmt::format("{:.0f} MiB", value); };
    const auto pct = [](double value) { return fmt::format("{:.1f} %", value); };
    rows.push_back({"first frame", ms(bareFrame), ms(median("first-frame")), fmt::format("< {:.0f} ms", 2 * bareFrame),
                    median("first-frame") < 2 * bareFrame});
    rows.push_back({"home takes input", "", ms(median("home")), "< 1500 ms", median("home") < 1500});
    for (const auto& [name, label] : std::vector<std::pair<std::string, std::string>>{
             {"rss-home", "memory at home"}, {"rss-level", "memory in a level (20)"}})
        rows.push_back({label, mib(bareMemory), mib(median(name)), fmt::format("< {:.0f} MiB", 1.8 * bareMemory),
                        median(name) < 1.8 * bareMemory});
    if (full) rows.push_back({"memory after two more levels", "", mib(median("rss-after-play")), "", true});
    // Flat means no growth: a fresh launch into level 200 may hold a few MiB more than level 20, or anything less.
    const double at200 = median("l200.rss-level");
    const double grownLimit = median("rss-level") + 4;
    rows.push_back({"memory in level 200", "", mib(at200), fmt::format("<= {:.0f} MiB (level 20's + 4)", grownLimit),
                    at200 <= grownLimit});
    if (!full) {
        PrintRows(rows, runs, loadBefore, loadAfter);
        return;
    }
    for (const auto& [name, label] :
         std::vector<std::pair<std::string, std::string>>{{"frame-cascade", "frame work, busiest second of play"},
                                                          {"frame-play", "frame work, two levels of play"},
                                                          {"frame-home", "frame work at home"},
                                                          {"frame-pass", "frame work scrolling the pass"}}) {
        rows.push_back({label + " p50 / p99", "",
                        fmt::format("{:.1f} / {:.1f} ms", median(name + ".p50"), median(name + ".p99")),
                        "p99 < 16.7 ms", median(name + ".p99") < 16.7});
        rows.push_back({label + " max", "", ms(median(name + ".max")), "", true});
    }
    rows.push_back({"frames drawn at home", "", pct(median("drawn-home")), "", true});
    rows.push_back({"worst frame as a window opens", "", ms(median("window-open-max")), "< 50 ms",
                    median("window-open-max") < 50});
    for (const auto& [name, values] : figures) {
        if (name.starts_with("open."))
            rows.push_back({"  worst frame as " + name.substr(5) + " opens", "", ms(Median(values)), "", true});
    }
    rows.push_back({"game logic a frame p50 / p99", "",
                    fmt::format("{:.2f} / {:.2f} ms", median("logic.p50"), median("logic.p99")), "< 1 ms",
                    median("logic.p99") < 1});
    // Each CPU figure with the share of its steps that drew a frame.
    const auto cpu = [&](const std::string& name) {
        return fmt::format("{:.1f} % ({:.0f} % of steps drawn)", median(name), median(name + ".drawn"));
    };
    rows.push_back({"CPU, home (its location turns)", pct(median("bare.cpu")), cpu("cpu-idle"), "", true});
    rows.push_back({"CPU, the shop open (an offer's clock pulses)", "", cpu("cpu-shop"), "", true});
    rows.push_back({"CPU, nothing moves (the leagues tab)", "", cpu("cpu-still"), "< 5 %", median("cpu-still") < 5});
    rows.push_back({"CPU, a level at rest", "", cpu("cpu-level-rest"), "", true});
    rows.push_back({"CPU, minimised", "", cpu("cpu-minimised"), "< 5 %", median("cpu-minimised") < 5});
    rows.push_back({"headless speed, data in memory", "", fmt::format("{:.0f}x real time", median("headless-speed")),
                    ">= 200x", median("headless-speed") >= 200});
    rows.push_back({"headless speed, data on disk", "", fmt::format("{:.0f}x real time", median("headless-speed-disk")),
                    "", true});
    rows.push_back({"binary (stripped) + assets", "",
                    fmt::format("{:.1f} + {:.1f} MiB (binary as built {:.0f} MiB)", stripped, assets, binary),
                    "< 25 MiB", stripped + assets < 25});
    PrintRows(rows, runs, loadBefore, loadAfter);
}

// Headless, the game still writes and flushes every save, so on a busy shared disk the flushes set the pace; in
// memory the figure is the game's own.
void MeasureHeadless(const std::filesystem::path& self, Figures& figures) {
    for (const auto& [root, name] : {std::pair{MemoryFolder(), "headless-speed"},
                                     std::pair{std::filesystem::temp_directory_path(), "headless-speed-disk"}}) {
        const auto data = PrepareData(20, root);
        auto headless = Collect(Launch({self.string(), "--child", "headless", "--data", data.string()}));
        figures[name].push_back(headless["headless-speed"]);
        std::filesystem::remove_all(data);
    }
}

// Only the headless runs, which need no X server.
int MeasureHeadlessOnly(int runs) {
    const auto self = plumerin::ExecutableFolder() / "bench";
    const double loadBefore = LoadAverage();
    Figures figures;
    for (int run = 0; run < runs; ++run) MeasureHeadless(self, figures);
    std::printf("bench: %d headless run(s), medians; load average %.1f before, %.1f after\n\n", runs, loadBefore,
                LoadAverage());
    std::printf("| measure | game | target | met |\n|---|---|---|---|\n");
    const double memory = Median(figures["headless-speed"]);
    std::printf("| headless speed, data in memory | %.0fx real time | >= 200x | %s |\n", memory,
                memory >= 200 ? "yes" : "NO");
    std::printf("| headless speed, data on disk | %.0fx real time | | |\n", Median(figures["headless-speed-disk"]));
    return 0;
}

int Measure(int runs, bool full) {
    if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr,
                     "bench: needs an X server; run it as\n"
                     "  xvfb-run -a -s '-screen 0 1080x1920x24' build/release/bench\n");
        return 2;
    }
    // Both sides draw with the same software rasteriser.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto folder = plumerin::ExecutableFolder();
    const auto self = folder / "bench";
    const double loadBefore = LoadAverage();
    Figures figures;
    for (int run = 0; run < runs; ++run) {
        std::fprintf(stderr, "bench: run %d of %d, load average %.1f\n", run + 1, runs, LoadAverage());
        const auto bare = MeasureBare(folder);
        figures["bare.first-frame"].push_back(bare.FirstFrameMs);
        figures["bare.rss"].push_back(bare.ResidentMiB);
        figures["bare.cpu"].push_back(bare.CpuPercent);
        Add(figures, MeasureGame(self, 20, full));
        Add(figures, MeasureGame(self, 200, false), "l200.");
        if (!full) continue;
        MeasureHeadless(self, figures);
    }
    PrintTable(figures, full, StrippedBinaryMiB(folder / "plumerin"), SizeMiB(folder / "plumerin"),
               SizeMiB(folder / "assets"), loadBefore, LoadAverage(), runs);
    return 0;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    CLI::App app{"Measures the game beside a bare window that only clears, and prints the figures with the targets."};
    int runs = 1;
    std::string child, data;
    app.add_option("--runs", runs, "Runs by turns; the table gives the median of each figure")
        ->check(CLI::PositiveNumber);
    app.add_option("--child", child, "Internal: the game side of one run")
        ->check(CLI::IsMember({"window", "launch", "headless"}));
    bool quick = false;
    app.add_flag("--quick", quick, "Only start-up and memory: the bare window, then the game to level 20 and 200");
    app.add_option("--data", data, "Internal: the child's data folder");
    bool headless = false;
    app.add_flag("--headless", headless, "Only the headless speed, without a window");
    CLI11_PARSE(app, argc, argv);
    if (child.empty()) return headless ? bench::MeasureHeadlessOnly(runs) : bench::Measure(runs, !quick);
    plumerin::logging::SetSinks({});
    try {
        if (child == "headless") {
            bench::RunHeadless(data);
        } else {
            bench::RunWindowed(data, child == "window");
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
