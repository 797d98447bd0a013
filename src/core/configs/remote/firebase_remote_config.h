// The remote-configuration services the start-up steps and every reader use, over the game's own client.
#pragma once

#include "core/configs/remote/remote_config_suffix_handler.h"
#include "engine/services/remote_config/remote_config_client.h"

#include <memory>

namespace plumerin {

class AssetStore;

// The service layer has no dependencies to resolve: the app is always ready.
class FirebaseAppInitializer {
public:
    Task<bool> InitializeFirebaseApp();
};

class FirebaseRemoteConfigsServiceInitializer final : public IRemoteConfigsServiceInitializer {
public:
    FirebaseRemoteConfigsServiceInitializer(std::shared_ptr<RemoteConfigClient> client,
                                            std::shared_ptr<AssetStore> assets)
        : _client(std::move(client)), _assets(std::move(assets)) {}

    // Two packed defaults with one name are a content fault, named in the error.
    Task<void> InitializeRemoteConfigsService(std::uint64_t timeoutInMilliseconds,
                                              std::vector<std::string> configPaths) override;
    Task<void> FetchAndActivateConfigs() override;

private:
    std::shared_ptr<RemoteConfigClient> _client;
    std::shared_ptr<AssetStore> _assets;
};

class FirebaseRemoteConfigLoader final : public IRemoteConfigsLoader {
public:
    FirebaseRemoteConfigLoader(std::shared_ptr<RemoteConfigClient> client,
                               std::shared_ptr<IRemoteConfigSuffixHandler> suffixHandler)
        : _client(std::move(client)), _suffixHandler(std::move(suffixHandler)) {}

protected:
    std::string ValueText(const std::string& key) override;
    std::optional<std::string> PackedDefaultText(const std::string& key) override;
    std::string KeyByBuildConfiguration(const std::string& configName) override;

private:
    std::shared_ptr<RemoteConfigClient> _client;
    std::shared_ptr<IRemoteConfigSuffixHandler> _suffixHandler;
};

}  // namespace plumerin
