// The settings as a player meets them: switches that last past a relaunch, the support mail and the privacy page
// handed to the system, and the deletion of the account, which leaves nothing of the player behind.
#include "core/authentication/user_authenticator.h"
#include "core/haptics/vibrations_player.h"
#include "core/notifications/notifications_manager.h"
#include "core/sounds/saveable_setting_state_handler.h"
#include "engine/base/text.h"
#include "engine/di/container.h"
#include "engine/gui/toggle.h"
#include "engine/platform/external_links.h"
#include "engine/platform/file_system.h"
#include "engine/scene/component_registry.h"
#include "home/settings/settings_window.h"
#include "playtest_fixture.h"
#include "ui/windows/ui_handler.h"

namespace plumerin {
namespace {

// Taps its way through the settings window and compares what the game reports, what its services
// hold and what the window shows. Each launch has to pass through OpenSettings before a switch can
// be read or tapped. Resetting the driver ends the running game, and the next command meets a new
// launch over the same data folder, which is how the tests tell a saved value from one held in
// memory. The deletion test uses the same step to let the game finish before its folder is listed.
class SettingsRoadTest : public PlaytestTest {
protected:
    // The ASSERT macros return from the function they stand in, so this helper has to be void, and
    // a failure here ends the helper rather than the test that called it.
    void OpenSettings() {
        ASSERT_TRUE(Send("await HomeWindow")["ok"]);
        const auto tapped = Send("tap Settings");
        ASSERT_TRUE(tapped["ok"]) << tapped.dump();
        ASSERT_TRUE(Send("await SettingsWindow")["ok"]);
    }
    // Reads the toggle in the open window, not the stored setting, so it tells what the player
    // sees. With no settings window the answer is false as well.
    bool SwitchOn(const std::string& name) {
        std::shared_ptr<UIWindow> window;
        if (!Game().Resolve<UIHandler>().WindowExists(TypeId::Of<SettingsWindow>(), window)) return false;
        return Require<Toggle>(window->Object(), "SafeArea/Body/" + name + "/Toggle").IsOn();
    }
    // Flattens each setting_change event into its type and value, such as "Sound False", in the
    // order of the answers. A setting reported twice gives two entries, so comparing the whole
    // list also catches repeats.
    static std::vector<std::string> Changes(const std::vector<nlohmann::json>& answers) {
        std::vector<std::string> changes;
        for (const auto& params : Events(answers, "setting_change"))
            changes.push_back(params["setting_type"].get<std::string>() + " " +
                              params["change_value"].get<std::string>());
        return changes;
    }
    // The cast is to a reference, so a game set up with another kind of ExternalLinks throws
    // std::bad_cast here instead of returning an empty list.
    std::vector<std::string> Opened() {
        return dynamic_cast<LoggedExternalLinks&>(Game().Resolve<ExternalLinks>()).Opened();
    }
    std::filesystem::path DataFolder() const { return Options().DataFolder; }
};

TEST_F(SettingsRoadTest, TheSwitchesAreReportedAndLastPastARelaunch) {
    ReturningWithNoticesSeen(5);
    OpenSettings();
    EXPECT_TRUE(SwitchOn("Sound"));
    EXPECT_TRUE(SwitchOn("Haptic"));
    EXPECT_FALSE(SwitchOn("Notification")) << "notifications start off until the player allows them";

    std::vector<nlohmann::json> answers;
    // One tap flips each switch from its starting state: on, on and off become False, False and
    // True.
    for (const char* tap : {"tap Sound/Toggle", "tap Haptic/Toggle", "tap Notification/Toggle"})
        answers.push_back(Send(tap));
    for (const auto& answer : answers) EXPECT_TRUE(answer["ok"]) << answer.dump();
    EXPECT_EQ(Changes(answers), (std::vector<std::string>{"Sound False", "Haptic False", "Notification True"}));
    EXPECT_FALSE(Game().Resolve<SoundsAvailabilityHandler>().GetValue());
    EXPECT_FALSE(Game().Resolve<VibrationsAvailabilityHandler>().GetValue());
    EXPECT_TRUE(Game().Resolve<INotificationsManager>().NotificationData().NotificationsEnabled);

    driver.reset();
    OpenSettings();
    EXPECT_FALSE(SwitchOn("Sound"));
    EXPECT_FALSE(SwitchOn("Haptic"));
    EXPECT_TRUE(SwitchOn("Notification"));
    const auto off = Send("tap Notification/Toggle");
    EXPECT_EQ(Changes({off}), std::vector<std::string>{"Notification False"}) << "one report, however many events";
    EXPECT_FALSE(SwitchOn("Notification")) << "the manager's own status event leaves the switch where it was put";
    EXPECT_FALSE(Game().Resolve<INotificationsManager>().NotificationData().NotificationsEnabled);
    EXPECT_TRUE(Send("tap Sound/Toggle")["ok"]);

    // Since the last launch Sound has gone from off to on and Notification from on to off, so this
    // relaunch checks that each of them is saved in both directions.
    driver.reset();
    OpenSettings();
    EXPECT_TRUE(SwitchOn("Sound"));
    EXPECT_FALSE(SwitchOn("Notification"));
}

TEST_F(SettingsRoadTest, SupportAndPrivacyAreHandedToTheSystemAsOneEncodedLink) {
    ReturningWithNoticesSeen(5);
    OpenSettings();
    EXPECT_TRUE(Send("tap Support")["ok"]);
    EXPECT_TRUE(Send("tap Privacy")["ok"]);
    const auto id = EscapeUriDataString(Game().Resolve<IUserAuthenticator>().GetUserAuthInfo().UserID);
    // Decoded, the body is "UserId:" and the id, a line break, then "Level: 5", the level the
    // player returned with. The ampersand before the subject stays unescaped because it separates
    // the two fields.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"mailto:support@example.com?body=UserId%3A" + id +
                                                      "%0ALevel%3A%205&subject=PlumerinSupport",
                                                  "https://example.com/plumerin/privacy"}));
    EXPECT_EQ(SupportMailLink("support@example.com", "", 12),
              "mailto:support@example.com?body=UserId%3A%0ALevel%3A%2012&subject=PlumerinSupport")
        << "no signed-in id leaves it empty";
}

