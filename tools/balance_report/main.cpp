// The balance report: the real game, headless, plays each level of the campaign over many seeds, once with the
// greedy bot and once dropping at random, with no booster, revive or ad; a level is lost when its board fills.
// Prints a table of win rates and median moves and draws them as a curve (docs/content.md).
#include "app/playtest/playtest_driver.h"
#include "app/playtest/playtest_level.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/platform/process.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace plumerin {
namespace {

enum class Player { Greedy, Random };

// Names one play completely: the level, the seed and who plays. The parent keeps the job beside
// its worker and does not read it back from the answer.
struct Job {
    int Level = 0;
    std::uint64_t Seed = 0;
    Player Who = Player::Greedy;
};

// Error means something only while Failed is set: ParseResult starts from a failure text and
// leaves it in place when the play turns out well.
struct Result {
    Job Of;
    LevelAttempt Attempt;
    bool Failed = false;
    std::string Error;
};

// Throws when the file cannot be opened and also when it is not valid JSON, so callers never get a
// partial document.
nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + " is missing");
    return nlohmann::json::parse(in);
}

// Creates the missing parent folders and replaces a file that is already there.
void WriteJsonFile(const std::filesystem::path& file, const nlohmann::json& json) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json.dump(2);
}

// A fresh install that starts on the job's level: the first index is the level's, and the sequence runs one past
// the last level so that the last is played as itself rather than drawn at random.
PlaytestOptions SetUp(const Job& job, const std::filesystem::path& assets, const std::filesystem::path& folder) {
    auto general = ReadJsonFile(assets / "Settings/GeneralGameSettings.json");
    // The shipped settings are copied whole with only this value changed, and written under the
    // job's own folder, so the assets stay as they are and jobs cannot disturb one another.
    general["InitialLevelIndex"] = job.Level;
    WriteJsonFile(folder / "override/Settings/GeneralGameSettings.json", general);
    for (const auto* variant : {"_RELEASE", "_DEBUG"}) {
        auto sequence = ReadJsonFile(assets / (std::string("Configs/Remote/LevelsSequence") + variant + ".json"));
        auto& levels = sequence.at("Levels");
        // A sequence of 40 levels becomes 41 entries, the last two alike. The count in main comes
        // from the packed file, so the extra entry does not become a job.
        levels.push_back(levels.back());
        WriteJsonFile(folder / (std::string("remote/LevelsSequence") + variant + ".json"), sequence);
    }
    PlaytestOptions options;
    // Saves lie inside the job's folder, so each play starts without progress and removing that
    // folder clears everything.
    options.DataFolder = folder / "data";
    std::filesystem::create_directories(options.DataFolder);
    options.PackedAssets = assets;
    options.AssetsOverride = folder / "override";
    options.RemoteValues = folder / "remote";
    options.Seed = job.Seed;
    options.Ads = HouseAdsSettings::Mode::NoFill;
    return options;
}

// Runs in a worker process of its own: the game keeps process-wide state (the log, the clock).
std::string RunJob(const Job& job, const std::filesystem::path& assets, const std::filesystem::path& folder) {
    // These three fields only identify the answer for a reader; ParseResult takes none of them.
    nlohmann::json answer{{"level", job.Level}, {"seed", job.Seed}, {"random", job.Who == Player::Random}};
    logging::SetSinks({});
    try {
        PlaytestDriver driver(SetUp(job, assets, folder));
        // Gives each pair of seed and level its own stream: seed 1 on level 5 starts from 7924,
        // seed 2 from 15843. Two pairs could share a start only if their levels were at least 7919
        // apart.
        Random random(job.Seed * 7919 + static_cast<std::uint64_t>(job.Level));
        // The random player's lambda holds `random` by reference, so one stream runs through the
        // whole attempt. The greedy player does not draw from it.
        const auto attempt = job.Who == Player::Greedy
                                 ? driver.PlayLevel(ChooseBotDrop)
                                 : driver.PlayLevel([&random](Game& game) { return ChooseRandomDrop(game, random); });
        answer["index"] = attempt.LevelIndex;
        answer["won"] = attempt.Won;
        answer["moves"] = attempt.Moves;
        answer["stuck"] = attempt.Stuck;
        // Quit comes before the error lines are read, so an error logged while shutting down
        // counts as well.
        driver.Quit();
        // One logged error is enough to fail a play that otherwise finished, since ParseResult
        // looks for "error" before anything else. Only the first line is passed on.
        if (const auto errors = logging::ErrorLines(); !errors.empty()) answer["error"] = errors.front();
    } catch (const std::exception& error) {
        // The result fields may be absent in this case; ParseResult returns on "error" before it
        // would read them.
        answer["error"] = error.what();
    }
    // Dumped without indentation, so the answer is a single line.
    return answer.dump();
}

