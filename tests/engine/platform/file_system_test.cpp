/*
 * Exercises file writes, reads, folder handling and the instance lock against a real temporary
 * folder, including the ways they fail. Most tests set up a folder with plain streams or the
 * functions under test, cause one fault or state, then compare both the returned error and what is
 * left on disk. The fault injector and the list of stopped folders are shared state outside the
 * tests, so the injector has to be cleared after each use, and a stopped folder must be one no
 * other test needs.
 */
#include "engine/platform/file_system.h"

#include "engine/platform/temp_folder.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

namespace plumerin {
namespace {

// Gives the names directly inside a folder, without descending. They are sorted because a
// directory iterator promises no order, and the tests compare whole lists so that a stray
// temporary file also shows up.
std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Writes with a plain stream, so neither the fault injector nor a stopped folder affects the
// setup. The stream is a temporary that closes at the end of the statement, so the bytes are in
// the file on return.
void Put(const std::filesystem::path& path, const std::string& bytes) { std::ofstream(path) << bytes; }

TEST(FileSystem, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
    TempFolder folder;
    const auto path = folder / "save.json";
    ASSERT_TRUE(WriteFileAtomically(path, "first"));
    ::chmod(path.c_str(), 0600);
    // The zero byte in the middle catches code that treats the contents as a C string, which would
    // cut the file at 12,345 of its 300,000 bytes.
    std::string large(300'000, 'x');
    large[12'345] = '\0';
    const auto written = WriteFileAtomically(path, large);
    ASSERT_TRUE(written) << written.Error();
    EXPECT_EQ(ReadFile(path).Value(), large);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"save.json"});
    struct stat info{};
    ::stat(path.c_str(), &info);
    // The mask drops the file type bits that stat puts in the same field.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "a rewrite keeps the file's mode";
}

// Root ignores permissions, so the faults are made another way: a parent that is a file, a target that is a
// folder, and a full disk played by the file-size limit, which binds root too.
TEST(FileSystem, AFailedWriteKeepsTheOldFileAndNamesIt) {
    TempFolder folder;
    Put(folder / "plain", "a file, not a folder");
    const auto underFile = WriteFileAtomically(folder / "plain" / "save.json", "new");
    ASSERT_FALSE(underFile);
    EXPECT_NE(underFile.Error().find((folder / "plain" / "save.json").string()), std::string::npos)
        << underFile.Error();
    EXPECT_NE(underFile.Error().find("Not a directory"), std::string::npos) << underFile.Error();

    // The target is a folder with something in it, so the write fails only at the replacing step,
    // and the inner folder shows that nothing was removed to make room.
    std::filesystem::create_directories(folder / "taken" / "inside");
    const auto overFolder = WriteFileAtomically(folder / "taken", "new");
    ASSERT_FALSE(overFolder);
    EXPECT_NE(overFolder.Error().find("could not replace"), std::string::npos) << overFolder.Error();
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken" / "inside"));

    const auto path = folder / "save.json";
    Put(path, "old");
    // The limit lives only inside the lambda. 100,000 bytes run past its 4096, and it is lifted
    // before the checks below and before anything else is written.
    const auto full = [&] {
        testing::FileSizeLimit limit(4096);
        return WriteFileAtomically(path, std::string(100'000, 'n'));
    }();
    ASSERT_FALSE(full);
    EXPECT_NE(full.Error().find("could not write \"" + path.string() + "\""), std::string::npos) << full.Error();
    EXPECT_EQ(ReadFile(path).Value(), "old");
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"plain", "save.json", "taken"})) << "no temporary left";
}

// Each step of a write failed as a failing disk fails it: the old file stays whole, nothing is left beside it, and
// the error names the file. A read that fails once is tried again; one that keeps failing names the file.
TEST(FileSystem, AFailingDiskNeverTearsAFile) {
    TempFolder folder;
    const auto path = folder / "save.json";
    for (const auto operation :
         {FileOperation::Open, FileOperation::Write, FileOperation::Flush, FileOperation::Rename}) {
        SCOPED_TRACE(std::string(NameOf(operation)));
        // Each round starts again from a good write, so one step's failure can't hide behind the
        // state another left.
        ASSERT_TRUE(WriteFileAtomically(path, "old"));
        // The injector is asked at each step and fails the one for which it returns true. It
        // refers to the loop variable and must not outlive this round.
        SetFileFaultInjector([&](FileOperation step, const std::filesystem::path&) { return step == operation; });
        const auto written = WriteFileAtomically(path, "new");
        // Cleared before the checks, because ReadFile goes through the injector too and would fail
        // in the Open round.
        SetFileFaultInjector({});
        ASSERT_FALSE(written);
        EXPECT_NE(written.Error().find(path.string()), std::string::npos) << written.Error();
        EXPECT_EQ(ReadFile(path).Value(), "old");
        EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"save.json"});
    }
    for (const auto operation : {FileOperation::Open, FileOperation::Read}) {
        SCOPED_TRACE(std::string(NameOf(operation)));
        int failures = 0;
        // The counter moves only when the step matches, so the first matching step fails and the
        // second goes through: failures is 0, then 1.
        SetFileFaultInjector(
            [&](FileOperation step, const std::filesystem::path&) { return step == operation && failures++ == 0; });
        const auto once = ReadFile(path);
        SetFileFaultInjector([&](FileOperation step, const std::filesystem::path&) { return step == operation; });
        const auto always = ReadFile(path);
        SetFileFaultInjector({});
        EXPECT_EQ(once.Value(), "old");
        ASSERT_FALSE(always);
        EXPECT_NE(always.Error().find(path.string()), std::string::npos) << always.Error();
    }
}

