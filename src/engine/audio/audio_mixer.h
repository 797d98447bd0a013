// Named volume groups that sources play through: Master, with Music, Sounds and UI under it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plumerin {

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent);

    const std::string& Name() const { return _name; }
    // Names from the top down, such as "Master/Music".
    std::string Path() const;
    float Volume() const { return _volume; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    // This group's volume times every group above it: what a source of this group is scaled by.
    float EffectiveVolume() const;

private:
    std::string _name;
    std::shared_ptr<const AudioMixerGroup> _parent;
    float _volume = 1.0f;
};

class AudioMixer {
public:
    AudioMixer();

    const std::shared_ptr<AudioMixerGroup>& Master() const { return _groups.front(); }
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent);
    // The first group whose name or path is `nameOrPath`; empty when there is none.
    std::shared_ptr<AudioMixerGroup> Find(std::string_view nameOrPath) const;

private:
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
};

}  // namespace plumerin