// Starts from "the worker died" and clears the failure only after a complete answer has been read,
// so each early return reports a failed play.
Result ParseResult(const Job& job, const std::string& line) {
    Result result{job, {}, true, "the worker died"};
    if (line.empty()) return result;
    // With exceptions switched off, a line cut short comes back as discarded and is treated like a
    // worker that died.
    const auto json = nlohmann::json::parse(line, nullptr, false);
    if (json.is_discarded()) return result;
    if (json.contains("error")) {
        result.Error = json["error"].get<std::string>();
        return result;
    }
    result.Failed = false;
    result.Attempt.LevelIndex = json["index"].get<int>();
    result.Attempt.Won = json["won"].get<bool>();
    result.Attempt.Moves = json["moves"].get<int>();
    result.Attempt.Stuck = json["stuck"].get<bool>();
    // A stuck play was neither won nor lost, so it is reported as a failure and kept out of the
    // rates.
    if (result.Attempt.Stuck) {
        result.Failed = true;
        result.Error = "no move and nothing to press";
    } else if (result.Attempt.LevelIndex != job.Level) {
        // Counting this play would credit another level's result to the row of the level that was
        // asked for.
        result.Failed = true;
        result.Error = Format("played level {0}", result.Attempt.LevelIndex);
    }
    return result;
}

// `Pipe` is the read end, owned by the parent and closed once the answer is in. `Of` is a copy of
// the job, used later to label the result.
struct Worker {
    pid_t Pid = 0;
    int Pipe = -1;
    Job Of;
    std::string Output;
};

// Runs every job in up to `jobs` worker processes at once.
std::vector<Result> RunAll(const std::vector<Job>& all, int jobs, const std::filesystem::path& assets,
                           const std::filesystem::path& work, bool quiet) {
    // Workers are collected in the order they were started, so the results stand in job order
    // whichever play ends first.
    std::vector<Result> results;
    std::vector<Worker> running;
    std::size_t next = 0;
    // Fills the free places, then collects one worker, and repeats until no job is waiting and
    // none is running. With 4 places, jobs 0 to 3 start, job 0 is collected, job 4 starts, and so
    // on. A later worker that ends early leaves its short answer in the pipe and keeps its place
    // until its turn.
    while (next < all.size() || !running.empty()) {
        while (next < all.size() && static_cast<int>(running.size()) < jobs) {
            const auto& job = all[next];
            // Numbered by the job's position in the list, so no two workers share a folder.
            const auto folder = work / Format("job_{0}", next);
            ++next;
            int fds[2];
            if (pipe(fds) != 0) throw std::runtime_error("no pipe for a worker");
            const pid_t pid = fork();
            if (pid < 0) throw std::runtime_error("no worker process");
            if (pid == 0) {
                // The child only writes, so it gives up its copy of the read end.
                close(fds[0]);
                const auto line = RunJob(job, assets, folder) + "\n";
                std::error_code ignored;
                // The game has been torn down by the time RunJob returns, so the install can go. A
                // failure here is ignored, as main removes the whole work folder at the end.
                std::filesystem::remove_all(folder, ignored);
                // The outcome is not checked because the parent notices anyway: a missing or
                // partial line becomes a failed play.
                [[maybe_unused]] const auto written = write(fds[1], line.data(), line.size());
                close(fds[1]);
                // Leaves without running exit handlers or flushing stdio buffers copied from the
                // parent, which could otherwise print the parent's pending output twice.
                _exit(0);
            }
            // The parent must drop its write end, or the read loop below would never see the end
            // of the pipe. Doing it before the next fork also keeps later workers from inheriting
            // it and holding the pipe open.
            close(fds[1]);
            running.push_back({pid, fds[0], job, {}});
        }
        // The oldest worker first: its answer is one line, read to the end of the pipe.
        auto worker = std::move(running.front());
        running.erase(running.begin());
        char buffer[4096];
        // One read may return only part of the answer, so pieces are appended until the pipe ends
        // or a read fails.
        for (;;) {
            const auto got = read(worker.Pipe, buffer, sizeof buffer);
            if (got <= 0) break;
            worker.Output.append(buffer, static_cast<std::size_t>(got));
        }
        close(worker.Pipe);
        int status = 0;
        // Collects the ended child so that it does not stay behind as a zombie. The status is not
        // examined: a crash shows up as missing output.
        waitpid(worker.Pid, &status, 0);
        results.push_back(ParseResult(worker.Of, worker.Output));
        // The carriage return rewrites one progress line, and stderr keeps it out of the table
        // printed to stdout.
        if (!quiet) std::fprintf(stderr, "\rbalance_report: %zu of %zu plays", results.size(), all.size());
    }
    if (!quiet) std::fprintf(stderr, "\n");
    return results;
}

