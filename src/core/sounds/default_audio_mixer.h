// The sound player's mixer, built from the packed "Sounds/DefaultAudioMixer" description.
#pragma once

#include "engine/base/record.h"

#include <memory>
#include <string>
#include <vector>

namespace plumerin {

class AssetStore;
class AudioMixer;

struct AudioMixerGroupInfo {
    std::string Name;
    // A group already in the mixer, "Master" at the top.
    std::string Parent = "Master";
    PLUMERIN_RECORD(AudioMixerGroupInfo, Name, Parent)
};

struct AudioMixerInfo {
    std::vector<AudioMixerGroupInfo> Groups;
    PLUMERIN_RECORD(AudioMixerInfo, Groups)
};

inline constexpr std::string_view DefaultAudioMixerAsset = "Sounds/DefaultAudioMixer.json";

// A fresh mixer with the groups the description adds; a fault in it is an error naming the file and the group.
std::shared_ptr<AudioMixer> LoadDefaultAudioMixer(const AssetStore& assets);

}  // namespace plumerin
