#include "board/grid/grid_generator.h"
#include "board/grid/ground_tile.h"
#include "board/level_view/template_game_level_view.h"
#include "board/objectives/objectives_handler.h"
#include "board/records/game_state_save.h"
#include "contracts/economy/location_coins.h"
#include "core/sounds/saveable_setting_state_handler.h"
#include "engine/gui/button.h"
#include "engine/gui/toggle.h"
#include "level/ui/game_window_fixture.h"
#include "level/ui/objective_views.h"
#include "level/ui/pause_window.h"
#include "level/ui/settings_in_game_view.h"
#include "ui/windows/no_internet_window.h"

#include <functional>

namespace plumerin::testing {
namespace {

// Each prefix ends in a slash so that a child's name can follow directly. Call sites wrap it in
// std::string first, because a string_view cannot be joined to a literal with +.
constexpr std::string_view Hud = "SafeArea/Hud/Objectives/";
constexpr std::string_view Settings = "SafeArea/Settings/";
constexpr std::string_view Skip = "SafeArea/Boosters/Skip/";

// The amount comes before the colour here, the reverse of the ObjectiveItem fields, so that the
// colour can be left out. Goal(TileColorCount, 10, 1) asks for ten of colour 1, not one of colour
// 10.
ObjectiveItem Goal(ObjectiveType type, int amount, int color = 0) { return ObjectiveItem{type, color, amount}; }

// The labels of the views under a holder, in order.
std::vector<std::string> Labels(SceneObject& holder, std::string_view label) {
    std::vector<std::string> texts;
    for (const auto& child : holder.Children()) {
        // Hidden children are skipped, so the result's size also tells how many views are active.
        if (!child->IsActiveSelf()) continue;
        // Each active child must contain a view, since front() on an empty result is undefined.
        // The label path is resolved from the view's own object, which may sit below the child.
        auto* view = child->GetComponentsInChildren<BaseObjectiveView>().front();
        texts.push_back(Require<Label>(view->Object(), label).Text());
    }
    return texts;
}

class ObjectiveViewsTest : public GameWindowTest {
public:
    // Takes the first ground tile, so the grid must hold at least one.
    GroundTile& AnyCell() const { return *preview->View().Grid().GroundTiles().front(); }
    // Goes through the objectives handler rather than touching a view. The shown amount follows
    // only after time has been advanced for the flight.
    void CountBlocker(ObjectiveType type) {
        Resolve<IObjectivesHandler>().HandleExplicitObjectiveAddition(AnyCell(), type, 1);
    }
    std::vector<std::string> Blockers() const {
        return Labels(Node(std::string(Hud) + "Lockers/Others"), "Amount/Value");
    }
};

TEST_F(ObjectiveViewsTest, EveryObjectiveIsShownLiveAndItsRecordGoalIsAnnounced) {
    // A resumed board: two barrels and a grass tuft are already counted, the record still asks for them.
    loader->Objectives = {Goal(ObjectiveType::Score, 20), Goal(ObjectiveType::StackBlockers, 5),
                          Goal(ObjectiveType::StackBlockers, 1), Goal(ObjectiveType::TileColorCount, 10, 1),
                          Goal(ObjectiveType::Grass, 4)};
    Open({Goal(ObjectiveType::Score, 20), Goal(ObjectiveType::StackBlockers, 3), Goal(ObjectiveType::StackBlockers, 1),
          Goal(ObjectiveType::TileColorCount, 10, 1), Goal(ObjectiveType::Grass, 3)});

    // Types are listed once each, in the order they first appear: the two StackBlockers goals give
    // a single entry.
    EXPECT_EQ(window->Objectives().CurrentObjectiveTypes(),
              (std::vector{ObjectiveType::Score, ObjectiveType::StackBlockers, ObjectiveType::TileColorCount,
                           ObjectiveType::Grass}));
    EXPECT_EQ(Labels(Node(std::string(Hud) + "Score"), "Bar/Caption"), std::vector<std::string>{"0/20"});
    EXPECT_EQ(Labels(Node(std::string(Hud) + "Lockers/TileCount"), "Bar/Caption"), std::vector<std::string>{"0/10"});
    // Live amounts come from the goals given to Open: 3 and 1 blockers and 3 grass. Both
    // StackBlockers goals keep a view of their own, although their type is listed once.
    EXPECT_EQ(Blockers(), (std::vector<std::string>{"3", "1", "3"}));
    // The announcement reads the record instead, so it says 5 and 4 where the live views say 3 and
    // 3.
    EXPECT_EQ(Labels(Node("SafeArea/Announce/Panel/Frame/Content/Goals"), "Goal"),
              (std::vector<std::string>{"20", "5", "1", "10", "4"}));
    // The name asked of the loader and the caption carry different numbers, 7 and 2, so mixing up
    // the two would fail here.
    EXPECT_EQ(loader->Asked, std::vector<std::string>{"Level_7"});
    EXPECT_EQ(Text("SafeArea/Hud/Caption"), "Level 2");

    preview->CurrentGame().Screen().Refresh();
    const auto field = window->FreeField(0.5625f);
    // A range rather than an exact height, so modest layout changes pass while a field squeezed by
    // the panel, or one running under it, does not.
    EXPECT_GT(field.Fraction.y, 0.5f);
    EXPECT_LT(field.Fraction.y, 0.8f);
    EXPECT_FLOAT_EQ(field.Fraction.x, 1.0f);
}

TEST_F(ObjectiveViewsTest, AScoreOnlyLevelHidesTheOtherHolders) {
    Open({Goal(ObjectiveType::Score, 30)});
    EXPECT_TRUE(Shown(std::string(Hud) + "Score"));
    EXPECT_FALSE(Shown(std::string(Hud) + "Lockers"));
    // IsActiveSelf reads the node's own flag, which a hidden parent does not change. These checks
    // therefore require each inner holder to be switched off itself, not merely covered by
    // Lockers.
    EXPECT_FALSE(Node(std::string(Hud) + "Lockers/TileCount").IsActiveSelf());
    EXPECT_FALSE(Node(std::string(Hud) + "Lockers/Others").IsActiveSelf());
}

TEST_F(ObjectiveViewsTest, EachLiveViewFollowsItsCount) {
    struct Case {
        const char* Name;
        // The fixture is passed in, so the rows capture nothing. As the lambdas are generic, its
        // type is dependent and the calls need the form t.template Resolve<...>.
        std::function<void(ObjectiveViewsTest&)> Act;
        std::string Holder;
        std::string Label;
        std::string Expected;
    };
    const std::vector<Case> cases = {
        {"coins may pass the goal",
         [](auto& t) { t.template Resolve<ILocationCoinsHandler>().IncreaseLocationCoins(25); }, "Score", "Bar/Caption",
         "25/20"},
        {"coins reset",
         [](auto& t) {
             auto& coins = t.template Resolve<ILocationCoinsHandler>();
             // A non-zero count comes first, otherwise a reset that did nothing would still read
             // 0/20.
             coins.IncreaseLocationCoins(12.5f);
             coins.ResetLocationCoins();
         },
         "Score", "Bar/Caption", "0/20"},
        {"a colour never reads above its goal",
         [](auto& t) {
             // Puts the count past its goal directly in the save data and then raises the update
             // event for the view to follow. With 14 collected of 10 the label must stop at 10/10.
             auto& progress = t.template Resolve<IGameStateSaveManager>().SaveData().ObjectiveProgressData;
             for (auto& entry : progress->TileColorObjectiveProgressList)
                 if (entry.ColorID == 1) entry.CurrentAmount = 14;
             t.template Resolve<IObjectivesHandler>().StackTilesObjectiveUpdated().Raise();
         },
         "Lockers/TileCount", "Bar/Caption", "10/10"},
        {"a blocker counts down once its flight lands", [](auto& t) { t.CountBlocker(ObjectiveType::StackBlockers); },
         "Lockers/Others", "Amount/Value", "1"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        Open({Goal(ObjectiveType::Score, 20), Goal(ObjectiveType::TileColorCount, 10, 1),
              Goal(ObjectiveType::StackBlockers, 2)});
        row.Act(*this);
        // One second is long enough for the blocker's flight to land. The other rows need no such
        // wait but share it.
        Advance(1.0);
        EXPECT_EQ(Labels(Node(std::string(Hud) + row.Holder), row.Label).front(), row.Expected);
        // The window is closed before the next row opens its own, and the short advance lets the
        // closing finish. Without it a row could read the views of the one before.
        Detach(Windows().CloseWindow<GameWindow>(true));
        Advance(0.2);
    }
}

TEST_F(ObjectiveViewsTest, TheBlockerAmountWaitsForItsFlightAndTurnsToACheckAtZero) {
    Open({Goal(ObjectiveType::Score, 20), Goal(ObjectiveType::StackBlockers, 1)});
    CountBlocker(ObjectiveType::StackBlockers);
    // Grass has no goal in this level, so counting it must leave the single blocker view
    // untouched.
    CountBlocker(ObjectiveType::Grass);
    Advance(0.1);
    EXPECT_EQ(Blockers(), std::vector<std::string>{"1"}) << "the amount moved before the flight landed";
    Advance(1.0);
    auto& view = Node(std::string(Hud) + "Lockers/Others").Children().front();
    // At zero the number is swapped for the check mark: one node goes off as the other comes on,
    // so a 0 is never left on display.
    EXPECT_FALSE(RequireNode(*view, "View/Amount").IsActiveSelf());
    EXPECT_TRUE(RequireNode(*view, "View/Check").IsActiveSelf());
}

TEST_F(ObjectiveViewsTest, AWindowOverTheLevelHidesThePanelWhichCatchesUpWhenItComesBack) {
    Open({Goal(ObjectiveType::Score, 20), Goal(ObjectiveType::StackBlockers, 3)});
    auto over = Windows().CreateWindow<NoInternetWindow>();
    Advance(0.5);
    EXPECT_FALSE(Shown(std::string(Hud)));
    // Counted while hidden: no view hears it and no collector takes the flight.
    CountBlocker(ObjectiveType::StackBlockers);
    // Coins change while the panel is hidden too, so the return is checked for both kinds of view,
    // the bar and the blocker amount.
    Resolve<ILocationCoinsHandler>().IncreaseLocationCoins(7);
    Advance(1.0);
    Detach(Windows().CloseWindow<NoInternetWindow>());
    Advance(0.5);
    ASSERT_TRUE(Shown(std::string(Hud)));
    // The count went from 3 to 2 with no flight to carry it, so the view must take its amount
    // afresh when the panel returns.
    EXPECT_EQ(Blockers(), std::vector<std::string>{"2"});
    EXPECT_EQ(Labels(Node(std::string(Hud) + "Score"), "Bar/Caption"), std::vector<std::string>{"7/20"});
}

TEST_F(GameWindowTest, TutorialsStartOnceTheGoalsHaveBeenAnnounced) {
    // The barrel tutorial is left out of this list, so the first one asked is refused and the
    // search has to go on to the next goal.
    features->TutorialsThatStart = {"GrassTile", "CarTile"};
    Open({Goal(ObjectiveType::Score, 20), Goal(ObjectiveType::StackBlockers, 1), Goal(ObjectiveType::Grass, 1),
          Goal(ObjectiveType::Car, 1)});
    // One second in, the goals are still being announced. Four seconds in, the announcement is
    // over and the questions have been asked.
    Advance(1.0);
    EXPECT_TRUE(features->TutorialsAsked.empty()) << "asked during the announcement";
    Advance(3.0);
    // Only the first that starts; the level's own is asked whatever happened.
    EXPECT_EQ(features->TutorialsAsked, (std::vector<std::string>{"WoodenBarrel", "GrassTile", "Level2"}));
    EXPECT_EQ(window->Object().Find("SafeArea/Announce"), nullptr) << "the announcement outlived its show";
}

TEST_F(GameWindowTest, TheSettingsPanelFollowsTheGearAndHidesTheBanner) {
    Open({Goal(ObjectiveType::Score, 20)});
    auto& view = Part<SettingsInGameView>("SafeArea/Settings");
    EXPECT_FALSE(Shown(std::string(Settings) + "Panel/Buttons"));
    Click(std::string(Settings) + "SettingsButton");
    Advance(0.5);
    EXPECT_EQ(view.State(), SettingsInGameView::ActiveState::Open);
    EXPECT_TRUE(Shown(std::string(Settings) + "Panel/Buttons"));
    Click(std::string(Settings) + "Panel/Fade");
    Advance(0.5);
    EXPECT_EQ(view.State(), SettingsInGameView::ActiveState::Closed);
    EXPECT_FALSE(Shown(std::string(Settings) + "Panel/Buttons"));
    // Exactly one hide and one show, in this order: opening or closing the panel must not repeat
    // the call.
    EXPECT_EQ(banner->Calls, (std::vector<std::string>{"Hide", "Show"}));
}

TEST_F(GameWindowTest, TheSettingsSwitchesMuteAndItsButtonsReachTheLevel) {
    auto& sounds = Resolve<SoundsAvailabilityHandler>();
    // Set before the window opens, so the switch has a known setting to start from.
    sounds.SetValue(true);
    Open({Goal(ObjectiveType::Score, 20)});
    Click(std::string(Settings) + "SettingsButton");
    Advance(0.5);
    auto& sound = Part<Toggle>(std::string(Settings) + "Panel/Buttons/Sound");
    EXPECT_FALSE(sound.IsOn()) << "sound on shows the mute switch off";
    // The switch means mute, the opposite of the setting: turning it on turns the sound off.
    sound.SetOn(true);
    EXPECT_FALSE(sounds.IsSettingOn());

    Click(std::string(Settings) + "Panel/Buttons/Restart");
    // The panel closes as soon as Restart is pressed, before the player has answered. That is why
    // the gear is clicked again ahead of the next attempt.
    EXPECT_EQ(Part<SettingsInGameView>("SafeArea/Settings").State(), SettingsInGameView::ActiveState::Closed);
    features->RestartAnswer.TrySetResult(false);
    EXPECT_EQ(features->Restarts, 0) << "a restart that was not confirmed";
    Click(std::string(Settings) + "SettingsButton");
    Advance(0.5);
    Click(std::string(Settings) + "Panel/Buttons/Restart");
    features->RestartAnswer.TrySetResult(true);
    // Both presses asked for confirmation, but only the confirmed one restarted the level.
    EXPECT_EQ(features->RestartsAsked, 2);
    EXPECT_EQ(features->Restarts, 1);

    Click(std::string(Settings) + "SettingsButton");
    Advance(0.5);
    Click(std::string(Settings) + "Panel/Buttons/Exit");
    EXPECT_EQ(flow->Fired, std::vector<std::string>{"ExitLevel"});
}

TEST_F(GameWindowTest, ThePauseWindowLeavesOrPlaysOn) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"SafeArea/Body/Exit", "ExitLevel"},
        {"SafeArea/Body/Resume", "LevelResuming"},
        {"SafeArea/Popup/Frame/Close", "LevelResuming"},
    };
    for (const auto& [button, fired] : cases) {
        SCOPED_TRACE(button);
        // The record of fired events is shared by the rows, so it is emptied to let each row
        // expect exactly one event.
        flow->Fired.clear();
        auto opening = Windows().CreateWindow<PauseWindow>();
        Advance(0.5);
        // Read only after time has advanced, when the window has finished opening and the task
        // holds it.
        auto pause = opening.Get();
        Require<Button>(pause->Object(), button).Click();
        EXPECT_EQ(flow->Fired, std::vector<std::string>{fired});
        Detach(Windows().CloseWindow<PauseWindow>(true));
        Advance(0.2);
    }
}

