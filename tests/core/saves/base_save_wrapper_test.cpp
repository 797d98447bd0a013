/*
 * Exercises saved records from start-up through loading, saving and resetting, with real files in
 * a temporary folder. Two small services share one converter and one data folder, which lets a
 * test see how a failure in one record affects the other. Starting the container makes each
 * service load its file or write a fresh one; later saves pass through the converter, which
 * remembers what was last written and what failed. Write failures are produced by a file-size
 * limit or by a fault injector that must be removed again before its test ends.
 */
#include "core/saves/base_save_wrapper.h"

#include "engine/base/enum.h"
#include "engine/di/container.h"
#include "engine/platform/file_system.h"
#include "engine/platform/temp_folder.h"
#include "support/file_size_limit.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace plumerin {
namespace {

// The gap in the values shows what is stored: Eager is written as 2, neither its position nor its
// name.
enum class Mood { Calm = 0, Eager = 2 };

// Defaults other than zero let a test tell a field that kept its default from one that was
// cleared.
struct WalletInfo {
    int Coins = 100;
    Mood Temper = Mood::Eager;
    std::string Note;
    PLUMERIN_RECORD(WalletInfo, Coins, Temper, Note)
};

class WalletHandler final : public InitializableSaveWrapper<WalletInfo> {
public:
    // Open to the tests, which change it directly; nothing reaches the disk until a save is asked
    // for.
    WalletInfo Info;

protected:
    WalletInfo Serialize() override { return Info; }
    void OnDeserialize(WalletInfo record) override { Info = std::move(record); }
};

// A record that its owner's Part names "Save": the C++ type needs another name, the file keeps the declared one.
struct ReturnHandlerSave {
    // Takes the place of the type's name in the file name, giving Save.json.
    static constexpr std::string_view SaveFileName = "Save";
    int Days = 0;
    PLUMERIN_RECORD(ReturnHandlerSave, Days)
};

class ReturnHandler final : public InitializableSaveWrapper<ReturnHandlerSave> {
protected:
    // Always a record with zero days, so any write by this service would replace a stored value of
    // 3. A file that still holds 3 was therefore not written.
    ReturnHandlerSave Serialize() override { return {}; }
    void OnDeserialize(ReturnHandlerSave) override {}
};

std::string Read(const std::filesystem::path& path) { return ReadFile(path).Value(); }
void Put(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

struct Saves {
    TempFolder Data;
    // Built from the folder above it, so the two must stay in this order.
    std::filesystem::path Folder = Data / "SaveableInformation" / "SerializedFiles";
    Container Project;

    // Binds the converter, the data folder and both services, then starts them as the game does.
    void Start() {
        Project.Bind<IJsonSaveAndLoadConverter>().To<JsonSaveAndLoadConverter>().AsSingle();
        Project.Bind<PersistentDataFolder>().FromInstance(std::make_shared<PersistentDataFolder>(Data.Path()));
        Project.Bind<WalletHandler>().ToSelf().AsSingle();
        Project.Bind<ReturnHandler>().ToSelf().AsSingle();
        Project.Start();
    }
    WalletHandler& Wallet() { return Project.Resolve<WalletHandler>(); }
};

TEST(SaveWrapper, FirstRunCreatesEachFolderOnceAndWritesFreshRecords) {
    testing::LogCapture log;
    Saves saves;
    saves.Start();
    EXPECT_EQ(Read(saves.Folder / "WalletInfo.json"), R"({"Coins":100,"Temper":2,"Note":""})");
    EXPECT_TRUE(IsFile(saves.Folder / "Save.json"));
    EXPECT_EQ(saves.Wallet().FullPath(), (saves.Folder / "WalletInfo").string());
    const auto created = log.Lines(LogLevel::Info);
    // Both services need this folder, but only the first to start creates it and logs so.
    EXPECT_EQ(std::count(created.begin(), created.end(), "Created directory: " + saves.Folder.string()), 1);
    EXPECT_EQ(std::count(created.begin(), created.end(),
                         "Created directory: " + (saves.Data / "SaveableInformation").string()),
              1);
}

TEST(SaveWrapper, LoadsTheStoredRecordKeepingDefaultsAndSavesEveryChange) {
    testing::LogCapture log;
    Saves saves;
    std::filesystem::create_directories(saves.Folder);
    // The file begins with a UTF-8 byte order mark, lists its fields out of order, has an unknown
    // one and lacks Note. Loading must accept all of that.
    Put(saves.Folder / "WalletInfo.json", "\xEF\xBB\xBF{\"Temper\":0,\"Extra\":[1,2],\"Coins\":7}");
    saves.Start();
    EXPECT_EQ(saves.Wallet().Info.Coins, 7);
    EXPECT_EQ(saves.Wallet().Info.Temper, Mood::Calm);

    saves.Wallet().Info.Note = "twice";
    saves.Wallet().CommitSave().Detach();
    saves.Wallet().Info.Coins = 8;
    saves.Wallet().Save().Detach();
    // Read straight after the detached save, so the write has to be finished when the call
    // returns.
    EXPECT_EQ(Read(saves.Folder / "WalletInfo.json"), R"({"Coins":8,"Temper":0,"Note":"twice"})");
    EXPECT_TRUE(log.Contains(LogLevel::Info, (saves.Folder / "WalletInfo.json").string()));

    // Puts the defaults back in memory and also writes them, with no separate save.
    saves.Wallet().Reset();
    EXPECT_EQ(saves.Wallet().Info.Coins, 100);
    EXPECT_EQ(Read(saves.Folder / "WalletInfo.json"), R"({"Coins":100,"Temper":2,"Note":""})");
}

TEST(SaveWrapper, AnUnreadableFileIsSetAsideAndOnlyItsRecordStartsAfresh) {
    // Unreadable text is moved aside and replaced by a fresh record. 99999999999 counts as such
    // because a 32-bit int ends at 2147483647. A bare null is valid JSON without a record, so it
    // starts afresh with nothing set aside.
    const struct {
        const char* Name;
        std::string Text;
        bool SetAside;
    } cases[] = {
        {"cut short", R"({"Coins":7,"Te)", true},           {"empty", "", true},
        {"wrong kind", R"({"Coins":"seven"})", true},       {"not an object", "[1,2]", true},
        {"out of range", R"({"Coins":99999999999})", true}, {"null is no record", "null", false},
    };
    for (const auto& unreadable : cases) {
        SCOPED_TRACE(unreadable.Name);
        testing::LogCapture log;
        Saves saves;
        std::filesystem::create_directories(saves.Folder);
        Put(saves.Folder / "WalletInfo.json", unreadable.Text);
        Put(saves.Folder / "Save.json", R"({"Days":3})");
        saves.Start();
        EXPECT_EQ(saves.Wallet().Info.Coins, 100);
        EXPECT_EQ(Read(saves.Folder / "WalletInfo.json"), R"({"Coins":100,"Temper":2,"Note":""})");
        EXPECT_EQ(Read(saves.Folder / "Save.json"), R"({"Days":3})") << "another record is untouched";
        const auto aside = saves.Folder / ("WalletInfo.json" + std::string(IJsonSaveAndLoadConverter::SetAsideSuffix));
        EXPECT_EQ(IsFile(aside), unreadable.SetAside);
        if (!unreadable.SetAside) continue;
        EXPECT_EQ(Read(aside), unreadable.Text) << "the old bytes are kept for a look";
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Unreadable save \"" + (saves.Folder / "WalletInfo.json").string()));
    }
}

