// The booster service: runs one booster at a time with booster mode around it, buys units for coins, unlocks
// boosters by level, and keeps which boosters the player has unlocked.
#pragma once

#include "contracts/level/boosters.h"
#include "contracts/level/home_screen.h"
#include "core/saves/base_save_wrapper.h"
#include "engine/async/cancellation.h"
#include "engine/base/record.h"
#include "engine/di/lifecycle.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace plumerin {

class IGameFieldAnalyticsService;
class IInventoryController;
class ILevelDataHandler;
class SignalBus;
struct BoostersConfig;

struct BoosterInfo {
    plumerin::BoosterType BoosterType = plumerin::BoosterType::Hammer;
    bool IsUnlocked = false;
    PLUMERIN_RECORD(BoosterInfo, BoosterType, IsUnlocked)
};

struct BoostersData {
    std::vector<BoosterInfo> Boosters;
    PLUMERIN_RECORD(BoostersData, Boosters)
};

// One booster, made once and used many times; each use waits afresh.
class IBooster {
public:
    virtual ~IBooster() = default;
    // True when it took effect and spent one unit, false when cancelled. `abort` fires when the level ends under
    // it: the booster stops where it is, ends with false, and leaves the drag as the level flow has set it.
    virtual Task<bool> Use(CancellationToken abort) = 0;
    // The player's cancel: ends a use still waiting for the player's choice with false.
    virtual void Cancel() = 0;
};

class IBoosterFactory {
public:
    virtual ~IBoosterFactory() = default;
    // None for a value that names no booster.
    virtual std::shared_ptr<IBooster> Create(BoosterType type) = 0;
};

class BoostersController final : public InitializableSaveWrapper<BoostersData>,
                                 public IBoostersController,
                                 public IBoosterUnlocks,
                                 public IDisposable {
public:
    BoostersController(std::shared_ptr<BoostersConfig> config, ILevelDataHandler& levels,
                       IInventoryController& inventory, IGameFieldAnalyticsService& analytics, SignalBus& bus,
                       ILevelProgressSaver& saver, IBoosterFactory& factory);

    std::optional<BoosterType> GetBoosterToUnlocked() const override;
    void UnlockBooster(BoosterType type) override;
    bool IsBoosterAvailable(BoosterType type) const override;
    Task<void> UseBooster(BoosterType type) override;
    int GetUnlockLevel(BoosterType type) const override;
    bool BuyBooster(BoosterType type, InventoryType inventoryType) override;
    int GetCost(BoosterType type) const override;
    void CancelBoosterMode() override;
    void CancelActiveBooster() override;
    bool InBoosterMode() const override { return _inBoosterMode; }
    Event<BoosterType>& BoosterModeEntered() override { return _modeEntered; }
    Event<>& BoosterModeExited() override { return _modeExited; }

    // A booster waiting at shutdown ends, so that no suspended run outlives the service.
    void Dispose() override { CancelActiveBooster(); }

    bool IsActive() const { return _active; }
    BoosterType CurrentBoosterType() const { return _currentType; }
    const BoostersData& Data() const { return _data; }

protected:
    BoostersData Serialize() override { return _data; }
    void OnDeserialize(BoostersData record) override { _data = std::move(record); }
    // One locked entry per booster, in the order of the enumeration.
    BoostersData InitializeInfoIfEmpty() override;

private:
    // The player's level, counted from 1; a level 0 set for testing reads as the first.
    int CurrentLevelIndex() const;
    BoosterInfo* FindInfo(BoosterType type);
    const BoosterInfo* FindInfo(BoosterType type) const;
    // The end of a run: saves only when the level is still being played, then reports and leaves booster mode.
    void EndRun(bool used, bool save);

    std::shared_ptr<BoostersConfig> _config;
    ILevelDataHandler& _levels;
    IInventoryController& _inventory;
    IGameFieldAnalyticsService& _analytics;
    SignalBus& _bus;
    ILevelProgressSaver& _saver;
    std::map<BoosterType, std::shared_ptr<IBooster>> _boosters;
    BoostersData _data;
    BoosterType _currentType = BoosterType::Hammer;
    CancellationSource _abort;
    // Counts runs, so that a booster ending after the level cancelled its run ends nothing.
    int _runs = 0;
    bool _active = false;
    bool _inBoosterMode = false;
    bool _modeRequired = false;
    Event<BoosterType> _modeEntered;
    Event<> _modeExited;
};

}  // namespace plumerin
