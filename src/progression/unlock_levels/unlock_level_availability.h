// A feature that opens at a level held in its settings: open from that level on, unless blocked. The level is read
// on every call, since the remote unlock levels write into the settings at start-up.
#pragma once

#include "core/tools/functionality_availability.h"
#include "economy/profile/current_level.h"

#include <cstdint>

namespace plumerin {

template <class Settings, std::int32_t Settings::* UnlockLevel>
class UnlockLevelAvailabilityProvider final : public IFunctionalityAvailabilityProvider {
public:
    UnlockLevelAvailabilityProvider(ILevelDataHandler& levels, Settings& settings)
        : _levels(levels), _settings(settings) {}

    bool ExplicitlyBlocked() const override { return _blocked; }
    void SetExplicitlyBlocked(bool blocked) override { _blocked = blocked; }
    bool IsFunctionalityAvailable() const override {
        return !_blocked && CurrentLevelIndex(_levels) >= _settings.*UnlockLevel;
    }

private:
    ILevelDataHandler& _levels;
    Settings& _settings;
    bool _blocked = false;
};

}  // namespace plumerin
