// Loading assets by address (downloading their bundle first when a catalog holds them), releasing them by key,
// downloading whole label groups in the background, and the existence and cache tests.
#pragma once

#include "engine/assets/asset_store.h"
#include "engine/async/scheduler.h"
#include "engine/scene/template.h"
#include "engine/services/content/content_bundles.h"
#include "ui/assets/addressable_data_container.h"
#include "ui/assets/addressables_assets_settings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace plumerin {

class IAssetsLoader {
public:
    virtual ~IAssetsLoader() = default;

    // The asset at the address as text, bytes or an expanded template; none when it cannot be loaded. The load is
    // registered under the address until TryRelease.
    template <class T>
    Task<std::shared_ptr<const T>> LoadAsync(std::string key);
    virtual bool TryRelease(const std::string& key) = 0;
    // Whether a catalog or the packed index knows the key; answered at once.
    virtual bool CheckAssetExistence(const std::string& key) const = 0;
    // Downloads every group whose class matches.
    virtual Task<void> DownloadDependenciesAsync(LoadCompletion completion) = 0;
    // True when nothing is left to download for the key.
    virtual Task<bool> IsAssetCached(std::string key) = 0;

protected:
    virtual Task<std::shared_ptr<const std::string>> LoadTextAsync(std::string key) = 0;
    virtual Task<std::shared_ptr<const std::vector<std::uint8_t>>> LoadBytesAsync(std::string key) = 0;
    virtual Task<std::shared_ptr<const TemplateNode>> LoadTemplateAsync(std::string key) = 0;
};

template <class T>
Task<std::shared_ptr<const T>> IAssetsLoader::LoadAsync(std::string key) {
    if constexpr (std::is_same_v<T, std::string>)
        return LoadTextAsync(std::move(key));
    else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>)
        return LoadBytesAsync(std::move(key));
    else {
        static_assert(std::is_same_v<T, TemplateNode>, "assets load as text, bytes or templates");
        return LoadTemplateAsync(std::move(key));
    }
}

class AssetsLoader final : public IAssetsLoader {
public:
    AssetsLoader(ContentBundles& content, AssetStore& assets, TemplateLibrary& templates,
                 IAddressableDataContainer& data, FrameScheduler& scheduler,
                 std::shared_ptr<AddressablesAssetsSettings> settings);
    AssetsLoader(const AssetsLoader&) = delete;
    AssetsLoader& operator=(const AssetsLoader&) = delete;
    // Ends the waits of loads and downloads still running, so that none resumes into a loader that is gone.
    ~AssetsLoader() override { _lifetime.Cancel(); }

    bool TryRelease(const std::string& key) override;
    bool CheckAssetExistence(const std::string& key) const override;
    Task<void> DownloadDependenciesAsync(LoadCompletion completion) override;
    Task<bool> IsAssetCached(std::string key) override;

protected:
    Task<std::shared_ptr<const std::string>> LoadTextAsync(std::string key) override;
    Task<std::shared_ptr<const std::vector<std::uint8_t>>> LoadBytesAsync(std::string key) override;
    Task<std::shared_ptr<const TemplateNode>> LoadTemplateAsync(std::string key) override;

private:
    // Registers the load and ends when the key's bundle is in place (or could not be fetched).
    Task<bool> Prepare(std::string key);
    Task<void> DownloadGroup(AddressablesAssetsSettings::Entity group);

    ContentBundles& _content;
    AssetStore& _assets;
    TemplateLibrary& _templates;
    IAddressableDataContainer& _data;
    FrameScheduler& _scheduler;
    std::shared_ptr<AddressablesAssetsSettings> _settings;
    CancellationSource _lifetime;
};

}  // namespace plumerin