// Root ignores permissions, so a full disk is played by the file-size limit.
TEST(SaveWrapper, AFailedWriteKeepsTheOldFileAndTheGameGoesOn) {
    testing::LogCapture log;
    Saves saves;
    saves.Start();
    const auto file = saves.Folder / "WalletInfo.json";
    const auto before = Read(file);
    saves.Wallet().Info.Note = std::string(100'000, 'n');
    auto save = [&] {
        // Lives only inside the lambda, so the limit is lifted before the checks read files. The
        // note alone, at 100,000 characters, is far above the 4096 bytes allowed.
        testing::FileSizeLimit limit(4096);
        return saves.Wallet().Save();
    }();
    EXPECT_TRUE(save.IsDone());
    // The failure is told in the log; the returned task still ends normally, so callers who detach
    // it lose nothing.
    EXPECT_FALSE(save.IsFaulted());
    EXPECT_EQ(Read(file), before);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Save failed: could not write \"" + file.string()));
    EXPECT_TRUE(log.Contains(LogLevel::Info, file.string())) << "the path is logged before the write";
}

// The disk comes back: the record that could not be written reaches it with the next save of any record, and a
// failure that lasts is told once.
TEST(SaveWrapper, AFailedWriteIsToldOnceAndMadeGoodByALaterSave) {
    testing::LogCapture log;
    Saves saves;
    saves.Start();
    const auto file = saves.Folder / "WalletInfo.json";
    bool failing = true;
    // Fails only the step that moves the finished file onto the wallet's name. The flag is
    // captured by reference, so changing it later takes effect without a new injector.
    SetFileFaultInjector([&](FileOperation operation, const std::filesystem::path& path) {
        return failing && operation == FileOperation::Rename && path == file;
    });
    saves.Wallet().Info.Coins = 250;
    saves.Wallet().Save().Detach();
    saves.Wallet().Info.Coins = 260;
    saves.Wallet().Save().Detach();
    // Another record's save also retries the wallet, which fails a third time and still adds no
    // second error.
    saves.Project.Resolve<ReturnHandler>().Save().Detach();
    EXPECT_EQ(Read(file), R"({"Coins":100,"Temper":2,"Note":""})");
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u) << "a failure that lasts is told once";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not replace \"" + file.string()));

    failing = false;
    saves.Project.Resolve<ReturnHandler>().Save().Detach();
    // The injector is global and refers to locals of this test, so it must be gone before they
    // are.
    SetFileFaultInjector({});
    EXPECT_EQ(Read(file), R"({"Coins":260,"Temper":2,"Note":""})") << "the newest record, written by another save";
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Saved \"" + file.string() + "\" after an earlier failure"));
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
    // Temporaries have names that begin with a dot, so counting such names finds any that were not
    // cleaned up.
    EXPECT_EQ(std::ranges::count_if(std::filesystem::directory_iterator(saves.Folder),
                                    [](const auto& entry) { return entry.path().filename().string()[0] == '.'; }),
              0)
        << "no temporary is left behind";
}

