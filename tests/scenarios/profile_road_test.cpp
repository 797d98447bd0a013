#include "playtest_fixture.h"

#include "app/game.h"
#include "engine/gui/canvas.h"
#include "engine/gui/input_field.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace plumerin {
namespace {

class ProfileRoadTest : public PlaytestTest {
protected:
    // A player back at home on level 5, where avatars 4 and 5 have opened since the last visit, still called by the
    // name of the first start.
    void ReturningOnLevel5() {
        WriteSave("SavedLevelProgressInfo.json", R"({"currentLevelIndex": 5, "LevelPlayInfos": [],
            "currentLevelConfig": {"LevelID": "Level_5", "GridDataConfigName": "Level_5"}})");
        WriteSave("BoostersData.json", R"({"Boosters": [{"BoosterType": 0, "IsUnlocked": true},
            {"BoosterType": 1, "IsUnlocked": true}, {"BoosterType": 2, "IsUnlocked": true}]})");
        WriteSave("UserAvatarSavedInfo.json", R"({"SeenWindowAfterNewAvatars": true, "SeenAvatars": [0, 1, 2, 3]})");
        WriteSave("UserDataSavedInfo.json", R"({"Username": "Userq7x2k9", "AvatarID": 0, "AvatarFrameID": 0,
            "CurrentLevelIndex": 5, "LocationCoins": 0, "InitialUsername": "Userq7x2k9", "UsernamePopupShown": false})");
    }
    nlohmann::json Profile() const { return nlohmann::json::parse(ReadSave("UserDataSavedInfo.json")); }
    // The field that has the keyboard, in window pixels.
    std::optional<UiRect> FocusedField() {
        auto& screen = driver->CurrentGame().Screen();
        for (auto* field : screen.Object().GetComponentsInChildren<InputField>()) {
            if (!field->IsFocused()) continue;
            const UiRect design = field->Object().GetComponent<RectTransform>()->Rect();
            return UiRect::FromMinMax(screen.ToWindow(design.Min()), screen.ToWindow(design.Max()));
        }
        return std::nullopt;
    }
    static bool ShowsText(const nlohmann::json& state, const std::string& text) {
        for (const auto& shown : state["texts"])
            if (shown == text) return true;
        return false;
    }
};

// The notice of the new avatar, then the one-time name offer, answered by keyboard in another script; then the
// portrait opens the profile, where the new avatar is chosen. Every step is saved and shows on the home screen.
TEST_F(ProfileRoadTest, ANewAvatarLeadsToTheNameOfferAndBothReachTheHomePortrait) {
    ReturningOnLevel5();
    ASSERT_TRUE(Send("await NewAvatarUnlockedWindow")["ok"]);
    auto state = Send("state");
    EXPECT_TRUE(ShowsText(state, "New Avatar!")) << state.dump();
    ASSERT_TRUE(Send("await UsernameChangeWindow")["ok"]) << "the notice leaves by itself, then the offer opens";
    EXPECT_FALSE(driver->CurrentGame().TextInputArea()) << "no field has the keyboard yet";
    EXPECT_TRUE(Send("tap Name")["ok"]);
    // The keyboard's composition and candidate list open over the field itself.
    const auto field = FocusedField();
    ASSERT_TRUE(field);
    EXPECT_FALSE(field->Empty());
    EXPECT_EQ(driver->CurrentGame().TextInputArea(), field);
    for (int i = 0; i < 10; ++i) Send("key backspace");
    Send("type Ир");
    state = Send("state");
    EXPECT_TRUE(ShowsText(state, "That name is too short. Use at least 3 characters.")) << state.dump();
    Send("type ина");
    EXPECT_TRUE(Send("tap Submit")["ok"]);
    ASSERT_TRUE(Send("await HomeWindow")["ok"]);
    EXPECT_FALSE(driver->CurrentGame().TextInputArea()) << "the keyboard closes with the field's window";
    EXPECT_EQ(Profile()["Username"], "Ирина");
    EXPECT_EQ(Profile()["InitialUsername"], "Userq7x2k9");
    EXPECT_TRUE(Profile()["UsernamePopupShown"]);
    state = Send("state");
    EXPECT_TRUE(ShowsText(state, "Ирина")) << state.dump();
    EXPECT_TRUE(ShowsText(state, "!")) << "the portrait's badge tells of the new avatars";

    Send("wait 1");
    const auto tapped = Send("tap User");
    EXPECT_TRUE(tapped["ok"]) << tapped.dump();
    ASSERT_TRUE(Send("await UserInfoWindow")["ok"]);
    state = Send("state");
    EXPECT_TRUE(CanPress(state, "AvatarCell5")) << state.dump();
    EXPECT_FALSE(CanPress(state, "AvatarCell6")) << "level 8 opens it";
    EXPECT_TRUE(Send("tap AvatarCell5")["ok"]);
    EXPECT_EQ(Profile()["AvatarID"], 5);
    EXPECT_TRUE(Send("tap Frames")["ok"]);
    EXPECT_TRUE(Send("tap FrameCell3")["ok"]);
    EXPECT_EQ(Profile()["AvatarFrameID"], 3);
    EXPECT_TRUE(Send("tap Close")["ok"]);
    ASSERT_TRUE(Send("await HomeWindow")["ok"]);
    state = Send("state");
    EXPECT_FALSE(ShowsText(state, "!")) << "opening the profile took the badge away";
    EXPECT_TRUE(state["errors"].empty()) << state.dump();

    // The offer is made once: the next visit home with another new avatar shows only the notice.
    KillAndRelaunch(Options());
    ASSERT_TRUE(Send("await HomeWindow")["ok"]);
    Send("wait 6");
    state = Send("state");
    EXPECT_FALSE(Shows(state, "UsernameChangeWindow")) << state.dump();
    EXPECT_FALSE(Shows(state, "NewAvatarUnlockedWindow")) << "nothing is new any more";
}

}  // namespace
}  // namespace plumerin
