#include "core/installers/core_installer.h"

#include "core/app_state/application_signals.h"
#include "core/app_state/application_state_informers.h"
#include "core/configs/settings_asset.h"
#include "core/haptics/vibrations_player.h"
#include "core/notifications/notifications_manager.h"
#include "core/saves/json_save_and_load_converter.h"
#include "core/sessions/app_sessions_handler.h"
#include "core/sounds/audio_file_provider.h"
#include "core/sounds/default_audio_mixer.h"
#include "core/sounds/saveable_setting_state_handler.h"
#include "core/sounds/sounds_player.h"
#include "core/time/internet_availability_provider.h"
#include "core/time/real_time_provider.h"
#include "engine/assets/asset_store.h"
#include "engine/async/background_worker.h"
#include "engine/audio/audio_mixer.h"
#include "engine/di/container.h"
#include "engine/platform/network.h"
#include "engine/scene/world.h"

namespace plumerin {
namespace {

// A single component on a new object of its own in the scene that lives for the whole run.
template <class T>
void BindComponentOnNewObject(Container& container, const char* name) {
    container.Bind<T>()
        .FromMethod([name](Container& owner) {
            auto& world = owner.Resolve<World>();
            auto object = SceneObject::Create(name);
            auto& component = object->AddComponent<T>();
            world.PersistentScene(owner).Root().AddChild(object);
            return std::static_pointer_cast<T>(component.shared_from_this());
        })
        .AsSingle()
        .NonLazy();
}

bool IsOffline(Container& container) {
    const auto network = container.TryResolveShared<NetworkAccess>();
    return network && network->Offline();
}

// No page keeps the clock question off the network, and the device's clock is the time; offline, a set page
// is asked and does not answer.
std::shared_ptr<WebPageHeadersProvider> MakePage(Container& container, const GoogleRequestSettings& settings) {
    if (settings.WebPageAddress.empty()) return std::make_shared<DeviceClockHeadersProvider>();
    if (IsOffline(container)) return std::make_shared<UnreachableHeadersProvider>(settings.WebPageAddress);
    return std::make_shared<HttpHeadersProvider>(container.Resolve<BackgroundWorker>(), settings.WebPageAddress,
                                                 GoogleRequestMaker::TimeoutSeconds);
}

// No ping target means "online"; offline, every ping fails, whatever the target.
std::shared_ptr<PingService> MakePing(Container& container, const GoogleRequestSettings& settings) {
    if (IsOffline(container)) return std::make_shared<UnreachablePingService>();
    if (settings.PingTarget.empty()) return std::make_shared<AlwaysOnlinePingService>();
    return std::make_shared<IcmpPingService>(container.Resolve<BackgroundWorker>(), GoogleRequestMaker::TimeoutSeconds);
}

void BindTimeAndReach(Container& container) {
    BindSettingsAsset<GoogleRequestSettings>(container, "GoogleRequestSettings");
    container.Bind<GoogleRequestMaker>()
        .FromMethod([](Container& owner) {
            auto settings = owner.ResolveShared<GoogleRequestSettings>();
            return std::make_shared<GoogleRequestMaker>(MakePage(owner, *settings), MakePing(owner, *settings),
                                                        settings, owner.Resolve<FrameScheduler>());
        })
        .AsSingle();
}

}  // namespace

void CoreInstaller::InstallBindings(Container& container) {
    auto& bus = container.Resolve<SignalBus>();
    bus.Declare<AppStartedSignal>();
    bus.Declare<MainSceneLoadedSignal>();
    BindComponentOnNewObject<ApplicationFocusStateInformer>(container, "ApplicationFocusStateInformer");
    BindComponentOnNewObject<ApplicationPauseStateInformer>(container, "ApplicationPauseStateInformer");
    bus.Declare<ApplicationFocusGainedSignal>();
    bus.Declare<ApplicationFocusLostSignal>();
    bus.Declare<ApplicationInBackgroundSignal>();
    bus.Declare<ApplicationInForegroundSignal>();
    container.Bind<IJsonSaveAndLoadConverter, JsonSaveAndLoadConverter>().To<JsonSaveAndLoadConverter>().AsSingle();
    BindTimeAndReach(container);
    container.Bind<IAppSessionsHandler, AppSessionsHandler>().To<AppSessionsHandler>().AsSingle();
    container.Bind<IRealTimeProvider>().To<RealTimeProvider>().AsSingle();
    container.Bind<IInternetAvailabilityProvider>().To<InternetAvailabilityProvider>().AsSingle();
    BindSounds(container);
    BindHaptics(container);
    BindNotifications(container);
}

// The mixer of the packed description goes to the sound player alone; the pool is the game's.
void CoreInstaller::BindSounds(Container& container) {
    container.Bind<AudioMixer>()
        .FromMethod([](Container& owner) { return LoadDefaultAudioMixer(owner.Resolve<AssetStore>()); })
        .AsSingle()
        .WhenInjectedInto<SoundsPlayer>();
    container.Bind<SoundsAvailabilityHandler, SaveableSettingStateHandler>().To<SoundsAvailabilityHandler>().AsSingle();
    container.Bind<IAudioFileProvider>().To<AudioFileProvider>().AsSingle();
    container.Bind<ISoundsPlayer>().To<SoundsPlayer>().AsSingle();
}

// The haptics device is the game's; the setting sits beside the sound one in the stored preferences.
void CoreInstaller::BindHaptics(Container& container) {
    container.Bind<VibrationsAvailabilityHandler, SaveableSettingStateHandler>()
        .To<VibrationsAvailabilityHandler>()
        .AsSingle();
    container.Bind<IVibrationsPlayer>().To<PresetVibrationsPlayer>().AsSingle();
}

// The notification centre is the game's; the titles, texts and ids of the four kinds are packed settings.
void CoreInstaller::BindNotifications(Container& container) {
    BindSettingsAsset<NotificationsConfig>(container, "NotificationsConfig");
    container.Bind<INotificationsManager, NotificationsManager>().To<NotificationsManager>().AsSingle();
}

}  // namespace plumerin
