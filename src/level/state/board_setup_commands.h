// The level steps that build the board from the saved or the level's data, deal the hand, save and reset the
// in-level save, and switch dragging and taps.
#pragma once

#include "engine/di/command.h"
#include "level/state/service_call_command.h"

#include <memory>
#include <string>

namespace plumerin {

class GameStateSaveManager;
class IGridLoader;
class ILevelFlowController;
class ILevelSceneLoadingHandler;
class ILevelViewProvider;
class ILocationCoinsHandler;
class IStackMovementController;
class ITileTapController;
class LevelDataHandler;
class ICarTilesHandler;
class IRocketTilesHandler;
class LockedTilesController;
class ObjectivesHandler;
struct GridData;
struct TileColorConfig;
struct GridGenerationConfig;

// Builds the board: the saved one while the sequence still names the saved level's grid and the record is sound,
// else the level's own data. A level whose data is missing or unusable is logged and the player goes home.
class GridSetupFromDataCommand final : public Command {
public:
    GridSetupFromDataCommand(LevelDataHandler& levels, GameStateSaveManager& save, IGridLoader& loader,
                             ILevelViewProvider& views, ILevelSceneLoadingHandler& scenes, ILevelFlowController& flow,
                             std::shared_ptr<GridGenerationConfig> layout, std::shared_ptr<TileColorConfig> colors)
        : _levels(levels),
          _save(save),
          _loader(loader),
          _views(views),
          _scenes(scenes),
          _flow(flow),
          _layout(std::move(layout)),
          _colors(std::move(colors)) {}

protected:
    Task<void> Execute() override;

private:
    // The faults of a record, logged under its name; true when it can be built.
    bool IsUsable(const GridData& grid, const std::string& name) const;
    void GiveUp(const std::string& why);

    LevelDataHandler& _levels;
    GameStateSaveManager& _save;
    IGridLoader& _loader;
    ILevelViewProvider& _views;
    ILevelSceneLoadingHandler& _scenes;
    ILevelFlowController& _flow;
    std::shared_ptr<GridGenerationConfig> _layout;
    std::shared_ptr<TileColorConfig> _colors;
};

// The blocker services and the objective counter take up the new board. The rocket and car handlers join here
// when the blockers bring them.
class UpdateLockedTilesCommand final : public Command {
public:
    UpdateLockedTilesCommand(LockedTilesController& locks, IRocketTilesHandler& rockets, ICarTilesHandler& cars,
                             ObjectivesHandler& objectives)
        : _locks(locks), _rockets(rockets), _cars(cars), _objectives(objectives) {}

protected:
    Task<void> Execute() override;

private:
    LockedTilesController& _locks;
    IRocketTilesHandler& _rockets;
    ICarTilesHandler& _cars;
    ObjectivesHandler& _objectives;
};

// The saved hand when a pile of it still holds a tile; a hand emptied by its last placement is dealt afresh.
class HandGenerateCommand final : public Command {
public:
    HandGenerateCommand(GameStateSaveManager& save, ILevelViewProvider& views) : _save(save), _views(views) {}

protected:
    Task<void> Execute() override;

private:
    GameStateSaveManager& _save;
    ILevelViewProvider& _views;
};

// Ends every settle pass and drops a merge under way, before the end of a level takes the piles away.
class StopSettlingCommand final : public Command {
public:
    explicit StopSettlingCommand(ILevelSceneLoadingHandler& scenes) : _scenes(scenes) {}

protected:
    Task<void> Execute() override;

private:
    ILevelSceneLoadingHandler& _scenes;
};

namespace board_calls {
void Save(GameStateSaveManager& save);
void ResetSave(GameStateSaveManager& save);
void ResetCoins(ILocationCoinsHandler& coins);
void EnableMovement(IStackMovementController& movement);
void DisableMovement(IStackMovementController& movement);
void EnableTapping(ITileTapController& taps);
void DisableTapping(ITileTapController& taps);
}  // namespace board_calls

class SaveGridDataCommand final : public ServiceCallCommand<GameStateSaveManager, board_calls::Save> {
    using ServiceCallCommand::ServiceCallCommand;
};
class GameSaveResetCommand final : public ServiceCallCommand<GameStateSaveManager, board_calls::ResetSave> {
    using ServiceCallCommand::ServiceCallCommand;
};
class ResetLocationCoinsCommand final : public ServiceCallCommand<ILocationCoinsHandler, board_calls::ResetCoins> {
    using ServiceCallCommand::ServiceCallCommand;
};
class StackMovementEnableCommand final
    : public ServiceCallCommand<IStackMovementController, board_calls::EnableMovement> {
    using ServiceCallCommand::ServiceCallCommand;
};
class StackMovementDisableCommand final
    : public ServiceCallCommand<IStackMovementController, board_calls::DisableMovement> {
    using ServiceCallCommand::ServiceCallCommand;
};
class TileTappingEnableCommand final : public ServiceCallCommand<ITileTapController, board_calls::EnableTapping> {
    using ServiceCallCommand::ServiceCallCommand;
};
class TileTappingDisableCommand final : public ServiceCallCommand<ITileTapController, board_calls::DisableTapping> {
    using ServiceCallCommand::ServiceCallCommand;
};

}  // namespace plumerin
