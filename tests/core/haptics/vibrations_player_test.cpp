/*
 * Checks which device output each vibration type leads to, with the setting on and off, for the
 * preset player, the plain player and a component in a live scene. A call goes from the type
 * through the player, which consults the stored setting, to a recording device that turns it into
 * a line of text, so a check comes down to comparing lists of strings. That list keeps growing
 * during a test, so it is cleared before a new round is judged.
 */
#include "core/haptics/vibrations_player.h"
#include "core/haptics/game_object_vibration.h"
#include "engine/async/scheduler.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace plumerin {
namespace {

// Writes each output as a short text, so a table can say what a feedback should have produced.
class RecordingHaptics final : public HapticsDevice {
public:
    // Support is only reported, not enforced: a recorder made with false still records whatever it
    // is told to play.
    explicit RecordingHaptics(bool supported = true) : _supported(supported) {}
    bool IsSupported() const override { return _supported; }
    void Constant(float amplitude, float frequency, double seconds) override {
        Played.push_back("constant " + std::to_string(amplitude) + " " + std::to_string(frequency) + " " +
                         std::to_string(seconds));
    }
    void Impact(HapticImpact impact) override { Played.push_back("impact " + EnumName(impact)); }
    // Points become seconds:amplitude pairs with six decimals, so {0.05, 0} reads
    // 0.050000:0.000000.
    void Pattern(std::vector<HapticPoint> points) override {
        std::string text = "pattern";
        for (const auto& point : points)
            text += " " + std::to_string(point.Seconds) + ":" + std::to_string(point.Amplitude);
        Played.push_back(text);
    }