// Takes its own copy, because sorting would otherwise reorder the caller's values. An empty list
// gives 0.
double Median(std::vector<int> values) {
    if (values.empty()) return 0.0;
    std::ranges::sort(values);
    const auto middle = values.size() / 2;
    // The values 3, 5, 9 give 5, while 3, 5, 9, 10 give (5 + 9) / 2 = 7. Dividing by 2.0 keeps a
    // half, as 5 and 8 give 6.5.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// One row of the report. Only counts and medians are stored; the rates are worked out from the
// counts, so they cannot disagree with them.
struct LevelFigures {
    int Level = 0;
    int GreedyPlays = 0;
    int GreedyWins = 0;
    double GreedyMoves = 0;
    int RandomPlays = 0;
    int RandomWins = 0;
    double RandomMoves = 0;

    // 13 wins in 20 plays give 65. With no plays the rate is 0 rather than a division by zero.
    double GreedyRate() const { return GreedyPlays == 0 ? 0.0 : 100.0 * GreedyWins / GreedyPlays; }
    double RandomRate() const { return RandomPlays == 0 ? 0.0 : 100.0 * RandomWins / RandomPlays; }
};

// Median moves of the plays won; of all plays when none was won.
std::vector<LevelFigures> Summarise(const std::vector<Result>& results) {
    // For each level, the greedy plays come first in the pair and the random ones second. The map
    // keeps levels in ascending order, and its pointers refer into `results`, so they hold only
    // while that vector is unchanged.
    std::map<int, std::pair<std::vector<const Result*>, std::vector<const Result*>>> byLevel;
    for (const auto& result : results) {
        // Failed plays count neither as wins nor as plays. With 2 of 20 failed, the rate is taken
        // over 18, and a level whose plays all failed gets no row.
        if (result.Failed) continue;
        auto& entry = byLevel[result.Of.Level];
        (result.Of.Who == Player::Greedy ? entry.first : entry.second).push_back(&result);
    }
    const auto moves = [](const std::vector<const Result*>& plays) {
        std::vector<int> won;
        std::vector<int> all;
        for (const auto* play : plays) {
            all.push_back(play->Attempt.Moves);
            if (play->Attempt.Won) won.push_back(play->Attempt.Moves);
        }
        // Wins in 40 and 60 moves with a loss after 12 give 50, as the loss is left out. With no
        // win at all, the lost plays supply the figure.
        return Median(won.empty() ? all : won);
    };
    const auto wins = [](const std::vector<const Result*>& plays) {
        return static_cast<int>(std::ranges::count_if(plays, [](const Result* play) { return play->Attempt.Won; }));
    };
    std::vector<LevelFigures> figures;
    for (const auto& [level, plays] : byLevel) {
        // Positional initialisation: the values must follow the order in which LevelFigures
        // declares its fields.
        figures.push_back({level, static_cast<int>(plays.first.size()), wins(plays.first), moves(plays.first),
                           static_cast<int>(plays.second.size()), wins(plays.second), moves(plays.second)});
    }
    return figures;
}

// ReadTable parses these rows back, so a change to the columns or to the two header lines must be
// made in both places.
std::string Table(const std::vector<LevelFigures>& figures) {
    std::ostringstream out;
    out << "| Level | Greedy wins | Greedy median moves | Random wins | Random median moves |\n";
    out << "|---:|---:|---:|---:|---:|\n";
    for (const auto& level : figures)
        out << Format("| {0} | {1}% ({2}/{3}) | {4} | {5}% ({6}/{7}) | {8} |\n", level.Level,
                      std::lround(level.GreedyRate()), level.GreedyWins, level.GreedyPlays, level.GreedyMoves,
                      std::lround(level.RandomRate()), level.RandomWins, level.RandomPlays, level.RandomMoves);
    return out.str();
}

// The figures of a table written by Table(), to join runs that measured parts of the campaign. A line that is not
// a level's row of that table is an error naming the file and the line.
std::vector<LevelFigures> ReadTable(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + " is missing");
    std::vector<LevelFigures> figures;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // The first two lines are passed over without a look at their text; rows are expected from
        // the third line on.
        if (number <= 2) continue;  // the header and its alignment row
        LevelFigures level;
        int greedyRate = 0;
        int randomRate = 0;
        char end = 0;
        // Ten conversions: nine figures and then the character after the last one. Reading that as
        // '|' shows that the row was complete. The two rounded percentages are read only to get
        // past them, as the rates are recomputed from the counts.
        const int read = std::sscanf(line.c_str(), "| %d | %d%% (%d/%d) | %lf | %d%% (%d/%d) | %lf %c", &level.Level,
                                     &greedyRate, &level.GreedyWins, &level.GreedyPlays, &level.GreedyMoves,
                                     &randomRate, &level.RandomWins, &level.RandomPlays, &level.RandomMoves, &end);
        // Also refuses rows that parse but cannot be right, such as 21 wins in 20 plays. A level
        // where either player has no counted play is refused too.
        if (read != 10 || end != '|' || level.Level < 1 || level.GreedyPlays < 1 || level.RandomPlays < 1 ||
            level.GreedyWins > level.GreedyPlays || level.RandomWins > level.RandomPlays)
            throw std::runtime_error(Format("{0}:{1}: not a row of a balance table", file.string(), number));
        figures.push_back(level);
    }
    return figures;
}

