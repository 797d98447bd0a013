/*
 * Fetches catalogs, downloads the bundle files they list into a cache folder and mounts whole
 * bundles on the asset store. LoadCatalog and Download return an operation at once and detach a
 * coroutine, which hands a lambda to the worker. That lambda works on captured copies and pointers
 * and leaves _catalogs, _files, _cached and _mounted alone; the coroutine updates them from its
 * result. A catalog has to be loaded first, since keys and labels are looked up in it. Catalogs
 * and bundles are referred to by position, which stays valid because _catalogs only grows at its
 * end.
 */
#include "engine/services/content/content_bundles.h"

#include "engine/assets/asset_store.h"
#include "engine/async/background_worker.h"
#include "engine/base/log.h"
#include "engine/platform/file_system.h"
#include "engine/services/content/content_hash.h"

#include <algorithm>
#include <system_error>

namespace plumerin {
namespace {

struct FetchedCatalog {
    ContentCatalog Catalog;
    std::set<std::string> Cached;
};

// Both fields can be filled at once: Done holds the digests written before the file that set
// Error.
struct DownloadOutcome {
    std::vector<std::string> Done;
    std::string Error;
};

// Keeps the cached files that still match their digest and deletes the rest; runs on a worker.
std::set<std::string> CheckCache(const ContentCatalog& catalog, const std::filesystem::path& folder) {
    std::set<std::string> cached;
    for (const auto& bundle : catalog.Bundles) {
        for (const auto& file : bundle.Files) {
            const auto path = folder / file.Sha256;
            auto bytes = ReadFile(path);
            if (!bytes) continue;
            if (static_cast<std::int64_t>(bytes.Value().size()) == file.Size &&
                Sha256Hex(bytes.Value()) == file.Sha256) {
                cached.insert(file.Sha256);
            } else {
                // A failed removal does not change the result: the digest is left out of the set,
                // so a later download writes the same path again.
                std::error_code ignored;
                std::filesystem::remove(path, ignored);
            }
        }
    }
    return cached;
}

// Returns an empty text when the body fits the catalog. The size goes first, so a cut-off answer
// is reported with both byte counts.
std::string CheckDownloaded(const std::string& body, const std::string& address, std::int64_t size,
                            const std::string& sha256) {
    if (static_cast<std::int64_t>(body.size()) != size) {
        return address + ": " + std::to_string(body.size()) + " bytes where the catalog lists " + std::to_string(size);
    }
    if (Sha256Hex(body) != sha256) return address + ": the content does not match the catalog's SHA-256 digest";
    return {};
}

}  // namespace

ContentBundles::ContentBundles(AssetStore& assets, BackgroundWorker& worker, MainThreadQueue& mainThread,
                               std::shared_ptr<IContentFetcher> fetcher, ContentBundlesOptions options)
    : _assets(assets),
      _worker(worker),
      _mainThread(mainThread),
      _fetcher(std::move(fetcher)),
      _options(std::move(options)) {}

ContentBundles::~ContentBundles() { Stop(); }

// The flag is raised and never lowered, so later downloads that need a transfer fail at once.
// Worker lambdas share ownership of it, which lets a running fetch read it even after this object
// is gone.
void ContentBundles::Stop() { _stop->store(true); }

std::shared_ptr<ContentOperation> ContentBundles::Initialize() { return CompletedContentOperation("PackedAssets"); }

std::shared_ptr<ContentOperation> ContentBundles::LoadCatalog(const std::string& address) {
    auto operation = std::make_shared<ContentOperation>(address);
    Detach(RunCatalog(address, operation));
    return operation;
}

// Parameters are taken by value because the coroutine goes on after LoadCatalog has returned, when
// the caller's text may be gone.
Task<void> ContentBundles::RunCatalog(std::string address, std::shared_ptr<ContentOperation> operation) {
    // The rewritten address is the one that is fetched, that relative file addresses are resolved
    // against, and that errors name.
    const auto request = _webRequest ? _webRequest(address) : address;
    auto work = [fetcher = _fetcher, request, limits = _options.CatalogLimits, stop = _stop,
                 folder = _options.CacheFolder]() {
        auto text = fetcher->Fetch(request, limits, {}, *stop);
        if (!text) throw std::runtime_error(text.Error());
        auto catalog = ParseContentCatalog(text.Value(), request);
        if (!catalog) throw std::runtime_error(catalog.Error());
        auto cached = CheckCache(catalog.Value(), folder);
        return FetchedCatalog{std::move(catalog).Value(), std::move(cached)};
    };
    try {
        auto fetched = co_await _worker.Run<FetchedCatalog>(work);
        // Must precede Succeed, so that whoever waits on the operation finds the catalog's keys
        // known and its cached bundles already handed to the asset store.
        AddCatalog(std::move(fetched.Catalog), fetched.Cached);
        operation->Succeed();
    } catch (const OperationCancelled&) {
        operation->Fail("content catalog " + request + ": stopped");
    } catch (const std::exception& error) {
        LogWarning(error.what());
        operation->Fail(error.what());
    }
}

void ContentBundles::AddCatalog(ContentCatalog catalog, const std::set<std::string>& cached) {
    const auto index = _catalogs.size();
    for (std::size_t b = 0; b < catalog.Bundles.size(); ++b) {
        for (std::size_t f = 0; f < catalog.Bundles[b].Files.size(); ++f) {
            // An asset name already listed by an earlier catalog now points to this one: the
            // latest catalog wins the lookup.
            _files.insert_or_assign(catalog.Bundles[b].Files[f].Asset, FileRef{index, b, f});
        }
    }
    _catalogs.push_back(std::move(catalog));
    _cached.insert(cached.begin(), cached.end());
    MountCompleteBundles();
}

// A bundle is used only whole: every one of its files checked and in the cache.
void ContentBundles::MountCompleteBundles() {
    std::vector<std::pair<std::string, std::filesystem::path>> files;
    for (std::size_t c = 0; c < _catalogs.size(); ++c) {
        for (std::size_t b = 0; b < _catalogs[c].Bundles.size(); ++b) {
            const auto& bundle = _catalogs[c].Bundles[b];
            const bool complete =
                std::ranges::all_of(bundle.Files, [&](const auto& file) { return _cached.contains(file.Sha256); });
            // The insert runs only for a complete bundle, and its result keeps one that was
            // handled before out of the list, so repeated calls pass on just the new bundles.
            if (!complete || !_mounted.insert({c, b}).second) continue;
            for (const auto& file : bundle.Files) files.emplace_back(file.Asset, CacheFolder() / file.Sha256);
        }
    }
    if (files.empty()) return;
    if (auto mounted = _assets.Mount(files); !mounted) LogError(mounted.Error());
}

const ContentBundle& ContentBundles::BundleOf(const FileRef& file) const {
    return _catalogs[file.Catalog].Bundles[file.Bundle];
}

const ContentFile& ContentBundles::FileOf(const FileRef& file) const { return BundleOf(file).Files[file.File]; }

// Returns a pointer into _files, or null when nothing fits. An exact name wins; otherwise the
// names are scanned without their last extension. With only "Scenes/Meadow.xml" listed,
// "Scenes/Meadow" finds it; with "Scenes/Meadow.json" beside it the key is ambiguous and gives
// null.
const ContentBundles::FileRef* ContentBundles::FindAsset(std::string_view key) const {
    if (const auto exact = _files.find(key); exact != _files.end()) return &exact->second;
    // A key may leave out the last extension, as the packed index allows, when one asset alone fits.
    const FileRef* found = nullptr;
    for (const auto& [name, file] : _files) {
        if (std::filesystem::path(name).replace_extension().generic_string() != key) continue;
        if (found) return nullptr;
        found = &file;
    }
    return found;
}

ContentLocation ContentBundles::FileLocation(const ContentFile& file) const {
    return {ContentLocationKind::BundleFile, file.Asset, file.Address, {}};
}

ContentLocation ContentBundles::BundleLocation(std::size_t catalog, std::size_t bundle) const {
    const auto& content = _catalogs[catalog].Bundles[bundle];
    ContentLocation location{ContentLocationKind::Bundle, content.Name, _catalogs[catalog].Id, {}};
    for (const auto& file : content.Files) location.Dependencies.push_back(FileLocation(file));
    return location;
}

std::vector<ContentLocation> ContentBundles::Locations(std::string_view key) const {
    if (const auto* file = FindAsset(key)) {
        auto location = FileLocation(FileOf(*file));
        // The nesting goes from the file to its bundle to the bundle's files, and ends there
        // because FileLocation leaves Dependencies empty.
        location.Dependencies.push_back(BundleLocation(file->Catalog, file->Bundle));
        return {location};
    }
    const auto packed = _assets.Resolve(key);
    if (!packed) return {};
    return {{ContentLocationKind::Packed, std::string(key), packed.Value(), {}}};
}

std::vector<std::pair<std::size_t, std::size_t>> ContentBundles::BundlesWithLabels(
    const std::vector<std::string>& labels) const {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t c = 0; c < _catalogs.size(); ++c) {
        for (std::size_t b = 0; b < _catalogs[c].Bundles.size(); ++b) {
            const auto& own = _catalogs[c].Bundles[b].Labels;
            // A bundle is added once however many labels it shares with the request; an empty
            // request matches nothing.
            const bool matches = std::ranges::any_of(
                labels, [&](const auto& label) { return std::ranges::find(own, label) != own.end(); });
            if (matches) found.emplace_back(c, b);
        }
    }
    return found;
}