    std::vector<std::string> Played;

private:
    bool _supported;
};

class VibrationsTest : public ::testing::Test {
protected:
    TempFolder folder;
    // Members are built in declaration order, each from those above it: the folder gives the
    // preferences their path, the preferences back the setting, and setting and device go to the
    // player. Moving one up would hand over a member not yet built.
    Preferences preferences{folder.Path()};
    VibrationsAvailabilityHandler setting{preferences};
    std::shared_ptr<RecordingHaptics> device = std::make_shared<RecordingHaptics>();
    PresetVibrationsPlayer player{setting, device};
};

TEST_F(VibrationsTest, EachTypePlaysItsOutputWhileTheSettingIsOn) {
    // The expected texts come from a second recorder, so both sides format floats in the same way.
    // Index 0 is the constant, 1 and 2 are the impacts, 3 is the pattern.
    RecordingHaptics expected;
    expected.Constant(0.0825f, 1.0f, 0.04);
    expected.Impact(HapticImpact::Medium);
    expected.Impact(HapticImpact::Heavy);
    expected.Pattern({{0.0, 0.156f}, {0.05, 0}, {0.1, 0.156f}, {0.15, 0}, {0.2, 0.156f}});
    const struct {
        VibrationType Type;
        std::vector<std::string> Played;
    } cases[] = {
        {VibrationType::None, {}},
        {VibrationType::Light, {expected.Played[0]}},
        {VibrationType::Medium, {expected.Played[1]}},
        {VibrationType::Heavy, {expected.Played[2]}},
        {VibrationType::Triple, {expected.Played[3]}},
    };
    for (const auto& entry : cases) {
        device->Played.clear();
        setting.SetValue(true);
        IVibrationsPlayerExtension::Play(player, entry.Type);
        EXPECT_EQ(device->Played, entry.Played) << EnumName(entry.Type);
        device->Played.clear();
        setting.SetValue(false);
        IVibrationsPlayerExtension::Play(player, entry.Type);
        EXPECT_TRUE(device->Played.empty()) << EnumName(entry.Type) << " with haptics off";
    }
}

TEST_F(VibrationsTest, AMissingSettingIsStoredAsOnByTheFirstFeedback) {
    ASSERT_FALSE(preferences.HasKey("are_vibrations_on"));
    player.LightFeedback();
    EXPECT_EQ(preferences.GetString("are_vibrations_on"), "true");
    EXPECT_EQ(device->Played.size(), 1u);
    EXPECT_FALSE(preferences.HasKey("are_sounds_on")) << "haptics keep a setting of their own";
}

TEST_F(VibrationsTest, AnUnknownPresetIsAnErrorNamingIt) {
    try {
        IVibrationsPlayerExtension::Play(player, static_cast<VibrationType>(7));
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the message begins with the word; otherwise the result is npos.
        EXPECT_EQ(std::string(error.what()).rfind("preset", 0), 0u) << error.what();
    }
    EXPECT_TRUE(device->Played.empty());
}

TEST_F(VibrationsTest, OnlyAnUnsupportedDeviceIsReported) {
    for (const bool supported : {true, false}) {
        testing::LogCapture log;
        PresetVibrationsPlayer other(setting, std::make_shared<RecordingHaptics>(supported));
        other.Initialize();
        EXPECT_EQ(log.Lines(LogLevel::Warning),
                  supported ? std::vector<std::string>{}
                            : std::vector<std::string>{"Vibrations is not supported on this device"});
    }
}

TEST_F(VibrationsTest, ThePlainPlayerUsesTheImpactPresetsAndTheMediumOneForThreePulses) {
    VibrationsPlayer plain(device);
    plain.Construct(setting);
    setting.SetValue(true);
    // None adds nothing and Triple adds the closing medium impact, hence four entries.
    for (const auto type : EnumValues<VibrationType>()) IVibrationsPlayerExtension::Play(plain, type);
    EXPECT_EQ(device->Played,
              (std::vector<std::string>{"impact Light", "impact Medium", "impact Heavy", "impact Medium"}));
    device->Played.clear();
    setting.SetValue(false);
    for (const auto type : EnumValues<VibrationType>()) IVibrationsPlayerExtension::Play(plain, type);
    EXPECT_TRUE(device->Played.empty());
}

// The component in a live scene, injected from the scene's container, shown and hidden.
TEST_F(VibrationsTest, AnObjectPlaysItsPresetsWhenShownAndHidden) {
    const struct {
        std::string Enable;
        std::string Disable;
        std::vector<std::string> Played;
    } cases[] = {
        {"Medium", "Heavy", {"impact Medium", "impact Heavy", "impact Medium"}},
        {"None", "None", {}},
        {"", "", {}},
    };
    FrameScheduler scheduler;
    Container container;
    // The fixture owns the player, so the container gets a pointer whose deleter does nothing; an
    // ordinary one would delete a member.
    container.Bind<IVibrationsPlayer>().FromInstance(std::shared_ptr<IVibrationsPlayer>(&player, [](auto*) {}));
    World world(scheduler);
    auto& scene = world.AddScene("Main", container);
    setting.SetValue(true);
    for (const auto& entry : cases) {
        device->Played.clear();
        std::vector<TemplateAttribute> attributes;
        // An empty text leaves the attribute out altogether, which is a different case from
        // passing None.
        if (!entry.Enable.empty()) attributes.push_back({"enablePreset", entry.Enable});
        if (!entry.Disable.empty()) attributes.push_back({"disablePreset", entry.Disable});
        auto object = SceneObject::Create("Pop-up");
        object->AddComponent<GameObjectVibration>().Load(TemplateAttributes(attributes, "test"));
        // Joining the live scene is the first showing, so the presets must be loaded by now. The
        // first row then records Medium on joining, Heavy on hiding and Medium on showing again.
        scene.Root().AddChild(object);
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_EQ(device->Played, entry.Played) << entry.Enable << "/" << entry.Disable;
        // Leaves the object hidden before the next one is added. What this plays comes after the
        // check and is dropped by the clear at the top of the loop.
        object->SetActive(false);
    }
    world.Shutdown();
    scheduler.Shutdown();
}

}  // namespace
}  // namespace plumerin
