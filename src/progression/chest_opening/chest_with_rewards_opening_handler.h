// Shows every feature's chests in the one chest window, and binds it with its settings.
#pragma once

#include "contracts/progression/chest_opening.h"
#include "core/installers/auto_inject_installer.h"

#include <memory>

namespace plumerin {

class ChestOpenAnimationWindow;
class UIHandler;

class ChestWithRewardsOpeningHandler final : public IChestWithRewardsOpeningHandler {
public:
    explicit ChestWithRewardsOpeningHandler(UIHandler& windows) : _windows(windows) {}

    Task<void> ShowChestAnimationView() override;
    // With no chest window (never shown, or closed since), there is nothing to play and it ends at once.
    Task<void> PlayChestAnim(std::vector<ChestPrizeInfo> prizes) override;
    Task<void> HideChestAnimationView() override;

private:
    UIHandler& _windows;
    // The last chest window made; the window manager owns it and may destroy it at any time.
    std::weak_ptr<ChestOpenAnimationWindow> _window;
};

class ChestOpeningInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
