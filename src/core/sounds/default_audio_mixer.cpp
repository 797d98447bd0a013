/*
 * Reads the mixer description and adds its groups to a new mixer in the order listed; unreadable
 * or malformed text throws.
 */
#include "core/sounds/default_audio_mixer.h"

#include "engine/assets/asset_store.h"
#include "engine/audio/audio_mixer.h"

#include <stdexcept>

namespace plumerin {

std::shared_ptr<AudioMixer> LoadDefaultAudioMixer(const AssetStore& assets) {
    const std::string file(DefaultAudioMixerAsset);
    auto text = assets.ReadText(file);
    if (!text.Ok()) throw std::runtime_error("Audio mixer " + file + ": " + text.Error());
    auto info = FromJson<AudioMixerInfo>(text.Value());
    if (info.IsError()) throw std::runtime_error("Audio mixer " + file + ": " + info.Error());
    auto mixer = std::make_shared<AudioMixer>();
    if (info.IsNull()) return mixer;
    for (const auto& group : info.Get().Groups) {
        // Of two groups with one name the first wins, along with its parent.
        if (mixer->Find(group.Name)) continue;
        // A parent must be listed before its children: "Quiet" under "Music" loads after "Music"
        // and throws ahead of it.
        auto parent = mixer->Find(group.Parent);
        if (!parent)
            throw std::runtime_error("Audio mixer " + file + ": group " + group.Name + " has no parent " +
                                     group.Parent);
        mixer->AddGroup(group.Name, parent);
    }
    return mixer;
}

}  // namespace plumerin
