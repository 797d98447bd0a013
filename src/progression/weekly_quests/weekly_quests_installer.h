// Binds the weekly quests: their signals, the seventeen kinds, the chests with their prize processors, the service
// and the level screen's quest.
#pragma once

#include "core/installers/auto_inject_installer.h"
#include "engine/di/container.h"

namespace plumerin {

class SignalBus;

// The feature's own signals and the game signals its kinds listen to.
void DeclareWeeklyQuestsSignals(SignalBus& bus);

class WeeklyQuestsInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::Lowest; }
};

}  // namespace plumerin
