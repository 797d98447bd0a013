// kill_soak: launches the real game (the playtest driver) on one data folder, lets it play, kills it with SIGKILL
// at a random moment, relaunches it, and checks after every kill that nothing the player owns was torn or lost:
// - the relaunched game reaches a screen that takes input, with no error line;
// - every saved JSON file parses, and a temporary file a write left behind is gone once the game is back;
// - the level, the coins and the boosters on disk when the game died are what the relaunched game plays with.
// Seeded: one seed gives the same delays, play and clock on every run, up to the machine's speed.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A write in progress leaves ".<name>.XXXXXX" beside the file it replaces.
bool IsTemporary(const fs::path& path) {
    const auto name = path.filename().string();
    return name.size() > 1 && name[0] == '.' && name.find(".json.") != std::string::npos;
}

// What the player owns, as the files on disk hold it.
struct Holdings {
    int Level = 0;
    std::map<std::string, long long> Inventory;
};

// Everything saved under the data folder at one moment, with the faults found in it.
struct Snapshot {
    Holdings Owned;
    std::set<std::string> Temporaries;
    std::vector<std::string> Faults;
};

std::optional<json> ParseFile(const fs::path& file, Snapshot& snapshot) {
    const auto text = ReadText(file);
    auto parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        snapshot.Faults.push_back("torn file " + file.string() + " (" + std::to_string(text.size()) + " bytes)");
        return std::nullopt;
    }
    return parsed;
}

Snapshot Look(const fs::path& data) {
    Snapshot snapshot;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(data, error)) {
        if (!entry.is_regular_file()) continue;
        const auto& path = entry.path();
        const auto name = path.filename().string();
        if (IsTemporary(path)) {
            snapshot.Temporaries.insert(path.string());
            continue;
        }
        if (name.find(".unreadable") != std::string::npos) {
            snapshot.Faults.push_back("a save was set aside as unreadable: " + path.string());
            continue;
        }
        if (path.extension() == ".jsonl") {
            // The journal appends whole lines; a line cut short by the kill would be torn.
            std::ifstream in(path);
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                if (json::parse(line, nullptr, false).is_discarded())
                    snapshot.Faults.push_back("torn line " + std::to_string(number) + " in " + path.string());
            }
            continue;
        }
        if (path.extension() != ".json") continue;
        const auto parsed = ParseFile(path, snapshot);
        if (!parsed || !parsed->is_object()) continue;
        if (name == "SavedLevelProgressInfo.json") snapshot.Owned.Level = parsed->value("currentLevelIndex", 0);
        if (name == "InventoryData.json" && parsed->contains("Inventory") && (*parsed)["Inventory"].is_object())
            for (const auto& [item, count] : (*parsed)["Inventory"].items())
                if (count.is_number()) snapshot.Owned.Inventory[item] = count.get<long long>();
    }
    return snapshot;
}

std::string Describe(const Holdings& owned) {
    std::string text = "level " + std::to_string(owned.Level);
    for (const auto& [item, count] : owned.Inventory) text += ", " + item + " " + std::to_string(count);
    return text;
}

