#include "core/installers/core_installer.h"

#include "core/app_state/application_signals.h"
#include "core/app_state/application_state_informers.h"
#include "core/sounds/audio_file_provider.h"
#include "core/sounds/default_audio_mixer.h"
#include "core/sounds/saveable_setting_state_handler.h"
#include "core/sounds/sounds_player.h"
#include "engine/assets/asset_store.h"
#include "engine/audio/audio_mixer.h"
#include "engine/di/container.h"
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

}  // namespace

void CoreInstaller::InstallBindings(Container& container) {
    auto& bus = container.Resolve<SignalBus>();
    bus.Declare<AppStartedSignal>();
    BindComponentOnNewObject<ApplicationFocusStateInformer>(container, "ApplicationFocusStateInformer");
    BindComponentOnNewObject<ApplicationPauseStateInformer>(container, "ApplicationPauseStateInformer");
    bus.Declare<ApplicationFocusGainedSignal>();
    bus.Declare<ApplicationFocusLostSignal>();
    bus.Declare<ApplicationInBackgroundSignal>();
    bus.Declare<ApplicationInForegroundSignal>();
    BindSounds(container);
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

}  // namespace plumerin
