/*
 * Logs events to a journal in a temporary folder and reads the file back as lines. Each event
 * becomes one JSON line, stamped by the clock that is passed in and marked with the channel of the
 * call used, and is also announced through the Recorded signal. The file is capped in size and
 * rolls over to one older file; without a folder the signal is all that remains.
 */
#include "engine/services/analytics/event_journal.h"

#include "engine/platform/file_system.h"
#include "engine/platform/wall_clock.h"

#include "engine/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace plumerin {
namespace {

// A constant time lets a whole line be compared as text, timestamp included.
struct FixedClock final : WallClock {
    DateTime UtcNow() const override { return DateTime(2026, 3, 10, 12, 0, 0); }
};

// getline treats the final newline as an end, not as the start of an empty line, so the count
// equals the number of events written.
std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::istringstream text(ReadFile(file).Value());
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

TEST(EventJournal, WritesOneOrderedLinePerEventAndKeepsMissingTextsApart) {
    TempFolder folder;
    FixedClock clock;
    EventJournal journal(folder.Path(), clock);
    std::vector<std::string> tapped;
    auto tap = journal.Recorded.Connect([&](const JournalEntry& entry) { tapped.push_back(entry.Name); });

    // The keys are deliberately out of alphabetical order: they must be written as passed. A
    // monostate becomes null and an empty string stays "", so the two can be told apart.
    journal.LogEvent("level_start", {{"zeta", std::string("5")}, {"alpha", std::monostate{}}, {"mid", std::string()}});
    journal.SendEvent("impression", {{"revenue", "0.5"}});
    journal.LogAppEvent("fb", {{"value", 0.0012}, {"count", 3}});

    const auto lines = LinesOf(journal.File());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"({"time":"2026-03-10T12:00:00.0000000Z","channel":"analytics","name":"level_start",)"
                        R"("params":{"zeta":"5","alpha":null,"mid":""}})");
    EXPECT_NE(lines[1].find(R"("channel":"attribution","name":"impression")"), std::string::npos);
    // Numbers are written without quotes and 0.0012 keeps its digits.
    EXPECT_NE(lines[2].find(R"("params":{"value":0.0012,"count":3})"), std::string::npos);
    EXPECT_EQ(tapped, (std::vector<std::string>{"level_start", "impression", "fb"}));
}

TEST(EventJournal, StaysWithinItsCapByRollingOverToOneOlderFile) {
    TempFolder folder;
    FixedClock clock;
    constexpr std::uintmax_t cap = 1000;
    EventJournal journal(folder.Path(), clock, cap);
    // A line takes nearly 100 bytes, so about ten fit under the cap and 200 events roll the file
    // over many times.
    for (int i = 0; i < 200; ++i) journal.LogEvent("tick", {{"index", i}});

    auto older = journal.File();
    // Appends to the file name itself; the / operator would make a path inside it.
    older += ".1";
    EXPECT_LE(FileSizeOrZero(journal.File()), cap);
    EXPECT_LE(FileSizeOrZero(older), cap);
    // A missing file counts as size zero and would pass the limits above, so this also shows that
    // events were written.
    const auto last = LinesOf(journal.File()).back();
    EXPECT_NE(last.find(R"("index":199)"), std::string::npos) << "the newest events are the ones kept";
}

TEST(EventJournal, WithoutAFolderOnlyTheTapHearsEvents) {
    FixedClock clock;
    // An empty folder path means no file is named or written.
    EventJournal journal({}, clock);
    int heard = 0;
    auto tap = journal.Recorded.Connect([&](const JournalEntry&) { ++heard; });
    journal.LogEvent("quiet", {});
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(journal.File().empty());
}

}  // namespace
}  // namespace plumerin
