// The in-level save: the board, the hand and the colour progress of the level in progress, written after every
// settled move, so that leaving the level or closing the game resumes it where it was.
#pragma once

#include "board/records/game_state_save.h"
#include "contracts/level/boosters.h"
#include "contracts/level/require_update_to_current_level.h"
#include "core/saves/base_save_wrapper.h"

#include <memory>

namespace plumerin {

class Container;
class ILevelViewProvider;

class GameStateSaveManager final : public InitializableSaveWrapper<GameStateSaveData>,
                                   public IGameStateSaveManager,
                                   public IRequireUpdateToCurrentLevel,
                                   public ILevelProgressSaver {
public:
    GameStateSaveManager(ILevelViewProvider& levels, Container& project) : _levels(levels), _project(project) {}

    GameStateSaveData& SaveData() override { return _data; }
    // Rewrites the record from the board now loaded and writes it. Nothing is written between a reset and the
    // next board build, so a booster or a clear that ends after the level ended cannot bring the old board back.
    Task<void> Save() override;
    // A booster's change, written without waiting for the write.
    void SaveLevelProgress() override { Detach(Save()); }
    // Forgets the level in progress.
    void Reset() override;
    // Seeds the colour progress: afresh for a board from level data, whose list may hold what a clear ending after
    // the last reset left behind; only when empty for a resumed board.
    void UpdateDataToCurrentLevel() override;

    // The board set-up's choice: the level's own data, or the saved board kept.
    void TakeLevelData(std::shared_ptr<GridData> level);
    void KeepSavedBoard() { _fromLevelData = false; }
    bool IsBoardFromLevelData() const { return _fromLevelData; }
    // Set by the board set-up once the board stands; saves are taken from then on.
    void BoardBuilt() { _acceptsSaves = true; }
    bool AcceptsSaves() const { return _acceptsSaves; }

protected:
    GameStateSaveData Serialize() override { return _data; }
    void OnDeserialize(GameStateSaveData record) override;

private:
    ILevelViewProvider& _levels;
    Container& _project;
    GameStateSaveData _data;
    bool _fromLevelData = false;
    bool _acceptsSaves = false;
};

}  // namespace plumerin
