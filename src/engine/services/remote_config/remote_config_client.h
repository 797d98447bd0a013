// Remote configuration: packed defaults, values fetched once a launch, and the last good values kept on disk.
#pragma once

#include "engine/services/remote_config/remote_config_provider.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace plumerin {

enum class RemoteConfigValueSource { Static, Remote, Default };

struct RemoteConfigValue {
    std::string Text;
    RemoteConfigValueSource Source = RemoteConfigValueSource::Static;
};

// Reads answer from the active values (fetched now or at an earlier launch), then the defaults, else an empty
// static value. A fetch that fails in any way leaves the active values as they are.
class RemoteConfigClient final : public std::enable_shared_from_this<RemoteConfigClient> {
public:
    static constexpr std::string_view FileName = "ActiveRemoteConfigValues.json";

    // Reads the values activated at an earlier launch from `folder`; with an empty folder nothing is kept.
    RemoteConfigClient(std::shared_ptr<IRemoteConfigProvider> provider, std::filesystem::path folder);

    void SetFetchTimeout(std::chrono::milliseconds timeout) { _timeout = timeout; }
    void SetDefaults(RemoteConfigValues defaults) { _defaults = std::move(defaults); }
    // True when the fetched values differ from the active ones and took their place; the error says why nothing
    // was fetched.
    Task<Result<bool>> FetchAndActivate();

    RemoteConfigValue GetValue(std::string_view key) const;
    std::optional<std::string> DefaultValue(std::string_view key) const;

private:
    void LoadActive();
    void StoreActive() const;

    std::shared_ptr<IRemoteConfigProvider> _provider;
    std::filesystem::path _file;
    std::chrono::milliseconds _timeout{10000};
    RemoteConfigValues _defaults;
    RemoteConfigValues _active;
};

}  // namespace plumerin
