// The weekly quests as a player meets them: progress counted in levels is picked up when the window opens, the
// chests the stars reach are paid once, and a relaunch pays nothing again.
#include "economy/inventory/inventory_controller.h"
#include "home/tutorials/tutorial_service.h"
#include "progression/weekly_quests/weekly_quests_chests.h"
#include "scenarios/playtest_fixture.h"

#include <string>

namespace plumerin {
namespace {

// Four one-star quests of the packed catalogue: 150 blue tiles and 3 won levels counted but not yet seen, 150
// level coins already seen, and one hammer attempt of two.
constexpr const char* CountedWeek = R"({"ResettableSavedInfo": {"SavedWeeklyQuestInfos": [
    {"QuestID": 2, "VariationID": 1, "ProgressInfo": {"LastSeenProgress": 0, "PendingProgress": 150}},
    {"QuestID": 9, "VariationID": 1, "ProgressInfo": {"LastSeenProgress": 1, "PendingProgress": 2}},
    {"QuestID": 17, "VariationID": 1, "ProgressInfo": {"LastSeenProgress": 150, "PendingProgress": 0}},
    {"QuestID": 14, "VariationID": 1, "ProgressInfo": {"LastSeenProgress": 0, "PendingProgress": 1}}],
    "NextUpdateTime": "2099-01-01T00:00:00Z", "SeenByUser": false}, "CurrentWeek": 1})";

// The same week with everything counted already seen: the window has nothing to pick up.
constexpr const char* SeenWeek = R"({"ResettableSavedInfo": {"SavedWeeklyQuestInfos": [
    {"QuestID": 2, "VariationID": 1, "ProgressInfo": {"LastSeenProgress": 20, "PendingProgress": 0}},
    {"QuestID": 9, "VariationID": 1, "ProgressInfo": {"LastSeenProgress": 1, "PendingProgress": 0}}],
    "NextUpdateTime": "2099-01-01T00:00:00Z", "SeenByUser": true}, "CurrentWeek": 1})";

class WeeklyQuestsRoadTest : public PlaytestTest {
protected:
    PlaytestOptions AtLevel20() {
        WriteSave("SavedLevelProgressInfo.json", R"({"currentLevelIndex":20})");
        return Options();
    }
    // Opens the window and waits for its pickup to end, tapping through any chest shown over it.
    bool OpenAndPickUp() {
        if (!Send("open WeeklyQuestsWindow")["ok"]) return false;
        for (int step = 0; step < 40; ++step) {
            Send("wait 0.5");
            const auto state = Send("state");
            if (state["blocked"]) continue;
            if (!state["windows"].empty() && state["windows"].back() == "WeeklyQuestsWindow") return true;
            Send("tap-at 270 480");
        }
        return false;
    }
    int Count(InventoryType type) { return Game().Resolve<IInventoryController>().GetInventoryMemberCount(type); }
};

TEST_F(WeeklyQuestsRoadTest, TheWindowPicksUpCountedProgressAndPaysTheReachedChestsOnce) {
    WriteSave("WeeklyQuestsSavedInfo.json", CountedWeek);
    Start(AtLevel20());
    ASSERT_TRUE(ReachHome());
    auto& quests = Game().Resolve<IWeeklyQuestsProgressHandler>();
    EXPECT_FALSE(quests.IsWeeklyQuestCompleted(2)) << "counted progress waits for the window";
    const int coins = Count(InventoryType::Coins);
    const int hammers = Count(InventoryType::BoosterHammer);

    ASSERT_TRUE(OpenAndPickUp());
    EXPECT_TRUE(quests.IsWeeklyQuestCompleted(2));
    EXPECT_TRUE(quests.IsWeeklyQuestCompleted(9));
    EXPECT_FALSE(quests.IsWeeklyQuestCompleted(14));
    EXPECT_EQ(quests.GetOverallQuestsProgress(), std::make_pair(3, 4));
    EXPECT_EQ(Count(InventoryType::Coins), coins + 150) << "the chests at 25 and 50 percent";
    EXPECT_EQ(Count(InventoryType::BoosterHammer), hammers + 1);
    auto& chests = Game().Resolve<IWeeklyQuestsChestsHandler>();
    EXPECT_TRUE(chests.IsChestOpened(1));
    EXPECT_TRUE(chests.IsChestOpened(2));
    EXPECT_FALSE(chests.IsChestOpened(3));
    EXPECT_TRUE(Game().Resolve<IWeeklyQuestsHandler>().SavedInfo().ResettableSavedInfo.SeenByUser);
    EXPECT_TRUE(Send("state")["errors"].empty()) << Send("state").dump();

    ASSERT_TRUE(Send("tap Close")["ok"]);
    KillAndRelaunch(AtLevel20());
    ASSERT_TRUE(ReachHome());
    const int relaunched = Count(InventoryType::Coins);
    ASSERT_TRUE(OpenAndPickUp());
    EXPECT_EQ(Count(InventoryType::Coins), relaunched) << "nothing is paid twice";
    EXPECT_EQ(Game().Resolve<IWeeklyQuestsProgressHandler>().GetOverallQuestsProgress(), std::make_pair(3, 4));
}

// The first visit's lesson dims the window around the first chest and points at it; the chest is the one control
// left, a tap on it ends the lesson, and the window is the player's again.
TEST_F(WeeklyQuestsRoadTest, TheLessonHoldsEveryPressButTheChestUntilTheChestIsTapped) {
    SkipTutorials("WeeklyQuest");
    WriteSave("WeeklyQuestsSavedInfo.json", SeenWeek);
    Start(AtLevel20());
    ASSERT_TRUE(ReachHome());
    auto lessonDone = [this] { return Game().Resolve<TutorialService>().IsTutorialCompleted("WeeklyQuest"); };
    ASSERT_FALSE(lessonDone());
    ASSERT_TRUE(Send("open WeeklyQuestsWindow")["ok"]);
    bool underLesson = false;
    for (int step = 0; step < 20 && !underLesson; ++step) {
        Send("wait 0.5");
        const auto state = Send("state");
        underLesson = CanPress(state, "Chest1") && !CanPress(state, "Close");
    }
    ASSERT_TRUE(underLesson) << Send("state").dump();
    EXPECT_FALSE(CanPress(Send("state"), "Chest2")) << "the rest of the window is dimmed";

    ASSERT_TRUE(Send("tap Chest1")["ok"]);
    Send("wait 1");
    EXPECT_TRUE(lessonDone());
    const auto state = Send("state");
    EXPECT_TRUE(CanPress(state, "Close")) << state.dump();
    EXPECT_TRUE(state["errors"].empty()) << state.dump();
}

}  // namespace
}  // namespace plumerin