// The curve as an SVG drawing: win rates above (greedy and random), median moves below, bands for the targets.
std::string Curve(const std::vector<LevelFigures>& figures, int seeds) {
    // The drawing has two panels in one set of coordinates: rates from y 60 to 360, moves from 430
    // to 610, both between x 70 and 1170.
    constexpr double Width = 1200;
    constexpr double Left = 70;
    constexpr double Right = 30;
    constexpr double RateTop = 60;
    constexpr double RateHeight = 300;
    constexpr double MovesTop = 430;
    constexpr double MovesHeight = 180;
    // At least 1, so that an empty list of figures does not divide by zero. With 25 levels each
    // gets a slot of 1100 / 25 = 44 units.
    const double count = std::max<double>(1.0, static_cast<double>(figures.size()));
    const double step = (Width - Left - Right) / count;
    double maxMoves = 30;
    for (const auto& level : figures) maxMoves = std::max({maxMoves, level.GreedyMoves, level.RandomMoves});
    // Rounds the top of the scale up to a multiple of 30: a highest median of 47 gives 60, and 30
    // stays 30. The starting value of 30 keeps the scale from shrinking to zero.
    maxMoves = std::ceil(maxMoves / 30.0) * 30.0;
    // The half puts each point in the middle of its slot: with 25 levels the first lies at 70 + 22
    // = 92.
    const auto x = [&](std::size_t i) { return Left + step * (static_cast<double>(i) + 0.5); };
    // SVG's y axis points down, so the rate is inverted: 100% lies at 60, 25% at 285 and 0% at
    // 360. The moves below are turned over in the same way.
    const auto rateY = [&](double rate) { return RateTop + RateHeight * (1.0 - rate / 100.0); };
    const auto movesY = [&](double moves) { return MovesTop + MovesHeight * (1.0 - moves / maxMoves); };
    std::ostringstream svg;
    svg << Format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="680" font-family="Quicksand, DejaVu Sans" font-size="14">)",
        Width);
    svg << R"(<rect width="100%" height="100%" fill="#F6F3FB"/>)";
    svg << Format(
        R"(<text x="{0}" y="34" font-size="20" font-weight="bold" fill="#3B2E5A">Win rate per level over {1} seeds, without boosters, revives or ads</text>)",
        Left, seeds);
    // The targets: the first ten at 95% and more, no level under 25%, the hard ones of the saw under 60%.
    for (const double guide : {25.0, 60.0, 95.0})
        svg << Format(
            R"(<line x1="{0}" x2="{1}" y1="{2}" y2="{2}" stroke="#C9BEDF" stroke-dasharray="6 4"/><text x="{3}" y="{4}" text-anchor="end" fill="#7A6C99">{5}%</text>)",
            Left, Width - Right, rateY(guide), Left - 8, rateY(guide) + 5, static_cast<int>(guide));
    // The zero lines of both panels, drawn over the full width.
    svg << Format(
        R"(<line x1="{0}" x2="{1}" y1="{2}" y2="{2}" stroke="#7A6C99"/><line x1="{0}" x2="{1}" y1="{3}" y2="{3}" stroke="#7A6C99"/>)",
        Left, Width - Right, rateY(0), movesY(0));
    svg << Format(R"(<text x="{0}" y="{1}" text-anchor="end" fill="#7A6C99">0%</text>)", Left - 8, rateY(0) + 5);
    svg << Format(
        R"(<text x="{0}" y="{1}" font-size="16" font-weight="bold" fill="#3B2E5A">Median moves</text><text x="{2}" y="{3}" text-anchor="end" fill="#7A6C99">{4}</text><text x="{2}" y="{5}" text-anchor="end" fill="#7A6C99">0</text>)",
        Left, MovesTop - 14, Left - 8, movesY(maxMoves) + 5, static_cast<int>(maxMoves), movesY(0) + 5);
    // Draws one series as a line with a dot on each point. `value` must return a finished y
    // coordinate, so the caller picks the panel through rateY or movesY.
    const auto polyline = [&](auto value, const char* colour) {
        svg << Format(R"(<polyline fill="none" stroke="{0}" stroke-width="3" stroke-linejoin="round" points=")",
                      colour);
        for (std::size_t i = 0; i < figures.size(); ++i) svg << Format("{0},{1} ", x(i), value(figures[i]));
        svg << R"("/>)";
        for (std::size_t i = 0; i < figures.size(); ++i)
            svg << Format(R"(<circle cx="{0}" cy="{1}" r="4" fill="{2}"/>)", x(i), value(figures[i]), colour);
    };
    // Random is drawn before greedy in each panel, so the greedy line lies on top where the two
    // meet.
    polyline([&](const LevelFigures& level) { return rateY(level.RandomRate()); }, "#E2A33A");
    polyline([&](const LevelFigures& level) { return rateY(level.GreedyRate()); }, "#7339CC");
    polyline([&](const LevelFigures& level) { return movesY(level.RandomMoves); }, "#E2A33A");
    polyline([&](const LevelFigures& level) { return movesY(level.GreedyMoves); }, "#7339CC");
    // Every level is named while the names fit side by side; past that, every fifth, the hard ones of the saw.
    const bool crowded = step < 28;
    for (std::size_t i = 0; i < figures.size(); ++i)
        if (!crowded || figures[i].Level % 5 == 0)
            svg << Format(R"(<text x="{0}" y="{1}" text-anchor="middle" fill="#3B2E5A">{2}</text>)", x(i),
                          movesY(0) + 22, figures[i].Level);
    svg << Format(R"(<text x="{0}" y="664" text-anchor="middle" fill="#3B2E5A">Level</text>)", (Width + Left) / 2);
    svg << Format(
        R"(<circle cx="{0}" cy="30" r="6" fill="#7339CC"/><text x="{1}" y="35" fill="#3B2E5A">greedy bot</text><circle cx="{2}" cy="30" r="6" fill="#E2A33A"/><text x="{3}" y="35" fill="#3B2E5A">random dropper</text>)",
        Width - 300, Width - 288, Width - 170, Width - 158);
    svg << "</svg>\n";
    return svg.str();
}

