// A failing disk during a level: each file step of one level's play, from launch to the win, fails in turn. The game
// must play on, keep the previous file whole, write the record again later, and after a kill the next launch must
// play with every level, coin and booster the clean run kept.
#include "contracts/level/saved_level_index.h"
#include "economy/inventory/inventory_controller.h"
#include "engine/base/log.h"
#include "engine/di/container.h"
#include "engine/platform/file_system.h"
#include "scenarios/playtest_fixture.h"
#include "support/log_capture.h"

#include <cstdlib>
#include <map>
#include <utility>

namespace plumerin {
namespace {

struct FileStep {
    FileOperation Operation;
    std::filesystem::path File;
    bool operator<(const FileStep& other) const {
        return std::pair(Operation, File) < std::pair(other.Operation, other.File);
    }
};

// What the relaunched game plays with, and what it found wrong on disk.
struct Outcome {
    int Level = 0;
    std::map<InventoryType, std::int32_t> Held;
    std::vector<std::string> Faults;
    bool operator==(const Outcome& other) const { return Level == other.Level && Held == other.Held; }
};

std::string Describe(const Outcome& outcome) {
    std::string text = "level " + std::to_string(outcome.Level);
    for (const auto& [kind, count] : outcome.Held)
        text += ", kind " + std::to_string(static_cast<int>(kind)) + ": " + std::to_string(count);
    return text;
}

// The failures are dealt round four parts, each its own test, so that the check runs them side by side.
constexpr int Parts = 4;

class FileFailuresTest : public PlaytestTest, public ::testing::WithParamInterface<int> {
protected:
    ~FileFailuresTest() override {
        SetFileFaultInjector({});
        std::filesystem::remove_all(_baseline);
    }

    // The player at the start of the level to play: two levels won, then the game killed at home.
    void MakeBaseline() {
        Send("wait 5");
        ASSERT_TRUE(Send("autoplay 2")["ok"]);
        Send("wait 3");
        driver->Kill();
        driver.reset();
        _baseline = Options().DataFolder.string() + "-baseline";
        std::filesystem::remove_all(_baseline);
        std::filesystem::copy(Options().DataFolder, _baseline, std::filesystem::copy_options::recursive);
    }

    // Launches on the baseline with `injector` asked at every file step, wins one level, plays on a little, dies,
    // and relaunches on a sound disk.
    Outcome Play(FileFaultInjector injector) {
        std::filesystem::remove_all(Options().DataFolder);
        std::filesystem::copy(_baseline, Options().DataFolder, std::filesystem::copy_options::recursive);
        Outcome outcome;
        {
            const testing::LogCapture log;
            SetFileFaultInjector(std::move(injector));
            Start(Options());
            if (const auto won = Send("autoplay 1"); won["won"] != 1) outcome.Faults.push_back("no win: " + won.dump());
            Send("wait 3");
            SetFileFaultInjector({});
            _newErrors = log.Lines(LogLevel::Error);
        }
        const testing::LogCapture log;
        KillAndRelaunch(Options());
        Send("wait 3");
        // Home, a level or the colouring the player was at: somewhere that takes input.
        if (const auto state = Send("state"); state["controls"].empty() || state["blocked"])
            outcome.Faults.push_back("the relaunch offers no way on: " + state.dump());
        for (const auto& error : log.Lines(LogLevel::Error)) outcome.Faults.push_back("the relaunch logged " + error);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Options().DataFolder)) {
            const auto& path = entry.path();
            if (path.extension() != ".json") continue;
            std::ifstream in(path);
            if (nlohmann::json::parse(in, nullptr, false).is_discarded())
                outcome.Faults.push_back("torn " + path.string());
        }
        auto& game = Game();
        outcome.Level = game.Resolve<ISavedLevelIndex>().SavedLevelIndex();
        for (const auto kind : {InventoryType::Coins, InventoryType::BoosterHammer, InventoryType::BoosterSwapPiles,
                                InventoryType::BoosterSwitchHand})
            outcome.Held[kind] = game.Resolve<IInventoryController>().GetInventoryMemberCount(kind);
        return outcome;
    }

    std::filesystem::path _baseline;
    // The error lines the faulty run logged.
    std::vector<std::string> _newErrors;
};

TEST_P(FileFailuresTest, EachFileStepOfALevelFailedInTurnLosesNothing) {
    MakeBaseline();
    std::vector<FileStep> steps;
    const auto clean = Play([&steps](FileOperation operation, const std::filesystem::path& file) {
        steps.push_back({operation, file});
        return false;
    });
    ASSERT_TRUE(clean.Faults.empty()) << clean.Faults.front();
    ASSERT_TRUE(_newErrors.empty()) << _newErrors.front();
    ASSERT_GT(clean.Level, 3);
    ASSERT_GT(steps.size(), 20u) << "the level's play reads and writes files";

    // Each step fails at the same occurrence of the same operation on the same file, whatever thread ran it. A move
    // writes the same files as the move before it, so by default the test fails each kind of step on each file at
    // its first and its last time, forty of those spread over the level; PLUMERIN_EVERY_FILE_STEP=1 fails every
    // step in turn.
    const bool everyStep = std::getenv("PLUMERIN_EVERY_FILE_STEP") != nullptr;
    std::map<FileStep, int> times;
    for (const auto& step : steps) ++times[step];
    std::vector<std::pair<FileStep, int>> chosen;
    std::map<FileStep, int> seen;
    for (const auto& step : steps) {
        const int occurrence = seen[step]++;
        if (everyStep || occurrence == 0 || occurrence == times[step] - 1) chosen.emplace_back(step, occurrence);
    }
    constexpr std::size_t ShortForm = 40;
    const std::size_t stride = everyStep ? 1 : std::max<std::size_t>(1, (chosen.size() + ShortForm - 1) / ShortForm);
    int failed = 0;
    for (std::size_t index = stride * static_cast<std::size_t>(GetParam()); index < chosen.size();
         index += stride * Parts) {
        const auto& [step, occurrence] = chosen[index];
        ++failed;
        const auto label =
            std::string(NameOf(step.Operation)) + " #" + std::to_string(occurrence) + " of " + step.File.string();
        std::map<FileStep, int> counts;
        const auto faulty = Play([&](FileOperation operation, const std::filesystem::path& file) {
            const FileStep now{operation, file};
            return counts[now]++ == occurrence && !(now < step) && !(step < now);
        });
        EXPECT_TRUE(faulty.Faults.empty()) << label << ": " << faulty.Faults.front();
        EXPECT_EQ(faulty, clean) << label << ": " << Describe(faulty) << " instead of " << Describe(clean);
        // A failure is told once, naming the file; a read tried again, or a journal line, is no error.
        EXPECT_LE(_newErrors.size(), 1u) << label << ": " << nlohmann::json(_newErrors).dump();
        for (const auto& error : _newErrors)
            EXPECT_NE(error.find(step.File.filename().string()), std::string::npos) << label << ": " << error;
    }
    EXPECT_GT(failed, 0) << "every part fails some steps";
    RecordProperty("steps", static_cast<int>(steps.size()));
    RecordProperty("failed", failed);
}

INSTANTIATE_TEST_SUITE_P(Part, FileFailuresTest, ::testing::Range(0, Parts));

}  // namespace
}  // namespace plumerin
