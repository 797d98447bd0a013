// Sound clips by name, loaded once on first use (decoded off the main thread) and kept for the run.
#pragma once

#include "engine/async/task.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>

namespace plumerin {

class AssetStore;
class BackgroundWorker;
class SoundClip;

// One cached lookup; a missing clip is remembered as missing. Equal by path alone.
struct FetchedAudioFileInfo {
    std::string Path;
    std::shared_ptr<const SoundClip> Audio;
    bool operator==(const FetchedAudioFileInfo& other) const { return Path == other.Path; }
};

struct FetchedAudioFileInfoHash {
    std::size_t operator()(const FetchedAudioFileInfo& info) const { return std::hash<std::string>{}(info.Path); }
};

class IAudioFileProvider {
public:
    virtual ~IAudioFileProvider() = default;
    // None when there is no such sound, or it does not decode.
    virtual Task<std::shared_ptr<const SoundClip>> GetClip(std::string path) = 0;
};

class AudioFileProvider final : public IAudioFileProvider {
public:
    AudioFileProvider(AssetStore& assets, BackgroundWorker& worker) : _assets(assets), _worker(worker) {}

    // A name with an extension ("Lose_2.2.ogg") names the file; one without it ("TestSoundFromResources") is
    // found by its stem. Either resolves through the asset index only, so no name leaves the sound folder.
    Task<std::shared_ptr<const SoundClip>> GetClip(std::string path) override;

private:
    const FetchedAudioFileInfo* Cached(const std::string& path) const;

    AssetStore& _assets;
    BackgroundWorker& _worker;
    std::unordered_set<FetchedAudioFileInfo, FetchedAudioFileInfoHash> _cache;
};

}  // namespace plumerin
