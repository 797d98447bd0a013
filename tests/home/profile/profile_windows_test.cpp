/*
 * Runs the profile windows, the home screen portrait and the new-avatar notice against real name,
 * avatar, frame and user data handlers, which share one settings object and save to a test folder.
 * Tests change the level or the settings, open a window, send taps and text, and then compare what
 * is drawn with the handlers' state and the saved JSON. Progress comes from frames advanced by
 * hand, so a check placed after a tap or a delay depends on the frames run before it. A derived
 * fixture adds the action that triggers the notice.
 */
#include "contracts/progression/battle_pass.h"
#include "core/haptics/vibrations_player.h"
#include "economy/profile/profile_settings.h"
#include "economy/profile/user_avatar_frame_handler.h"
#include "economy/profile/user_avatar_handler.h"
#include "economy/profile/username_handler.h"
#include "economy/user_data/user_data_handler.h"
#include "engine/base/random.h"
#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/input_field.h"
#include "engine/gui/rect_transform.h"
#include "home/home_fixture.h"
#include "home/profile/new_avatar_unlocked_window.h"
#include "home/profile/profile_components.h"
#include "home/profile/user_info_tabs.h"
#include "home/profile/user_info_window.h"
#include "home/profile/username_change_window.h"

#include <nlohmann/json.hpp>

namespace plumerin {
namespace {

// These paths are relative to a window's root object. Taps need the longer form that starts at
// "Windows/", which CellPath and WindowPath build.
constexpr std::string_view Content = "SafeArea/Popup/Frame/Content";
constexpr std::string_view AvatarCells = "SafeArea/Popup/Frame/Content/Tabs/Views/Avatars/Scroll/Viewport/Content";
constexpr std::string_view FrameCells = "SafeArea/Popup/Frame/Content/Tabs/Views/Frames/Scroll/Viewport/Content";

// Stands in for haptics so that code asking the container for a vibrations player gets one that
// does nothing.
class NoVibrations final : public IVibrationsPlayer {
public:
    void LightFeedback() override {}
    void MediumFeedback() override {}
    void HeavyFeedback() override {}
    void TripleFeedback() override {}
};

// Only whether a season is on matters to the profile.
class BattlePass final : public IBattlePassHandler {
public:
    std::shared_ptr<const BattlePassSavedInfo> SavedInfo() const override { return _saved; }
    bool IsBattlePassAvailable() const override { return Available; }
    const BattlePassConfigItem* GetConfigInfoForStage(std::int32_t) const override { return nullptr; }
    bool IsStageReady(std::int32_t) const override { return false; }
    void RemoveReadyStage(std::int32_t) override {}
    void TryIncreaseResourceCount() override {}
    float CalculateCurrentStageProgress() const override { return 0.0f; }
    void MarkAnnouncementWindowAsShown() override {}
    void TryInitializeBattlePass() override {}
    // The test that needs a season off binds no handler at all, so this stays true there.
    bool Available = true;

private:
    std::shared_ptr<const BattlePassSavedInfo> _saved = std::make_shared<BattlePassSavedInfo>();
};

// The shipped profile settings over the real profile services and record, on the home fixture's folder.
class ProfileWindowsTest : public HomeTest {
protected:
    // The body runs after the members below are built. The level is set and the handlers are
    // attached to the folder before Initialize, so their first state belongs to a player at level
    // 1. Services are bound last, once the handlers are ready to be used by a window.
    ProfileWindowsTest() {
        RegisterProfileComponents(registry);
        registry.Register<UIViewAppearOnEnableScaleAnimator>("UIViewAppearOnEnableScaleAnimator");
        level.Saved.currentLevelIndex = 1;
        wallet.Folder.Attach(*avatars);
        wallet.Folder.Attach(*frames);
        wallet.Folder.Attach(*user);
        user->Initialize();
        avatars->Initialize();
        frames->Initialize();
        // The empty deleter makes this a non-owning pointer. The scheduler belongs to the fixture,
        // and a normal shared pointer would try to delete it when the container lets go.
        container.Bind<FrameScheduler>().FromInstance(std::shared_ptr<FrameScheduler>(&scheduler, [](auto*) {}));
        container.Bind<UserDataSettings>().FromInstance(profile);
        container.Bind<IUsernameHandler>().FromInstance(names);
        container.Bind<IUserAvatarHandler>().FromInstance(avatars);
        container.Bind<IUserAvatarFrameHandler>().FromInstance(frames);
        container.Bind<IUserDataHandler>().FromInstance(user);
        container.Bind<IVibrationsPlayer>().FromInstance(std::make_shared<NoVibrations>());
        container.Bind<HomeWindowSettings>().FromInstance(std::make_shared<HomeWindowSettings>(HomeWindowSettings{2}));
        BindHomeWindowServices();
    }