// Prints the table and writes balance.md, balance.svg and balance.png into `out`; false when the curve could not
// be drawn.
bool WriteReport(const std::vector<LevelFigures>& figures, int seeds, const std::filesystem::path& out) {
    const auto table = Table(figures);
    std::fputs(table.c_str(), stdout);
    std::filesystem::create_directories(out);
    std::ofstream(out / "balance.md") << table;
    // The temporary stream closes at the end of this statement, so the drawing has been written
    // out before the converter opens it.
    std::ofstream(out / "balance.svg") << Curve(figures, seeds);
    const auto svg = (out / "balance.svg").string();
    const auto png = (out / "balance.png").string();
    // Fixed arguments and our own file names only: nothing read from outside reaches the command.
    const pid_t pid = fork();
    if (pid == 0) {
        // Returns only if the program could not be started. The cast matters because a variadic
        // call needs a null pointer of type char* as its end mark.
        execl(PLUMERIN_RSVG_CONVERT, PLUMERIN_RSVG_CONVERT, "--format", "png", "--output", png.c_str(), svg.c_str(),
              static_cast<char*>(nullptr));
        // Ends the child at once, so a failed start does not go on to run the rest of the report a
        // second time. The parent sees the non-zero status.
        _exit(127);
    }
    int status = 0;
    // Covers a fork that failed, a wait that failed, a converter ended by a signal and one that
    // returned an error. The exit status may be read only after WIFEXITED holds, which the order
    // of the tests ensures. The table and the SVG stay in place in each case.
    if (pid < 0 || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "balance_report: %s could not be drawn to %s\n", svg.c_str(), png.c_str());
        return false;
    }
    return true;
}

