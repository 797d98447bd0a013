/*
 * Runs a booster as one coroutine: UseBooster claims the run, enters booster mode if the
 * configuration asks for it, awaits the booster and hands the result to EndRun, which releases the
 * claim and reports. CancelActiveBooster can end the same run from outside, so the run counter and
 * the active flag decide which of the two paths calls EndRun. Unlocking and buying work beside
 * this, on the saved unlock list and the inventory.
 */
#include "level/boosters/boosters_controller.h"

#include "contracts/level/level_data.h"
#include "core/analytics/level_analytics_services.h"
#include "economy/inventory/inventory_controller.h"
#include "engine/base/log.h"
#include "engine/di/signal_bus.h"
#include "level/boosters/boosters_config.h"

#include <algorithm>

namespace plumerin {

BoostersController::BoostersController(std::shared_ptr<BoostersConfig> config, ILevelDataHandler& levels,
                                       IInventoryController& inventory, IGameFieldAnalyticsService& analytics,
                                       SignalBus& bus, ILevelProgressSaver& saver, IBoosterFactory& factory)
    : _config(std::move(config)),
      _levels(levels),
      _inventory(inventory),
      _analytics(analytics),
      _bus(bus),
      _saver(saver) {
    for (const auto type : EnumValues<BoosterType>()) {
        if (auto booster = factory.Create(type)) _boosters.emplace(type, std::move(booster));
    }
}

BoostersData BoostersController::InitializeInfoIfEmpty() {
    BoostersData data;
    for (const auto type : EnumValues<BoosterType>()) data.Boosters.push_back({type, false});
    return data;
}

int BoostersController::CurrentLevelIndex() const {
    const auto* saved = _levels.SavedInfo();
    return saved ? std::max(saved->currentLevelIndex, 1) : 1;
}

BoosterInfo* BoostersController::FindInfo(BoosterType type) {
    const auto found = std::ranges::find(_data.Boosters, type, &BoosterInfo::BoosterType);
    return found == _data.Boosters.end() ? nullptr : &*found;
}

const BoosterInfo* BoostersController::FindInfo(BoosterType type) const {
    const auto found = std::ranges::find(_data.Boosters, type, &BoosterInfo::BoosterType);
    return found == _data.Boosters.end() ? nullptr : &*found;
}

// Goes in configuration order, not by level: at level 5, with two locked boosters due at 5 and 3
// and listed that way round, the one due at 5 is returned first. A booster without a settings
// entry is never offered.
std::optional<BoosterType> BoostersController::GetBoosterToUnlocked() const {
    for (const auto& entry : _config->BoosterSettingsByType) {
        const auto* info = FindInfo(entry.BoosterType);
        if (!info || info->IsUnlocked) continue;
        if (CurrentLevelIndex() >= entry.UnlockLevel) return entry.BoosterType;
    }
    return std::nullopt;
}

// Each call adds one free unit, even for a type already unlocked; GetBoosterToUnlocked skips
// unlocked types and so tells when a call is due. The save is started but not awaited.
void BoostersController::UnlockBooster(BoosterType type) {
    auto* info = FindInfo(type);
    if (!info) return;
    info->IsUnlocked = true;
    CommitSave().Detach();
    _inventory.IncreaseInventoryMember(_config->GetInventoryType(type), 1);
}

bool BoostersController::IsBoosterAvailable(BoosterType type) const {
    return CurrentLevelIndex() >= _config->GetUnlockLevel(type);
}

int BoostersController::GetUnlockLevel(BoosterType type) const { return _config->GetUnlockLevel(type); }
int BoostersController::GetCost(BoosterType type) const { return _config->GetCost(type); }

bool BoostersController::BuyBooster(BoosterType type, InventoryType inventoryType) {
    if (!_inventory.SpendInventoryMember(InventoryType::Coins, GetCost(type))) return false;
    _inventory.IncreaseInventoryMember(inventoryType, 1);
    return true;
}

Task<void> BoostersController::UseBooster(BoosterType type) {
    if (_active || _inBoosterMode) co_return;
    const auto booster = _boosters.find(type);
    if (booster == _boosters.end()) {
        LogError("No booster of type " + EnumName(type));
        co_return;
    }
    _active = true;
    _modeRequired = _config->EntersBoosterMode(type);
    if (_modeRequired) {
        _inBoosterMode = true;
        _modeEntered.Raise(type);
    }
    _currentType = type;
    // A cancelled source stays cancelled, so each run gets its own. The token is kept in a local
    // because `_abort` may belong to a later run once the await returns.
    _abort = CancellationSource();
    const auto abort = _abort.Token();
    // If run 4 is cancelled and run 5 starts before the booster of run 4 returns, the late return
    // compares 4 with 5 and leaves run 5 alone. If no new run has started, the cleared `_active`
    // stops it instead.
    const int run = ++_runs;
    // Held by this frame: the run ends through it even if the service drops the booster meanwhile.
    const auto running = booster->second;
    bool used = false;
    try {
        used = co_await running->Use(abort);
    } catch (const OperationCancelled&) {
        used = false;
    }
    // Ended already by the level, which may have started the next run since.
    if (run != _runs || !_active) co_return;
    EndRun(used, !abort.IsCancelled());
}

// The flags are cleared before the exit event and the signal go out, so listeners find the service
// free again.
void BoostersController::EndRun(bool used, bool save) {
    if (save) _saver.SaveLevelProgress();
    _analytics.PushBoosterUse(_currentType, used);
    _active = false;
    if (_modeRequired) {
        _inBoosterMode = false;
        _modeExited.Raise();
    }
    AnyBoosterUsedSignal signal;
    signal.Type = _currentType;
    _bus.Fire(signal);
}

// Ends nothing by itself: the booster's Use returns false, and UseBooster then goes through EndRun
// as after any other use, save included.
void BoostersController::CancelBoosterMode() {
    if (const auto booster = _boosters.find(_currentType); booster != _boosters.end()) booster->second->Cancel();
}

// The booster may end its use inside the abort; one that is still busy ends here, and its late end is ignored.
void BoostersController::CancelActiveBooster() {
    if (!_active) return;
    _abort.Cancel();
    if (_active) EndRun(false, false);
}

}  // namespace plumerin
