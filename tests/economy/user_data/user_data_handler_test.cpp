/*
 * Runs the profile services over a test save folder and checks what reaches the file, what the
 * next run reads back and which coin events are raised. The fixture builds the name, avatar, frame
 * and user handlers over one folder, one level and one settings object. A test changes something,
 * calls Relaunch to end that run and start another on the same folder, then looks at the new
 * handlers. The last test lets a container build the same services from the installer and the
 * shipped settings.
 */
#include "economy/user_data/user_data_handler.h"

#include "core/configs/settings_asset.h"
#include "economy/economy_fixture.h"
#include "economy/profile/user_avatar_frame_handler.h"
#include "economy/profile/user_avatar_handler.h"
#include "economy/profile/username_handler.h"
#include "economy/user_data/user_data_installer.h"
#include "engine/base/random.h"
#include "engine/di/container.h"

#include <gtest/gtest.h>

#include <regex>

namespace plumerin {
namespace {

// The profile services of one run on a shared folder, set up in the order the container starts them.
struct Profile {
    // The default list puts id 4 ahead of id 2, so a test can tell the first avatar from the
    // lowest one.
    explicit Profile(std::vector<UserAvatarSetting> avatars = {{4, 1, "icons/avatar_bear"},
                                                               {2, 1, "icons/avatar_cat"}}) {
        settings->StartingLocationCoins = 12;
        // Here avatars is the parameter, which hides the member of the same name. The settings
        // must be filled before Relaunch, because the handlers are built and initialized from
        // them.
        settings->UserAvatarSettings.AvatarSettings = std::move(avatars);
        Relaunch();
    }
    void Relaunch() {
        // The old run has to end first: the new handlers read what it writes, and the assignments
        // below let go of the name, avatar and frame handlers it was built over. On the call from
        // the constructor user is still null.
        if (user) user->Dispose();
        names = std::make_shared<UsernameHandler>(settings);
        avatars = std::make_shared<UserAvatarHandler>(level, settings);
        frames = std::make_shared<UserAvatarFrameHandler>(settings);
        user = std::make_shared<UserDataHandler>(level, settings, *avatars, *frames, *names, random);
        // The handlers are attached before any of them is initialized, so the files of the last
        // run are within reach when Initialize needs them.
        folder.Attach(*user);
        folder.Attach(*avatars);
        folder.Attach(*frames);
        user->Initialize();
        avatars->Initialize();
        frames->Initialize();
    }
    // The converter belongs to the folder and not to a handler, so the count runs on across
    // Relaunch; compare it with an earlier reading, not with zero.
    int Writes() const { return folder.Converter->Writes("UserDataSavedInfo.json"); }

    // The folder, level, random source and settings stay the same through Relaunch. Being declared
    // ahead of the handlers, they are also destroyed after them.
    testing::SaveFolder folder;
    testing::SettableLevel level;
    Random random{7};
    std::shared_ptr<UserDataSettings> settings = std::make_shared<UserDataSettings>();
    std::shared_ptr<UsernameHandler> names;
    std::shared_ptr<UserAvatarHandler> avatars;
    std::shared_ptr<UserAvatarFrameHandler> frames;
    std::shared_ptr<UserDataHandler> user;
};

TEST(UserData, ANewInstallGetsADrawnNameTheFirstAvatarAndTheStartingCoins) {
    Profile profile;
    const auto record = profile.user->UserDataSavedInfo();
    EXPECT_TRUE(std::regex_match(record->Username, std::regex("User[a-z0-9]{6}"))) << record->Username;
    EXPECT_EQ(record->InitialUsername, record->Username);
    // "User" is four characters long, so the id is the six drawn characters after it.
    EXPECT_EQ(record->Id, record->Username.substr(4));
    EXPECT_EQ(profile.names->CurrentUsername(), record->Username);
    EXPECT_EQ(record->AvatarID, 4);
    EXPECT_EQ(profile.avatars->AvatarID(), 4);
    EXPECT_EQ(record->AvatarFrameID, 0);
    EXPECT_EQ(profile.user->LocationCoins(), 12.0f);
    EXPECT_FALSE(record->UsernamePopupShown);
    // The text is compared whole, so a new field, another key order or 12 in place of 12.0 fails
    // here.
    EXPECT_EQ(profile.folder.Read("UserDataSavedInfo.json"),
              R"({"Username":")" + record->Username +
                  R"(","AvatarID":4,"AvatarFrameID":0,"CurrentLevelIndex":1,)"
                  R"("LocationCoins":12.0,"InitialUsername":")" +
                  record->Username + R"(","UsernamePopupShown":false})");

    // Without avatars in the settings a new profile takes avatar 0.
    const Profile bare({});
    EXPECT_EQ(bare.user->UserDataSavedInfo()->AvatarID, 0);
}

