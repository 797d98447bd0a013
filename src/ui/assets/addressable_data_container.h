// The registry of tracked asset operations (loads, scenes, running downloads) by key, and their download status.
#pragma once

#include "engine/async/scheduler.h"
#include "engine/services/content/content_bundles.h"
#include "ui/assets/addressables_assets_settings.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace plumerin {

struct LoadedAddressableEntityInfo {
    // An address, the comma-joined labels of a download or a scene's address, as the caller chooses.
    std::string Key;
    std::shared_ptr<ContentOperation> Operation;
    LoadCompletion Completion = LoadCompletion::Optional;
    // Downloads only: the given locations and every dependency of each, each once.
    std::optional<std::set<ContentLocation>> ResourceLocations;

    LoadedAddressableEntityInfo(std::string key, std::shared_ptr<ContentOperation> operation,
                                LoadCompletion completion);
    LoadedAddressableEntityInfo(std::string labels, std::shared_ptr<ContentOperation> operation,
                                const std::vector<ContentLocation>& locations, LoadCompletion completion);
};

using DownloadProgressReceiver = std::function<void(const ContentDownloadStatus&)>;

class IAddressableDataContainer {
public:
    virtual ~IAddressableDataContainer() = default;
    // False, changing nothing, when the key is present.
    virtual bool TryAdd(LoadedAddressableEntityInfo entity) = 0;
    virtual bool TryAdd(std::string key, std::shared_ptr<ContentOperation> operation,
                        LoadCompletion completion = LoadCompletion::Optional) = 0;
    virtual const LoadedAddressableEntityInfo* TryGet(const std::string& key) const = 0;
    // Removes the entry and releases its operation.
    virtual bool TryRemove(const std::string& key) = 0;
    // Summed over the matching entries still running.
    virtual ContentDownloadStatus GetDownloadStatus(LoadCompletion completion) const = 0;
    // True once the running downloads of that class have ended; false, a frame later, when none ran.
    virtual Task<bool> TryObserveDownloadProgress(LoadCompletion completion, DownloadProgressReceiver receiver = {},
                                                  CancellationToken token = {}) = 0;
    virtual Task<bool> TryObserveDownloadProgress(std::string assetName, DownloadProgressReceiver receiver = {},
                                                  CancellationToken token = {}) = 0;
};

class AddressableDataContainer final : public IAddressableDataContainer {
public:
    explicit AddressableDataContainer(FrameScheduler& scheduler) : _scheduler(scheduler) {}
    AddressableDataContainer(const AddressableDataContainer&) = delete;
    AddressableDataContainer& operator=(const AddressableDataContainer&) = delete;
    // Ends the observers still waiting, so that none resumes into a container that is gone.
    ~AddressableDataContainer() override { _lifetime.Cancel(); }

    bool TryAdd(LoadedAddressableEntityInfo entity) override;
    bool TryAdd(std::string key, std::shared_ptr<ContentOperation> operation,
                LoadCompletion completion = LoadCompletion::Optional) override;
    const LoadedAddressableEntityInfo* TryGet(const std::string& key) const override;
    bool TryRemove(const std::string& key) override;
    ContentDownloadStatus GetDownloadStatus(LoadCompletion completion) const override;
    Task<bool> TryObserveDownloadProgress(LoadCompletion completion, DownloadProgressReceiver receiver = {},
                                          CancellationToken token = {}) override;
    Task<bool> TryObserveDownloadProgress(std::string assetName, DownloadProgressReceiver receiver = {},
                                          CancellationToken token = {}) override;

private:
    using Operations = std::vector<std::shared_ptr<ContentOperation>>;
    Operations Running(const std::function<bool(const LoadedAddressableEntityInfo&)>& matches) const;
    Task<bool> Observe(Operations operations, DownloadProgressReceiver receiver, CancellationToken token);

    FrameScheduler& _scheduler;
    CancellationSource _lifetime;
    std::map<std::string, LoadedAddressableEntityInfo, std::less<>> _entities;
};

// The status of a set of operations summed: bytes added, done only while every one is done.
ContentDownloadStatus SumDownloadStatus(const std::vector<std::shared_ptr<ContentOperation>>& operations);

}  // namespace plumerin