TEST(FileSystem, ReadFolderAndSetAside) {
    TempFolder folder;
    const auto missing = ReadFile(folder / "missing.json");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find("missing.json\": No such file or directory"), std::string::npos) << missing.Error();

    EXPECT_FALSE(CreateDirectories("relative/folder"));
    EXPECT_TRUE(CreateDirectories(folder / "a" / "b"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a" / "b"));

    Put(folder / "prefs", "one");
    // The first file set aside takes the bare suffix. With that name taken, the second gets
    // .corrupt.2, so the earlier copy keeps its contents. The last call in this test fails because
    // the file has already been moved away.
    EXPECT_EQ(SetAside(folder / "prefs", ".corrupt").Value(), folder / "prefs.corrupt");
    Put(folder / "prefs", "two");
    EXPECT_EQ(SetAside(folder / "prefs", ".corrupt").Value(), folder / "prefs.corrupt.2");
    EXPECT_EQ(ReadFile(folder / "prefs.corrupt").Value(), "one");
    EXPECT_EQ(ReadFile(folder / "prefs.corrupt.2").Value(), "two");
    EXPECT_FALSE(SetAside(folder / "prefs", ".corrupt"));
}

TEST(FileSystem, DataFolderResolution) {
    const auto cwd = std::filesystem::current_path();
    // The first argument wins when given: its dot-dot is folded away, and a relative one is taken
    // from the working directory. Otherwise the second is used if absolute, with plumerin added,
    // and then the home folder with .local/share/plumerin. A relative second or third argument
    // counts as absent, so the last call has nothing left and fails.
    EXPECT_EQ(ResolveDataFolder("/games/data/../saves", "/x", "/home/u").Value(), "/games/saves");
    EXPECT_EQ(ResolveDataFolder("mine", "/x", "/home/u").Value(), cwd / "mine");
    EXPECT_EQ(ResolveDataFolder({}, "/xdg/data", "/home/u").Value(), "/xdg/data/plumerin");
    EXPECT_EQ(ResolveDataFolder({}, "relative", "/home/u").Value(), "/home/u/.local/share/plumerin");
    EXPECT_EQ(ResolveDataFolder({}, "", "/home/u/").Value(), "/home/u/.local/share/plumerin");
    EXPECT_FALSE(ResolveDataFolder({}, "", ""));
    EXPECT_FALSE(ResolveDataFolder({}, "x", "y"));
}

TEST(FileSystem, OneInstanceAtATimeHoldsTheDataFolder) {
    TempFolder folder;
    const auto data = folder / "data";
    {
        auto first = InstanceLock::Acquire(data);
        ASSERT_TRUE(first) << first.Error();
        // The second attempt comes from the same process and must still be refused, so the lock
        // can't be of a kind that a process may simply take twice.
        const auto second = InstanceLock::Acquire(data);
        ASSERT_FALSE(second);
        EXPECT_NE(second.Error().find("in use by another running copy"), std::string::npos) << second.Error();
        EXPECT_NE(second.Error().find(data.string()), std::string::npos);
        // Moving the lock out leaves first without it, and the folder must stay held until moved
        // goes out of scope at the end of the block.
        auto moved = std::move(first).Value();
        EXPECT_FALSE(InstanceLock::Acquire(data)) << "a moved lock still holds";
    }
    EXPECT_TRUE(InstanceLock::Acquire(data)) << "released with its owner";
}

// A copy killed in mid-write leaves its temporary behind; the next copy to hold the folder removes such files at any
// depth and nothing that only looks alike.
TEST(FileSystem, TheLockClearsWritesADeadCopyLeftUnfinished) {
    TempFolder folder;
    const auto data = folder / "data";
    const auto saves = data / "Saves";
    std::filesystem::create_directories(saves);
    // Only the first name has both a leading dot and a six-character ending after a further dot.
    // The others miss one of these: .hidden has no second dot, GameStats.json no leading one, and
    // .a.b.cde ends in three characters.
    for (const auto* name : {".InventoryData.json.Ab3xZ9", ".hidden", "GameStats.json", ".a.b.cde"})
        Put(saves / name, "x");
    Put(data / ".preferences.json.q1W2e3", "{");
    // The lock is a temporary released at the end of this statement, but its clearing is already
    // done, and the instance.lock file stays in the folder.
    ASSERT_TRUE(InstanceLock::Acquire(data));
    EXPECT_EQ(Names(saves), (std::vector<std::string>{".a.b.cde", ".hidden", "GameStats.json"}));
    EXPECT_EQ(Names(data), (std::vector<std::string>{"Saves", "instance.lock"}));
}

TEST(FileSystem, AReadOnlyDataFolderIsStillHeldByOneCopy) {
    TempFolder folder;
    const auto data = folder / "data";
    // Taken once while the folder is writable, so the folder and its lock file exist before
    // writing is forbidden.
    ASSERT_TRUE(InstanceLock::Acquire(data));
    std::filesystem::permissions(data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Root can write here regardless of the mode, which would make the test prove nothing, so a
    // probe file decides whether to skip.
    const bool stillWritable = std::ofstream(data / "probe").good();
    if (stillWritable) {
        std::filesystem::permissions(data, std::filesystem::perms::owner_all);
        GTEST_SKIP() << "this user writes into read-only folders";
    }
    {
        auto first = InstanceLock::Acquire(data);
        EXPECT_TRUE(first) << first.Error();
        EXPECT_FALSE(InstanceLock::Acquire(data)) << "a read-only lock still keeps a second copy out";
    }
    // Without write permission the files inside can't be removed, and TempFolder ignores that
    // error and would leave them behind.
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);
}

// Once a folder is given up, nothing reaches it or what lies below it, and a folder whose name only starts the same
// way still takes writes.
TEST(FileSystem, AStoppedFolderTakesNoMoreWrites) {
    TempFolder temp;
    const auto stopped = temp / "data";
    // Shares its first letters with the stopped folder, so a comparison of bare text prefixes
    // would wrongly stop it as well.
    const auto beside = temp / "data-other";
    std::filesystem::create_directories(stopped);
    std::ofstream(stopped / "kept.json") << "old";
    // The extra dot and trailing slash spell the same folder differently; the stop must still
    // match paths written without them.
    StopWritesUnder(stopped / "." / "");

    // Writes, appends and folder creation report success although they do nothing, so callers
    // carry on as usual. SetAside is different and reports a failure. The unchanged contents and
    // the single name below show that nothing reached the disk.
    EXPECT_TRUE(WriteFileAtomically(stopped / "kept.json", "new").Ok());
    EXPECT_TRUE(WriteFileAtomically(stopped / "new.json", "new").Ok());
    EXPECT_TRUE(AppendToFile(stopped / "journal.log", "line").Ok());
    EXPECT_TRUE(CreateDirectories(stopped / "Saves/Deeper").Ok());
    const auto created = CreateMissingDirectories(stopped / "Other");
    ASSERT_TRUE(created.Ok());
    // The result lists the folders that were created, and here there are none.
    EXPECT_TRUE(created.Value().empty());
    EXPECT_FALSE(SetAside(stopped / "kept.json", ".corrupt").Ok());
    EXPECT_EQ(ReadFile(stopped / "kept.json").Value(), "old");
    EXPECT_EQ(Names(stopped), std::vector<std::string>{"kept.json"});

    ASSERT_TRUE(CreateDirectories(beside).Ok());
    EXPECT_TRUE(WriteFileAtomically(beside / "save.json", "saved").Ok());
    EXPECT_EQ(ReadFile(beside / "save.json").Value(), "saved");
    EXPECT_FALSE(AreWritesStopped(beside / "save.json"));
    // The path is judged after folding the dot-dot, and neither x nor y.json has to exist.
    EXPECT_TRUE(AreWritesStopped(stopped / "x" / ".." / "y.json"));
}

}  // namespace
}  // namespace plumerin
