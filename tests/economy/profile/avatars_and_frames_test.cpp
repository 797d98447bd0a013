/*
 * Covers two unlock records of a profile, avatars opened by level and frames opened by default or
 * by an explicit call, and the settings both read. A handler is built, attached to a SaveFolder
 * and then initialized; building another on the same folder plays the part of a relaunch. Write
 * counts of the saved files show when a call saves, and the last test goes over the shipped
 * settings and their pictures.
 */
#include "economy/economy_fixture.h"
#include "economy/profile/user_avatar_frame_handler.h"
#include "economy/profile/user_avatar_handler.h"
#include "support/packed_records.h"

#include <gtest/gtest.h>

#include <set>

namespace plumerin {
namespace {

// The avatars give ID, unlock level and sprite, out of order in both numbers, so a handler that
// sorted them would be noticed. Frame 2 is the one locked frame and frame 3 the one with a picture
// of its own.
std::shared_ptr<UserDataSettings> Profiles() {
    auto settings = std::make_shared<UserDataSettings>();
    settings->UserAvatarSettings.AvatarSettings = {
        {7, 1, "icons/avatar_plum"}, {3, 5, "icons/avatar_cat"}, {9, 2, "icons/avatar_fox"}};
    auto& frames = settings->UserAvatarFrameSettings;
    frames.DefaultSprite = "icons/frame_plum";
    frames.AvatarFrameSettings.resize(4);
    const std::pair<int, bool> entries[] = {{1, true}, {2, false}, {3, true}, {4, true}};
    for (std::size_t i = 0; i < frames.AvatarFrameSettings.size(); ++i) {
        frames.AvatarFrameSettings[i].ID = entries[i].first;
        frames.AvatarFrameSettings[i].Unlocked = entries[i].second;
    }
    frames.AvatarFrameSettings[2].CustomSprite = "icons/frame_gold";
    return settings;
}

struct Avatars {
    Avatars() { Relaunch(); }
    void Relaunch() {
        handler = std::make_shared<UserAvatarHandler>(level, settings);
        folder.Attach(*handler);
        handler->Initialize();
    }
    int Writes() const { return folder.Converter->Writes("UserAvatarSavedInfo.json"); }