// The game as a child process, spoken to through its standard input and output.
class Game {
public:
    Game(const std::string& binary, const std::vector<std::string>& arguments) {
        int in[2];
        int out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        _pid = ::fork();
        if (_pid < 0) throw std::runtime_error("fork failed");
        if (_pid == 0) {
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(binary.c_str()));
            for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            ::execv(binary.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        _input = in[1];
        _output = out[0];
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game() {
        if (_pid > 0) Kill();
        ::close(_input);
        ::close(_output);
    }

    // Sends a command without waiting for its answer.
    void Post(const std::string& line) {
        const auto text = line + "\n";
        static_cast<void>(::write(_input, text.data(), text.size()));
    }
    // Sends a command and reads its one-line answer; none when the game died or answered something else.
    std::optional<json> Ask(const std::string& line) {
        Post(line);
        std::string answer;
        char c = 0;
        while (true) {
            const auto count = ::read(_output, &c, 1);
            if (count <= 0) return std::nullopt;
            if (c == '\n') break;
            answer += c;
        }
        auto parsed = json::parse(answer, nullptr, false);
        if (parsed.is_discarded()) return std::nullopt;
        return parsed;
    }
    // Freezes every thread, so that what is on disk stays as it is until the kill.
    void Stop() const { ::kill(_pid, SIGSTOP); }
    // Returns how the process ended before the kill, when it had ended on its own.
    std::optional<int> Kill() {
        int status = 0;
        std::optional<int> ended;
        if (::waitpid(_pid, &status, WNOHANG) == _pid) {
            ended = status;
        } else {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, &status, 0);
        }
        _pid = -1;
        return ended;
    }

private:
    pid_t _pid = -1;
    int _input = -1;
    int _output = -1;
};

std::string IsoTime(std::time_t seconds) {
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Until the relaunched game takes input; the answer of the last look.
std::optional<json> AwaitPlayable(Game& game) {
    std::optional<json> state;
    for (int attempt = 0; attempt < 12; ++attempt) {
        if (!game.Ask("wait 2")) return std::nullopt;
        state = game.Ask("state");
        if (!state) return std::nullopt;
        const bool pressable = !(*state)["controls"].empty() && !(*state).value("blocked", false);
        const bool playing = (*state)["level"].is_object() && (*state)["level"].value("takesMove", false);
        if (pressable || playing) return state;
    }
    return state;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Kills the game at random moments and checks that every relaunch plays with nothing lost."};
    std::string playtest = (fs::read_symlink("/proc/self/exe").parent_path() / "playtest").string();
    std::string data;
    int kills = 30;
    std::uint64_t seed = 1;
    int shortest = 20;
    int longest = 1500;
    bool keep = false;
    app.add_option("--playtest", playtest, "The playtest driver to launch");
    app.add_option("--data", data, "The data folder, emptied first")->required();
    app.add_option("--kills", kills, "How many times the game is killed");
    app.add_option("--seed", seed, "Seed of the delays, the play and the game's own draws");
    app.add_option("--shortest", shortest, "Shortest play before a kill, in milliseconds");
    app.add_option("--longest", longest, "Longest play before a kill, in milliseconds");
    app.add_flag("--keep", keep, "Leave the data folder behind");
    CLI11_PARSE(app, argc, argv);

    const fs::path folder = fs::absolute(data);
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::mt19937_64 random(seed);
    std::time_t now = 1773144000;  // 2026-03-10T12:00:00Z
    std::optional<Snapshot> before;
    int faults = 0;
    const auto fault = [&](int kill, const std::string& what) {
        ++faults;
        std::cerr << "kill_soak: after kill " << kill << ": " << what << '\n';
    };

    for (int kill = 0; kill <= kills; ++kill) {
        // Each launch plays on a later day part, so lives and timers move on as they would between two plays.
        now += static_cast<std::time_t>(std::uniform_int_distribution<int>(60, 4 * 3600)(random));
        Game game(playtest, {"--data", folder.string(), "--seed", std::to_string(seed * 100000 + kill), "--now",
                             IsoTime(now), "--log", (folder / "game.log").string()});
        const auto state = AwaitPlayable(game);
        if (!state) {
            const auto ended = game.Kill();
            fault(kill, "the relaunched game " +
                            (ended ? "ended with status " + std::to_string(*ended) : std::string("stopped answering")));
            break;
        }
        if (!(*state)["errors"].empty()) fault(kill, "the relaunch logged errors: " + (*state)["errors"].dump());
        const bool pressable = !(*state)["controls"].empty() && !(*state).value("blocked", false);
        const bool playing = (*state)["level"].is_object() && (*state)["level"].value("takesMove", false);
        if (!pressable && !playing) fault(kill, "the relaunched game offers no way on: " + state->dump());

        // The game acts only on commands, so between them the disk holds still.
        const auto after = Look(folder);
        for (const auto& found : after.Faults) fault(kill, found);
        if (before) {
            for (const auto& temporary : before->Temporaries)
                if (after.Temporaries.contains(temporary))
                    fault(kill, "a temporary file outlived the relaunch: " + temporary);
            bool lost = after.Owned.Level < before->Owned.Level;
            for (const auto& [item, count] : before->Owned.Inventory) {
                const auto now_held = after.Owned.Inventory.find(item);
                if (now_held == after.Owned.Inventory.end() || now_held->second < count) lost = true;
            }
            if (lost)
                fault(kill, "the relaunch lost holdings: before the kill " + Describe(before->Owned) +
                                "; after the relaunch " + Describe(after.Owned));
        }
        if (faults > 0 || kill == kills) break;

        // Mostly the bot, which moves through levels, pop-ups and colouring; sometimes the monkey.
        const bool monkey = std::uniform_int_distribution<int>(0, 3)(random) == 0;
        game.Post(monkey ? "monkey 1000000" : "autoplay 100000");
        const int delay = std::uniform_int_distribution<int>(shortest, longest)(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        game.Stop();
        before = Look(folder);
        for (const auto& found : before->Faults) fault(kill, found);
        if (const auto ended = game.Kill())
            fault(kill, "the game ended by itself during play, status " + std::to_string(*ended));
        if ((kill + 1) % 50 == 0)
            std::cout << "kill_soak: " << kill + 1 << " kills, " << Describe(before->Owned) << std::endl;
    }
    if (!keep && faults == 0) fs::remove_all(folder);
    std::cout << "kill_soak: " << (faults == 0 ? "clean" : std::to_string(faults) + " faults") << " after " << kills
              << " kills" << std::endl;
    return faults == 0 ? 0 : 1;
}