    // Tests take this count before an action and compare the difference, because setting up and
    // opening windows may already have saved.
    int ProfileWrites() const { return wallet.Folder.Converter->Writes("UserDataSavedInfo.json"); }
    // Parses the stored text afresh on each call, so a check against it proves that a change was
    // written and not just held in memory.
    nlohmann::json SavedProfile() const { return nlohmann::json::parse(wallet.Folder.Read("UserDataSavedInfo.json")); }
    // Cells under a hidden tab are returned too. The frames test relies on this, since it reads
    // the frame cells while the avatars tab is the one showing.
    std::vector<BaseUserInfoTabCellView*> Cells(const UIWindow& window, std::string_view path) const {
        return RequireNode(window.Object(), path).GetComponentsInChildren<BaseUserInfoTabCellView>(true);
    }
    // Gives the IDs in cell order, so comparing with a one-element list also proves that no second
    // cell is checked. It reads the mark's own active flag, which works even while the tab around
    // it is hidden.
    static std::vector<std::int32_t> Checked(const std::vector<BaseUserInfoTabCellView*>& cells) {
        std::vector<std::int32_t> ids;
        for (auto* cell : cells)
            if (RequireNode(cell->Object(), "Content/Check").IsActiveSelf()) ids.push_back(cell->ID());
        return ids;
    }
    // Returns null for an ID that is not listed. Callers dereference the result directly, so they
    // must ask for an ID the tab shows.
    BaseUserInfoTabCellView* Cell(const std::vector<BaseUserInfoTabCellView*>& cells, std::int32_t id) const {
        for (auto* cell : cells)
            if (cell->ID() == id) return cell;
        return nullptr;
    }
    // For a window named UserInfoWindow, with AvatarCells and "AvatarCell5", the result is
    // "Windows/UserInfoWindow/" followed by the cells path and "/AvatarCell5".
    static std::string CellPath(const UIWindow& window, std::string_view cells, std::string_view cell) {
        return "Windows/" + window.WindowName() + "/" + std::string(cells) + "/" + std::string(cell);
    }
    // The tap comes first to give the field the focus, so that the text event reaches it. The old
    // text is cleared in between, otherwise the new text would join the current name. The whole
    // string arrives as one event, not key by key.
    void Type(const UIWindow& window, const std::string& text) {
        Tap(WindowPath(window, std::string(Content) + "/Name"));
        auto& field = Require<InputField>(window.Object(), std::string(Content) + "/Name");
        field.SetText("");
        input->Handle(TextEvent{text});
    }
    // The small name window or the whole profile: both take a name the same way.
    std::shared_ptr<UIWindow> OpenNameWindow(bool small) {
        if (small) return Open<UsernameChangeWindow>();
        return Open<UserInfoWindow>();
    }
    // T cannot be deduced, so callers name it. WindowExists takes the typed pointer and fills it
    // when such a window is found; otherwise the result is null, which lets tests use it as a
    // condition.
    template <class T>
    std::shared_ptr<T> Shown() {
        std::shared_ptr<T> window;
        return Handler().WindowExists(window) ? window : nullptr;
    }

