/*
 * Plays the cooked sounds through the real player, mixer, tweens and source pool, with a loopback
 * device in place of the speakers. Nothing moves by itself: the tests advance the game frame by
 * frame, and a clip decoded on the worker reaches the player when the main-thread queue is
 * drained. Most checks look at two things together, whether a track is still registered under its
 * name and how many pool sources are in use, so a source that leaks or is freed twice shows up.
 * The last part checks how the stored on/off setting is read and when its default is written back.
 */
#include "core/sounds/sounds_player.h"

#include "core/sounds/audio_file_provider.h"
#include "core/sounds/default_audio_mixer.h"
#include "core/sounds/saveable_setting_state_handler.h"
#include "engine/assets/asset_store.h"
#include "engine/async/background_worker.h"
#include "engine/async/scheduler.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_source_pool.h"
#include "engine/audio/sound_clip.h"
#include "engine/platform/preferences.h"
#include "engine/tween/tween_runner.h"
#include "support/log_capture.h"

#include "engine/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

namespace plumerin {
namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;

std::shared_ptr<AssetStore> CookedAssets() {
    auto store = AssetStore::Open(PLUMERIN_COOKED_ASSETS_DIR);
    return std::make_shared<AssetStore>(std::move(store).Value());
}

// The player over the cooked sounds, rendered on the loopback device, one game frame at a time.
class SoundsPlayerTest : public ::testing::Test {
protected:
    SoundsPlayerTest() { player.Initialize(); }
    // The player is disposed first, while the tweens, scheduler and pool it was given still exist.
    // The tweens and the scheduler are shut down next, before the members go away.
    ~SoundsPlayerTest() override {
        player.Dispose();
        tweens.Shutdown();
        scheduler.Shutdown();
    }

    // The order matters: draining first lets finished clips start in this frame, the scheduler and
    // the tweens then move waits and volumes on, and the pool is updated last so that it sees
    // which sources the rendering has just played to their end.
    void Frame(float seconds = FrameSeconds) {
        mainThread.Drain();
        scheduler.Tick(seconds);
        tweens.Update(seconds);
        // The loopback device plays only as far as it is rendered.
        device->Render(static_cast<std::size_t>(seconds * AudioDevice::LoopbackRate));
        pool.Update(seconds);
    }
    // Frames until `done` holds. Clips decode on a worker thread in real time, so each frame also lets a
    // little real time pass; the bound is some ten seconds.
    bool FramesUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 5000 && !done(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frame();
        }
        // Asked once more after the loop, so a condition that becomes true in the very last frame
        // still counts as met.
        return done();
    }
    void Preload(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            auto clip = files.GetClip(name);
            // A failed ASSERT leaves this helper but not the test that called it. The same holds
            // for Await.
            ASSERT_TRUE(FramesUntil([&] { return clip.IsDone(); })) << name;
        }
    }
    void Await(const Task<void>& task) {
        ASSERT_TRUE(FramesUntil([&] { return task.IsDone(); }));
    }

    // The order of these members is part of the setup: each one takes references to those above
    // it, so it must be built after them and is destroyed before them. The player comes last
    // because it uses nearly everything else.
    TempFolder folder;
    Preferences preferences{folder.Path()};
    SoundsAvailabilityHandler sounds{preferences};
    std::shared_ptr<AssetStore> assets = CookedAssets();
    MainThreadQueue mainThread;
    BackgroundWorker worker{mainThread};
    FrameScheduler scheduler;
    TweenRunner tweens;
    std::shared_ptr<AudioDevice> device = std::make_shared<AudioDevice>(AudioOutput::Loopback);
    AudioSourcePool pool{device};
    std::shared_ptr<AudioMixer> mixer = LoadDefaultAudioMixer(*assets);
    AudioFileProvider files{*assets, worker};
    SoundsPlayer player{sounds, files, pool, *mixer, tweens, scheduler};
};