// A save that changes nothing since its record last reached the disk is not written again; one whose last write
// failed is written however little it changed.
TEST(SaveWrapper, ARecordThatDidNotChangeIsNotWrittenAgain) {
    testing::LogCapture log;
    Saves saves;
    saves.Start();
    const auto file = saves.Folder / "WalletInfo.json";
    int opens = 0;
    bool failing = false;
    SetFileFaultInjector([&](FileOperation operation, const std::filesystem::path& path) {
        if (path != file) return false;
        // Adds one for each attempt to write the wallet, whether or not the rename succeeds later.
        // Other files have already been let through uncounted.
        opens += operation == FileOperation::Open;
        return failing && operation == FileOperation::Rename;
    });
    const auto save = [&](int coins) {
        saves.Wallet().Info.Coins = coins;
        saves.Wallet().Save().Detach();
    };
    save(100);
    EXPECT_EQ(opens, 0) << "the fresh record is on the disk already";
    save(120);
    save(120);
    EXPECT_EQ(opens, 1);
    failing = true;
    save(130);
    save(130);
    EXPECT_EQ(opens, 3) << "a failed write is tried again";
    failing = false;
    save(130);
    save(130);
    EXPECT_EQ(opens, 4);
    failing = true;
    save(140);
    failing = false;
    saves.Project.Resolve<ReturnHandler>().Save().Detach();
    save(140);
    // The count goes from 4 to 5 with the failed save of 140 and to 6 when the other record's save
    // retries it. The last save finds 140 on the disk and opens nothing.
    EXPECT_EQ(opens, 6) << "made good by another record's save, and then left alone";
    SetFileFaultInjector({});
    EXPECT_EQ(Read(file), R"({"Coins":140,"Temper":2,"Note":""})");
}

TEST(SaveWrapper, WithoutAnAbsoluteDataFolderNothingIsWritten) {
    testing::LogCapture log;
    // An empty or relative folder gives an empty result, which means there is nowhere to save; an
    // absolute one gives a path with a closing slash.
    EXPECT_EQ(SavedFilesDirectory({}), "");
    EXPECT_EQ(SavedFilesDirectory({"relative"}), "");
    EXPECT_EQ(SavedFilesDirectory({"/data/game"}), "/data/game/SaveableInformation/SerializedFiles/");
    Container project;
    project.Bind<IJsonSaveAndLoadConverter>().To<JsonSaveAndLoadConverter>().AsSingle();
    project.Bind<PersistentDataFolder>().FromInstance(std::make_shared<PersistentDataFolder>());
    project.Bind<WalletHandler>().ToSelf().AsSingle();
    project.Start();
    EXPECT_EQ(project.Resolve<WalletHandler>().Info.Coins, 100) << "the service still has its record";
    // With an empty directory the bare file name would land in the working directory, so that is
    // where this looks.
    EXPECT_FALSE(IsFile("WalletInfo.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Save refused for \"WalletInfo.json\""));
}

}  // namespace
}  // namespace plumerin