    // Members are built in the order they are declared, and that order matters here: the settings
    // come first because the handlers take them, and the user data handler comes last because it
    // is given the other three by reference, along with the random source.
    std::shared_ptr<UserDataSettings> profile =
        testing::ReadPackedShared<UserDataSettings>("Settings/UserDataSettings.json");
    // A fixed seed keeps whatever is drawn from it the same on each run.
    Random random{11};
    std::shared_ptr<UsernameHandler> names = std::make_shared<UsernameHandler>(profile);
    std::shared_ptr<UserAvatarHandler> avatars = std::make_shared<UserAvatarHandler>(level, profile);
    std::shared_ptr<UserAvatarFrameHandler> frames = std::make_shared<UserAvatarFrameHandler>(profile);
    std::shared_ptr<UserDataHandler> user =
        std::make_shared<UserDataHandler>(level, profile, *avatars, *frames, *names, random);
};

// The shipped avatars at level 5: 0 to 3 from the start, 4 at level 3, 5 at level 5, the rest later.
TEST_F(ProfileWindowsTest, TheAvatarsTabListsEveryAvatarLockingThoseNotReachedAndChecksTheCurrentOne) {
    level.Saved.currentLevelIndex = 5;
    // Chosen before the write count is taken, so this save is not part of the difference checked
    // further down.
    avatars->ChooseNewAvatar(4);
    const int writes = ProfileWrites();
    const auto window = Open<UserInfoWindow>();
    ASSERT_TRUE(window);
    const auto cells = Cells(*window, AvatarCells);
    ASSERT_EQ(cells.size(), profile->UserAvatarSettings.AvatarSettings.size());
    EXPECT_GE(cells.size(), 12u) << "the game ships at least twelve avatars";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& setting = profile->UserAvatarSettings.AvatarSettings[i];
        EXPECT_EQ(cells[i]->ID(), setting.ID) << "settings order";
        // At level 5, avatar 4 with unlock level 3 is open, avatar 5 with unlock level 5 is just
        // open, and avatar 9 with unlock level 15 is locked.
        const bool open = setting.UnlockLevel <= 5;
        EXPECT_EQ(Require<Button>(cells[i]->Object(), "").IsInteractable(), open) << setting.ID;
        EXPECT_EQ(RequireNode(cells[i]->Object(), "Content/Locked").IsActiveSelf(), !open) << setting.ID;
        EXPECT_EQ(Require<Image>(cells[i]->Object(), "Content/Image").Sprite(), setting.Sprite);
        // Checked on open cells as well, so the caption must be filled in even where the lock
        // around it is hidden.
        EXPECT_EQ(Require<Label>(cells[i]->Object(), "Content/Locked/Caption").Text(),
                  "Reach Level " + std::to_string(setting.UnlockLevel));
        EXPECT_EQ(cells[i]->Object().Name(), "AvatarCell" + std::to_string(setting.ID));
    }
    EXPECT_EQ(Checked(cells), std::vector<std::int32_t>{4});
    EXPECT_EQ(Require<Image>(window->Object(), std::string(Content) + "/Portrait/Avatar").Sprite(), "icons/avatar_cat");
    EXPECT_TRUE(ShownIn(*window, std::string(Content) + "/Tabs/Views/Avatars")) << "the avatars tab opens first";
    EXPECT_FALSE(ShownIn(*window, std::string(Content) + "/Tabs/Views/Frames"));
    EXPECT_EQ(ProfileWrites(), writes + 2) << "building each tab chooses its current entry again and saves";

    Tap(CellPath(*window, AvatarCells, "AvatarCell9"));  // level 15: locked
    Tap(CellPath(*window, AvatarCells, "AvatarCell5"));
    Frame();
    // The cell pointers were collected before the taps and are read again here, so choosing an
    // avatar has to update the existing cells in place and not rebuild the list.
    EXPECT_EQ(Checked(cells), std::vector<std::int32_t>{5});
    EXPECT_EQ(avatars->AvatarID(), 5);
    EXPECT_EQ(SavedProfile()["AvatarID"], 5) << "saved at the tap";
    EXPECT_EQ(Require<Image>(window->Object(), std::string(Content) + "/Portrait/Avatar").Sprite(),
              "icons/avatar_frog");
}

// Frames: the shipped ones are all unlocked; the battle-pass frame is listed only while a battle pass is on.
TEST_F(ProfileWindowsTest, TheFramesTabShowsBattlePassFramesOnlyWhileABattlePassIsOn) {
    // Frame 5 is the battle-pass frame, so the saved choice is one that the first pass does not
    // list.
    frames->ChooseNewAvatarFrame(5);
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "battle pass on" : "no battle pass");
        // The binding stays in the container once made, which is why the pass without a battle
        // pass has to run first.
        if (on) container.Bind<IBattlePassHandler>().FromInstance(std::make_shared<BattlePass>());
        const auto window = Open<UserInfoWindow>();
        ASSERT_TRUE(window);
        const auto cells = Cells(*window, FrameCells);
        EXPECT_EQ(cells.size(), on ? 6u : 5u);
        EXPECT_EQ(Checked(cells), on ? std::vector<std::int32_t>{5} : std::vector<std::int32_t>{})
            << "the current frame is checked only where it is listed";
        // The list is built when the window opens, so the next pass needs a new window to pick up
        // the new binding.
        Detach(Handler().CloseAllWindows(true));
        Frames(0.1f);
    }
}

