/*
 * Runs DirectoryCleaning on temporary folders and checks both what it deletes and what it refuses.
 * An InstanceLock taken on a folder is what marks it as the game's, so the deleting test holds one
 * throughout. The refusing test points HOME at a temporary folder and then checks that the files
 * are still there.
 */
#include "core/tools/directory_cleaning.h"

#include "engine/platform/file_system.h"
#include "engine/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace plumerin {
namespace {

namespace fs = std::filesystem;

// The parent folders come first because ofstream does not create them. The stream is a temporary,
// so the file is written and closed when the statement ends.
void Touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "{}";
}

// Counts direct entries only, so a folder with a deep tree inside counts as one.
std::size_t Entries(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Sets $HOME for one test and puts the old value back.
class HomeOverride {
public:
    explicit HomeOverride(const fs::path& home) {
        // Copied into a string because the later setenv may invalidate the pointer. An unset HOME
        // leaves _old empty, and the destructor then unsets it instead of setting an empty value.
        if (const char* old = std::getenv("HOME")) _old = old;
        ::setenv("HOME", home.c_str(), 1);
    }
    HomeOverride(const HomeOverride&) = delete;
    HomeOverride& operator=(const HomeOverride&) = delete;
    ~HomeOverride() {
        if (_old)
            ::setenv("HOME", _old->c_str(), 1);
        else
            ::unsetenv("HOME");
    }

private:
    std::optional<std::string> _old;
};

TEST(DirectoryCleaning, EmptiesTheGamesFolderButKeepsItAndItsLock) {
    TempFolder temp;
    const auto data = temp / "data";
    auto lock = InstanceLock::Acquire(data);
    ASSERT_TRUE(lock.Ok()) << lock.Error();
    Touch(data / "preferences.json");
    Touch(data / "SaveableInformation" / "SerializedFiles" / "WalletInfo.json");
    Touch(temp / "elsewhere" / "keep.txt");
    fs::create_directory_symlink(temp / "elsewhere", data / "link");

    const auto result = DirectoryCleaning::DeleteAllPersistentData(data);
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_TRUE(fs::is_directory(data));
    // The lock file is the one entry left: the preferences, the nested save folder and the link
    // are gone.
    EXPECT_EQ(Entries(data), 1U);
    EXPECT_TRUE(fs::exists(data / InstanceLock::FileName));
    EXPECT_TRUE(fs::exists(temp / "elsewhere" / "keep.txt")) << "a link is not followed";
    EXPECT_FALSE(InstanceLock::Acquire(data).Ok()) << "the running game still holds the folder";

    // A folder that does not exist counts as already cleaned.
    EXPECT_TRUE(DirectoryCleaning::DeleteAllPersistentData(temp / "missing").Ok());
}

TEST(DirectoryCleaning, RefusesEveryFolderThatIsNotProvedTheGamesAndTouchesNothing) {
    TempFolder temp;
    const auto unlocked = temp / "unlocked";
    Touch(unlocked / "notes.txt");
    const auto home = temp / "home";
    const auto data = home / "data";
    // The lock sits on the parent, so that case has a lock and is refused for the home alone. The
    // home itself has no lock, yet the reason expected is still the home.
    auto lock = InstanceLock::Acquire(home);
    ASSERT_TRUE(lock.Ok()) << lock.Error();
    Touch(data / "WalletInfo.json");
    const HomeOverride user(data);

    struct RefusalCase {
        const char* Name;
        fs::path Folder;
        const char* Reason;
    };
    const RefusalCase cases[] = {
        {"relative", fs::relative(unlocked), "not absolute"},
        {"no lock of the game", unlocked, "not the game's data folder"},
        {"above the user's home", home, "the user's home"},
        {"the user's home itself", data, "the user's home"},
        {"the root", "/", "a root folder"},
    };
    for (const auto& test : cases) {
        const auto result = DirectoryCleaning::DeleteAllPersistentData(test.Folder);
        ASSERT_FALSE(result.Ok()) << test.Name;
        EXPECT_NE(result.Error().find(test.Folder.string()), std::string::npos) << result.Error();
        EXPECT_NE(result.Error().find(test.Reason), std::string::npos) << result.Error();
    }
    EXPECT_TRUE(fs::exists(unlocked / "notes.txt"));
    EXPECT_TRUE(fs::exists(data / "WalletInfo.json"));
}

}  // namespace
}  // namespace plumerin
