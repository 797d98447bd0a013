/*
 * Works out how many location coins one tick of the colour button takes and withdraws them from
 * the balance. The base portion spreads the balance cached by CreateCache over the ticks of a full
 * colouring, and the spikes table may scale it by the object's progress. The amount is returned to
 * the caller, who pays it into the object.
 */
#include "coloring/spending/coins_spending.h"

#include "coloring/flow/coloring_signals.h"
#include "coloring/progress/coloring_progress.h"
#include "contracts/economy/location_coins.h"
#include "engine/base/log.h"

#include <algorithm>
#include <cmath>

namespace plumerin {

// Interpolates the modifier linearly inside the matching step. With a step from 0 to 0.5,
// modifiers 1 to 3 and a base of 4, progress 0.25 gives t = 0.5, modifier 2 and a result of 8.
std::optional<float> CalculateModifiedIncrement(float progress, float baseIncrementValue,
                                                const std::vector<ColoringProgressSpikesStepInfo>& stepInfos) {
    const ColoringProgressSpikesStepInfo* match = nullptr;
    for (const auto& step : stepInfos) {
        // The end is exclusive, so touching steps never both match at their shared border. It also
        // keeps the span below above zero.
        if (!(step.ProgressStartStage <= progress && progress < step.ProgressEndStage)) continue;
        if (match) return std::nullopt;
        match = &step;
    }
    if (!match) return std::nullopt;
    const float span = match->ProgressEndStage - match->ProgressStartStage;
    const float t = std::clamp((progress - match->ProgressStartStage) / span, 0.0f, 1.0f);
    const float modifier = match->StartModifier + ((match->EndModifier - match->StartModifier) * t);
    return modifier * baseIncrementValue;
}

float LocationColoringCoinsSpendingHandler::AvailableCoinsCount() const { return _coins.LocationCoins(); }

void LocationColoringCoinsSpendingHandler::EnableColoringDebugSpeed(bool enable) {
    _info.DebugSpeedEnabled = enable;
    CommitSave().Detach();
}

void LocationColoringCoinsSpendingHandler::AddCoins(int countToAdd) {
    _coins.IncreaseLocationCoins(static_cast<float>(countToAdd));
}

float LocationColoringCoinsSpendingHandler::SpendCoins() {
    const float balance = AvailableCoinsCount();
    if (!_canSpend || balance == 0.0f) return 0.0f;
    const auto object = _current.GetCurrentColorableObjectProgressInfo();
    if (!object) {
        LogInfo("You're trying to spend money for an object that doesn't exist at the moment");
        return 0.0f;
    }
    // With a duration of 5, a time step of 0.1 and 200 cached coins there are 50 ticks of 4 coins.
    const float ticks = _settings->MaxColoringDuration / _settings->ColorButtonTimeStep;
    _baseSpendCount = _initialCoins / ticks;
    std::optional<float> spiked;
    if (_settings->ColoringWithSpikedValuesEnabled) {
        const float total = object->CompletionAmount;
        const float progress = total == 0.0f ? 0.0f : object->CurrentPaidAmount / total;
        const auto increment = CalculateModifiedIncrement(progress, _baseSpendCount,
                                                          _settings->ColoringProgressSpikesConfigurations.StepInfos);
        if (!increment) {
            LogError("The spikes table of LocationColoringSettings has no single step for the progress " +
                     std::to_string(progress));
            return 0.0f;
        }
        // A spiked portion larger than the balance is dropped, and the tick falls back to the base
        // portion or to whatever is left.
        if (!(balance < *increment)) spiked = increment;
    }
    const float value = spiked ? *spiked : (balance >= _baseSpendCount ? _baseSpendCount : balance);
    const float remaining = object->CompletionAmount - object->CurrentPaidAmount;
    // The upper bound is raised to 0 because std::clamp needs its high limit not to lie below its
    // low one.
    float amount = std::clamp(value, 0.0f, std::max(remaining, 0.0f));
    if (std::isnan(amount) || !(balance - amount >= 0.0f)) {
        LogWarning("Not enough coins to spend!");
        return 0.0f;
    }
    if (_info.DebugSpeedEnabled) amount = 10.0f;
    _coins.SpendLocationCoins(amount);
    if (AvailableCoinsCount() == 0.0f) _bus.Fire<FinishCurrentColorableLocationEditionSignal>();
    return amount;
}

}  // namespace plumerin
