// One tick of the colour button: how many location coins it spends into the current object.
#pragma once

#include "coloring/config/coloring_config.h"
#include "core/saves/base_save_wrapper.h"
#include "engine/base/record.h"

#include <memory>
#include <optional>
#include <vector>

namespace plumerin {

class ICurrentColorableObjectProgressProvider;
class ILocationCoinsHandler;
class SignalBus;

struct LocationCoinsSpendingSavedInfo {
    bool DebugSpeedEnabled = false;
    PLUMERIN_RECORD(LocationCoinsSpendingSavedInfo, DebugSpeedEnabled)
};

// The rate multiplier of the spikes curve at an object's progress; none when the progress lies in no step or in two.
std::optional<float> CalculateModifiedIncrement(float progress, float baseIncrementValue,
                                                const std::vector<ColoringProgressSpikesStepInfo>& stepInfos);

class ILocationColoringCoinsSpendingHandler {
public:
    virtual ~ILocationColoringCoinsSpendingHandler() = default;
    virtual float AvailableCoinsCount() const = 0;
    virtual bool CanSpendCoinsNow() const = 0;
    virtual void SetCanSpendCoinsNow(bool can) = 0;
    virtual const LocationCoinsSpendingSavedInfo& SavedInfo() const = 0;
    virtual void EnableColoringDebugSpeed(bool enable) = 0;
    // The amount to pay into the current object; fires FinishCurrentColorableLocationEditionSignal when the
    // balance reaches 0.
    virtual float SpendCoins() = 0;
    virtual void AddCoins(int countToAdd) = 0;
    // The balance as the base of the tick's amount; when the colouring window opens.
    virtual void CreateCache() = 0;
};

class LocationColoringCoinsSpendingHandler final : public InitializableSaveWrapper<LocationCoinsSpendingSavedInfo>,
                                                   public ILocationColoringCoinsSpendingHandler {
public:
    LocationColoringCoinsSpendingHandler(SignalBus& bus, ICurrentColorableObjectProgressProvider& current,
                                         std::shared_ptr<LocationColoringSettings> settings,
                                         ILocationCoinsHandler& coins)
        : _bus(bus), _current(current), _settings(std::move(settings)), _coins(coins) {}

    float AvailableCoinsCount() const override;
    bool CanSpendCoinsNow() const override { return _canSpend; }
    void SetCanSpendCoinsNow(bool can) override { _canSpend = can; }
    const LocationCoinsSpendingSavedInfo& SavedInfo() const override { return _info; }
    void EnableColoringDebugSpeed(bool enable) override;
    float SpendCoins() override;
    void AddCoins(int countToAdd) override;
    void CreateCache() override { _initialCoins = AvailableCoinsCount(); }

protected:
    LocationCoinsSpendingSavedInfo Serialize() override { return _info; }
    void OnDeserialize(LocationCoinsSpendingSavedInfo record) override { _info = record; }

private:
    SignalBus& _bus;
    ICurrentColorableObjectProgressProvider& _current;
    std::shared_ptr<LocationColoringSettings> _settings;
    ILocationCoinsHandler& _coins;
    LocationCoinsSpendingSavedInfo _info;
    bool _canSpend = false;
    float _baseSpendCount = 0.0f;
    float _initialCoins = 0.0f;
};

}  // namespace plumerin
