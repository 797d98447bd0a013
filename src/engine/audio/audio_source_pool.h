// Reusable sources: Take hands out a fresh one, Return takes it back, and one-shots give theirs back on their own.
#pragma once

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace plumerin {

class AudioSourcePool {
public:
    explicit AudioSourcePool(std::shared_ptr<AudioDevice> device);

    // A stopped source with no clip, pitch 1, no loop, full volume and no group; made when none is free.
    std::shared_ptr<AudioSource> Take();
    // Stops the source and makes it free; the caller lets go of it.
    void Return(const std::shared_ptr<AudioSource>& source);
    // Plays `clip` once on a pooled source, which comes back to the pool in the Update after it ends.
    void PlayOneShot(std::shared_ptr<const SoundClip> clip, const AudioPlayOptions& options);

    // Once per frame: updates every source in use, then frees the one-shots that have ended.
    void Update(double deltaSeconds);

    std::size_t Size() const { return _sources.size(); }
    std::size_t InUse() const;

private:
    struct Slot {
        std::shared_ptr<AudioSource> Source;
        bool InUse = false;
        bool OneShot = false;
    };
    Slot& SlotOf(const std::shared_ptr<AudioSource>& source);

    std::shared_ptr<AudioDevice> _device;
    std::vector<Slot> _sources;
};

}  // namespace plumerin
