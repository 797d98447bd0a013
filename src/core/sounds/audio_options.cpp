/*
 * Builds the shared option sets on their first use and runs a volume fade as a tween on the
 * source.
 */
#include "core/sounds/audio_options.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tween_runner.h"

#include <cmath>

namespace plumerin {

const AudioSourceOptions& AudioSourceOptions::SFX() {
    static const AudioSourceOptions options(AudioMixerType::SFX);
    return options;
}

const AudioSourceOptions& AudioSourceOptions::Music() {
    static const AudioSourceOptions options(AudioMixerType::Music);
    return options;
}

const AudioFadeOptions& AudioFadeOptions::Immediate() {
    static const AudioFadeOptions options(AudioFadeType::Immediately, 0.0f);
    return options;
}

Task<void> AudioFadeOptions::Execute(TweenRunner& tweens, std::shared_ptr<AudioSource> source, float from, float to,
                                     CancellationToken cancellation) const {
    // The source's address is also the target set below, so a new fade replaces the running one
    // instead of both writing the volume.
    tweens.KillTweensOf(source.get());
    // A speed of 0 leaves here, before the division.
    if (FadeType != AudioFadeType::Fade || Speed <= 0.0f) co_return;
    source->SetVolume(from);
    // At speed 4, going from 0 to 1 takes 0.25 seconds and from 0.5 to 0 takes 0.125.
    const float seconds = std::abs(to - from) / Speed;
    std::weak_ptr<AudioSource> weak = source;
    co_await tweens
        .Value(from, to, seconds,
               [weak](const float& volume) {
                   if (auto alive = weak.lock()) alive->SetVolume(volume);
               })
        .SetEase(Ease::Linear)
        .SetTarget(source.get())
        .WaitOrKill(cancellation);
}

}  // namespace plumerin