// Declined, the account stays as it was. Confirmed, the game's folder is emptied and the game quits; what it saves
// on the way out is dropped, so the next start is a first start.
TEST_F(SettingsRoadTest, DeletingTheAccountLeavesNothingOfThePlayerBehind) {
    ReturningWithNoticesSeen(5);
    // The lock file is put there beforehand so that the final listing can show the deletion spares
    // it. The stream creates the file but no folders, so the data folder must already exist.
    std::ofstream(DataFolder() / std::string(InstanceLock::FileName));
    OpenSettings();
    EXPECT_TRUE(Send("tap Delete")["ok"]);
    ASSERT_TRUE(Send("await DeleteAccountWindow")["ok"]);
    const auto declined = Send("tap DeleteAccountWindow/SafeArea/Popup/Frame/Close");
    EXPECT_TRUE(declined["ok"]) << declined.dump();
    // Declining is reported too, with the result as the text "False" rather than a JSON boolean.
    EXPECT_EQ(Events({declined}, "delete_account"), (std::vector<nlohmann::json>{{{"delete_result", "False"}}}));
    EXPECT_TRUE(Send("await SettingsWindow")["ok"]);
    EXPECT_FALSE(ReadSave("SavedLevelProgressInfo.json").empty());
    EXPECT_FALSE(driver->CurrentGame().WantsQuit());
    Send("wait 0.5");  // the question fades out over the settings

    EXPECT_TRUE(Send("tap Delete")["ok"]);
    ASSERT_TRUE(Send("await DeleteAccountWindow")["ok"]);
    // The settings have a Delete control of their own, so the full path picks the one in the
    // question.
    const auto confirmed = Send("tap DeleteAccountWindow/SafeArea/Body/Delete");
    EXPECT_TRUE(confirmed["ok"]) << confirmed.dump();
    EXPECT_EQ(Events({confirmed}, "delete_account"), (std::vector<nlohmann::json>{{{"delete_result", "True"}}}));
    EXPECT_TRUE(driver->CurrentGame().WantsQuit());
    // Wanting to quit does not stop the game at once: it still runs and answers for this second,
    // which gives it the chance to write something back into the emptied folder.
    EXPECT_TRUE(Send("wait 1")["ok"]);
    // The game has to be gone before the folder is read, so that anything it does on its way out
    // is covered by the listing.
    driver.reset();
    std::vector<std::string> left;
    // The walk lists folders as well as files, so even an empty subfolder left behind would fail
    // the comparison.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder()))
        left.push_back(entry.path().lexically_relative(DataFolder()).string());
    EXPECT_EQ(left, std::vector<std::string>{std::string(InstanceLock::FileName)});
}

}  // namespace
}  // namespace plumerin