// Where the throwaway installs go. The game saves the level after every move and flushes each save to disk, which
// on a busy disk is most of a play's time; installs in memory give the same plays, a few times faster.
std::filesystem::path ScratchFolder() {
    std::error_code error;
    // The error code overload keeps a missing folder from throwing, so the system's temporary
    // folder is used instead.
    if (const std::filesystem::path memory = "/dev/shm"; std::filesystem::is_directory(memory, error)) return memory;
    return std::filesystem::temp_directory_path();
}

// Levels as "1-25", "7", or a list of both such as "29-35,108,110", each within 1 to `count`; in order, once each.
// Empty when the text is none of these.
std::vector<int> ParseLevels(const std::string& text, int count) {
    std::vector<int> levels;
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ',')) {
        int first = 0;
        int last = 0;
        char extra = 0;
        // `extra` catches trailing characters: "1-25x" converts three items instead of two, then
        // fails the single-number form as well. A plain "7" converts one item here and matches the
        // second form.
        if (std::sscanf(part.c_str(), "%d-%d%c", &first, &last, &extra) != 2) {
            if (std::sscanf(part.c_str(), "%d%c", &first, &extra) != 1) return {};
            last = first;
        }
        // One bad part rejects the whole text, so "1-5,0" plays nothing rather than half of what
        // was asked. The bounds are checked before the loop, which keeps a huge range from filling
        // the list.
        if (first < 1 || last < first || last > count) return {};
        for (int level = first; level <= last; ++level) levels.push_back(level);
    }
    std::sort(levels.begin(), levels.end());
    // unique removes only neighbouring duplicates, which is why the list is sorted first: "5-7,6"
    // ends as 5, 6, 7.
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

}  // namespace
}  // namespace plumerin

