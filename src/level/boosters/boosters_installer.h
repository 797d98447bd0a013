// The boosters' bindings: their settings, the service and the boosters it makes, and the level-end step that
// cancels a booster still running.
#pragma once

#include "core/installers/auto_inject_installer.h"
#include "engine/di/command.h"
#include "level/boosters/boosters_controller.h"

namespace plumerin {

class Container;

// Makes each booster through the container, so its dependencies are injected.
class BoosterFactory final : public IBoosterFactory {
public:
    explicit BoosterFactory(Container& container) : _container(container) {}
    std::shared_ptr<IBooster> Create(BoosterType type) override;

private:
    Container& _container;
};

// A level that completes, fails, restarts or is left takes a waiting booster with it, or the booster would keep
// booster mode on and act in the next level.
class CancelActiveBoosterCommand final : public Command {
public:
    explicit CancelActiveBoosterCommand(IBoostersController& boosters) : _boosters(boosters) {}

protected:
    Task<void> Execute() override;

private:
    IBoostersController& _boosters;
};

class BoostersInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
