/*
 * Loads an asset in two steps: Prepare fetches its bundle and registers the operation, then the
 * asset store or the template library reads the content. Group downloads are gathered and awaited
 * together, each registered under its joined labels while it runs, which lets observers find it
 * and a repeated request join it. The waits on operations use the loader's lifetime token.
 */
#include "ui/assets/assets_loader.h"

#include "engine/async/when_all.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace plumerin {

AssetsLoader::AssetsLoader(ContentBundles& content, AssetStore& assets, TemplateLibrary& templates,
                           IAddressableDataContainer& data, FrameScheduler& scheduler,
                           std::shared_ptr<AddressablesAssetsSettings> settings)
    : _content(content),
      _assets(assets),
      _templates(templates),
      _data(data),
      _scheduler(scheduler),
      _settings(std::move(settings)) {}

bool AssetsLoader::TryRelease(const std::string& key) { return _data.TryRemove(key); }

bool AssetsLoader::CheckAssetExistence(const std::string& key) const { return !_content.Locations(key).empty(); }

Task<bool> AssetsLoader::IsAssetCached(std::string key) { co_return _content.DownloadSize(key) <= 0; }

// The entry stays registered after a failure as well, so the key is held until TryRelease either
// way.
Task<bool> AssetsLoader::Prepare(std::string key) {
    // Only names the index or a catalog knows are ever read; anything else is "no such asset".
    auto operation = CheckAssetExistence(key) ? _content.DownloadKey(key)
                                              : CompletedContentOperation(key, "no such asset: '" + key + "'");
    // A second load of a key is not tracked: the first entry stays.
    _data.TryAdd(key, operation, LoadCompletion::Optional);
    co_await operation->Wait(_lifetime.Token());
    if (operation->Status() == ContentStatus::Failed) LogWarning("[ADDRESSABLE] " + operation->Error());
    // A failed fetch is not final: an asset the store already has can still be read, so the result
    // is true after the warning.
    co_return operation->Status() == ContentStatus::Succeeded || _assets.Exists(key);
}

Task<std::shared_ptr<const std::string>> AssetsLoader::LoadTextAsync(std::string key) {
    if (!co_await Prepare(key)) co_return nullptr;
    auto text = _assets.ReadText(key);
    if (!text) LogWarning("[ADDRESSABLE] " + text.Error());
    co_return text ? std::make_shared<const std::string>(std::move(text).Value()) : nullptr;
}

Task<std::shared_ptr<const std::vector<std::uint8_t>>> AssetsLoader::LoadBytesAsync(std::string key) {
    if (!co_await Prepare(key)) co_return nullptr;
    auto bytes = _assets.ReadBytes(key);
    if (!bytes) LogWarning("[ADDRESSABLE] " + bytes.Error());
    co_return bytes ? std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes).Value()) : nullptr;
}

Task<std::shared_ptr<const TemplateNode>> AssetsLoader::LoadTemplateAsync(std::string key) {
    if (!co_await Prepare(key)) co_return nullptr;
    // The library signals a bad template by throwing; it becomes a logged null here, matching the
    // text and bytes loaders.
    try {
        co_return std::make_shared<const TemplateNode>(_templates.Get(key));
    } catch (const TemplateError& error) {
        LogError(std::string("[ADDRESSABLE] ") + error.what());
    }
    co_return nullptr;
}

Task<void> AssetsLoader::DownloadDependenciesAsync(LoadCompletion completion) {
    std::vector<Task<void>> downloads;
    for (const auto& group : _settings->Entities) {
        // Example: Optional | Mandatory is 3 and takes groups of both classes, while Mandatory
        // alone (2) shares no bit with Optional (1) and skips those.
        if (Matches(completion, group.Completion)) downloads.push_back(DownloadGroup(group));
    }
    co_await WhenAll(std::move(downloads));
}

// The group is taken by value, so the coroutine keeps its own labels while suspended.
Task<void> AssetsLoader::DownloadGroup(AddressablesAssetsSettings::Entity group) {
    std::string key;
    // Labels "ui" and "shop" give "ui,shop". Order counts: the same labels listed the other way
    // round make a different key.
    for (const auto& label : group.Labels) key += (key.empty() ? "" : ",") + label;
    if (const auto* running = _data.TryGet(key)) {
        // Copied before the wait, because the entry may be removed meanwhile and `running` would
        // then dangle.
        const auto operation = running->Operation;
        co_await operation->Wait(_lifetime.Token());
        co_await _scheduler.NextFrame(_lifetime.Token());
        co_return;
    }
    const auto size = _content.LabelsDownloadSize(group.Labels);
    if (size <= 0) co_return;
    // Example: 5242880 bytes are logged as 5 mb.
    const double megabytes = static_cast<float>(size) / (1024.0 * 1024.0);
    LogInfo(Format("{0} {1} download size: {2} mb", "[ADDRESSABLE]", key, megabytes));
    const auto locations = _content.LabelLocations(group.Labels);
    const auto operation = _content.DownloadLabels(group.Labels);
    // Registered before the first wait, so that a second request for these labels finds the entry
    // instead of starting another download.
    _data.TryAdd(LoadedAddressableEntityInfo(key, operation, locations, group.Completion));
    co_await operation->Wait(_lifetime.Token());
    if (operation->Status() == ContentStatus::Failed)
        LogError("[ADDRESSABLE] Failed to download dependencies for " + key);
    // Removed after a failure too, which frees the key for a later attempt. The failure itself is
    // only logged here.
    _data.TryRemove(key);
}

}  // namespace plumerin
