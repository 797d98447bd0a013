// Restarts and gives up: each one takes a life, and the restarts of one level in a row are counted in a saved
// record until the level is completed.
#pragma once

#include "contracts/level/restart.h"
#include "core/saves/base_save_wrapper.h"
#include "engine/base/record.h"
#include "engine/di/command.h"
#include "engine/di/container.h"

#include <cstdint>

namespace plumerin {

class ILevelDataHandler;
class ILevelFlowController;
class ILivesDataHandler;

struct RestartData {
    // The level index of the last restart, counted from 1; 0 when there was none.
    std::int32_t LastRestartedLevel = 0;
    // Restarts of that level since it was last completed.
    std::int32_t RestartCountForCurrentLevel = 0;
    PLUMERIN_RECORD(RestartData, LastRestartedLevel, RestartCountForCurrentLevel)
};

class LevelRestartController final : public InitializableSaveWrapper<RestartData>, public ILevelRestartController {
public:
    // The flow controller is looked up at the first restart, so the two may be built in either order.
    LevelRestartController(ILivesDataHandler& lives, Lazy<ILevelFlowController> flow, ILevelDataHandler& levels)
        : _lives(lives), _flow(std::move(flow)), _levels(levels) {}

    bool TryToRestart() override;
    void RestartAndReturnHome() override;
    int GetRestartCountForCurrentLevel() const override { return _data.RestartCountForCurrentLevel; }
    void ResetRestartData() override;

    const RestartData& Data() const { return _data; }

protected:
    RestartData Serialize() override { return _data; }
    void OnDeserialize(RestartData record) override { _data = record; }

private:
    void CountRestart();

    ILivesDataHandler& _lives;
    Lazy<ILevelFlowController> _flow;
    ILevelDataHandler& _levels;
    RestartData _data;
};

// Completing a level ends its run of restarts.
class ResetRestartDataCommand final : public Command {
public:
    explicit ResetRestartDataCommand(ILevelRestartController& restarts) : _restarts(restarts) {}

protected:
    Task<void> Execute() override {
        _restarts.ResetRestartData();
        return CompletedTask();
    }

private:
    ILevelRestartController& _restarts;
};

}  // namespace plumerin