std::vector<ContentLocation> ContentBundles::LabelLocations(const std::vector<std::string>& labels) const {
    std::vector<ContentLocation> locations;
    for (const auto& [catalog, bundle] : BundlesWithLabels(labels))
        locations.push_back(BundleLocation(catalog, bundle));
    return locations;
}

// Digests are counted once, as identical files share one cache entry. Two bundles that both list a
// missing 300-byte file, one of them with another of 200, need 500 bytes, not 800.
std::int64_t ContentBundles::MissingBytes(const std::vector<std::pair<std::size_t, std::size_t>>& bundles) const {
    std::set<std::string_view> counted;
    std::int64_t bytes = 0;
    for (const auto& [catalog, bundle] : bundles) {
        for (const auto& file : _catalogs[catalog].Bundles[bundle].Files) {
            if (!_cached.contains(file.Sha256) && counted.insert(file.Sha256).second) bytes += file.Size;
        }
    }
    return bytes;
}

std::int64_t ContentBundles::DownloadSize(std::string_view key) const {
    const auto* file = FindAsset(key);
    // The size covers the whole bundle that holds the key, since a bundle is mounted only when
    // complete. An unknown key gives 0, just like a packed one.
    return file ? MissingBytes({{file->Catalog, file->Bundle}}) : 0;
}

