/*
 * Drives the chest window for its callers: one call creates it, one plays a chest in it and waits
 * for the closing tap, and one closes it. The window is remembered weakly, so creating it must
 * come before playing.
 */
#include "progression/chest_opening/chest_with_rewards_opening_handler.h"

#include "core/configs/settings_asset.h"
#include "engine/base/log.h"
#include "progression/chest_opening/chest_open_animation_window.h"
#include "progression/chest_opening/chest_opening_settings.h"
#include "ui/windows/ui_handler.h"

namespace plumerin {

Task<void> ChestWithRewardsOpeningHandler::ShowChestAnimationView() {
    _window = co_await _windows.CreateWindow<ChestOpenAnimationWindow>();
}

Task<void> ChestWithRewardsOpeningHandler::PlayChestAnim(std::vector<ChestPrizeInfo> prizes) {
    const auto window = _window.lock();
    // A locked pointer alone is not enough, as a destroyed window can still be held by someone
    // else.
    if (!window || window->IsDestroyed()) co_return;
    // Started first because it returns at once, so the prizes' delay runs alongside the opening
    // awaited below.
    window->ShowChestRewards(std::move(prizes));
    try {
        co_await window->PlayChestAnim();
    } catch (const OperationCancelled&) {
        // The window went away under the chest (a scene change, closing every window): the show is over.
        LogDebug("The chest window closed before its tap");
    }
}

Task<void> ChestWithRewardsOpeningHandler::HideChestAnimationView() {
    if (!_windows.WindowExists<ChestOpenAnimationWindow>()) co_return;
    co_await _windows.CloseWindow<ChestOpenAnimationWindow>();
}

void ChestOpeningInstaller::InstallBindings(Container& container) {
    BindSettingsAsset<ChestOpeningSettings>(container, "ChestOpeningSettings");
    container.Bind<IChestWithRewardsOpeningHandler>().To<ChestWithRewardsOpeningHandler>().AsSingle();
}

}  // namespace plumerin