// A tap moves the check mark, redraws the portrait's frame in its tint and decorations, and writes the profile.
TEST_F(ProfileWindowsTest, TappingAnUnlockedFrameChoosesItAndRedrawsThePortrait) {
    // A reference into the settings shared with the handlers, so these edits reach them. They are
    // made before the window opens because the cells are built from them. Entries 3 and 4 of the
    // list are also the frames with IDs 3 and 4.
    auto& gold = profile->UserAvatarFrameSettings.AvatarFrameSettings[3];
    gold.AdditionalDecorationSprites = {"icons/star", "icons/crown"};
    gold.Color = glm::vec4(1.0f, 0.9f, 0.8f, 1.0f);
    profile->UserAvatarFrameSettings.AvatarFrameSettings[4].Unlocked = false;
    profile->UserAvatarFrameSettings.AvatarFrameSettings[4].UnlockText = "Win a league";
    // The constructor initialised this handler while the shipped settings still had frame 4
    // unlocked, so the reset must follow the change above. It also brings the choice back to frame
    // 0, which is checked below.
    frames->Reset();  // an install that never had frame 4
    const auto window = Open<UserInfoWindow>();
    ASSERT_TRUE(window);
    Tap(WindowPath(*window, std::string(Content) + "/Tabs/Bar/Frames"));
    Frame();
    EXPECT_TRUE(ShownIn(*window, std::string(Content) + "/Tabs/Views/Frames"));
    EXPECT_FALSE(ShownIn(*window, std::string(Content) + "/Tabs/Views/Avatars"));
    const auto cells = Cells(*window, FrameCells);
    EXPECT_EQ(Checked(cells), std::vector<std::int32_t>{0});
    EXPECT_EQ(Require<Image>(Cell(cells, 0)->Object(), "Content/Image").Sprite(), "icons/frame_plum")
        << "a frame without a sprite of its own draws the default";
    EXPECT_FALSE(frames->IsAvatarFrameUnlocked(4));
    EXPECT_FALSE(Require<Button>(Cell(cells, 4)->Object(), "").IsInteractable());
    EXPECT_TRUE(RequireNode(Cell(cells, 4)->Object(), "Content/Locked").IsActiveSelf());

    // Taken after the window has opened, so the saves made while building the tabs are left out
    // and the tap accounts for exactly one.
    const int writes = ProfileWrites();
    Tap(CellPath(*window, FrameCells, "FrameCell3"));
    Frame();
    EXPECT_EQ(Checked(cells), std::vector<std::int32_t>{3});
    EXPECT_EQ(ProfileWrites(), writes + 1);
    EXPECT_EQ(SavedProfile()["AvatarFrameID"], 3);
    const std::string portrait = std::string(Content) + "/Portrait/";
    auto& frame = Require<Image>(window->Object(), portrait + "Frame");
    EXPECT_EQ(frame.Sprite(), "icons/frame_gold");
    EXPECT_EQ(frame.Color, gold.Color);
    EXPECT_TRUE(ShownIn(*window, portrait + "Decoration1"));
    EXPECT_TRUE(ShownIn(*window, portrait + "Decoration2"));
    // Decoration nodes count from 1 and the sprite list from 0, so Decoration2 draws entry 1, the
    // crown.
    EXPECT_EQ(Require<Image>(window->Object(), portrait + "Decoration2").Sprite(), "icons/crown");
    Tap(CellPath(*window, FrameCells, "FrameCell4"));
    Frame();
    EXPECT_EQ(Checked(cells), std::vector<std::int32_t>{3}) << "a locked frame cannot be chosen";
}

