/*
 * Deletes a player's data folder for good and checks what must survive it. The fixture builds a
 * folder with saves, a lock file and links that lead outside, then the tests delete the account
 * and compare what is left on both sides. After a successful deletion later writes still report
 * success but leave nothing behind, and the game is asked to quit whether or not the deletion was
 * done.
 */
#include "core/tools/account_deletion.h"

#include "core/saves/base_save_wrapper.h"
#include "engine/platform/application_state.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {
namespace {

namespace fs = std::filesystem;

void Put(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary, so the text is written out and the file closed by the end of this
    // statement.
    std::ofstream(path) << text;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    // A directory is listed in no particular order, so the names are sorted to be comparable.
    std::ranges::sort(names);
    return names;
}

// A data folder as the game leaves it, with links inside that lead out of it, and a folder outside that must
// survive.
class AccountDeletionTest : public ::testing::Test {
protected:
    AccountDeletionTest() {
        // The lock file marks the folder as the game's own: without it the deletion is refused,
        // and with it this is the one file left in place.
        Put(data / std::string(InstanceLock::FileName), "");
        Put(data / "SaveableInformation/SerializedFiles/LivesData.json", R"({"Lives": 3})");
        Put(data / "events.jsonl", "{}\n");
        Put(outside / "keep.txt", "precious");
        fs::create_directory_symlink(outside, data / "linked-folder");
        fs::create_symlink(outside / "keep.txt", data / "linked-file");
    }

    TempFolder temp;
    fs::path data = temp / "data";
    fs::path outside = temp / "outside";
    PersistentDataFolder folder{data};
    ApplicationState application;
};

TEST_F(AccountDeletionTest, EmptiesOnlyTheGamesFolderFollowsNoLinkAndNothingComesBack) {
    // Held in an optional so that it can be destroyed in the middle of the test, while the folder
    // can still be checked.
    std::optional<Preferences> preferences(std::in_place, data);
    preferences->SetBool("are_sounds_on", false);
    ASSERT_TRUE(preferences->Save().Ok());
    // Left unsaved on purpose: a change still in memory at deletion must not be written out later.
    preferences->SetString("unsaved", "yes");
    AccountDeletion deletion(*preferences, folder, application);

    EXPECT_TRUE(deletion.DeleteAccountAndQuit().Ok());
    EXPECT_TRUE(application.QuitRequested);
    EXPECT_EQ(Names(data), std::vector<std::string>{std::string(InstanceLock::FileName)});
    EXPECT_EQ(Names(outside), std::vector<std::string>{"keep.txt"});
    std::ifstream kept(outside / "keep.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "precious");

    // What the game saves on its way out (focus loss, shutdown) is dropped.
    preferences->SetInt("level", 12);
    EXPECT_TRUE(preferences->Save().Ok());
    preferences.reset();
    EXPECT_TRUE(WriteFileAtomically(data / "SaveableInformation/SerializedFiles/LivesData.json", "{}").Ok());
    EXPECT_TRUE(CreateDirectories(data / "SaveableInformation/SerializedFiles").Ok());
    // Neither the saves nor the destroyed preferences may have brought a file or folder back.
    EXPECT_EQ(Names(data), std::vector<std::string>{std::string(InstanceLock::FileName)});
}

TEST_F(AccountDeletionTest, AFolderThatIsNotTheGamesIsRefusedUntouchedAndTheGameStillQuits) {
    fs::remove(data / std::string(InstanceLock::FileName));
    Preferences preferences(data);
    AccountDeletion deletion(preferences, folder, application);
    const auto result = deletion.DeleteAccountAndQuit();
    ASSERT_FALSE(result.Ok());
    // The error has to name the folder that was refused.
    EXPECT_NE(result.Error().find(data.string()), std::string::npos) << result.Error();
    EXPECT_TRUE(application.QuitRequested);
    EXPECT_TRUE(fs::exists(data / "SaveableInformation/SerializedFiles/LivesData.json"));
}

}  // namespace
}  // namespace plumerin