TEST(UserData, LocationCoinsKeepFractionsNeverGoNegativeAndSurviveBetweenLevels) {
    Profile profile;
    // Clears the 12 starting coins before anything listens, so balances count from 0 and this
    // reset is not among the events.
    profile.user->ResetLocationCoins();
    std::vector<std::string> events;
    // The listener gets the new balance, not the amount added: two additions of 2.5 are noted as
    // 25 and 50. Multiplying by ten keeps the half through the cast to int.
    auto increased = profile.user->LocationCoinsIncreased(
        [&](float balance) { events.push_back("increased " + std::to_string(static_cast<int>(balance * 10))); });
    auto reset = profile.user->LocationCoinsReset([&] { events.push_back("reset"); });

    profile.user->IncreaseLocationCoins(2.5f);
    profile.user->IncreaseLocationCoins(2.5f);
    EXPECT_EQ(profile.user->LocationCoins(), 5.0f);
    // Quarters and halves are exact in a float, so 5 - 0.75 can be compared with 4.25 directly.
    // Spending adds nothing to the events.
    profile.user->SpendLocationCoins(0.75f);
    EXPECT_EQ(profile.user->LocationCoins(), 4.25f);
    profile.level.Saved.currentLevelIndex = 3;
    profile.Relaunch();
    EXPECT_EQ(profile.user->LocationCoins(), 4.25f);
    EXPECT_EQ(profile.user->UserDataSavedInfo()->CurrentLevelIndex, 3);

    // Relaunch made a new user handler, so the listeners have to be added again.
    increased = profile.user->LocationCoinsIncreased(
        [&](float balance) { events.push_back("increased " + std::to_string(static_cast<int>(balance * 10))); });
    reset = profile.user->LocationCoinsReset([&] { events.push_back("reset"); });
    // Spends 5 out of 4.25; the balance stops at 0 instead of going to -0.75.
    profile.user->SpendLocationCoins(5.0f);
    EXPECT_EQ(profile.user->LocationCoins(), 0.0f);
    // The balance is already 0, yet a reset still writes the file once and raises its event.
    const int writes = profile.Writes();
    profile.user->ResetLocationCoins();
    EXPECT_EQ(profile.Writes(), writes + 1);
    EXPECT_EQ(events, (std::vector<std::string>{"increased 25", "increased 50", "reset"}));
}

TEST(UserData, ARenameReachesTheFileAndTheKeptRecordWhileTheFirstNameStays) {
    Profile profile;
    // Held across the rename: the later check passes only if saving updates this same record
    // rather than putting another in its place.
    const auto kept = profile.user->UserDataSavedInfo();
    const auto first = kept->Username;
    profile.names->SetCurrentUsername("Алёна");
    profile.avatars->ChooseNewAvatar(2);
    profile.frames->ChooseNewAvatarFrame(3);
    profile.user->ExplicitlySaveUserData();
    EXPECT_EQ(kept->Username, "Алёна");
    // Comes after the explicit save, so the flag needs a later write, by this call or by the
    // Dispose in Relaunch, to be there in the next run.
    profile.user->MarkUsernameWindowAsShown();

    profile.Relaunch();
    const auto record = profile.user->UserDataSavedInfo();
    EXPECT_EQ(record->Username, "Алёна");
    EXPECT_EQ(record->InitialUsername, first);
    EXPECT_TRUE(record->UsernamePopupShown);
    EXPECT_EQ(profile.names->CurrentUsername(), "Алёна");
    EXPECT_EQ(profile.avatars->AvatarID(), 2);
    EXPECT_EQ(profile.frames->AvatarFrameID(), 3);
    // A loaded record has no id: it is never written.
    EXPECT_EQ(record->Id, "");
}

TEST(UserData, ChangesMadeAfterTheLastSaveAreWrittenAtShutdown) {
    Profile profile;
    profile.names->SetCurrentUsername("Marguerite");
    // No save was asked for after the rename, which leaves the Dispose at the start of Relaunch to
    // write the name.
    profile.Relaunch();
    EXPECT_EQ(profile.user->UserDataSavedInfo()->Username, "Marguerite");
}

TEST(UserData, TheInstallerWiresTheProfileWithTheShippedSettings) {
    Container container;
    container.Bind<AssetStore>().FromInstance(std::make_shared<AssetStore>(
        AssetStore::Open(std::filesystem::path(PLUMERIN_SOURCE_DIR) / "assets/packed", {}).Value()));
    container.Bind<ILevelDataHandler>().To<testing::SettableLevel>().AsSingle();
    container.Bind<Random>().FromInstance(std::make_shared<Random>(3));
    testing::SaveFolder folder;
    // Binding the test folder's converter and path keeps the container's saves out of the real
    // data folder.
    container.Bind<IJsonSaveAndLoadConverter>().FromInstance(folder.Converter);
    container.Bind<PersistentDataFolder>().FromInstance(
        std::make_shared<PersistentDataFolder>(PersistentDataFolder{folder.Data.Path()}));
    UserDataInstaller().InstallBindings(container);
    container.Start();
    // Both interfaces must lead to one object, or coins and profile would drift apart. The cast is
    // needed because a base part may have another address than the whole object.
    EXPECT_EQ(&container.Resolve<ILocationCoinsHandler>(),
              static_cast<ILocationCoinsHandler*>(&container.Resolve<UserDataHandler>()));
    EXPECT_EQ(container.Resolve<IUserDataHandler>().UserDataSavedInfo()->AvatarID, 0);
    EXPECT_TRUE(container.Resolve<IUserAvatarFrameHandler>().IsAvatarFrameUnlocked(0));
    EXPECT_TRUE(IsFile(folder.File("UserAvatarSavedInfo.json")));
    // The folder is declared after the container and so destroyed before it; disposing here lets
    // the services shut down while their folder still exists.
    container.Dispose();
}

}  // namespace
}  // namespace plumerin