// As the player types, the caption names the first rule the name breaks, in the shipped messages' words.
TEST_F(ProfileWindowsTest, BothNameWindowsExplainEveryRefusalAsThePlayerTypes) {
    // Replaces the shipped list, so the test does not depend on its words. "MyBooName" then shows
    // that a forbidden word is found inside a longer name.
    profile->UsernameValiditySettings.ObsceneWords = {"Boo"};
    // The looked-up message is dereferenced without a check, so the settings must hold one for
    // each reason used here.
    const auto message = [this](UsernameInvalidityReasons reason) {
        return *profile->UsernameValiditySettings.InvalidityMessage(reason);
    };
    struct Case {
        std::string Typed;
        std::string Caption;
    };
    // An empty caption means the name is accepted. Three spaces must give the message about spaces
    // and not the one about length. The Cyrillic name has 5 letters in 10 bytes, and the one with
    // tags has 10 characters, so both fit the limit of 12 checked below.
    const Case cases[] = {
        {"Al", message(UsernameInvalidityReasons::ContainsTooFewCharacters)},
        {"   ", message(UsernameInvalidityReasons::OnlySpacesEntered)},
        {"MyBooName", message(UsernameInvalidityReasons::ContainsForbiddenLexicon)},
        {"\xD0\x90\xD0\xBB\xD1\x91\xD0\xBD\xD0\xB0", ""},  // Алёна
        {"<b>Zo\xC3\xAB</b>", ""},
    };
    for (const bool small : {false, true}) {
        SCOPED_TRACE(small ? "UsernameChangeWindow" : "UserInfoWindow");
        const auto window = OpenNameWindow(small);
        ASSERT_TRUE(window);
        const std::string fault = std::string(Content) + "/Fault";
        // Opening with the saved name must show no fault; a caption appears only once something
        // has been typed.
        EXPECT_EQ(TextIn(*window, fault), "");
        EXPECT_EQ(Require<InputField>(window->Object(), std::string(Content) + "/Name").Text(),
                  names->CurrentUsername());
        for (const auto& c : cases) {
            Type(*window, c.Typed);
            EXPECT_EQ(TextIn(*window, fault), c.Caption) << c.Typed;
        }
        // Sixteen letters are sent in one event and the first twelve stay, so the field cuts a
        // long text and does not refuse it whole.
        Type(*window, "Abcdefghijklmnop");
        EXPECT_EQ(Require<InputField>(window->Object(), std::string(Content) + "/Name").Text(), "Abcdefghijkl")
            << "the field stops at the longest name allowed";
        Detach(Handler().CloseAllWindows(true));
        Frames(0.1f);
    }
}

// A refused name puts the saved one back and saves nothing; a taken one is saved, and only the small window
// closes with it.
TEST_F(ProfileWindowsTest, SubmittingTakesOnlyAValidNameAndOnlyTheSmallWindowClosesOnIt) {
    // Read once, before the loop, because InitialUsername must still hold this name after both
    // passes have changed the current one.
    const std::string first = names->CurrentUsername();
    for (const bool small : {false, true}) {
        SCOPED_TRACE(small ? "UsernameChangeWindow" : "UserInfoWindow");
        const auto window = OpenNameWindow(small);
        ASSERT_TRUE(window);
        // Read again in each pass: the first pass leaves "Zoë ✿" behind, and that is the name the
        // second pass must see restored.
        const std::string saved = names->CurrentUsername();
        const int writes = ProfileWrites();
        Type(*window, "Al");
        // The refused name goes through the Submit button and the valid one through Enter, so each
        // pass covers both ways of submitting.
        Tap(WindowPath(*window, std::string(Content) + "/Submit"));
        Frame();
        EXPECT_EQ(Require<InputField>(window->Object(), std::string(Content) + "/Name").Text(), saved);
        EXPECT_EQ(ProfileWrites(), writes);
        const std::string chosen = small ? "Ирина" : "Zoë ✿";
        Type(*window, chosen);
        input->Handle(KeyEvent{Key::Enter});
        // Long enough for the small window to finish closing. The test still holds the window's
        // pointer, so IsOpen can be asked after it has gone.
        Frames(0.4f);
        EXPECT_EQ(names->CurrentUsername(), chosen);
        EXPECT_EQ(SavedProfile()["Username"], chosen);
        EXPECT_EQ(SavedProfile()["InitialUsername"], first);
        EXPECT_EQ(window->IsOpen(), !small);
        Detach(Handler().CloseAllWindows(true));
        Frames(0.1f);
    }
}

