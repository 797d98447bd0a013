// The level at which each optional feature opens, and the level and dates of four offers, as the remote
// configuration moves them: applied once a run at start-up, in memory, to the one shared settings object of each.
// A player who has reached a feature's local unlock level keeps it, so nothing opened is ever locked again.
#pragma once

#include "contracts/progression/content_unlock.h"
#include "core/analytics/game_analytics_enums.h"
#include "core/installers/auto_inject_installer.h"
#include "economy/shop/shop_config.h"
#include "engine/async/task.h"
#include "engine/base/record.h"
#include "engine/di/command.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plumerin {

class Container;
class ILevelDataHandler;
class IRemoteConfigsLoader;
class OnDemandConfigLoader;
struct BoostersConfig;
struct BattlePassSettings;
struct DailyRewardsSettings;
struct WeeklyQuestsSettings;

struct FunctionalityUnlockInfo {
    // The key of the feature or offer, compared exactly.
    std::string Type;
    std::int32_t Level = 0;
    // Offers only; blank keeps the local value.
    std::string AvailableFromDate;
    std::string ExpirationDate;
    PLUMERIN_RECORD(FunctionalityUnlockInfo, Type, Level, AvailableFromDate, ExpirationDate)
};

struct BoostersUnlockInfo {
    BoosterType Type = BoosterType::Hammer;
    std::int32_t Level = 0;
    PLUMERIN_RECORD(BoostersUnlockInfo, Type, Level)
    PLUMERIN_RECORD_CONVERTER(Type, EnumNameOrNumberJson<BoosterType>)
};

struct RemoteFunctionalityUnlockInfoConfig {
    std::vector<FunctionalityUnlockInfo> UnlockInfo;
    std::vector<BoostersUnlockInfo> Boosters;
    PLUMERIN_RECORD(RemoteFunctionalityUnlockInfoConfig, UnlockInfo, Boosters)
};

// Holds the record the start-up replaces the packed one with.
struct AutoLoadableConfigsContainer {
    std::shared_ptr<::plumerin::RemoteFunctionalityUnlockInfoConfig> RemoteFunctionalityUnlockInfoConfig;
};

// The new level: the remote one while the player is below the local one, else the local one.
std::int32_t ChooseUnlockLevel(std::int32_t local, std::int32_t remote, std::int32_t current);

// A feature's unlock level by its key, with the error logged when the remote record lacks the key. The level is
// read and written through `level` at apply time, never cached.
struct FeatureUnlockLevel {
    std::string Key;
    std::string MissingError;
    std::function<std::int32_t*()> Level;
};

class UnlockLevelsFromRemoteConfigInitializer final : public IRemoteUnlockValues {
public:
    UnlockLevelsFromRemoteConfigInitializer(std::shared_ptr<AutoLoadableConfigsContainer> holder,
                                            OnDemandConfigLoader& configs, IRemoteConfigsLoader& remote,
                                            ILevelDataHandler& levels, std::shared_ptr<ShopConfig> shop,
                                            std::shared_ptr<DailyRewardsSettings> dailyRewards,
                                            std::shared_ptr<WeeklyQuestsSettings> weeklyQuests,
                                            std::shared_ptr<BattlePassSettings> battlePass,
                                            std::shared_ptr<BoostersConfig> boosters);

    Task<void> Init();
    bool RemoteValuesApplied() const override { return _applied; }

private:
    void Apply(const RemoteFunctionalityUnlockInfoConfig& record);
    Task<void> ApplyLeagues(const RemoteFunctionalityUnlockInfoConfig& record);
    void ApplyOffers(const RemoteFunctionalityUnlockInfoConfig& record);
    int CurrentLevelIndex() const;

    std::shared_ptr<AutoLoadableConfigsContainer> _holder;
    OnDemandConfigLoader& _configs;
    IRemoteConfigsLoader& _remote;
    ILevelDataHandler& _levels;
    std::shared_ptr<ShopConfig> _shop;
    std::shared_ptr<BoostersConfig> _boosters;
    std::vector<FeatureUnlockLevel> _features;
    bool _applied = false;
};

// Start-up step: moves the unlock levels before the shop and the battle pass are prepared.
class FunctionalityUnlockRemoteLevelsInitializerCommand final : public Command {
public:
    explicit FunctionalityUnlockRemoteLevelsInitializerCommand(UnlockLevelsFromRemoteConfigInitializer& initializer)
        : _initializer(initializer) {}

protected:
    Task<void> Execute() override { return _initializer.Init(); }

private:
    UnlockLevelsFromRemoteConfigInitializer& _initializer;
};

// Binds the holder of the record, filled with the packed one, and the initializer.
class FunctionalityUnlockInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
