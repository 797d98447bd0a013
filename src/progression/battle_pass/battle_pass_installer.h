// Binds the battle pass: its season service with the configuration, the availability rule and the missed
// rewards, its settings and signals; and the flow steps that start the season and count won levels.
#pragma once

#include "core/installers/auto_inject_installer.h"
#include "engine/di/command.h"

namespace plumerin {

class IBattlePassConfigsProvider;
class IBattlePassHandler;

class BattlePassInstaller final : public AutoInjectInstaller {
public:
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::Lowest; }
    void InstallBindings(Container& container) override;
};

// At start-up, once remote configuration is in and the unlock levels applied: the remote season, then the
// season's start or continuation. Whatever goes wrong is logged and start-up goes on without a season.
class TryInitializeBattlePassCommand final : public Command {
public:
    TryInitializeBattlePassCommand(IBattlePassConfigsProvider& configs, IBattlePassHandler& battlePass)
        : _configs(configs), _battlePass(battlePass) {}

protected:
    Task<void> Execute() override;

private:
    IBattlePassConfigsProvider& _configs;
    IBattlePassHandler& _battlePass;
};

}  // namespace plumerin
