// Every sound of the game by name: short effects, named tracks side by side, and one main track.
#pragma once

#include "core/sounds/audio_options.h"
#include "engine/base/event.h"
#include "engine/di/lifecycle.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace plumerin {

class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class AudioSourcePool;
class FrameScheduler;
class IAudioFileProvider;
class SoundClip;
class SoundsAvailabilityHandler;
class TweenRunner;

class ISoundsPlayer {
public:
    virtual ~ISoundsPlayer() = default;
    // Replaces the main track; an empty path only stops it.
    virtual Task<void> PlayAudio(std::string path, std::optional<AudioFadeOptions> fadeOptions = std::nullopt,
                                 std::optional<AudioSourceOptions> options = std::nullopt) = 0;
    // Starts the track named `path` on its own source, beside any others.
    virtual Task<void> PlayAudioSimultaneously(std::string path, AudioFadeOptions fadeInOptions,
                                               std::optional<AudioSourceOptions> options = std::nullopt) = 0;
    virtual Task<void> StopAudio(std::string path, std::optional<AudioFadeOptions> fadeOptions = std::nullopt) = 0;
    // Plays once; never stopped early.
    virtual Task<void> PlayShort(std::string path, std::optional<AudioSourceOptions> options = std::nullopt) = 0;

    Task<void> PlayAudio(std::string path, const std::string& extension, bool loop = false) {
        return PlayAudio(std::move(path) + extension, std::nullopt, AudioSourceOptions(AudioMixerType::Music, loop));
    }
};

class SoundsPlayer final : public ISoundsPlayer, public IInitializable, public IDisposable {
public:
    SoundsPlayer(SoundsAvailabilityHandler& sounds, IAudioFileProvider& files, AudioSourcePool& pool, AudioMixer& mixer,
                 TweenRunner& tweens, FrameScheduler& scheduler);

    void Initialize() override;
    void Dispose() override;

    using ISoundsPlayer::PlayAudio;
    Task<void> PlayAudio(std::string path, std::optional<AudioFadeOptions> fadeOptions = std::nullopt,
                         std::optional<AudioSourceOptions> options = std::nullopt) override;
    Task<void> PlayAudioSimultaneously(std::string path, AudioFadeOptions fadeInOptions,
                                       std::optional<AudioSourceOptions> options = std::nullopt) override;
    Task<void> StopAudio(std::string path, std::optional<AudioFadeOptions> fadeOptions = std::nullopt) override;
    Task<void> PlayShort(std::string path, std::optional<AudioSourceOptions> options = std::nullopt) override;
    Task<void> PlayShort(std::shared_ptr<const SoundClip> clip, std::optional<AudioSourceOptions> options);

    // The source a named track plays on, while it is registered.
    std::shared_ptr<AudioSource> TrackSource(const std::string& path) const;
    std::shared_ptr<AudioSource> MainTrackSource() const { return _audioSource; }

private:
    struct RunningFade;

    Task<std::shared_ptr<AudioSource>> StartTrack(std::string path, AudioFadeOptions fadeIn,
                                                  std::optional<AudioSourceOptions> options);
    Task<void> WatchEnd(std::string path, std::shared_ptr<AudioSource> source);
    Task<void> StopBySource(std::shared_ptr<AudioSource> source, AudioFadeOptions fade);
    // Takes the entry out before cancelling, so a stop that follows at once is not taken for one under way.
    void CancelFade(const AudioSource* source);
    void ApplyOptions(AudioSource& source, const AudioSourceOptions& options) const;
    bool IsRegistered(const std::string& path, const std::shared_ptr<AudioSource>& source) const;
    void OnSoundsChanged(bool on);

    SoundsAvailabilityHandler& _sounds;
    IAudioFileProvider& _files;
    AudioSourcePool& _pool;
    AudioMixer& _mixer;
    TweenRunner& _tweens;
    FrameScheduler& _scheduler;
    std::shared_ptr<AudioSource> _audioSource;
    std::map<AudioMixerType, std::shared_ptr<const AudioMixerGroup>> _mixerGroups;
    std::map<std::string, std::shared_ptr<AudioSource>> _tracks;
    std::map<const AudioSource*, std::shared_ptr<RunningFade>> _fades;
    ScopedConnection _soundsChanged;
};

}  // namespace plumerin
