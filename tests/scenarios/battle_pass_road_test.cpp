// The battle pass as a player meets it: the window's bubbles say what each cell, number and chest is, claim-all
// pays every waiting track once without a chest window, and the season's leftovers come up at home once.
#include "contracts/progression/battle_pass.h"
#include "economy/inventory/inventory_controller.h"
#include "engine/gui/rect_transform.h"
#include "engine/platform/window.h"
#include "engine/render/gl.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "home/tutorials/tutorial_service.h"
#include "progression/battle_pass/battle_pass_window.h"
#include "scenarios/playtest_fixture.h"
#include "ui/controls/raw_image.h"
#include "ui/windows/ui_handler.h"

#include <string>
#include <utility>
#include <vector>

namespace plumerin {
namespace {

// A season under way at `currentStage`, with the claims of its first stages as given; it runs on for centuries.
std::string Season(int currentStage, int levelsCount, const std::vector<std::string>& claims) {
    std::string stages;
    for (std::size_t stage = 0; stage < 30; ++stage)
        stages += std::string(stage ? ", " : "") + R"({"ClaimedRewardsVariations": [)" +
                  (stage < claims.size() ? claims[stage] : "") + "]}";
    return R"({"IsBattlePassActive": true, "CurrentStageIndex": )" + std::to_string(currentStage) +
           R"(, "CurrentResourceLevelsCount": )" + std::to_string(levelsCount) +
           R"(, "HasAnnouncementWindowBeenShown": true, "ReadyStageIndices": [],
        "StartTime": "2020-01-01T00:00:00", "FinishTime": "2999-01-01T09:30:00",
        "CompletionTime": "2999-01-01T23:59:59", "StagesClaimedRewardsInfos": [)" +
           stages + "]}";
}

// Seven stages complete: the first with both tracks claimed, the second with its free track.
std::string SeasonAtStage7() { return Season(7, 2, {"1, 2", "1"}); }
// The pass just unlocked: the first stage complete and nothing claimed yet.
std::string SeasonAtStage1() { return Season(1, 0, {}); }

class BattlePassRoadTest : public PlaytestTest {
protected:
    PlaytestOptions AtLevel20() {
        WriteSave("SavedLevelProgressInfo.json", R"({"currentLevelIndex":20})");
        WriteSave("DailyRewardsSavedInfo.json", R"({"DailyRewardsWindowShouldOpenAutomatically": false})");
        return Options();
    }
    bool OpenPass() {
        if (!Send("open BattlePassWindow")["ok"]) return false;
        // The stages are built, then the claim-all button pops in.
        Send("wait 1.5");
        return Send("state")["windows"].back() == "BattlePassWindow";
    }
    bool ShowsText(const std::string& text) {
        const auto state = Send("state");
        for (const auto& shown : state["texts"])
            if (shown == text) return true;
        return false;
    }
    int Count(InventoryType type) { return Game().Resolve<IInventoryController>().GetInventoryMemberCount(type); }
};

TEST_F(BattlePassRoadTest, BubblesExplainCellsNumbersAndTheChestAndAPressElsewhereHidesThem) {
    WriteSave("BattlePassSavedInfo.json", SeasonAtStage7());
    Start(AtLevel20());
    ASSERT_TRUE(ReachHome());
    ASSERT_TRUE(OpenPass());

    // The first row's free reward, claimed; then its number, complete; then the chest at the foot; then the title,
    // which hides the bubble.
    ASSERT_TRUE(Send("tap Stage1/Free/Card")["ok"]);
    EXPECT_TRUE(ShowsText("Already collected!"));
    ASSERT_TRUE(Send("tap Stage1/Badge")["ok"]);
    EXPECT_TRUE(ShowsText("Stage complete!"));
    EXPECT_FALSE(ShowsText("Already collected!")) << "one bubble at a time";
    Send("tap-at 110 810");
    EXPECT_TRUE(
        ShowsText(std::to_string(Game().Resolve<IBattlePassFinalChestHandler>().CalculateFinalChestCoinsCount())));
    Send("tap-at 270 140");
    EXPECT_FALSE(ShowsText("Stage complete!"));

    // Stages not reached yet: one reward is named by the text, several are shown as cells.
    auto& bus = Game().Resolve<SignalBus>();
    bus.Fire(BattlePassStageRewardsCellClickedSignal{
        .StageIndex = 20, .Type = BattlePassVariationTypes::Free, .X = 150.0f, .Y = 400.0f});
    Send("wait 0.1");
    EXPECT_TRUE(ShowsText("Win levels to reach this stage!"));
    bus.Fire(BattlePassStageRewardsCellClickedSignal{
        .StageIndex = 29, .Type = BattlePassVariationTypes::Gold, .X = 400.0f, .Y = 400.0f});
    Send("wait 0.1");
    EXPECT_FALSE(ShowsText("Win levels to reach this stage!"));
    EXPECT_TRUE(ShowsText("500")) << "the coins of the last gold track, in a cell";

    // A complete stage whose track still waits needs no bubble.
    bus.Fire(BattlePassStageRewardsCellClickedSignal{
        .StageIndex = 3, .Type = BattlePassVariationTypes::Free, .X = 150.0f, .Y = 400.0f});
    Send("wait 0.1");
    EXPECT_FALSE(ShowsText("500"));
    EXPECT_TRUE(Send("state")["errors"].empty()) << Send("state").dump();
}

TEST_F(BattlePassRoadTest, ClaimAllPaysEveryWaitingTrackOnceWithoutAChestWindow) {
    WriteSave("BattlePassSavedInfo.json", SeasonAtStage7());
    Start(AtLevel20());
    ASSERT_TRUE(ReachHome());
    const int coins = Count(InventoryType::Coins);
    const int hammers = Count(InventoryType::BoosterHammer);
    ASSERT_TRUE(OpenPass());
    ASSERT_TRUE(CanPress(Send("state"), "ClaimAll")) << "six rows wait, five are enough";

    ASSERT_TRUE(Send("tap ClaimAll")["ok"]);
    Send("wait 1");
    const auto state = Send("state");
    EXPECT_EQ(state["windows"].back(), "BattlePassWindow") << "claim-all opens no chest";
    EXPECT_FALSE(CanPress(state, "ClaimAll"));
    EXPECT_FALSE(CanPress(state, "Claim"));
    EXPECT_EQ(Count(InventoryType::Coins), coins + 440) << "stages 3 to 7, both tracks, and nothing claimed before";
    EXPECT_EQ(Count(InventoryType::BoosterHammer), hammers + 1);
    auto& rewards = Game().Resolve<IBattlePassRewardsHandler>();
    for (int stage = 0; stage < 7; ++stage)
        for (const auto type : {BattlePassVariationTypes::Free, BattlePassVariationTypes::Gold})
            EXPECT_TRUE(rewards.AreStageVariationRewardsClaimed(stage, type)) << stage;
    EXPECT_FALSE(rewards.CanStageVariationRewardsBeClaimed(7, BattlePassVariationTypes::Free));
    EXPECT_TRUE(state["errors"].empty()) << state.dump();

    ASSERT_TRUE(Send("tap Close")["ok"]);
    KillAndRelaunch(AtLevel20());
    ASSERT_TRUE(ReachHome());
    const int relaunched = Count(InventoryType::Coins);
    ASSERT_TRUE(OpenPass());
    EXPECT_FALSE(CanPress(Send("state"), "ClaimAll"));
    EXPECT_FALSE(CanPress(Send("state"), "Claim"));
    EXPECT_EQ(Count(InventoryType::Coins), relaunched);
}

// The first visit's lesson dims the window around a reward the player can claim and points at it, whether the list
// opens at its top or scrolled down to a later stage: the claim is the one control left, its tap ends the lesson,
// the window is the player's again, and the lesson does not come back after a quit.
TEST_F(BattlePassRoadTest, TheFirstVisitsLessonHoldsEveryPressButAClaimInViewUntilItIsTapped) {
    for (const auto& [name, season] : {std::pair{"at the first stage", SeasonAtStage1()},
                                       std::pair{"scrolled to the seventh stage", SeasonAtStage7()}}) {
        SCOPED_TRACE(name);
        Uninstall();
        SkipTutorials("BattlePass");
        WriteSave("BattlePassSavedInfo.json", season);
        Start(AtLevel20());
        ASSERT_TRUE(ReachHome());
        auto lessonDone = [this] { return Game().Resolve<TutorialService>().IsTutorialCompleted("BattlePass"); };
        ASSERT_FALSE(lessonDone());
        ASSERT_TRUE(Send("tap BattlePass")["ok"]);
        bool underLesson = false;
        for (int step = 0; step < 20 && !underLesson; ++step) {
            Send("wait 0.5");
            const auto state = Send("state");
            underLesson = Shows(state, "BattlePassWindow") && !CanPress(state, "Close");
        }
        ASSERT_TRUE(underLesson) << Send("state").dump();
        auto state = Send("state");
        ASSERT_TRUE(CanPress(state, "Claim")) << "the pointed-at claim can be seen and pressed: " << state.dump();
        EXPECT_FALSE(CanPress(state, "ClaimAll")) << "the rest of the window is dimmed";

        auto claimed = [this] {
            int count = 0;
            auto& rewards = Game().Resolve<IBattlePassRewardsHandler>();
            for (int stage = 0; stage < 30; ++stage)
                for (const auto type : {BattlePassVariationTypes::Free, BattlePassVariationTypes::Gold})
                    count += rewards.AreStageVariationRewardsClaimed(stage, type) ? 1 : 0;
            return count;
        };
        const int claimedBefore = claimed();
        ASSERT_TRUE(Send("tap Claim")["ok"]);
        Send("wait 2");
        EXPECT_TRUE(lessonDone());
        state = Send("state");
        ASSERT_TRUE(CanPress(state, "Close")) << state.dump();
        EXPECT_EQ(claimed(), claimedBefore + 1) << "the tap claimed the reward it pointed at";
        EXPECT_TRUE(state["errors"].empty()) << state.dump();

        ASSERT_TRUE(Send("tap Close")["ok"]);
        driver.reset();
        Start(AtLevel20());
        ASSERT_TRUE(ReachHome());
        ASSERT_TRUE(OpenPass());
        EXPECT_TRUE(CanPress(Send("state"), "Close")) << "the lesson is over for good";
    }
}

// The information button unfolds the explanation over the list: its steps come one after another, nothing in it
// takes a press until the last has landed, its button puts it away, and each unfolding is reported once.
TEST_F(BattlePassRoadTest, TheExplanationUnfoldsStepByStepBeforeItsButtonTakesAPressAndComesBackEachTime) {
    WriteSave("BattlePassSavedInfo.json", SeasonAtStage7());
    Start(AtLevel20());
    ASSERT_TRUE(ReachHome());
    ASSERT_TRUE(OpenPass());
    const std::string firstStep = "Every level you win fills the bar of the stage you are on.";
    const std::string lastStep = "Finish every stage before the season ends to open the final chest!";
    EXPECT_FALSE(ShowsText("How the pass works")) << "the explanation waits for its button";

    std::vector<nlohmann::json> answers;
    for (int opening = 0; opening < 2; ++opening) {
        answers.push_back(Send("tap Info"));
        ASSERT_TRUE(answers.back()["ok"]) << answers.back().dump();
        EXPECT_FALSE(ShowsText(firstStep)) << "the steps start out of sight";
        Send("wait 0.3");
        EXPECT_TRUE(ShowsText(firstStep)) << "the first step comes once the header is in";
        EXPECT_FALSE(ShowsText(lastStep)) << "the last step waits for the others";
        EXPECT_FALSE(CanPress(Send("state"), "Ok")) << "no press while it unfolds";
        EXPECT_FALSE(CanPress(Send("state"), "Close")) << "the panel covers the window";
        Send("wait 1.5");
        EXPECT_TRUE(ShowsText(lastStep));
        ASSERT_TRUE(CanPress(Send("state"), "Ok"));
        ASSERT_TRUE(Send("tap Ok")["ok"]);
        EXPECT_FALSE(ShowsText("How the pass works"));
        EXPECT_TRUE(CanPress(Send("state"), "Info")) << "the window is usable again";
    }
    std::vector<std::string> screens;
    for (const auto& params : Events(answers, "info_open")) screens.push_back(params["screen_name"]);
    EXPECT_EQ(screens, (std::vector<std::string>{"BattlePass", "BattlePass"}));
    EXPECT_TRUE(Send("state")["errors"].empty()) << Send("state").dump();
}

// The final chest turns in a picture of its own: its camera draws into a texture the size of the chest's place,
// without depth, which the chest's image shows; closing the window lets the texture go.
TEST_F(BattlePassRoadTest, TheFinalChestIsDrawnIntoAPictureTheSizeOfItsPlaceAndLetGoWithTheWindow) {
    WriteSave("BattlePassSavedInfo.json", SeasonAtStage7());
    Start(AtLevel20());
    ASSERT_TRUE(ReachHome());
    ASSERT_TRUE(OpenPass());
    auto window = Game().Resolve<UIHandler>().CurrentWindow();
    ASSERT_NE(window, nullptr);
    auto* row = window->Object().FindDescendant("FinalChest");
    ASSERT_NE(row, nullptr);
    auto& view = Require<BattlePassAnimatedView>(*row, "");
    auto& image = Require<RawImage>(*row, "Chest");
    Handle<RenderTexture> texture = view.Texture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(image.Texture(), texture.Get()) << "the image shows the camera's picture";
    const glm::vec2 place = Require<RectTransform>(*row, "Chest").LayoutRect().Size();
    EXPECT_EQ(texture->Size(), glm::ivec2(place)) << "truncated to whole pixels";
    EXPECT_FALSE(texture->HasDepth());

    try {
        Send("wait 0.5");
        driver->Frame();
    } catch (const WindowError& error) {
        GTEST_SKIP() << "no GL context: " << error.what();
    }
    // The first frame makes the picture; the next one shows it in the chest's place, upright.
    const Bitmap frame = driver->Frame();
    ASSERT_TRUE(texture->HasPicture());
    const GLuint name = texture->PictureName();
    EXPECT_TRUE(glIsTexture(name));
    const Bitmap picture = texture->Target().ReadPixels();
    EXPECT_EQ(picture.At(1, 1).a, 0) << "clear round the chest, so the row shows through";
    const glm::ivec2 middle = texture->Size() / 2;
    ASSERT_EQ(picture.At(middle.x, middle.y).a, 255) << "the chest in the middle of its picture";
    const glm::ivec2 centre(Require<RectTransform>(*row, "Chest").Rect().Center());
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(frame.At(centre.x, centre.y)[channel], picture.At(middle.x, middle.y)[channel], 12) << channel;

    ASSERT_TRUE(Send("tap Close")["ok"]);
    Send("wait 1");
    EXPECT_FALSE(texture) << "the camera's texture goes with the window";
    EXPECT_FALSE(glIsTexture(name));
    EXPECT_TRUE(Send("state")["errors"].empty()) << Send("state").dump();
}

// The leftovers of a finished season are offered by home's pop-up pass, paid at the tap, and never again.
TEST_F(BattlePassRoadTest, MissedRewardsComeUpAtHomeOnceAndArePaidAtTheTap) {
    HomePopUpsSeen();
    WriteSave("BattlePassMissedRewardsSavedInfo.json", R"({"Rewards": [{"Type": 0, "Count": 120},
        {"Type": 2, "Count": 2}]})");
    Start(AtLevel20());
    bool offered = false;
    for (int step = 0; step < 30 && !offered; ++step) {
        Send("wait 0.5");
        const auto state = Send("state");
        offered = !state["windows"].empty() && state["windows"].back() == "BattlePassUnclaimedRewardsWindow" &&
                  !state["blocked"];
        if (!offered && CanPress(state, "Claim")) Send("tap Claim");
    }
    ASSERT_TRUE(offered) << Send("state").dump();
    const int coins = Count(InventoryType::Coins);
    const int hammers = Count(InventoryType::BoosterHammer);
    ASSERT_TRUE(Send("tap Collect")["ok"]);
    Send("wait 3");
    EXPECT_EQ(Count(InventoryType::Coins), coins + 120);
    EXPECT_EQ(Count(InventoryType::BoosterHammer), hammers + 2);
    EXPECT_TRUE(Send("state")["errors"].empty()) << Send("state").dump();

    KillAndRelaunch(AtLevel20());
    ASSERT_TRUE(ReachHome());
    EXPECT_EQ(Count(InventoryType::Coins), coins + 120);
    EXPECT_FALSE(Shows(Send("state"), "BattlePassUnclaimedRewardsWindow"));
}

}  // namespace
}  // namespace plumerin