std::int64_t ContentBundles::LabelsDownloadSize(const std::vector<std::string>& labels) const {
    return MissingBytes(BundlesWithLabels(labels));
}

std::shared_ptr<ContentOperation> ContentBundles::DownloadLabels(const std::vector<std::string>& labels) {
    std::string name;
    for (const auto& label : labels) name += (name.empty() ? "" : ",") + label;
    return Download(name, BundlesWithLabels(labels));
}

std::shared_ptr<ContentOperation> ContentBundles::DownloadKey(std::string_view key) {
    const auto* file = FindAsset(key);
    if (!file) return CompletedContentOperation(std::string(key));
    return Download(std::string(key), {{file->Catalog, file->Bundle}});
}

std::shared_ptr<ContentOperation> ContentBundles::Download(
    std::string name, const std::vector<std::pair<std::size_t, std::size_t>>& bundles) {
    std::vector<FileJob> jobs;
    std::set<std::string_view> queued;
    std::int64_t total = 0;
    for (const auto& [catalog, bundle] : bundles) {
        for (const auto& file : _catalogs[catalog].Bundles[bundle].Files) {
            if (_cached.contains(file.Sha256) || !queued.insert(file.Sha256).second) continue;
            // The internal-id transform goes first and the request transform sees its result. Size
            // and digest still come from the catalog, so a rewritten address must serve the same
            // bytes.
            auto address = _internalId ? _internalId(FileLocation(file)) : file.Address;
            if (_webRequest) address = _webRequest(address);
            jobs.push_back({file.Asset, std::move(address), file.Size, file.Sha256});
            total += file.Size;
        }
    }
    // With nothing to fetch the operation succeeds, even after Stop. The mount call picks up
    // bundles whose files have all reached the cache without being mounted yet.
    if (jobs.empty() || _stop->load()) {
        MountCompleteBundles();
        return CompletedContentOperation(std::move(name), jobs.empty() ? "" : "content download stopped");
    }
    auto operation = std::make_shared<ContentOperation>(std::move(name));
    operation->SetTotalBytes(total);
    Detach(RunDownload(std::move(jobs), operation));
    return operation;
}

