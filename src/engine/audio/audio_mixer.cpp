/*
 * Groups form a tree through parent pointers, and paths and effective volumes are worked out by
 * walking up it on each call, so a parent's change shows at once.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>

namespace plumerin {

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent)
    : _name(std::move(name)), _parent(std::move(parent)) {}

std::string AudioMixerGroup::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void AudioMixerGroup::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }

// With Master at 0.5 and Music at 0.4, a Music source is scaled by 0.2.
float AudioMixerGroup::EffectiveVolume() const { return _parent ? _volume * _parent->EffectiveVolume() : _volume; }

AudioMixer::AudioMixer() {
    // Must be added first, since Master() returns the front group.
    _groups.push_back(std::make_shared<AudioMixerGroup>("Master", nullptr));
    for (const char* name : {"Music", "Sounds", "UI"}) AddGroup(name, Master());
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent) {
    return _groups.emplace_back(std::make_shared<AudioMixerGroup>(std::move(name), std::move(parent)));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::Find(std::string_view nameOrPath) const {
    // Searches in the order added, so of two groups sharing a name, the later one is found only by
    // a distinct path.
    const auto found = std::ranges::find_if(_groups, [nameOrPath](const auto& group) {
        return group->Name() == nameOrPath || group->Path() == nameOrPath;
    });
    return found == _groups.end() ? nullptr : *found;
}

}  // namespace plumerin