int main(int argc, char** argv) {
    using namespace plumerin;
    std::string levels;
    int seeds = 20;
    int jobs = 4;
    std::filesystem::path out = "balance";
    bool quiet = false;
    std::vector<std::filesystem::path> tables;
    CLI::App app{"Plays every level with the greedy bot and at random, and reports win rates and moves."};
    app.add_option("--levels", levels, "the levels to play, as 1-25 or 29-35,108; all of the campaign by default");
    app.add_option("--seeds", seeds, "plays per level and player")->check(CLI::Range(1, 1000));
    app.add_option("--jobs", jobs, "worker processes at once")->check(CLI::Range(1, 64));
    app.add_option("--out", out, "where balance.md, balance.svg and balance.png go");
    app.add_flag("--quiet", quiet, "no progress line");
    app.add_option("--join", tables,
                   "plays nothing: joins balance.md tables of earlier runs, a later table's level over an earlier's, "
                   "and writes them as one report");
    CLI11_PARSE(app, argc, argv);
    // Without a display the game would have no screen to open, so SDL is told to work offscreen.
    // The last argument of 0 keeps a driver the caller has already chosen, and the workers inherit
    // the setting.
    if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    try {
        if (!tables.empty()) {
            // Keyed by level, so a later table replaces the whole row of an earlier one and the
            // joined rows come out in level order.
            std::map<int, LevelFigures> joined;
            for (const auto& table : tables)
                for (const auto& level : ReadTable(table)) joined[level.Level] = level;
            std::vector<LevelFigures> figures;
            int most = 1;
            for (const auto& [number, level] : joined) {
                figures.push_back(level);
                // The title states one number of seeds, so the largest greedy play count among the
                // joined rows is used: rows of 20 and 50 plays give 50.
                most = std::max(most, level.GreedyPlays);
            }
            return WriteReport(figures, most, out) ? 0 : 1;
        }
        const auto assets = ExecutableFolder() / "assets";
        const auto count =
            static_cast<int>(ReadJsonFile(assets / "Configs/Remote/LevelsSequence_RELEASE.json").at("Levels").size());
        // Without --levels the full range goes through the same parser as a range given by hand.
        const auto played = ParseLevels(levels.empty() ? Format("1-{0}", count) : levels, count);
        if (played.empty()) {
            std::fprintf(stderr, "balance_report: --levels wants ranges within 1-%d, as 1-25 or 29-35,108\n", count);
            return 1;
        }
        std::vector<Job> all;
        // Both players get the same level and seed, so their results can be set side by side. 25
        // levels with 20 seeds make 25 * 20 * 2 = 1000 plays.
        for (const int level : played)
            for (int seed = 1; seed <= seeds; ++seed)
                for (const auto who : {Player::Greedy, Player::Random})
                    all.push_back({level, static_cast<std::uint64_t>(seed), who});
        // The process number keeps two reports running at the same time out of each other's
        // folders.
        const auto work = ScratchFolder() / Format("plumerin_balance_{0}", getpid());
        const auto results = RunAll(all, jobs, assets, work, quiet);
        std::filesystem::remove_all(work);
        int failures = 0;
        // Each failure is named with its level, seed and player, which is enough to play that one
        // again.
        for (const auto& result : results) {
            if (!result.Failed) continue;
            ++failures;
            std::fprintf(stderr, "balance_report: level %d seed %llu %s: %s\n", result.Of.Level,
                         static_cast<unsigned long long>(result.Of.Seed),
                         result.Of.Who == Player::Greedy ? "greedy" : "random", result.Error.c_str());
        }
        // Written even when some plays failed, using those that succeeded; the exit code is 0 only
        // if nothing failed and the curve was drawn.
        const bool written = WriteReport(Summarise(results), seeds, out);
        return written && failures == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        // Problems such as a missing asset file, a bad table row or a worker that could not be
        // started end here with a message and exit code 1.
        std::fprintf(stderr, "balance_report: %s\n", error.what());
        return 1;
    }
}
