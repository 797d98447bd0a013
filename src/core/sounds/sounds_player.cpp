/*
 * Plays short sounds straight from the pool and keeps longer tracks in _tracks, one source for
 * each path. StartTrack registers a source, loads the clip and sets off a fade-in and a watcher;
 * StopAudio fades out, gives the source back and removes the entry. PlayAudio builds on both for a
 * single main track, _audioSource, stopping the old one before it starts the next. Other calls can
 * run while one of these coroutines waits, so they check with IsRegistered that the source still
 * holds its path. Initialize comes first, as it fills the mixer groups that the play options use.
 */
#include "core/sounds/sounds_player.h"

#include "core/sounds/audio_file_provider.h"
#include "core/sounds/saveable_setting_state_handler.h"
#include "engine/async/scheduler.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_source_pool.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

#include <vector>

namespace plumerin {

// One fade-out in progress, shared by _fades and the StopAudio that runs it. Its address tells
// that stop's entry from a later one for the same source.
struct SoundsPlayer::RunningFade {
    CancellationSource Cancellation;
};

SoundsPlayer::SoundsPlayer(SoundsAvailabilityHandler& sounds, IAudioFileProvider& files, AudioSourcePool& pool,
                           AudioMixer& mixer, TweenRunner& tweens, FrameScheduler& scheduler)
    : _sounds(sounds), _files(files), _pool(pool), _mixer(mixer), _tweens(tweens), _scheduler(scheduler) {}

void SoundsPlayer::Initialize() {
    _soundsChanged = _sounds.Changed.Connect([this](bool on) { OnSoundsChanged(on); });
    // Groups are found by the enum's own names, so AudioMixerType::Music plays through the mixer
    // group called "Music".
    for (const auto type : EnumValues<AudioMixerType>()) _mixerGroups[type] = _mixer.Find(EnumName(type));
}

void SoundsPlayer::Dispose() { _soundsChanged.Disconnect(); }

void SoundsPlayer::OnSoundsChanged(bool on) {
    if (on) return;
    // Over a copy: each stop leaves the map as it ends.
    std::vector<std::string> paths;
    for (const auto& [path, source] : _tracks) paths.push_back(path);
    for (auto& path : paths) StopAudio(std::move(path), AudioFadeOptions::Immediate()).Detach();
}

std::shared_ptr<AudioSource> SoundsPlayer::TrackSource(const std::string& path) const {
    const auto found = _tracks.find(path);
    return found == _tracks.end() ? nullptr : found->second;
}

// True while this very source holds the path. The null test matters: without it a null source
// would match a path that has no track.
bool SoundsPlayer::IsRegistered(const std::string& path, const std::shared_ptr<AudioSource>& source) const {
    return source && TrackSource(path) == source;
}

void SoundsPlayer::ApplyOptions(AudioSource& source, const AudioSourceOptions& options) const {
    const auto group = _mixerGroups.find(options.MixerType);
    source.Apply(AudioPlayOptions{.Group = group == _mixerGroups.end() ? nullptr : group->second,
                                  .Loop = options.Loop,
                                  .Pitch = options.Pitch,
                                  .Volume = options.Volume});
}

Task<void> SoundsPlayer::PlayShort(std::string path, std::optional<AudioSourceOptions> options) {
    if (!_sounds.IsSettingOn() || path.empty()) co_return;
    // The overload called next checks the setting again, so a sound switched off during the load
    // stays silent.
    auto clip = co_await _files.GetClip(std::move(path));
    co_await PlayShort(std::move(clip), options);
}

Task<void> SoundsPlayer::PlayShort(std::shared_ptr<const SoundClip> clip, std::optional<AudioSourceOptions> options) {
    if (!_sounds.IsSettingOn() || !clip) co_return;
    const auto chosen = options.value_or(AudioSourceOptions::SFX());
    const auto group = _mixerGroups.find(chosen.MixerType);
    // The pool takes the source back by itself once the clip has played.
    _pool.PlayOneShot(clip, AudioPlayOptions{.Group = group == _mixerGroups.end() ? nullptr : group->second,
                                             .Loop = false,
                                             .Pitch = chosen.Pitch,
                                             .Volume = chosen.Volume});
    co_await _scheduler.Delay(clip->Length());
}

Task<void> SoundsPlayer::PlayAudioSimultaneously(std::string path, AudioFadeOptions fadeInOptions,
                                                 std::optional<AudioSourceOptions> options) {
    co_await StartTrack(std::move(path), fadeInOptions, options);
}

Task<std::shared_ptr<AudioSource>> SoundsPlayer::StartTrack(std::string path, AudioFadeOptions fadeIn,
                                                            std::optional<AudioSourceOptions> options) {
    if (!_sounds.IsSettingOn()) co_return nullptr;
    auto source = TrackSource(path);
    // Registered before the load, so that a stop can find the track while the clip is loading, and
    // a second start of the same path shares the source instead of taking another.
    if (!source) source = _tracks[path] = _pool.Take();
    auto clip = co_await _files.GetClip(path);
    // A stop or sounds switched off during the load freed the source: playing it now would leave a track that
    // nothing is registered to stop.
    if (!IsRegistered(path, source)) co_return nullptr;
    if (clip) {
        source->Stop();
        const auto chosen = options.value_or(AudioSourceOptions::Music());
        // Sets the volume that an immediate start keeps, since Execute touches the volume only for
        // a real fade.
        ApplyOptions(*source, chosen);
        source->SetClip(clip);
        source->Play();
        // Neither the fade nor the watcher is awaited: the caller gets the source as soon as it
        // plays.
        fadeIn.Execute(_tweens, source, 0.0f, chosen.Volume, {}).Detach();
        WatchEnd(path, source).Detach();
    }
    co_return source;
}

// Frees a track that has played to its end by looking at it once a frame. A looping source has no
// end, so it stays until something stops it.
Task<void> SoundsPlayer::WatchEnd(std::string path, std::shared_ptr<AudioSource> source) {
    if (source->Loop()) co_return;
    while (IsRegistered(path, source) && source->IsPlaying() && _sounds.IsSettingOn()) co_await _scheduler.NextFrame();
    // Only this track: the path may since have been stopped and started again on another source.
    if (IsRegistered(path, source)) co_await StopAudio(path, AudioFadeOptions::Immediate());
}

// Ends a running fade-out so that the source can be stopped anew. The entry is erased before the
// cancel: StopAudio returns at once for a source still in _fades, and the cancelled stop may
// resume and look into the map too.
void SoundsPlayer::CancelFade(const AudioSource* source) {
    const auto found = _fades.find(source);
    if (found == _fades.end()) return;
    const auto fade = found->second;
    _fades.erase(found);
    fade->Cancellation.Cancel();
}

Task<void> SoundsPlayer::StopAudio(std::string path, std::optional<AudioFadeOptions> fadeOptions) {
    auto source = TrackSource(path);
    // A source already fading out is left to the stop that began it; this call returns without
    // waiting for that one to finish.
    if (!source || _fades.contains(source.get())) co_return;
    const auto fade = std::make_shared<RunningFade>();
    _fades.emplace(source.get(), fade);
    // Removes only this stop's own entry, because after CancelFade a newer stop may have put its
    // fade under the same source.
    const auto forget = [this, key = source.get(), fade] {
        const auto found = _fades.find(key);
        if (found != _fades.end() && found->second == fade) _fades.erase(found);
    };
    try {
        co_await fadeOptions.value_or(AudioFadeOptions::Immediate())
            .Execute(_tweens, source, source->Volume(), 0.0f, fade->Cancellation.Token());
    } catch (const OperationCancelled&) {
        // A cancelled stop leaves the track registered and its source out of the pool, so a
        // following stop can still find it.
        forget();
        throw;
    }
    forget();
    _pool.Return(source);
    if (IsRegistered(path, source)) _tracks.erase(path);
    // The pool may now hand this source to another sound, so the main track must not go on
    // pointing at it.
    if (_audioSource == source) _audioSource = nullptr;
}

Task<void> SoundsPlayer::StopBySource(std::shared_ptr<AudioSource> source, AudioFadeOptions fade) {
    if (!source) co_return;
    for (const auto& [path, track] : _tracks) {
        if (track == source) {
            // StopAudio has its own copy of the path and may erase the entry this loop stands on,
            // so the loop must not continue afterwards.
            co_await StopAudio(path, fade);
            co_return;
        }
    }
}

Task<void> SoundsPlayer::PlayAudio(std::string path, std::optional<AudioFadeOptions> fadeOptions,
                                   std::optional<AudioSourceOptions> options) {
    const auto fade = fadeOptions.value_or(AudioFadeOptions::Immediate());
    try {
        // Suppose "b" is fading out "a" when "c" is asked for. The call for "b" ends as cancelled
        // in the catch below and never starts its track, while the call for "c" fades "a" out from
        // the volume it has reached and then starts.
        if (_audioSource) CancelFade(_audioSource.get());
        co_await StopBySource(_audioSource, fade);
        // An empty path only stops the main track.
        if (path.empty()) co_return;
        // Null when sounds are off or the track was stopped during its load.
        _audioSource = co_await StartTrack(std::move(path), fade, options);
    } catch (const OperationCancelled& cancelled) {
        LogWarning(Format("Operation Play Audio was cancelled: {0}", cancelled.what()));
    }
}

}  // namespace plumerin
