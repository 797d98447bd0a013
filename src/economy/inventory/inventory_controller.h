// The one store of countable goods that every feature pays into and charges from: coins, piggy-bank coins and the
// three boosters; grants of infinite lives pass through to the lives timer.
#pragma once

#include "core/configs/remote/remote_configs_loader.h"
#include "core/saves/base_save_wrapper.h"
#include "core/saves/pending_payout.h"
#include "economy/inventory/inventory_data.h"
#include "engine/base/event.h"
#include "engine/di/command.h"
#include "engine/di/signal_bus.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace plumerin {

class ILivesDataHandler;

// Fired for every stored increase with the amount added, not the new total.
struct InventoryItemIncreasedSignal : Signal {
    InventoryType Type = InventoryType::Coins;
    std::int32_t count = 0;
};

class IInventoryController {
public:
    virtual ~IInventoryController() = default;
    // 0 for a kind without an entry.
    virtual std::int32_t GetInventoryMemberCount(InventoryType inventoryType) const = 0;
    // Takes the amount when the count covers it; false, changing nothing, otherwise. No sign check.
    virtual bool SpendInventoryMember(InventoryType inventoryType, std::int32_t amount) = 0;
    // For InfinityLives the amount is minutes of infinite lives, and nothing here changes.
    virtual void IncreaseInventoryMember(InventoryType inventoryType, std::int32_t amount) = 0;
    // Pays every item unless a payment with this receipt was made before: the counts and the receipt are written
    // in one save (infinite lives keep the receipt in their own record), so a payment resumed with the same
    // receipt after a kill anywhere is paid exactly once. False when nothing was paid.
    virtual bool IncreaseInventoryMembersOnce(const PendingPayout& payout) = 0;
    // Called with the kind's new count after each change; dropping the connection removes it. A callback added
    // twice runs twice.
    [[nodiscard]] virtual ScopedConnection AddInventoryMemberCountChangeListener(
        InventoryType inventoryType, std::function<void(std::int32_t)> callback) = 0;
    // Loads the saved record, or builds a first one from the configuration and writes it.
    virtual void Initialize(InventoryInitialConfig config) = 0;
};

// Pays `pending` once and clears it; false when none was pending. The owner writes its record afterwards.
bool SettlePayout(IInventoryController& inventory, std::optional<PendingPayout>& pending);

class InventoryController final : public BaseSaveWrapper<InventoryData>, public IInventoryController {
public:
    InventoryController(SignalBus& signalBus, ILivesDataHandler& lives) : _signalBus(signalBus), _lives(lives) {}

    std::int32_t GetInventoryMemberCount(InventoryType inventoryType) const override;
    bool SpendInventoryMember(InventoryType inventoryType, std::int32_t amount) override;
    void IncreaseInventoryMember(InventoryType inventoryType, std::int32_t amount) override;
    bool IncreaseInventoryMembersOnce(const PendingPayout& payout) override;
    ScopedConnection AddInventoryMemberCountChangeListener(InventoryType inventoryType,
                                                           std::function<void(std::int32_t)> callback) override {
        return _listeners[inventoryType].Connect(std::move(callback));
    }
    void Initialize(InventoryInitialConfig config) override;

protected:
    InventoryData Serialize() override;
    // Fills in every kind the record lacks with 0.
    void OnDeserialize(InventoryData record) override;
    // The configured first-run counts; a kind listed twice is logged and its first count holds.
    InventoryData InitializeInfoIfEmpty() override;

private:
    void Store(InventoryType inventoryType, std::int64_t count);
    // Adds to the count and tells its listeners and the bus, without saving.
    void Add(InventoryType inventoryType, std::int32_t amount);

    SignalBus& _signalBus;
    ILivesDataHandler& _lives;
    InventoryInitialConfig _config;
    // None until Initialize.
    std::optional<InventoryData> _record;
    // Increases that arrive before Initialize (an ad break can pay during start-up), added once the record is in.
    std::map<InventoryType, std::int64_t> _pending;
    std::map<InventoryType, Event<std::int32_t>> _listeners;
};

// The start-up step that sets the inventory up once remote configuration has been fetched. Without a
// configuration the inventory still starts: from its save, or with every count at 0.
class TryToInitializeInventoryController final : public Command {
public:
    TryToInitializeInventoryController(IRemoteConfigsLoader& configs, IInventoryController& inventory)
        : _configs(configs), _inventory(inventory) {}

protected:
    Task<void> Execute() override;

private:
    IRemoteConfigsLoader& _configs;
    IInventoryController& _inventory;
};

}  // namespace plumerin
