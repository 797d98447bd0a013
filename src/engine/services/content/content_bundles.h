// Content bundles: packed assets by default; with a catalog address, bundles downloaded off the main thread with
// progress, checked against the catalog's SHA-256 digests, cached in the data folder and laid over the asset index.
#pragma once

#include "engine/base/enum.h"
#include "engine/services/content/content_catalog.h"
#include "engine/services/content/content_fetcher.h"
#include "engine/services/content/content_operation.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace plumerin {

class AssetStore;
class BackgroundWorker;
class MainThreadQueue;

PLUMERIN_ENUM(ContentLocationKind, std::uint8_t, Packed, BundleFile, Bundle)

// Where an asset comes from. A bundle's dependencies are its files; a file and a packed asset have none.
struct ContentLocation {
    ContentLocationKind Kind = ContentLocationKind::Packed;
    // The asset name, or the bundle's name.
    std::string PrimaryKey;
    // The packed name, or the address a bundle file is fetched from.
    std::string InternalId;
    std::vector<ContentLocation> Dependencies;

    auto Identity() const { return std::tie(Kind, PrimaryKey, InternalId); }
    bool operator<(const ContentLocation& other) const { return Identity() < other.Identity(); }
    bool operator==(const ContentLocation& other) const { return Identity() == other.Identity(); }
};

struct ContentBundlesOptions {
    // The cache folder in the data folder; files there are named by their digest, never by a catalog's names.
    std::filesystem::path CacheFolder;
    FetchLimits CatalogLimits{.MaxBytes = 4LL * 1024 * 1024, .TotalSeconds = 30.0};
    FetchLimits FileLimits;
};

class ContentBundles : public std::enable_shared_from_this<ContentBundles> {
public:
    ContentBundles(AssetStore& assets, BackgroundWorker& worker, MainThreadQueue& mainThread,
                   std::shared_ptr<IContentFetcher> fetcher, ContentBundlesOptions options);
    ContentBundles(const ContentBundles&) = delete;
    ContentBundles& operator=(const ContentBundles&) = delete;
    ~ContentBundles();

    // Asks running transfers to end soon; nothing new starts afterwards.
    void Stop();
    // The packed index is ready at once; the operation's name is the locator's id.
    std::shared_ptr<ContentOperation> Initialize();
    // Fetches and checks a catalog, and lays its already cached bundles over the index.
    std::shared_ptr<ContentOperation> LoadCatalog(const std::string& address);

    // The locations of a key: a catalog asset's file first, then a packed asset of that name.
    std::vector<ContentLocation> Locations(std::string_view key) const;
    // The union of the bundles that carry any of the labels.
    std::vector<ContentLocation> LabelLocations(const std::vector<std::string>& labels) const;
    // Bytes still to download for a key or for labels; 0 when everything is cached or packed.
    std::int64_t DownloadSize(std::string_view key) const;
    std::int64_t LabelsDownloadSize(const std::vector<std::string>& labels) const;
    // Downloads the bundles not yet cached: those with any of the labels, or the one that holds the key.
    std::shared_ptr<ContentOperation> DownloadLabels(const std::vector<std::string>& labels);
    std::shared_ptr<ContentOperation> DownloadKey(std::string_view key);

    // Rewrites the address a bundle file is fetched from.
    void SetInternalIdTransform(std::function<std::string(const ContentLocation&)> transform);
    // Rewrites the address of every request, catalogs included.
    void SetWebRequestTransform(std::function<std::string(const std::string&)> transform);
    const std::filesystem::path& CacheFolder() const { return _options.CacheFolder; }
    // Forgets and deletes every cached file.
    Task<void> ClearCache();

private:
    struct FileRef {
        std::size_t Catalog = 0;
        std::size_t Bundle = 0;
        std::size_t File = 0;
    };
    struct FileJob {
        std::string Asset;
        std::string Address;
        std::int64_t Size = 0;
        std::string Sha256;
    };

    const ContentBundle& BundleOf(const FileRef& file) const;
    const ContentFile& FileOf(const FileRef& file) const;
    const FileRef* FindAsset(std::string_view key) const;
    std::vector<std::pair<std::size_t, std::size_t>> BundlesWithLabels(const std::vector<std::string>& labels) const;
    ContentLocation BundleLocation(std::size_t catalog, std::size_t bundle) const;
    ContentLocation FileLocation(const ContentFile& file) const;
    std::int64_t MissingBytes(const std::vector<std::pair<std::size_t, std::size_t>>& bundles) const;
    std::shared_ptr<ContentOperation> Download(std::string name,
                                               const std::vector<std::pair<std::size_t, std::size_t>>& bundles);
    Task<void> RunCatalog(std::string address, std::shared_ptr<ContentOperation> operation);
    Task<void> RunDownload(std::vector<FileJob> jobs, std::shared_ptr<ContentOperation> operation);
    void AddCatalog(ContentCatalog catalog, const std::set<std::string>& cached);
    void MountCompleteBundles();

    AssetStore& _assets;
    BackgroundWorker& _worker;
    MainThreadQueue& _mainThread;
    std::shared_ptr<IContentFetcher> _fetcher;
    ContentBundlesOptions _options;
    std::shared_ptr<std::atomic<bool>> _stop = std::make_shared<std::atomic<bool>>(false);
    std::function<std::string(const ContentLocation&)> _internalId;
    std::function<std::string(const std::string&)> _webRequest;
    std::vector<ContentCatalog> _catalogs;
    std::map<std::string, FileRef, std::less<>> _files;
    // Digests whose files sit checked in the cache.
    std::set<std::string, std::less<>> _cached;
    std::set<std::pair<std::size_t, std::size_t>> _mounted;
};

}  // namespace plumerin
