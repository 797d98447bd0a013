/*
 * Keeps the player's item counts in one saved record and reports each stored count to the
 * listeners of its type; increases also fire a signal. Increases that arrive before the record
 * exists wait in _pending, and Initialize adds them once Setup has loaded or built it. Spending
 * and adding both go through Store, which clamps the count, and their callers then start the save.
 * Increases of infinite lives go to the lives handler as minutes instead.
 */
#include "economy/inventory/inventory_controller.h"

#include "core/tools/string_log.h"
#include "economy/lives/lives_data_handler.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace plumerin {
namespace {

// Counts are 32-bit: a sum past the range stays at its end instead of wrapping.
std::int32_t Clamped(std::int64_t count) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(count, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int32_t InventoryController::GetInventoryMemberCount(InventoryType inventoryType) const {
    if (!_record) return 0;
    const auto found = _record->Inventory.find(inventoryType);
    return found == _record->Inventory.end() ? 0 : found->second;
}

void InventoryController::Store(InventoryType inventoryType, std::int64_t count) {
    assert(_record);
    const auto stored = Clamped(count);
    // Written before the listeners run, so one that reads the count back sees the new value.
    _record->Inventory[inventoryType] = stored;
    if (const auto listeners = _listeners.find(inventoryType); listeners != _listeners.end())
        listeners->second.Raise(stored);
}

bool InventoryController::SpendInventoryMember(InventoryType inventoryType, std::int32_t amount) {
    const auto count = GetInventoryMemberCount(inventoryType);
    // Before the record exists nothing can be spent, not even an amount of 0, and the request is
    // not queued as increases are.
    if (!_record || count < amount) return false;
    Store(inventoryType, static_cast<std::int64_t>(count) - amount);
    CommitSave().Detach();
    return true;
}

// Listeners first, then the signal, then the save.
void InventoryController::IncreaseInventoryMember(InventoryType inventoryType, std::int32_t amount) {
    if (inventoryType == InventoryType::InfinityLives) {
        _lives.AddInfiniteLives(TimeSpan::FromMinutes(amount));
        return;
    }
    if (!_record) {
        _pending[inventoryType] += amount;
        LogWarning(Format("The inventory is not set up yet; {0} {1} will be added once it is", amount,
                          EnumName(inventoryType)));
        return;
    }
    Add(inventoryType, amount);
    CommitSave().Detach();
}

// Infinite lives keep the receipt in their own record, so each half of a mixed payment is made once.
bool InventoryController::IncreaseInventoryMembersOnce(const PendingPayout& payout) {
    const auto& receipt = payout.Receipt;
    std::vector<PayoutItem> counted;
    std::int32_t minutes = 0;
    // A payout of 30 minutes of infinite lives and 5 of another type splits into minutes = 30 and
    // one counted item. The result is true when either half goes through on this call.
    for (const auto& item : payout.Items) {
        if (item.Type == InventoryType::InfinityLives)
            minutes += item.Amount;
        else
            counted.push_back(item);
    }
    bool paid = false;
    if (minutes != 0) paid = _lives.AddInfiniteLivesOnce(receipt, TimeSpan::FromMinutes(minutes));
    if (counted.empty()) return paid;
    if (!_record) {
        // Nothing to hold the receipt yet: the counts join the increases that wait for the record.
        for (const auto& reward : counted) IncreaseInventoryMember(reward.Type, reward.Amount);
        return true;
    }
    // The receipt goes into the same record as the counts and before them, so one save carries
    // both. A repeat stops here, while paid still reports the lives half.
    if (!RecordReceipt(_record->PaidReceipts, receipt)) {
        LogInfo(Format("The payment {0} was made before; it is not paid again", receipt));
        return paid;
    }
    for (const auto& reward : counted) Add(reward.Type, reward.Amount);
    CommitSave().Detach();
    return true;
}

bool SettlePayout(IInventoryController& inventory, std::optional<PendingPayout>& pending) {
    if (!pending) return false;
    // The payout is dropped after the call even when its receipt was already known, so true means
    // one was pending, not that anything was added.
    inventory.IncreaseInventoryMembersOnce(*pending);
    pending.reset();
    return true;
}

void InventoryController::Add(InventoryType inventoryType, std::int32_t amount) {
    // Widened to 64 bits before adding, so Store gets the true sum: 2147483647 + 1 is stored as
    // 2147483647. The signal carries the requested amount, not the clamped change.
    Store(inventoryType, static_cast<std::int64_t>(GetInventoryMemberCount(inventoryType)) + amount);
    _signalBus.Fire(InventoryItemIncreasedSignal{.Type = inventoryType, .count = amount});
}

void InventoryController::Initialize(InventoryInitialConfig config) {
    // Stored before Setup, since InitializeInfoIfEmpty reads it when the record has to be built.
    _config = std::move(config);
    Setup().Detach();
    assert(_record && "the save wrapper loads or builds the record before its first wait");
    // Emptied before the loop, so a second Initialize would not add the same amounts again.
    const auto pending = std::exchange(_pending, {});
    for (const auto& [type, amount] : pending) IncreaseInventoryMember(type, Clamped(amount));
}

InventoryData InventoryController::Serialize() {
    assert(_record);
    return *_record;
}

void InventoryController::OnDeserialize(InventoryData record) {
    // try_emplace leaves saved counts alone and gives a type the save lacks a 0.
    for (const auto type : EnumValues<InventoryType>()) record.Inventory.try_emplace(type, 0);
    _record = std::move(record);
}

InventoryData InventoryController::InitializeInfoIfEmpty() {
    InventoryData record;
    for (const auto& entry : _config.InventoryInitialData) {
        if (!record.Inventory.try_emplace(entry.InventoryType, entry.InitialCount).second)
            LogError(Format("InventoryInitialConfig lists {0} more than once; its first count holds",
                            EnumName(entry.InventoryType)));
    }
    for (const auto type : EnumValues<InventoryType>()) record.Inventory.try_emplace(type, 0);
    return record;
}

Task<void> TryToInitializeInventoryController::Execute() {
    auto config = co_await _configs.GetConfigByBuildConfiguration<InventoryInitialConfig>("InventoryInitialConfig");
    if (config) {
        LogInfo(StringLog::ToGreen("Inventory remote config loaded successfully."));
    } else {
        LogWarning(
            StringLog::ToYellow("No inventory remote config: the inventory starts from its save, or from zero."));
    }
    // Runs with or without a config, because waiting increases are added only from Initialize.
    _inventory.Initialize(config.value_or(InventoryInitialConfig{}));
}

}  // namespace plumerin
