// The revive counters of the level attempt, kept in their own saved record so that leaving the level or closing
// the game does not give the player fresh revives.
#pragma once

#include "contracts/level/revive.h"
#include "core/saves/base_save_wrapper.h"
#include "engine/base/record.h"
#include "engine/di/command.h"
#include "engine/di/container.h"
#include "level/state/revive/revive_config.h"

#include <cstdint>
#include <memory>

namespace plumerin {

class IAdsAnalyticsService;

struct ReviveData {
    std::int32_t CurrentReviveForAdsCount = 0;
    std::int32_t CurrentReviveForCoinsCount = 0;
    PLUMERIN_RECORD(ReviveData, CurrentReviveForAdsCount, CurrentReviveForCoinsCount)
};

class LevelRevivalAbilityProvider final : public InitializableSaveWrapper<ReviveData>,
                                          public ILevelRevivalAbilityProvider {
public:
    // The analytics belong to level play's installer and are looked up when an ad revive is counted.
    LevelRevivalAbilityProvider(std::shared_ptr<ReviveConfig> config, Lazy<IAdsAnalyticsService> analytics)
        : _config(std::move(config)), _analytics(std::move(analytics)) {}

    bool CanReviveForAds() const override;
    int GetReviveCost() const override;
    void ResetReviveData() override;
    // Throws std::out_of_range for a type that is neither coins nor ads.
    void IncreaseReviveCount(ReviveType reviveType) override;
    int GetTotalReviveCount() const override;

protected:
    ReviveData Serialize() override { return _data; }
    void OnDeserialize(ReviveData record) override { _data = record; }

private:
    std::shared_ptr<ReviveConfig> _config;
    Lazy<IAdsAnalyticsService> _analytics;
    ReviveData _data;
};

// Ends the attempt's revives: a completed, restarted or abandoned level starts again from the first price.
class ReviveDataResetCommand final : public Command {
public:
    explicit ReviveDataResetCommand(ILevelRevivalAbilityProvider& revives) : _revives(revives) {}

protected:
    Task<void> Execute() override {
        _revives.ResetReviveData();
        return CompletedTask();
    }

private:
    ILevelRevivalAbilityProvider& _revives;
};

}  // namespace plumerin
