/*
 * Checks which sounds the UI components ask for, and in which order, without playing any. A
 * recording player is bound in place of the real one, and the template holds a button, a pad and
 * two objects that play when enabled. Tests tap, switch objects off or change the sound setting,
 * then compare the player's list of calls. Building the template already records calls, so a test
 * has to take or discard those first.
 */
#include "ui/controls/ui_sounds.h"
#include "core/sounds/saveable_setting_state_handler.h"
#include "core/sounds/sounds_player.h"
#include "engine/gui/button.h"
#include "engine/platform/preferences.h"
#include "engine/scene/component_registry.h"

#include "engine/gui/gui_fixture.h"
#include "engine/platform/temp_folder.h"

#include <string>
#include <vector>

namespace plumerin {
namespace {

// Writes down every call as "what:name".
class RecordingSoundsPlayer final : public ISoundsPlayer {
public:
    using ISoundsPlayer::PlayAudio;
    Task<void> PlayAudio(std::string path, std::optional<AudioFadeOptions> /*fade*/,
                         std::optional<AudioSourceOptions> options) override {
        // The loop flag is written into the entry, so a looping track can be told from one played
        // once.
        Calls.push_back("main:" + path + (options && options->Loop ? " loop" : ""));
        // This makes the function a coroutine, so it returns a finished piece of work as a task
        // with nothing left to wait for.
        co_return;
    }
    Task<void> PlayAudioSimultaneously(std::string path, AudioFadeOptions /*fade*/,
                                       std::optional<AudioSourceOptions> /*options*/) override {
        Calls.push_back("track:" + path);
        co_return;
    }
    Task<void> StopAudio(std::string path, std::optional<AudioFadeOptions> /*fade*/) override {
        Calls.push_back("stop:" + path);
        co_return;
    }
    Task<void> PlayShort(std::string path, std::optional<AudioSourceOptions> /*options*/) override {
        Calls.push_back("short:" + path);
        co_return;
    }
    // Hands over the list and leaves an empty one behind, so the next Take holds later calls
    // alone.
    std::vector<std::string> Take() { return std::exchange(Calls, {}); }

    std::vector<std::string> Calls;
};

class UISoundsTest : public GuiTest {
protected:
    UISoundsTest() {
        container.Bind<ISoundsPlayer>().FromInstance(player);
        container.Bind<SoundsAvailabilityHandler>().FromInstance(availability);
        registry.Register<ButtonClickSound>("ButtonClickSound");
        registry.Register<PointerEventSound>("PointerEventSound");
        registry.Register<GameObjectShortSound>("GameObjectShortSound");
        registry.Register<GameObjectSound>("GameObjectSound");
        Build(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
            <object name="Play"><RectTransform anchor="0 0" pivot="0 0" size="100 50"/><Image/><Button/>
              <ButtonClickSound disabledSound="Locked.ogg"/></object>
            <object name="Pad"><RectTransform anchor="0 0" pivot="0 0" pos="0 100" size="100 50"/><Image/>
              <PointerEventSound up="Up.ogg"/></object>
            <object name="Popup"><RectTransform/><GameObjectShortSound enable="Open.ogg"/></object>
            <object name="Room"><RectTransform/><GameObjectSound enable="Room.ogg"/></object>
            </object>)");
        Frame();
    }

    std::shared_ptr<RecordingSoundsPlayer> player = std::make_shared<RecordingSoundsPlayer>();
    // Order matters from here: the preferences need the folder's path and the availability handler
    // needs the preferences. Members are built in this order and destroyed in the reverse one.
    TempFolder folder;
    Preferences preferences{folder.Path()};
    std::shared_ptr<SoundsAvailabilityHandler> availability = std::make_shared<SoundsAvailabilityHandler>(preferences);
};

TEST_F(UISoundsTest, AReleasePlaysTheSoundOfTheControlsStateAndAPadPlaysOnDownAndUp) {
    // Drops the sounds that Popup and Room asked for when they were enabled.
    player->Take();
    // The point (50, 25) is the middle of the button, and (50, 125) the middle of the pad, which
    // starts at y = 100.
    Tap({50, 25});
    Require<Button>(*root, "Play").SetInteractable(false);
    Tap({50, 25});
    Tap({50, 125});
    // The button names no sound for its enabled state and the pad none for the press, so both ask
    // for the same default click. The button gives one entry per tap and the pad two.
    EXPECT_EQ(player->Take(), (std::vector<std::string>{"short:TL_ButtonClick_2.1.ogg", "short:Locked.ogg",
                                                        "short:TL_ButtonClick_2.1.ogg", "short:Up.ogg"}));
}

TEST_F(UISoundsTest, ObjectsPlayOnEnableAndTheirTrackFollowsTheSoundSetting) {
    EXPECT_EQ(player->Take(), (std::vector<std::string>{"short:Open.ogg", "main:Room.ogg loop"}));
    // Switching the setting off records nothing here; switching it on again starts Room's looping
    // track anew. Popup's short sound is not repeated.
    availability->SetValue(false);
    availability->SetValue(true);
    RequireNode(*root, "Popup").SetActive(false);
    RequireNode(*root, "Room").SetActive(false);
    availability->SetValue(true);
    EXPECT_EQ(player->Take(), (std::vector<std::string>{"main:Room.ogg loop", "stop:Room.ogg"}))
        << "an empty disable sound starts nothing, and a disabled object hears no switch";
}

}  // namespace
}  // namespace plumerin