TEST_F(SoundsPlayerTest, EveryNamedSoundOfTheGameLoads) {
    // Names are looked up exactly as written, including the space inside two of them and the
    // missing extension of the last one.
    const char* names[] = {"TL_ButtonClick_2.1.ogg",
                           "TL_Pile_of_tiles_drag_5.11.ogg",
                           "TL_Pile_of_tiles_draw_3.1.ogg",
                           "TL_Single_tile_disappear_1.1.ogg",
                           "Single_tile_merge_3.11.ogg",
                           "Cell_unlock_1.1.ogg",
                           "Camera_shot_sound_1.1.ogg",
                           "Grass_touch_sound_1.1.ogg",
                           "Barrel_cells_crack_sound_1.1.ogg",
                           "Ice_cell_crack_sound_1.1.ogg",
                           "Rocket_fly_1.1.ogg",
                           "Rocket_impact_1.2.ogg",
                           "Car_engine_2.1.ogg",
                           "Car_disappear_2.1.ogg",
                           "TL_Level_win_2.11.ogg",
                           "Lose_2.2.ogg",
                           "Lose_regret_2.1.ogg",
                           "TL_Revive_ propeller_1.1.ogg",
                           "TL_Revive_hit _1.2.ogg",
                           "Points_counting_2.1.ogg",
                           "TL_Quindle_Leagues_place_definition_1.1.ogg",
                           "Quindle_Leagues_top_3_reaching_2.1.ogg",
                           "TL_Promotion_to_the_league_1.1.ogg",
                           "TL_Treasure_chest_get_1.1.ogg",
                           "TL_Location_full_completion_1.1.ogg",
                           "New_object_drop_on_location_2.1.ogg",
                           "Location_building_completion_2.1.ogg",
                           "TL_Switching_the_location_1.1.ogg",
                           "TL_Location_coloring_texture_1.2.ogg",
                           "TestSoundFromResources"};
    for (const char* name : names) {
        auto clip = files.GetClip(name);
        ASSERT_TRUE(FramesUntil([&] { return clip.IsDone(); })) << name;
        // A name that finds nothing also gives a finished task, so being done proves little; the
        // clip itself must be there.
        EXPECT_NE(clip.Get(), nullptr) << name;
    }
}

TEST_F(SoundsPlayerTest, AMissingOrOutsideNameIsNoSoundAndIsRemembered) {
    testing::LogCapture log;
    // Covers a name that does not exist, a path that climbs out of the sounds folder and an
    // absolute path. Lose_2.2.ogg is a valid name by itself, so it is the path in front that turns
    // it into no sound. No frame is run here: the answer must be ready at once.
    for (const char* name : {"NoSuchSound.ogg", "../Sounds/Lose_2.2.ogg", "/etc/passwd"}) {
        auto clip = files.GetClip(name);
        ASSERT_TRUE(clip.IsDone()) << "nothing to load";
        EXPECT_EQ(clip.Get(), nullptr) << name;
    }
    // The number of warnings is compared, not their text, because a repeated lookup would log the
    // same words again.
    const auto warnings = log.Lines(LogLevel::Warning).size();
    auto again = files.GetClip("NoSuchSound.ogg");
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), warnings) << "the second lookup is answered from the cache";
}

TEST_F(SoundsPlayerTest, ANamedTrackPlaysWithItsPitchAndFadesInAndOut) {
    // The fade moves the volume by 4 a second towards the track's own volume of 0.8, which takes
    // 0.2 s, or 12 frames. The track loops, so it cannot end by itself while the test measures it.
    const auto task = player.PlayAudioSimultaneously("Car_engine_2.1.ogg", AudioFadeOptions(AudioFadeType::Fade, 4.0f),
                                                     AudioSourceOptions(AudioMixerType::SFX, true, 1.5f, 0.8f));
    Await(task);
    const auto source = player.TrackSource("Car_engine_2.1.ogg");
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Pitch(), 1.5f);
    EXPECT_EQ(source->Group(), mixer->Find("SFX"));
    const float start = source->Volume();
    EXPECT_LT(start, 0.1f) << "a fade in starts from silence";

    for (int frame = 0; frame < 6; ++frame) Frame();  // 0.1 s at 4 a second
    EXPECT_NEAR(source->Volume(), start + 0.4f, 0.02f);
    // 18 frames in all would add 0.3 s * 4 = 1.2, so the exact 0.8 shows that the fade stops at
    // the track's volume and does not run past it.
    for (int frame = 0; frame < 12; ++frame) Frame();
    EXPECT_FLOAT_EQ(source->Volume(), 0.8f);
    double sum = 0;
    // The root mean square of the samples is 0 for silence, so a small threshold is enough to tell
    // that sound reaches the output.
    for (const float sample : device->Render(4410)) sum += sample * sample;
    EXPECT_GT(std::sqrt(sum / 4410), 0.01) << "the loopback device hears the track";

    auto stop = player.StopAudio("Car_engine_2.1.ogg", AudioFadeOptions(AudioFadeType::Fade, 4.0f));
    // Six frames take 0.1 s * 4 = 0.4 off the starting 0.8 and leave 0.4, halfway down. The track
    // must still hold its source at this point, and gives it back when the stop task is done.
    for (int frame = 0; frame < 6; ++frame) Frame();
    EXPECT_NEAR(source->Volume(), 0.4f, 0.03f);
    Await(stop);
    EXPECT_EQ(player.TrackSource("Car_engine_2.1.ogg"), nullptr);
    EXPECT_EQ(pool.InUse(), 0u);
}

