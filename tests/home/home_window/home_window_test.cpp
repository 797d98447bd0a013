#include "contracts/level/level_flow.h"
#include "core/haptics/vibrations_player.h"
#include "economy/profile/profile_settings.h"
#include "economy/profile/user_avatar_frame_handler.h"
#include "economy/profile/user_avatar_handler.h"
#include "economy/profile/username_handler.h"
#include "engine/gui/image.h"
#include "home/home_fixture.h"

namespace plumerin {
namespace {

// Counts the plays asked for; the other level signals are not the home screen's to fire.
class PlayCounter final : public ILevelFlowController {
public:
    void FirePlayLevelSignal() override { ++Plays; }
    void FireReturnHomeSignal() override {}
    void FireExitLevelSignal() override {}
    void FireLevelReadySignal() override {}
    void FireLevelStartedSignal() override {}
    void FireLevelFailingSignal() override {}
    void FireReviveLevelAndPlaySignal() override {}
    void FireLevelFailedSignal() override {}
    void FireLevelCompletingSignal() override {}
    void FireLevelSkippedSignal() override {}
    void FireLevelCompletedSignal(bool) override {}
    void FireLevelPausingSignal() override {}
    void FireLevelPausedSignal() override {}
    void FireLevelResumingSignal() override {}
    void FireLevelResumedSignal() override {}
    void FireLevelRestartingSignal() override {}
    void FireLevelRestartedSignal() override {}
    void FireReturnHomeWithoutLivesSignal() override {}
    void FireLevelExitWithResetProgressSignal() override {}
    int Plays = 0;
};

class TapCounter final : public IVibrationsPlayer {
public:
    void LightFeedback() override { ++Light; }
    void MediumFeedback() override {}
    void HeavyFeedback() override {}
    void TripleFeedback() override {}
    int Light = 0;
};

// The shipped profile settings over the real profile services.
class HomeWindowTest : public HomeTest {
protected:
    HomeWindowTest() {
        wallet.Folder.Attach(*avatars);
        wallet.Folder.Attach(*frames);
        avatars->Initialize();
        frames->Initialize();
        container.Bind<UserDataSettings>().FromInstance(profile);
        container.Bind<IUsernameHandler>().FromInstance(username);
        container.Bind<IUserAvatarHandler>().FromInstance(avatars);
        container.Bind<IUserAvatarFrameHandler>().FromInstance(frames);
        container.Bind<ILevelFlowController>().FromInstance(flow);
        container.Bind<IVibrationsPlayer>().FromInstance(taps);
        container.Bind<HomeWindowSettings>().FromInstance(settings);
    }

    std::shared_ptr<UserDataSettings> profile =
        testing::ReadPackedShared<UserDataSettings>("Settings/UserDataSettings.json");
    std::shared_ptr<UsernameHandler> username = std::make_shared<UsernameHandler>(profile);
    std::shared_ptr<UserAvatarHandler> avatars = std::make_shared<UserAvatarHandler>(level, profile);
    std::shared_ptr<UserAvatarFrameHandler> frames = std::make_shared<UserAvatarFrameHandler>(profile);
    std::shared_ptr<PlayCounter> flow = std::make_shared<PlayCounter>();
    std::shared_ptr<TapCounter> taps = std::make_shared<TapCounter>();
    std::shared_ptr<HomeWindowSettings> settings = std::make_shared<HomeWindowSettings>(HomeWindowSettings{2});
};

TEST_F(HomeWindowTest, PlayShowsTheSavedLevelAndAsksTheLevelFlowWithATap) {
    level.Saved.currentLevelIndex = 7;
    username->SetCurrentUsername("Plummy");
    const auto home = Open<HomeWindow>();
    ASSERT_TRUE(home);
    EXPECT_EQ(TextIn(*home, "SafeArea/PlayGroup/Play/Content/Caption"), "Level 7") << "the next level, as saved";
    EXPECT_EQ(TextIn(*home, "SafeArea/Upper/User/Name"), "Plummy");
    EXPECT_EQ(TextIn(*home, "SafeArea/Location"), "");
    Tap(WindowPath(*home, "SafeArea/PlayGroup/Play"));
    EXPECT_EQ(flow->Plays, 1);
    EXPECT_EQ(taps->Light, 1);
    EXPECT_TRUE(Handler().WindowExists<HomeWindow>()) << "whether a level starts is the level flow's to say";
}

// The block refreshes when home is on top again, not while a window covers it.
TEST_F(HomeWindowTest, TheUserBlockRefreshesWhenHomeIsOnTopAgain) {
    const auto home = Open<HomeWindow>();
    ASSERT_TRUE(home);
    Open<SampleWindow>();
    username->SetCurrentUsername("Renamed");
    avatars->ChooseNewAvatar(2);
    frames->ChooseNewAvatarFrame(3);
    EXPECT_NE(TextIn(*home, "SafeArea/Upper/User/Name"), "Renamed");
    Tap("Windows/SampleWindow/Body/Confirm");
    Frames(0.5f);
    EXPECT_EQ(TextIn(*home, "SafeArea/Upper/User/Name"), "Renamed");
    EXPECT_EQ(Require<Image>(home->Object(), "SafeArea/Upper/User/Avatar").Sprite(), *avatars->GetAvatarSprite(2));
    EXPECT_EQ(Require<Image>(home->Object(), "SafeArea/Upper/User/Frame").Sprite(), "icons/frame_gold");
}

// A side bar keeps one icon more than the setting says, counting only the icons active when it first shows.
TEST_F(HomeWindowTest, ASideBarHidesTheActiveIconsPastItsLimitOnce) {
    TemplateLibrary bars(
        [](std::string_view) -> std::optional<std::string> {
            return R"(<object name="Bar"><SideIconsPanelView icons="A, B, C, D, E, F"/>
                        <object name="A"/><object name="B" active="false"/><object name="C"/>
                        <object name="D"/><object name="E"/><object name="F"/></object>)";
        },
        theme);
    auto bar = registry.Instantiate(bars.Get("Bar"));
    Bars().AddChild(bar);
    Frame();
    std::string shown;
    for (const char* icon : {"A", "B", "C", "D", "E", "F"})
        if (RequireNode(*bar, icon).IsActiveSelf()) shown += icon;
    EXPECT_EQ(shown, "ACD");
    RequireNode(*bar, "B").SetActive(true);
    bar->SetActive(false);
    bar->SetActive(true);
    EXPECT_TRUE(RequireNode(*bar, "B").IsActiveSelf()) << "icons that come later are not limited";
}

}  // namespace
}  // namespace plumerin
