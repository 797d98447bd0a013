// When colouring may start by itself after a won level, and the home pop-up that starts it.
#pragma once

#include "core/tools/functionality_availability.h"
#include "engine/async/completion_source.h"
#include "engine/base/event.h"
#include "engine/di/lifecycle.h"
#include "ui/automatic_actions/automatic_sequence_action.h"

#include <optional>

namespace plumerin {

class IColorableLocationCompletionProvider;
class ILastLevelStateInfoHandler;
class ILocationColoringCoinsSpendingHandler;
class SignalBus;

class LocationColoringAvailabilityProvider final : public IFunctionalityAvailabilityProvider {
public:
    LocationColoringAvailabilityProvider(ILocationColoringCoinsSpendingHandler& spending,
                                         IColorableLocationCompletionProvider& completion,
                                         ILastLevelStateInfoHandler& lastLevel)
        : _spending(spending), _completion(completion), _lastLevel(lastLevel) {}

    bool ExplicitlyBlocked() const override { return _blocked; }
    void SetExplicitlyBlocked(bool blocked) override { _blocked = blocked; }
    // Not blocked, a location left to colour, coins to colour with and the last level won.
    bool IsFunctionalityAvailable() const override;

private:
    ILocationColoringCoinsSpendingHandler& _spending;
    IColorableLocationCompletionProvider& _completion;
    ILastLevelStateInfoHandler& _lastLevel;
    bool _blocked = false;
};

// Opens colouring from the home pop-ups and ends when the colouring is over.
class StartLocationColoringActionByPriority final : public IAutomaticSequenceActionByPriority,
                                                    public IInitializable,
                                                    public IDisposable {
public:
    StartLocationColoringActionByPriority(SignalBus& bus, LocationColoringAvailabilityProvider& availability)
        : _bus(bus), _availability(availability) {}

    int Priority() const override { return 0; }
    bool CanBeTriggered() override { return _availability.IsFunctionalityAvailable(); }
    Task<void> TriggerAction(bool isFirstStart) override;
    void Initialize() override;
    // A visit still open when the game ends lets the pop-up pass that waits for it go, so nothing stays suspended.
    void Dispose() override {
        _finished = {};
        if (_completion) _completion->TrySetCanceled();
    }

private:
    SignalBus& _bus;
    LocationColoringAvailabilityProvider& _availability;
    std::optional<CompletionSource<void>> _completion;
    ScopedConnection _finished;
};

}  // namespace plumerin
