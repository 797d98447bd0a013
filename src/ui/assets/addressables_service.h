// Start-up of the asset layer: the remote catalogs, and the rewriting that keeps storage downloads uncached.
#pragma once

#include "engine/async/task.h"
#include "engine/services/content/content_bundles.h"
#include "ui/assets/addressables_assets_settings.h"

#include <memory>
#include <string>

namespace plumerin {

class IAddressablesService {
public:
    virtual ~IAddressablesService() = default;
    // Readies the asset system and loads the remote catalogs, one after the other.
    virtual Task<void> Initialize() = 0;
};

class AddressablesService final : public IAddressablesService {
public:
    AddressablesService(ContentBundles& content, std::shared_ptr<AddressablesAssetsSettings> settings);

    Task<void> Initialize() override;
    // Forgets the downloaded bundles (those in use stay until the next launch).
    Task<void> ClearCache();

    // An absolute address on `host` whose query lacks "ignoreCache" gains "ignoreCache=1", after "?" or, when it
    // has a query already, after "&"; any other address is returned unchanged.
    static std::string ValidateUrl(const std::string& address, const std::string& host);
    // The base path filled with the environment, the platform and the name, asking to bypass caches.
    static std::string CatalogAddress(const std::string& basePath, const std::string& name);

private:
    Task<void> DownloadRemoteCatalog();

    ContentBundles& _content;
    std::shared_ptr<AddressablesAssetsSettings> _settings;
};

}  // namespace plumerin