// Opening the profile takes the new-avatar badge away even with nothing new; the home block redraws on its close.
TEST_F(ProfileWindowsTest, ThePortraitOnTheHomeScreenOpensTheProfileAndRedrawsWhenItCloses) {
    // Turns the badge on by its saved flag alone, with no avatar newly unlocked.
    avatars->SetWindowSeenAfterNewAvatars(false);
    const auto home = Open<HomeWindow>();
    ASSERT_TRUE(home);
    EXPECT_TRUE(ShownIn(*home, "SafeArea/Upper/User/NewAvatar"));
    Tap(WindowPath(*home, "SafeArea/Upper/User"));
    Frames(0.5f);
    const auto window = Shown<UserInfoWindow>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(avatars->SavedInfo().SeenWindowAfterNewAvatars);
    // Submitting a name leaves the full profile open, so the Close tap is still needed. The home
    // screen is read only after that close, which is when it redraws.
    Type(*window, "Plummy");
    Tap(WindowPath(*window, std::string(Content) + "/Submit"));
    Tap(WindowPath(*window, "SafeArea/Popup/Frame/Close"));
    Frames(0.5f);
    EXPECT_FALSE(Shown<UserInfoWindow>());
    EXPECT_EQ(TextIn(*home, "SafeArea/Upper/User/Name"), "Plummy");
    EXPECT_FALSE(ShownIn(*home, "SafeArea/Upper/User/NewAvatar"));
}

// The action is built after the base fixture's constructor has finished, so the handlers it is
// given are already initialised. It is made once per test and triggered again for later levels.
class NewAvatarTest : public ProfileWindowsTest {
protected:
    OpenNewAvatarUnlockedWindowActionByPriority action{Handler(), *user, *avatars};
};

// Level 5 opens avatars 4 (level 3) and 5 at once: one notice shows the later, and both count as seen after it.
TEST_F(NewAvatarTest, OneNoticeShowsTheLastAvatarOpenedAndMarksThemAllSeen) {
    EXPECT_EQ(action.Priority(), 3);
    EXPECT_FALSE(action.CanBeTriggered()) << "the avatars of the first start are never new";
    level.Saved.currentLevelIndex = 5;
    EXPECT_TRUE(action.CanBeTriggered());
    // Marks the name offer as already made, so that it does not follow the notice; the last check
    // of this test confirms that it stays away.
    user->MarkUsernameWindowAsShown();
    // The run is kept because it finishes only when the notice has closed, and the steps below
    // check it on both sides of that moment.
    auto run = action.TriggerAction(false);
    Frames(0.3f);
    const auto window = Shown<NewAvatarUnlockedWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(Require<Image>(window->Object(), "SafeArea/Avatar/Picture/Image").Sprite(), "icons/avatar_frog");
    EXPECT_FALSE(avatars->SavedInfo().SeenWindowAfterNewAvatars) << "the home badge shows from now";
    EXPECT_TRUE(ShownIn(*window, "SafeArea/Ribbon"));
    // Time since the trigger is now 0.3 + 1.15 = 1.45 seconds and the ribbon must still show. At
    // 1.55 seconds it must be gone, and by 1.75 seconds the window has closed as well.
    Frames(1.15f);
    EXPECT_FALSE(run.IsDone());
    EXPECT_TRUE(ShownIn(*window, "SafeArea/Ribbon")) << "the delay counts from the opening";
    Frames(0.1f);
    EXPECT_FALSE(ShownIn(*window, "SafeArea/Ribbon"));
    Frames(0.2f);
    EXPECT_FALSE(Shown<NewAvatarUnlockedWindow>()) << "with no home screen the avatar does not fly";
    EXPECT_TRUE(run.IsDone());
    EXPECT_TRUE(avatars->GetAllUnseenAvatarIDs().empty());
    EXPECT_FALSE(action.CanBeTriggered());
    EXPECT_FALSE(Shown<UsernameChangeWindow>());
}

