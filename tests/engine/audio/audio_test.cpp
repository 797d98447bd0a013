/*
 * Plays clips through pooled sources on devices that need no speaker. The silent output moves its
 * clocks by the seconds given to the pool's Update, while the loopback output hands back rendered
 * samples that the tests measure. Volumes run from the mixer's groups through the source to those
 * samples. A device learns of time or of rendering first, and the pool takes back ended one-shots
 * at its next Update.
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source_pool.h"
#include "engine/audio/sound_clip.h"
#include "sound_synth/ogg_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

namespace plumerin {
namespace {

// A plain tone: loud enough to measure, simple enough to predict.
std::shared_ptr<const SoundClip> Tone(double seconds, double hz = 440.0, int rate = 44100) {
    // Half a second at 44100 Hz gives 22050 samples; a fraction of a sample is cut off.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(16000.0 * std::sin(2.0 * std::numbers::pi * hz * i / rate));
    return std::make_shared<SoundClip>("tone", std::move(samples), 1, rate);
}

// Root of the mean square, which grows in step with amplitude: a quarter of the gain gives a
// quarter of the result. The list must not be empty, as the sum is divided by its size.
double Rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (const float sample : samples) sum += sample * sample;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

std::vector<std::byte> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> chars{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::byte> bytes(chars.size());
    std::memcpy(bytes.data(), chars.data(), chars.size());
    return bytes;
}

TEST(AudioSourcePool, HandsBackTheSameSourceReset) {
    AudioMixer mixer;
    AudioSourcePool pool(std::make_shared<AudioDevice>(AudioOutput::Silent));
    auto first = pool.Take();
    // Group, loop, pitch and volume all get values other than those of a fresh source, so a
    // setting that Return or Take failed to reset would show below.
    first->Apply({mixer.Find("Music"), true, 2.0f, 0.3f});
    first->Play(Tone(1.0));
    ASSERT_TRUE(first->IsPlaying());
    pool.Return(first);

    auto again = pool.Take();
    EXPECT_EQ(again, first) << "a returned source is reused, not replaced";
    EXPECT_EQ(pool.Size(), 1u);
    EXPECT_FALSE(again->IsPlaying());
    EXPECT_FALSE(again->Loop());
    EXPECT_EQ(again->Pitch(), 1.0f);
    EXPECT_EQ(again->Volume(), 1.0f);
    EXPECT_EQ(again->Group(), nullptr);
    EXPECT_EQ(again->Clip(), nullptr);
    EXPECT_NE(pool.Take(), again) << "a source in use is never handed out twice";
}

TEST(AudioSilentDevice, AdvancesWithGameTimeAndEndsOneShots) {
    AudioSourcePool pool(std::make_shared<AudioDevice>(AudioOutput::Silent));
    const auto clip = Tone(0.5);
    pool.PlayOneShot(clip, {.Pitch = 2.0f});  // 0.25 s of game time
    auto looping = pool.Take();
    looping->SetLoop(true);
    looping->Play(clip);
    auto paused = pool.Take();
    paused->Play(clip);
    paused->Pause();

    for (int frame = 0; frame < 12; ++frame) pool.Update(0.02);  // 0.24 s
    EXPECT_EQ(pool.InUse(), 3u) << "the one-shot has 0.01 s left";
    EXPECT_NEAR(looping->Time(), 0.24, 1e-9);
    // The thirteenth step reaches 0.26 s, past the 0.25 s that the one-shot lasts.
    pool.Update(0.02);
    EXPECT_EQ(pool.InUse(), 2u) << "the ended one-shot went back to the pool";

    // With the 13 steps before, 33 x 0.02 = 0.66 s have passed; less one full round of 0.5 s, the
    // loop stands at 0.16 s.
    for (int frame = 0; frame < 20; ++frame) pool.Update(0.02);  // 0.66 s in all
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_NEAR(looping->Time(), 0.16, 1e-9) << "a loop wraps around";
    EXPECT_TRUE(paused->IsPaused());
    EXPECT_EQ(paused->Time(), 0.0) << "a paused clock stands still";
    paused->Unpause();
    // Counting starts from zero here, so the 0.66 s spent paused are not made up.
    pool.Update(0.1);
    EXPECT_NEAR(paused->Time(), 0.1, 1e-9);
}

TEST(AudioMixer, GroupVolumesScaleWhatTheOutputHears) {
    auto device = std::make_shared<AudioDevice>(AudioOutput::Loopback);
    ASSERT_EQ(device->Output(), AudioOutput::Loopback);
    AudioMixer mixer;
    AudioSourcePool pool(device);
    auto source = pool.Take();
    source->Apply({.Group = mixer.Find("Master/Sounds"), .Loop = true, .Volume = 0.8f});
    source->Play(Tone(0.5));
    device->Render(4410);  // past any start-up ramp
    const double full = Rms(device->Render(8820));
    ASSERT_GT(full, 0.05);

    mixer.Find("Sounds")->SetVolume(0.5f);
    mixer.Master()->SetVolume(0.5f);
    mixer.Find("Music")->SetVolume(0.0f);  // another group: no effect here
    // No game time passes in this update. The gain is then source x group x master: 0.8 x 0.5 x
    // 0.5 = 0.2.
    pool.Update(0.0);
    EXPECT_FLOAT_EQ(source->Gain(), 0.2f);
    device->Render(4410);
    // Compared as a ratio, 0.2 / 0.8 = 0.25, so the device's own output level does not matter.
    EXPECT_NEAR(Rms(device->Render(8820)) / full, 0.25, 0.01);
}

// Frames from the first to the last sample above a threshold.
std::size_t AudibleSpan(const std::vector<float>& samples) {
    // Starting at the size marks that nothing was heard, and silence then gives 0. For samples 0,
    // 0.5, 0, 0.5, 0 the first is 1 and the last 3, so the span is 3: quiet samples in between
    // count.
    std::size_t first = samples.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (std::abs(samples[i]) > 0.01f) {
            first = std::min(first, i);
            last = i;
        }
    return first < samples.size() ? last - first + 1 : 0;
}

TEST(AudioLoopback, ACookedClipAtPitchTwoLastsHalfAsLong) {
    const auto path = std::filesystem::path(PLUMERIN_COOKED_SOUNDS_DIR) / "TL_Level_win_2.11.ogg";
    const auto clip = SoundClip::Decode(ReadBytes(path), path.filename().string());
    auto device = std::make_shared<AudioDevice>(AudioOutput::Loopback);
    AudioSourcePool pool(device);
    // The extra 4410 frames carry the render past the end of the clip, so that the one-shot can
    // finish.
    const auto frames = static_cast<std::size_t>(clip->Length() * AudioDevice::LoopbackRate) + 4410;

    pool.PlayOneShot(clip, {});
    const std::size_t normal = AudibleSpan(device->Render(frames));
    // Lets the pool collect the finished one-shot; a source still sounding would mix into the
    // second render and spoil its span.
    pool.Update(0.0);
    ASSERT_EQ(pool.InUse(), 0u) << "the one-shot ended on the device";

    pool.PlayOneShot(clip, {.Pitch = 2.0f});
    const auto doubled = device->Render(frames);
    EXPECT_GT(Rms(doubled), 0.01) << "the pitched clip is heard";
    // Guards the ratio below: a first render of near silence would give a tiny span and a quotient
    // without meaning.
    EXPECT_GT(normal, clip->FrameCount() / 2);
    EXPECT_NEAR(static_cast<double>(AudibleSpan(doubled)) / static_cast<double>(normal), 0.5, 0.03);
}

TEST(SoundClip, DecodesWhatTheEncoderWrote) {
    std::vector<float> samples(22050);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(0.05f * static_cast<float>(i));
    const auto bytes = synth::EncodeOgg(samples, 44100, "test", 7);
    const auto clip = SoundClip::Decode(bytes, "test");
    // Length and format are compared, not the samples, because Vorbis is lossy and does not return
    // the same values.
    EXPECT_EQ(clip->FrameCount(), samples.size());
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_DOUBLE_EQ(clip->Length(), 0.5);
}

TEST(SoundClip, RejectsBytesThatAreNoSoundNamingTheSound) {
    std::vector<float> silence(4410);
    const auto valid = synth::EncodeOgg(silence, 44100, "cut", 3);
    const std::string text = "definitely not audio";
    struct Case {
        const char* Label;
        std::vector<std::byte> Bytes;
        const char* Fault;
    };
    const std::vector<Case> cases = {
        {"empty", {}, "not an Ogg Vorbis stream"},
        {"text",
         {reinterpret_cast<const std::byte*>(text.data()),
          reinterpret_cast<const std::byte*>(text.data()) + text.size()},
         "not an Ogg Vorbis stream"},
        {"headers cut short", {valid.begin(), valid.begin() + 80}, ""},
    };
    for (const Case& c : cases) {
        // A clip that decodes reaches ADD_FAILURE, and an exception of another type escapes the
        // catch and fails the test as well.
        try {
            SoundClip::Decode(c.Bytes, "Sounds/Broken.ogg");
            ADD_FAILURE() << c.Label << " decoded";
        } catch (const SoundClipError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Sounds/Broken.ogg"), std::string::npos) << message;
            EXPECT_NE(message.find(c.Fault), std::string::npos) << c.Label << ": " << message;
        }
    }
}

}  // namespace
}  // namespace plumerin
