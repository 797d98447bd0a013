// The boosters as other features reach them: the service that runs, buys and unlocks them, the signal fired after
// every attempt, and what booster mode needs of the screens built above level play.
#pragma once

#include "core/analytics/game_analytics_enums.h"
#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/di/signal_bus.h"

#include <optional>

namespace plumerin {

// After every booster attempt, whether it took effect or was cancelled.
struct AnyBoosterUsedSignal : Signal {
    BoosterType Type = BoosterType::Hammer;
};

class IBoostersController {
public:
    virtual ~IBoostersController() = default;
    // The booster the unlock pop-up should offer: the first of the settings, in their order, that is still locked
    // and whose unlock level the player has reached; none when there is no such booster.
    virtual std::optional<BoosterType> GetBoosterToUnlocked() const = 0;
    // Marks it unlocked, saves, and gives one unit. Twice gives two units.
    virtual void UnlockBooster(BoosterType type) = 0;
    // The player's level has reached its unlock level.
    virtual bool IsBoosterAvailable(BoosterType type) const = 0;
    // Runs the booster to its end; does nothing while another booster runs.
    virtual Task<void> UseBooster(BoosterType type) = 0;
    // -1 for a booster the settings lack.
    virtual int GetUnlockLevel(BoosterType type) const = 0;
    // Spends its cost in coins and adds one unit of `inventoryType`; false, changing nothing, when coins are short.
    virtual bool BuyBooster(BoosterType type, InventoryType inventoryType) = 0;
    // -1 for a booster the settings lack.
    virtual int GetCost(BoosterType type) const = 0;
    // The player's way out of booster mode: a booster still waiting for the player's choice ends without effect.
    virtual void CancelBoosterMode() = 0;
    // The level ends, restarts or is left: a running booster ends at once without effect, leaves the drag and the
    // in-level save to the level flow, and booster mode is off before the call returns.
    virtual void CancelActiveBooster() = 0;
    virtual bool InBoosterMode() const = 0;
    virtual Event<BoosterType>& BoosterModeEntered() = 0;
    virtual Event<>& BoosterModeExited() = 0;
};

// Writes the level in progress after a booster has changed it. The in-level save provides it, and writes nothing
// between its reset at a level's end and the next board build.
class ILevelProgressSaver {
public:
    virtual ~ILevelProgressSaver() = default;
    virtual void SaveLevelProgress() = 0;
};

// The shop of the home screen's HUD, where a booster button sends a player short of coins.
class IShopOpener {
public:
    virtual ~IShopOpener() = default;
    virtual void OpenShop() = 0;
};

// The top panel of coins and lives, which slides away while a booster waits for the player.
class ITopPanelVisibility {
public:
    virtual ~ITopPanelVisibility() = default;
    virtual void PlayHideAnimation() = 0;
    virtual void PlayShowAnimation() = 0;
};

}  // namespace plumerin
