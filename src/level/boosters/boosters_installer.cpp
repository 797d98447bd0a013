/*
 * Wires the boosters into the container and ties six level signals to one command that cancels a
 * running booster. BoosterFactory turns a booster type into an object built by the container; the
 * controller asks it once per type, in its constructor.
 */
#include "level/boosters/boosters_installer.h"

#include "contracts/level/level_flow.h"
#include "core/configs/settings_asset.h"
#include "engine/di/command_binder.h"
#include "engine/di/container.h"
#include "engine/di/signal_bus.h"
#include "level/boosters/boosters_config.h"
#include "level/boosters/hammer_booster.h"
#include "level/boosters/swap_piles_booster.h"
#include "level/boosters/switch_hand_booster.h"

namespace plumerin {
namespace {

// The cancel needs no place in the level's own sequences: it leaves the drag and the save to them.
template <class S>
void CancelBoosterOn(Container& container) {
    container.Resolve<SignalBus>().Declare<S>();
    container.BindCommandToSignal<S>().template ToCommand<CancelActiveBoosterCommand>();
}

}  // namespace

std::shared_ptr<IBooster> BoosterFactory::Create(BoosterType type) {
    switch (type) {
        case BoosterType::Hammer:
            return _container.Instantiate<HammerBooster>();
        case BoosterType::SwapPiles:
            return _container.Instantiate<SwapPilesBooster>();
        case BoosterType::SwitchHand:
            return _container.Instantiate<SwitchHandBooster>();
    }
    // Reached by a value outside the cases. The controller then stores no booster for it, and
    // UseBooster logs an error for that type.
    return nullptr;
}

Task<void> CancelActiveBoosterCommand::Execute() {
    // The run is ended inside this call, so there is nothing left to await and the task returned
    // is already complete.
    _boosters.CancelActiveBooster();
    return CompletedTask();
}

void BoostersInstaller::InstallBindings(Container& container) {
    BindSettingsAsset<BoostersConfig>(container, "BoostersConfig");
    container.Resolve<SignalBus>().Declare<AnyBoosterUsedSignal>();
    container.Bind<HammerBoosterAnimationFactory>().ToSelf().AsSingle();
    container.Bind<IBoosterFactory, BoosterFactory>().To<BoosterFactory>().AsSingle();
    // The three types share one binding, so whoever asks for any of them works with the same run
    // state and unlock list.
    container.Bind<IBoostersController, IBoosterUnlocks, BoostersController>().To<BoostersController>().AsSingle();
    CancelBoosterOn<LevelCompletingSignal>(container);
    CancelBoosterOn<LevelFailingSignal>(container);
    CancelBoosterOn<LevelRestartingSignal>(container);
    CancelBoosterOn<ExitLevelSignal>(container);
    CancelBoosterOn<LevelExitWithResetProgressSignal>(container);
    CancelBoosterOn<ReturnHomeWithoutLivesSignal>(container);
}

}  // namespace plumerin