class SkipPanelTest : public GameWindowTest {
protected:
    void SetUp() override {
        // Skipping is allowed before the level opens, so that the window finds the button
        // permitted from the start.
        features->SkipAllowed = true;
        Open({Goal(ObjectiveType::Score, 20)});
    }
    bool PanelOpen() const { return Shown(std::string(Skip) + "Panel"); }
};

TEST_F(SkipPanelTest, TheConfirmPanelHoldsTheBoardUntilItCloses) {
    ASSERT_TRUE(Shown(std::string(Skip) + "SkipButton"));
    Click(std::string(Skip) + "SkipButton");
    Advance(0.5);
    EXPECT_TRUE(PanelOpen());
    // The board's input is off for as long as the panel is open and must come back on with its
    // closing, or the level could no longer be played.
    EXPECT_FALSE(input->Enabled);
    Click(std::string(Skip) + "Panel/Popup/Frame/Close");
    Advance(0.5);
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(input->Enabled);
}

TEST_F(SkipPanelTest, ThePanelIsInertWhileTheAdRunsAndStaysOpenWhenItFails) {
    Click(std::string(Skip) + "SkipButton");
    Advance(0.5);
    Click(std::string(Skip) + "Panel/Body/Watch");
    // Neither this close nor the second Watch may act while the first ad is unanswered. The count
    // of one started ad proves the second press was dropped.
    Click(std::string(Skip) + "Panel/Popup/Frame/Close");
    Click(std::string(Skip) + "Panel/Body/Watch");
    Advance(0.5);
    EXPECT_TRUE(PanelOpen()) << "closed while the ad was still to answer";
    EXPECT_EQ(features->AdsStarted, 1);
    // A failed ad leaves the panel open and the board still held, so the player can try again. The
    // next Watch, answered with true, closes it.
    features->AdAnswer.TrySetResult(false);
    Advance(0.5);
    EXPECT_TRUE(PanelOpen());
    EXPECT_FALSE(input->Enabled);
    Click(std::string(Skip) + "Panel/Body/Watch");
    features->AdAnswer.TrySetResult(true);
    Advance(0.5);
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(input->Enabled);
}

TEST_F(SkipPanelTest, AWindowDestroyedWithThePanelOpenGivesTheBoardItsInputBack) {
    Click(std::string(Skip) + "SkipButton");
    Advance(0.5);
    ASSERT_FALSE(input->Enabled);
    // The window goes away without the panel's own close button being pressed, so giving the input
    // back must not depend on that path.
    Detach(Windows().CloseWindow<GameWindow>());
    Advance(1.0);
    EXPECT_TRUE(input->Enabled);
}

}  // namespace
}  // namespace plumerin::testing
