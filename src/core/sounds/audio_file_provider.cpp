#include "core/sounds/audio_file_provider.h"

#include "engine/assets/asset_store.h"
#include "engine/async/background_worker.h"
#include "engine/audio/sound_clip.h"
#include "engine/base/log.h"

#include <span>

namespace plumerin {
namespace {

constexpr std::string_view SoundsFolder = "Sounds/";

}  // namespace

const FetchedAudioFileInfo* AudioFileProvider::Cached(const std::string& path) const {
    const auto found = _cache.find(FetchedAudioFileInfo{path, nullptr});
    return found == _cache.end() ? nullptr : &*found;
}

Task<std::shared_ptr<const SoundClip>> AudioFileProvider::GetClip(std::string path) {
    if (const auto* cached = Cached(path)) co_return cached->Audio;
    std::shared_ptr<const SoundClip> clip;
    // Both forms are index lookups: an exact file name, or a name whose stem is unique in the folder.
    auto bytes = _assets.ReadBytes(std::string(SoundsFolder) + path);
    if (bytes.Ok()) {
        auto data = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes).Value());
        try {
            clip = co_await _worker.Run<std::shared_ptr<const SoundClip>>(
                [data, path] { return SoundClip::Decode(std::as_bytes(std::span(*data)), path); });
        } catch (const SoundClipError& error) {
            LogError(error.what());
        }
    } else {
        LogWarning("No sound " + path + ": " + bytes.Error());
    }
    // Two overlapping first lookups both load; the first to finish stays.
    if (const auto* cached = Cached(path)) co_return cached->Audio;
    _cache.insert(FetchedAudioFileInfo{path, clip});
    co_return clip;
}

}  // namespace plumerin