// A stop, or sounds switched off, while the clip is still loading must leave nothing playing.
TEST_F(SoundsPlayerTest, ATrackFreedDuringItsFirstLoadNeverPlays) {
    // The two rounds use different clips, so neither finds its clip already loaded by the other
    // and both are interrupted in the middle of loading.
    const std::pair<std::string, std::function<void(const std::string&)>> interruptions[] = {
        {"TL_Location_coloring_texture_1.2.ogg", [&](const std::string& name) { player.StopAudio(name).Detach(); }},
        {"Car_engine_2.1.ogg", [&](const std::string&) { sounds.SetValue(false); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        const auto task = player.PlayAudioSimultaneously(name, AudioFadeOptions::Immediate(),
                                                         AudioSourceOptions(AudioMixerType::SFX, true));
        ASSERT_FALSE(task.IsDone()) << "the clip is decoded off the main thread";
        // The source is kept here because the interruption removes the name from the player, after
        // which it could no longer be looked up.
        const auto source = player.TrackSource(name);
        ASSERT_NE(source, nullptr) << "registered at once";
        interrupt(name);
        Await(task);
        EXPECT_FALSE(source->IsPlaying()) << name << ": nothing could stop it any more";
        EXPECT_EQ(player.TrackSource(name), nullptr) << name;
        EXPECT_EQ(pool.InUse(), 0u) << name << ": the looping source was never started";
        // Switched back on for the next round, since with sounds off a new track would not get as
        // far as loading.
        sounds.SetValue(true);
    }
}

TEST_F(SoundsPlayerTest, ASecondStopDuringAFadeReturnsAtOnceAndTheSourceIsFreedOnce) {
    Await(player.PlayAudioSimultaneously("Points_counting_2.1.ogg", AudioFadeOptions::Immediate(),
                                         AudioSourceOptions(AudioMixerType::Music, true)));
    auto first = player.StopAudio("Points_counting_2.1.ogg", AudioFadeOptions(AudioFadeType::Fade, 2.0f));
    auto second = player.StopAudio("Points_counting_2.1.ogg", AudioFadeOptions::Immediate());
    // The second stop asks for an immediate end but does not cut the running fade short: it
    // finishes at once and leaves the freeing to the first stop.
    EXPECT_TRUE(second.IsDone());
    EXPECT_NE(player.TrackSource("Points_counting_2.1.ogg"), nullptr) << "the first stop is still fading";
    Await(first);
    EXPECT_EQ(pool.InUse(), 0u);
    // Freed once: the next two tracks get two different sources.
    Await(player.PlayAudioSimultaneously("Lose_2.2.ogg", AudioFadeOptions::Immediate()));
    Await(player.PlayAudioSimultaneously("Lose_regret_2.1.ogg", AudioFadeOptions::Immediate()));
    // A source put back twice could be handed out twice, and both names would then share it.
    EXPECT_NE(player.TrackSource("Lose_2.2.ogg"), player.TrackSource("Lose_regret_2.1.ogg"));
}

TEST_F(SoundsPlayerTest, AMainTrackChangeDuringAFadeOutCancelsItAndTheLatestWins) {
    Await(player.PlayAudio("TL_Level_win_2.11.ogg"));
    const auto old = player.MainTrackSource();
    ASSERT_NE(old, nullptr);
    testing::LogCapture log;
    // The new main track waits for the old one to fade out. Until then Lose_2.2.ogg has not
    // started, which is why cancelling this change leaves no trace of it.
    auto fading = player.PlayAudio("Lose_2.2.ogg", AudioFadeOptions(AudioFadeType::Fade, 1.0f));
    // One frame puts the next change in the middle of the fade, not at its very start.
    Frame();
    auto latest = player.PlayAudio("Lose_regret_2.1.ogg");
    Await(latest);
    // A cancelled change ends as a finished task and a logged warning, so a caller awaiting it is
    // not left hanging.
    EXPECT_TRUE(fading.IsDone());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Operation Play Audio was cancelled: "));
    EXPECT_EQ(player.TrackSource("TL_Level_win_2.11.ogg"), nullptr) << "the old main track was stopped after all";
    EXPECT_EQ(player.TrackSource("Lose_2.2.ogg"), nullptr) << "the cancelled change never starts its track";
    EXPECT_EQ(player.MainTrackSource(), player.TrackSource("Lose_regret_2.1.ogg"));

    Await(player.PlayAudio(""));
    EXPECT_EQ(player.MainTrackSource(), nullptr);
    EXPECT_EQ(pool.InUse(), 0u);
}

TEST_F(SoundsPlayerTest, SoundsOffStopsLoopsAtOnceAndSoundsOnRestartsNothing) {
    Await(player.PlayAudioSimultaneously("Car_engine_2.1.ogg", AudioFadeOptions::Immediate(),
                                         AudioSourceOptions(AudioMixerType::SFX, true)));
    sounds.SetValue(false);
    EXPECT_EQ(player.TrackSource("Car_engine_2.1.ogg"), nullptr);
    sounds.SetValue(true);
    // Gives a restart the chance to happen before the pool is checked.
    Frame();
    EXPECT_EQ(pool.InUse(), 0u);

    sounds.SetValue(false);
    auto shortEffect = player.PlayShort("TL_ButtonClick_2.1.ogg");
    EXPECT_TRUE(shortEffect.IsDone());
    // The one source was created for the engine track; the pool keeps it after it is freed, so
    // Size stays at 1 while InUse is 0.
    EXPECT_EQ(pool.Size(), 1u) << "with sounds off no source is taken";
}

TEST_F(SoundsPlayerTest, ShortEffectsAndEndedTracksGiveTheirSourcesBack) {
    // With both clips loaded beforehand the two sounds start close together and overlap. Otherwise
    // one could end while the other is still decoding, and the pool would never show two sources
    // in use.
    Preload({"TL_ButtonClick_2.1.ogg", "Cell_unlock_1.1.ogg"});
    auto click = player.PlayShort("TL_ButtonClick_2.1.ogg");
    auto track = player.PlayAudioSimultaneously("Cell_unlock_1.1.ogg", AudioFadeOptions::Immediate());
    ASSERT_TRUE(FramesUntil([&] { return pool.InUse() == 2; }));
    // Neither sound loops, so rendering alone brings both to their end, and no stop is called.
    ASSERT_TRUE(FramesUntil([&] { return pool.InUse() == 0; }));
    EXPECT_TRUE(click.IsDone());
    EXPECT_EQ(player.TrackSource("Cell_unlock_1.1.ogg"), nullptr);
}

struct SettingCase {
    const char* Stored;  // null: nothing stored
    bool On;
    bool RaisesChanged;
};

class SoundSetting : public ::testing::TestWithParam<SettingCase> {};

TEST_P(SoundSetting, ReadsOnlyTheExactTrueAsOnAndStoresOnWhenBlank) {
    TempFolder folder;
    Preferences preferences(folder.Path());
    if (GetParam().Stored) preferences.SetString("are_sounds_on", GetParam().Stored);
    SoundsAvailabilityHandler handler(preferences);
    std::vector<bool> changes;
    // Connected before the first GetValue, because that read is what stores the default and raises
    // Changed; a later listener would miss it.
    auto connection = handler.Changed.Connect([&](bool on) { changes.push_back(on); });
    EXPECT_EQ(handler.GetValue(), GetParam().On);
    EXPECT_EQ(changes, GetParam().RaisesChanged ? std::vector<bool>{true} : std::vector<bool>{});
    // A second Preferences on the same folder reads what is on disk, which shows that the default
    // was saved and not just kept in memory.
    if (GetParam().RaisesChanged) EXPECT_EQ(Preferences(folder.Path()).GetString("are_sounds_on"), "true");
}

// A missing or blank text counts as never chosen and becomes on. Any other text must match
// exactly, so "True" with a capital reads as off and is not rewritten.
INSTANTIATE_TEST_SUITE_P(StoredTexts, SoundSetting,
                         ::testing::Values(SettingCase{nullptr, true, true}, SettingCase{"  ", true, true},
                                           SettingCase{"true", true, false}, SettingCase{"True", false, false},
                                           SettingCase{"false", false, false}));

}  // namespace
}  // namespace plumerin