Task<void> ContentBundles::RunDownload(std::vector<FileJob> jobs, std::shared_ptr<ContentOperation> operation) {
    // Called on the worker, so it only posts the count to the main-thread queue. The weak pointer
    // lets a late report be dropped once the operation is gone.
    auto report = [weak = std::weak_ptr(operation), queue = &_mainThread](std::int64_t bytes) {
        queue->Post([weak, bytes] {
            if (auto target = weak.lock()) target->ReportDownloaded(bytes);
        });
    };
    auto work = [jobs, fetcher = _fetcher, limits = _options.FileLimits, stop = _stop, folder = CacheFolder(),
                 report]() {
        DownloadOutcome outcome;
        std::int64_t before = 0;
        for (const auto& job : jobs) {
            auto fileLimits = limits;
            fileLimits.MaxBytes = job.Size;
            const auto progress = [&](std::int64_t received, std::int64_t) {
                // Bytes are summed over the whole job list: with files of 100 and 50 bytes, 30
                // received of the second reports 130. The cap keeps a file from counting for more
                // than its listed size.
                report(before + std::min(received, job.Size));
            };
            auto body = fetcher->Fetch(job.Address, fileLimits, progress, *stop);
            // Fetch, check, folder and write follow each other only while Error is empty, so a
            // body that fails its check never gets a digest's name in the cache.
            outcome.Error = body ? CheckDownloaded(body.Value(), job.Address, job.Size, job.Sha256) : body.Error();
            if (outcome.Error.empty()) {
                if (auto folderMade = CreateDirectories(folder); !folderMade) outcome.Error = folderMade.Error();
            }
            if (outcome.Error.empty()) {
                if (auto written = WriteFileAtomically(folder / job.Sha256, body.Value()); !written)
                    outcome.Error = written.Error();
            }
            if (!outcome.Error.empty()) break;
            outcome.Done.push_back(job.Sha256);
            before += job.Size;
        }
        return outcome;
    };
    try {
        const auto outcome = co_await _worker.Run<DownloadOutcome>(work);
        // Comes before the look at Error: after a failure in the second of three files the first
        // is still recorded, and a new download asks only for the other two.
        _cached.insert(outcome.Done.begin(), outcome.Done.end());
        MountCompleteBundles();
        if (outcome.Error.empty()) {
            operation->Succeed();
        } else {
            LogWarning("content download " + operation->Name() + ": " + outcome.Error);
            operation->Fail(outcome.Error);
        }
    } catch (const OperationCancelled&) {
        operation->Fail("content download " + operation->Name() + ": stopped");
    }
}

void ContentBundles::SetInternalIdTransform(std::function<std::string(const ContentLocation&)> transform) {
    _internalId = std::move(transform);
}

void ContentBundles::SetWebRequestTransform(std::function<std::string(const std::string&)> transform) {
    _webRequest = std::move(transform);
}

Task<void> ContentBundles::ClearCache() {
    // Files laid over the index in this run stay until the next launch: the index still reads them.
    std::set<std::string> keep;
    for (const auto& [catalog, bundle] : _mounted) {
        for (const auto& file : _catalogs[catalog].Bundles[bundle].Files) keep.insert(file.Sha256);
    }
    // Forgetting comes before deleting, so size queries and new downloads treat the dropped files
    // as missing at once.
    std::erase_if(_cached, [&](const auto& sha) { return !keep.contains(sha); });
    auto work = [folder = CacheFolder(), keep] {
        std::error_code error;
        // With an error code, a missing folder yields an empty walk instead of an exception.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (!keep.contains(entry.path().filename().string())) std::filesystem::remove_all(entry.path(), error);
        }
    };
    co_await _worker.Run<void>(work);
}

}  // namespace plumerin
