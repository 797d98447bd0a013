/*
 * Prepares the content system for downloads. Constructing the service installs two hooks that pass
 * addresses through ValidateUrl; Initialize then waits for the content system and loads the
 * configured catalogs in turn. A failed status at either step is not thrown, so start-up carries
 * on.
 */
#include "ui/assets/addressables_service.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/services/content/content_url.h"

namespace plumerin {
namespace {

constexpr std::string_view IgnoreCache = "ignoreCache=1";

}  // namespace

AddressablesService::AddressablesService(ContentBundles& content, std::shared_ptr<AddressablesAssetsSettings> settings)
    : _content(content), _settings(std::move(settings)) {
    LogInfo("[ADDRESSABLE] Cache path:\n" + _content.CacheFolder().string());
    // The host is copied: the hooks may outlive this service inside the content system.
    _content.SetInternalIdTransform([host = _settings->CloudStorageHost](const ContentLocation& location) {
        // Only bundle files are rewritten here; other kinds of location keep their id as it is.
        return location.Kind == ContentLocationKind::BundleFile ? ValidateUrl(location.InternalId, host)
                                                                : location.InternalId;
    });
    _content.SetWebRequestTransform(
        [host = _settings->CloudStorageHost](const std::string& address) { return ValidateUrl(address, host); });
}

std::string AddressablesService::ValidateUrl(const std::string& address, const std::string& host) {
    const auto parts = ParseAbsoluteUrl(address);
    // An empty host turns the rewriting off. The query test keeps an address that goes through
    // both hooks from gaining the parameter twice; it looks for the name alone, so "ignoreCache=0"
    // is left as it stands too.
    if (!parts || host.empty() || parts->Host != host || parts->Query.find("ignoreCache") != std::string::npos) {
        return address;
    }
    return AppendQueryParameter(address, IgnoreCache);
}

std::string AddressablesService::CatalogAddress(const std::string& basePath, const std::string& name) {
    // The parameter is added whatever the host, unlike in ValidateUrl. Example: base
    // "{0}/{1}/{2}.json" with the name "shop" gives "Prod/Android/shop.json?ignoreCache=1".
    return AppendQueryParameter(Format(basePath, "Prod", "Android", name), IgnoreCache);
}

Task<void> AddressablesService::Initialize() {
    const auto initialization = _content.Initialize();
    co_await initialization->Wait();
    if (initialization->Status() == ContentStatus::Succeeded) {
        LogInfo("[ADDRESSABLE] The resource locator returned has an id of " + initialization->Name());
    } else {
        LogWarning(
            Format("{0} Addressables initialization failed {1}", "[ADDRESSABLE]", EnumName(initialization->Status())));
    }
    // Released only after its status and name have been read; the catalogs are tried even if
    // initialization failed.
    initialization->Release();
    co_await DownloadRemoteCatalog();
}

Task<void> AddressablesService::DownloadRemoteCatalog() {
    if (_settings->BaseCatalogPath.empty()) co_return;
    for (const auto& name : _settings->RemoteCatalogs) {
        const auto path = CatalogAddress(_settings->BaseCatalogPath, name);
        LogInfo("Remote catalog asset path is: " + path);
        // A catalog that fails is not reported; the content system has logged why, and the next one loads.
        const auto catalog = _content.LoadCatalog(path);
        co_await catalog->Wait();
        catalog->Release();
    }
}

Task<void> AddressablesService::ClearCache() { co_await _content.ClearCache(); }

}  // namespace plumerin