// Over the home screen the avatar flies to the portrait; a tap sends it at once, and a second tap does nothing.
TEST_F(NewAvatarTest, ATapSendsTheAvatarToTheHomePortraitAtOnce) {
    const auto home = Open<HomeWindow>();
    ASSERT_TRUE(home);
    // Level 3 unlocks avatar 4 alone, which is enough to trigger the notice.
    level.Saved.currentLevelIndex = 3;
    user->MarkUsernameWindowAsShown();
    auto run = action.TriggerAction(false);
    Frames(0.3f);
    const auto window = Shown<NewAvatarUnlockedWindow>();
    ASSERT_TRUE(window);
    Tap(WindowPath(*window, "SafeArea/Background"));
    Tap(WindowPath(*window, "SafeArea/Background"));
    // The first tap disables the background button, which is how the second tap comes to nothing.
    EXPECT_FALSE(Require<Button>(window->Object(), "SafeArea/Background").IsInteractable());
    // Stops 0.2 seconds before the flight should end. The next 0.25 seconds carry it 0.05 past the
    // end, so the avatar has landed while the window still exists to be measured.
    Frames(profile->UserAvatarSettings.AvatarFlyUpDuration - 0.2f);
    EXPECT_TRUE(Shown<NewAvatarUnlockedWindow>()) << "still flying";
    Frames(0.25f);
    // Brings the layout up to date before the rectangle is read, so the centre is that of the
    // landed avatar.
    canvas->Refresh();
    const auto landed = Require<RectTransform>(window->Object(), "SafeArea/Avatar").Rect().Center();
    const auto portrait = home->GetUserInfoView().GetAvatarImagePosition();
    EXPECT_NEAR(landed.x, portrait.x, 1.0f);
    EXPECT_NEAR(landed.y, portrait.y, 1.0f);
    Frames(0.3f);
    EXPECT_FALSE(Shown<NewAvatarUnlockedWindow>());
    EXPECT_TRUE(run.IsDone());
}

// The name offer comes once per install, after the first notice, and only to a player with the first-start name.
TEST_F(NewAvatarTest, TheNameOfferComesOnceAndOnlyToAPlayerWithTheFirstName) {
    for (const bool renamed : {false, true}) {
        SCOPED_TRACE(renamed ? "renamed before" : "first-start name");
        // The level goes back to 1 before the resets because the second pass would otherwise start
        // at level 5, and the avatars opened by then would count as part of a first start.
        level.Saved.currentLevelIndex = 1;
        user->Reset();  // a fresh install
        avatars->Reset();
        if (renamed) {
            names->SetCurrentUsername("Plummy");
            user->ExplicitlySaveUserData();
        }
        // Level 3 opens avatar 4 and level 5 opens avatar 5, so both triggers have a new avatar to
        // show. That leaves the name offer as the thing that differs between them.
        for (const int levelIndex : {3, 5}) {
            level.Saved.currentLevelIndex = levelIndex;
            auto run = action.TriggerAction(false);
            // Covers the whole notice, which the test above sees gone by 1.75 seconds, and leaves
            // time for the name window to follow.
            Frames(2.0f);
            // Of the four combinations, only the player with the first-start name at level 3 gets
            // the offer.
            EXPECT_EQ(Shown<UsernameChangeWindow>() != nullptr, !renamed && levelIndex == 3) << levelIndex;
            // The flag is set for the renamed player too, although no window was shown, so the
            // question is settled at the first notice either way.
            EXPECT_TRUE(user->UserDataSavedInfo()->UsernamePopupShown);
            Detach(Handler().CloseAllWindows(true));
            Frames(0.2f);
            // Checked after the windows are closed, because in the first pass the name window may
            // still be open until then.
            EXPECT_TRUE(run.IsDone());
        }
    }
}

}  // namespace
}  // namespace plumerin
