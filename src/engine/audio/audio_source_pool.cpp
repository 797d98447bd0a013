/*
 * Lends out sources from a list of slots that grows when none is free and never shrinks. Each
 * source is reset on Take and again on Return, so no clip or setting passes from one user to the
 * next. Update drives the sources in use and also collects finished one-shots, which depend on it
 * to become free.
 */
#include "engine/audio/audio_source_pool.h"

#include <algorithm>
#include <cassert>

namespace plumerin {

AudioSourcePool::AudioSourcePool(std::shared_ptr<AudioDevice> device) : _device(std::move(device)) { assert(_device); }

std::shared_ptr<AudioSource> AudioSourcePool::Take() {
    auto free = std::ranges::find_if(_sources, [](const Slot& slot) { return !slot.InUse; });
    if (free == _sources.end()) {
        // Growing the vector may move its slots, so the iterator is taken again afterwards and a
        // Slot reference must not be held across Take.
        _sources.push_back({std::make_shared<AudioSource>(_device->CreateVoice())});
        free = std::prev(_sources.end());
    }
    free->InUse = true;
    free->OneShot = false;
    free->Source->Reset();
    return free->Source;
}

void AudioSourcePool::Return(const std::shared_ptr<AudioSource>& source) {
    Slot& slot = SlotOf(source);
    assert(slot.InUse && "a source went back to the pool twice");
    slot.Source->Reset();
    slot.InUse = false;
}

void AudioSourcePool::PlayOneShot(std::shared_ptr<const SoundClip> clip, const AudioPlayOptions& options) {
    auto source = Take();
    source->Apply(options);
    // Overrides options.Loop, because a looping one-shot would never end and its slot would never
    // come free.
    source->SetLoop(false);
    source->Play(std::move(clip));
    SlotOf(source).OneShot = true;
}

void AudioSourcePool::Update(double deltaSeconds) {
    for (Slot& slot : _sources) {
        if (!slot.InUse) continue;
        slot.Source->Update(deltaSeconds);
        // Checked after the source's Update, since that call is what can end a silent voice. A
        // paused one-shot keeps its slot. Return adds or removes no slots, so the loop may go on.
        if (slot.OneShot && !slot.Source->IsPlaying() && !slot.Source->IsPaused()) Return(slot.Source);
    }
}

std::size_t AudioSourcePool::InUse() const {
    return static_cast<std::size_t>(std::ranges::count_if(_sources, [](const Slot& slot) { return slot.InUse; }));
}

AudioSourcePool::Slot& AudioSourcePool::SlotOf(const std::shared_ptr<AudioSource>& source) {
    const auto found = std::ranges::find_if(_sources, [&](const Slot& slot) { return slot.Source == source; });
    assert(found != _sources.end() && "the source is not from this pool");
    return *found;
}

}  // namespace plumerin
