// Remote values that a host publishes itself, laid over the provider's answer as a server would publish them:
// for playing the game against values that no server holds yet.
#pragma once

#include "engine/services/remote_config/remote_config_provider.h"

#include <filesystem>
#include <memory>

namespace plumerin {

// The values a host publishes on top of every fetch.
struct PublishedRemoteValues {
    RemoteConfigValues Values;
};

// Each KEY.json directly in `folder` is the value of KEY. The error names the folder when it cannot be listed, or
// the first file (by name) that cannot be read or is not JSON.
Result<RemoteConfigValues> ReadPublishedValuesFolder(const std::filesystem::path& folder);

// What `inner` publishes, with `values` in place of its own under the same keys. A fetch that fails stays failed:
// nothing is published where the server could not be reached.
class OverlaidRemoteConfigProvider final : public IRemoteConfigProvider {
public:
    OverlaidRemoteConfigProvider(std::shared_ptr<IRemoteConfigProvider> inner, RemoteConfigValues values)
        : _inner(std::move(inner)), _values(std::move(values)) {}
    Task<Result<RemoteConfigValues>> Fetch(RemoteConfigValues defaults, std::chrono::milliseconds timeout) override;

private:
    std::shared_ptr<IRemoteConfigProvider> _inner;
    RemoteConfigValues _values;
};

}  // namespace plumerin
