/*
 * Keeps operations in a map by key and answers two questions about them: how far the unfinished
 * ones are, and when they end. Both start at Running, which picks the unfinished entries by
 * completion class or asset name and hands back shared pointers. SumDownloadStatus adds those up
 * for a status query, and Observe waits on them as a coroutine, reporting the same kind of sum on
 * progress. Observers work on the set taken at the call, so entries added later are not watched.
 */
#include "ui/assets/addressable_data_container.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace plumerin {
namespace {

// Depth-first walk. The insert doubles as the visited test, so shared dependencies are walked once
// and a cycle ends: if A and B both depend on C, the set becomes A, B, C.
void Visit(const ContentLocation& location, std::set<ContentLocation>& visited) {
    if (!visited.insert(location).second) return;
    for (const auto& dependency : location.Dependencies) Visit(dependency, visited);
}

}  // namespace

LoadedAddressableEntityInfo::LoadedAddressableEntityInfo(std::string key, std::shared_ptr<ContentOperation> operation,
                                                         LoadCompletion completion)
    : Key(std::move(key)), Operation(std::move(operation)), Completion(completion) {}

// The location set is present here even when no location is given, whereas the other constructor
// leaves it unset; the lookup by asset name considers only entries that have one.
LoadedAddressableEntityInfo::LoadedAddressableEntityInfo(std::string labels,
                                                         std::shared_ptr<ContentOperation> operation,
                                                         const std::vector<ContentLocation>& locations,
                                                         LoadCompletion completion)
    : Key(std::move(labels)),
      Operation(std::move(operation)),
      Completion(completion),
      ResourceLocations(std::set<ContentLocation>{}) {
    for (const auto& location : locations) Visit(location, *ResourceLocations);
}

bool AddressableDataContainer::TryAdd(LoadedAddressableEntityInfo entity) {
    // Copied, since the entity moves into the map with its own Key, which must stay equal to the
    // map's key.
    auto key = entity.Key;
    return _entities.try_emplace(std::move(key), std::move(entity)).second;
}

bool AddressableDataContainer::TryAdd(std::string key, std::shared_ptr<ContentOperation> operation,
                                      LoadCompletion completion) {
    return TryAdd(LoadedAddressableEntityInfo(std::move(key), std::move(operation), completion));
}

// The pointer stays valid while other entries come and go, but not past the removal of its own
// entry, so don't hold it across a wait.
const LoadedAddressableEntityInfo* AddressableDataContainer::TryGet(const std::string& key) const {
    const auto found = _entities.find(key);
    return found == _entities.end() ? nullptr : &found->second;
}

bool AddressableDataContainer::TryRemove(const std::string& key) {
    const auto found = _entities.find(key);
    if (found == _entities.end()) return false;
    // The copy keeps the operation alive past the erase. Release comes last, when the key is
    // already free; a null or invalid operation is skipped and the removal still counts.
    const auto operation = found->second.Operation;
    _entities.erase(found);
    if (operation && operation->IsValid()) operation->Release();
    return true;
}

ContentDownloadStatus SumDownloadStatus(const std::vector<std::shared_ptr<ContentOperation>>& operations) {
    // Starts as done because the flags are joined by "and"; an empty set therefore reads as done
    // with 0 of 0 bytes. Example: 30 of 100 running and 50 of 50 done give 80 of 150, not done.
    ContentDownloadStatus sum{.IsDone = true};
    for (const auto& operation : operations) {
        const auto status = operation->DownloadStatus();
        sum.TotalBytes += status.TotalBytes;
        sum.DownloadedBytes += status.DownloadedBytes;
        sum.IsDone = sum.IsDone && status.IsDone;
    }
    return sum;
}

// Shared pointers are returned so that the result outlives the removal of an entry. Finished
// operations are left out, so their bytes drop from the next status query.
AddressableDataContainer::Operations AddressableDataContainer::Running(
    const std::function<bool(const LoadedAddressableEntityInfo&)>& matches) const {
    Operations running;
    for (const auto& [key, entity] : _entities) {
        if (entity.Operation && !entity.Operation->IsDone() && matches(entity)) running.push_back(entity.Operation);
    }
    return running;
}

ContentDownloadStatus AddressableDataContainer::GetDownloadStatus(LoadCompletion completion) const {
    return SumDownloadStatus(Running([&](const auto& entity) { return Matches(completion, entity.Completion); }));
}

Task<bool> AddressableDataContainer::TryObserveDownloadProgress(LoadCompletion completion,
                                                                DownloadProgressReceiver receiver,
                                                                CancellationToken token) {
    return Observe(Running([&](const auto& entity) { return Matches(completion, entity.Completion); }),
                   std::move(receiver), std::move(token));
}

Task<bool> AddressableDataContainer::TryObserveDownloadProgress(std::string assetName,
                                                                DownloadProgressReceiver receiver,
                                                                CancellationToken token) {
    // Callers name assets as the loader does, with or without the file's last extension.
    auto names = [&](const ContentLocation& location) {
        // Only the last extension is dropped: "ui/shop.v2.json" answers to itself and to
        // "ui/shop.v2", but not to "ui/shop".
        return location.PrimaryKey == assetName ||
               std::filesystem::path(location.PrimaryKey).replace_extension().generic_string() == assetName;
    };
    // Entries without locations, such as plain loads, never match by name. Both lambdas refer to
    // locals, which works because Running has finished with them before this function returns.
    auto matches = [&](const LoadedAddressableEntityInfo& entity) {
        return entity.ResourceLocations && std::ranges::any_of(*entity.ResourceLocations, names);
    };
    return Observe(Running(matches), std::move(receiver), std::move(token));
}

Task<bool> AddressableDataContainer::Observe(Operations operations, DownloadProgressReceiver receiver,
                                             CancellationToken token) {
    // Declared at the top level of the coroutine so that the connections last through the waits
    // below.
    std::vector<ScopedConnection> connections;
    if (receiver) {
        // Weak, so that no operation keeps itself alive through its own progress handler.
        std::vector<std::weak_ptr<ContentOperation>> watched(operations.begin(), operations.end());
        // Progress on one operation reports the total of all those watched that still exist, not
        // just its own share.
        auto report = [watched, receiver] {
            Operations alive;
            for (const auto& operation : watched) {
                if (auto locked = operation.lock()) alive.push_back(std::move(locked));
            }
            receiver(SumDownloadStatus(alive));
        };
        for (const auto& operation : operations) connections.push_back(operation->OnProgress(report));
    }
    // The wait ends on the caller's token or on the container's destruction, whichever comes
    // first.
    const auto watching = CancellationSource::Linked(token, _lifetime.Token());
    for (const auto& operation : operations) co_await operation->Wait(watching.Token());
    co_await _scheduler.NextFrame(watching.Token());
    // Failures are looked at only after every wait, so one failed operation does not cut the
    // others short. The first failed one in the list supplies the error thrown.
    for (const auto& operation : operations) {
        if (operation->Status() == ContentStatus::Failed) throw std::runtime_error(operation->Error());
    }
    // False means that nothing matching was running at the call; a failure leaves by exception
    // instead.
    co_return !operations.empty();
}

}  // namespace plumerin
