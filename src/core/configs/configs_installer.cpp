/*
 * Binds the configuration services in two steps. The local step builds the file loading chain and
 * fills the listed containers at once; the remote step binds the settings assets and the client
 * with the services around it. The client's provider depends on the network state, the configured
 * address and the values a host may publish.
 */
#include "core/configs/configs_installer.h"

#include "core/configs/general_settings.h"
#include "core/configs/on_demand_config_loader.h"
#include "core/configs/remote/firebase_remote_config.h"
#include "core/configs/remote/published_dates.h"
#include "core/configs/settings_asset.h"
#include "engine/async/background_worker.h"
#include "engine/platform/network.h"
#include "engine/platform/wall_clock.h"
#include "engine/services/remote_config/http_remote_config_provider.h"
#include "engine/services/remote_config/published_values_provider.h"

namespace plumerin {
namespace {

// As shipped there is no address, and the game opens no connection for its configuration.
std::shared_ptr<IRemoteConfigProvider> MakeServerProvider(Container& container) {
    const auto& settings = container.Resolve<RemoteConfigSettings>();
    // An empty address selects the embedded provider, which gets the clock and the date rewrites;
    // a filled one selects HTTP on the background worker.
    if (settings.Address.empty())
        return std::make_shared<EmbeddedRemoteConfigProvider>(container.ResolveShared<WallClock>(),
                                                              PublishedDateRewrites());
    return std::make_shared<HttpRemoteConfigProvider>(container.ResolveShared<BackgroundWorker>(), settings.Address);
}

// Offline, nothing is fetched, not even the values a host publishes itself: the device reaches no server.
std::shared_ptr<IRemoteConfigProvider> MakeProvider(Container& container) {
    // NetworkAccess is optional here, and its absence counts as being online.
    const auto network = container.TryResolveShared<NetworkAccess>();
    if (network && network->Offline()) return std::make_shared<UnreachableRemoteConfigProvider>();
    auto provider = MakeServerProvider(container);
    // Published values are laid over whichever provider was chosen above, embedded or HTTP; with
    // none bound, that provider is used as it is.
    if (const auto published = container.TryResolveShared<PublishedRemoteValues>())
        return std::make_shared<OverlaidRemoteConfigProvider>(std::move(provider), published->Values);
    return provider;
}

std::shared_ptr<RemoteConfigClient> MakeClient(Container& container) {
    const auto folder = container.TryResolveShared<PersistentDataFolder>();
    // Only an absolute folder is handed to the client. A missing binding or a relative path such
    // as "saves" becomes an empty path, so no file location ever depends on the working directory.
    const bool keeps = folder && folder->Path.is_absolute();
    return std::make_shared<RemoteConfigClient>(MakeProvider(container),
                                                keeps ? folder->Path : std::filesystem::path());
}

}  // namespace

void ConfigsInstaller::InstallBindings(Container& container) {
    // Needs a SignalBus that can already be resolved, so the bus must be bound before this
    // installer runs.
    container.Resolve<SignalBus>().Declare<RemoteConfigsFetchedSignal>();
    // The listed containers are injected during this call, ahead of the remote bindings, so what
    // they ask for must be bound earlier than those.
    InstallLocalConfigs(container);
    InstallRemoteConfigs(container);
}

void ConfigsInstaller::InstallLocalConfigs(Container& container) {
    // The three objects are made by hand because filling starts within this method; binding the
    // same instances lets later users share them.
    auto files = std::make_shared<ConfigFilesLoader>(container.ResolveShared<AssetStore>());
    auto fetcher = std::make_shared<ConfigFetcher>(files);
    auto filler = std::make_shared<ConfigFiller>(fetcher);
    container.Bind<ConfigFilesLoader>().FromInstance(files);
    container.Bind<ConfigFetcher>().FromInstance(fetcher);
    container.Bind<ConfigFiller>().FromInstance(filler);
    container.Bind<OnDemandConfigLoader>().ToSelf().AsSingle();
    container.Bind<LoadedConfigsCacheHolder>().ToSelf().AsSingle();
    // Entries load in list order, and each is bound before it is injected and filled, so a later
    // container can be injected with an earlier one. The filler's exceptions, such as for a series
    // property not marked Multiple, are not caught here and end the installation.
    for (const auto& entry : _autoLoadable) entry.Load(container, *filler);
}

void ConfigsInstaller::InstallRemoteConfigs(Container& container) {
    BindSettingsAsset<GeneralGameSettings>(container, "GeneralGameSettings");
    BindSettingsAsset<AdBreakSettings>(container, "AdBreakSettings");
    BindSettingsAsset<RemoteConfigSettings>(container, "RemoteConfigSettings");
    // MakeClient resolves RemoteConfigSettings, so the settings binding above has to be in place
    // when the client is made. As a single, the client keeps the provider chosen at that moment,
    // even if the network state changes later.
    container.Bind<RemoteConfigClient>().FromMethod(MakeClient).AsSingle();
    container.Bind<FirebaseAppInitializer>().ToSelf().AsSingle();
    container.Bind<IRemoteConfigsServiceInitializer>().To<FirebaseRemoteConfigsServiceInitializer>().AsSingle();
    // The interface and the class are bound in one statement, so that asking for either gives the
    // same loader; the suffix handler below follows the same pattern.
    container.Bind<IRemoteConfigsLoader, FirebaseRemoteConfigLoader>().To<FirebaseRemoteConfigLoader>().AsSingle();
    container.Bind<IRemoteConfigSuffixHandler, RemoteConfigSuffixHandler>().To<RemoteConfigSuffixHandler>().AsSingle();
}

}  // namespace plumerin