    // The constructor body runs after these members are set, so Relaunch can use them. The handler
    // is declared last and its pointer is therefore released before the folder and level it works
    // with are destroyed.
    testing::SaveFolder folder;
    testing::SettableLevel level;
    std::shared_ptr<UserDataSettings> settings = Profiles();
    std::shared_ptr<UserAvatarHandler> handler;
};

TEST(Avatars, UnlockByLevelAndOnlyLaterUnlocksCountAsNew) {
    Avatars avatars;
    EXPECT_TRUE(avatars.handler->SavedInfo().SeenWindowAfterNewAvatars);
    EXPECT_EQ(avatars.handler->SavedInfo().SeenAvatars, std::vector<std::int32_t>{7});
    EXPECT_TRUE(avatars.handler->GetAllUnseenAvatarIDs().empty());
    const int writes = avatars.Writes();
    avatars.handler->MarkAllAvatarsAsSeen(true);
    EXPECT_EQ(avatars.Writes(), writes);

    // Level 4 opens avatar 9 (level 2) but not avatar 3 (level 5). The limit is inclusive, so
    // level 5 opens 3 as well. An ID outside the settings, such as 42, is unavailable rather than
    // an error.
    avatars.level.Saved.currentLevelIndex = 4;
    EXPECT_FALSE(avatars.handler->IsAvatarAvailable(3));
    EXPECT_EQ(avatars.handler->GetAllUnseenAvatarIDs(), std::vector<std::int32_t>{9});
    avatars.level.Saved.currentLevelIndex = 5;
    EXPECT_TRUE(avatars.handler->IsAvatarAvailable(3));
    EXPECT_FALSE(avatars.handler->IsAvatarAvailable(42));
    // In settings order, not by ID.
    EXPECT_EQ(avatars.handler->GetAllAvailableAvatarIDs(), (std::vector<std::int32_t>{7, 3, 9}));
    EXPECT_EQ(avatars.handler->GetAllUnseenAvatarIDs(), (std::vector<std::int32_t>{3, 9}));

    // With false the seen list changes in memory but is not saved. The next setter saves the whole
    // record, so one write carries both changes, as the relaunch confirms. A caller that passes
    // false needs a later save to keep the list.
    avatars.handler->MarkAllAvatarsAsSeen(false);
    EXPECT_EQ(avatars.Writes(), writes);
    avatars.handler->SetWindowSeenAfterNewAvatars(false);
    EXPECT_EQ(avatars.Writes(), writes + 1);
    avatars.Relaunch();
    EXPECT_EQ(avatars.handler->SavedInfo().SeenAvatars, (std::vector<std::int32_t>{7, 3, 9}));
    EXPECT_FALSE(avatars.handler->SavedInfo().SeenWindowAfterNewAvatars);
    EXPECT_EQ(avatars.folder.Read("UserAvatarSavedInfo.json"),
              R"({"SeenWindowAfterNewAvatars":false,"SeenAvatars":[7,3,9]})");

    ASSERT_NE(avatars.handler->GetAvatarSprite(3), nullptr);
    EXPECT_EQ(*avatars.handler->GetAvatarSprite(3), "icons/avatar_cat");
    EXPECT_EQ(avatars.handler->GetAvatarSprite(42), nullptr);
}

TEST(AvatarFrames, DefaultUnlockedFramesReachOldRecordsAndNothingElseIsWritten) {
    testing::SaveFolder folder;
    const auto settings = Profiles();
    const auto launch = [&] {
        auto handler = std::make_shared<UserAvatarFrameHandler>(settings);
        folder.Attach(*handler);
        handler->Initialize();
        return handler;
    };
    const auto writes = [&] { return folder.Converter->Writes("UserAvatarFrameSavedInfo.json"); };

    auto fresh = launch();
    EXPECT_EQ(folder.Read("UserAvatarFrameSavedInfo.json"), R"({"UnlockedAvatarsFrames":[1,3,4]})");
    EXPECT_FALSE(fresh->IsAvatarFrameUnlocked(2));

    // This record lacks frames 3 and 4 and holds the locked frame 2. Start-up adds the frames
    // unlocked by default and takes nothing away, so 2 stays unlocked.
    folder.Write("UserAvatarFrameSavedInfo.json", R"({"UnlockedAvatarsFrames": [1, 2]})");
    auto old = launch();
    EXPECT_EQ(folder.Read("UserAvatarFrameSavedInfo.json"), R"({"UnlockedAvatarsFrames":[1,2,3,4]})");
    EXPECT_TRUE(old->IsAvatarFrameUnlocked(2));
    const int afterMerge = writes();
    launch();
    EXPECT_EQ(writes(), afterMerge);

    old->UnlockAvatarFrameExplicitly(4);
    EXPECT_EQ(writes(), afterMerge);
    // fresh still has its own list of 1, 3 and 4 from before the file was rewritten, so 2 is new
    // to it and is saved. For old, frame 4 was already in the list, hence no write above.
    fresh->UnlockAvatarFrameExplicitly(2);
    EXPECT_EQ(writes(), afterMerge + 1);

    const auto& frameSettings = settings->UserAvatarFrameSettings;
    ASSERT_NE(old->GetAvatarFrameSetting(3), nullptr);
    EXPECT_EQ(frameSettings.FrameSprite(*old->GetAvatarFrameSetting(3)), "icons/frame_gold");
    EXPECT_EQ(frameSettings.FrameSprite(*old->GetAvatarFrameSetting(1)), "icons/frame_plum");
    EXPECT_EQ(old->GetAvatarFrameSetting(99), nullptr);
}

TEST(Avatars, TheShippedProfilesOfferTwelveAvatarsAndFiveFramesWithDrawnPictures) {
    const auto settings = testing::ReadPacked<UserDataSettings>("Settings/UserDataSettings.json");
    EXPECT_NO_THROW(ValidateUserDataSettings(settings));
    const auto pictureExists = [](const std::string& sprite) {
        return IsFile(std::filesystem::path(PLUMERIN_SOURCE_DIR) / "assets/art" / (sprite + ".svg"));
    };
    const auto& avatars = settings.UserAvatarSettings.AvatarSettings;
    // Stops the test on a short list, because front() on an empty vector is undefined.
    ASSERT_GE(avatars.size(), 12u);
    EXPECT_LE(avatars.front().UnlockLevel, 1) << "a new profile's avatar must be open from the start";
    for (const auto& avatar : avatars) EXPECT_TRUE(pictureExists(avatar.Sprite)) << avatar.Sprite;

    const auto& frames = settings.UserAvatarFrameSettings;
    ASSERT_GE(frames.AvatarFrameSettings.size(), 5u);
    EXPECT_TRUE(pictureExists(frames.DefaultSprite));
    // Starts as false so that settings with no frame 0 fail just like settings that lock it.
    bool frameZeroUnlocked = false;
    for (const auto& frame : frames.AvatarFrameSettings) {
        EXPECT_TRUE(pictureExists(frames.FrameSprite(frame))) << frame.ID;
        if (frame.ID == 0) frameZeroUnlocked = frame.Unlocked;
        // Nothing in the game unlocks a frame, so a locked one would promise what never comes.
        EXPECT_TRUE(frame.Unlocked) << frame.ID;
    }
    EXPECT_TRUE(frameZeroUnlocked) << "every new profile wears frame 0";
}

}  // namespace
}  // namespace plumerin
