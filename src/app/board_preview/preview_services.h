// What the board needs of level play, kept in memory for the preview, and its coins counter: the level statistics, the
// in-level save, and the camera fit over the whole screen below the counter.
#pragma once

#include "board/records/game_state_save.h"
#include "contracts/economy/location_coins.h"
#include "contracts/level/game_stats.h"
#include "contracts/level/require_update_to_current_level.h"
#include "contracts/level/saved_level_index.h"
#include "engine/scene/handle.h"
#include "ui/cameras/game_camera_resizer.h"

namespace plumerin {

class BoardRaycaster;
class ILevelViewProvider;
class Label;

// The preview's counter: the game's own location coins, which the board pays into and the coin locks read.
class PreviewCoinsCounter {
public:
    void ShowIn(ILocationCoinsHandler& coins, Label& label);

private:
    void Show() const;

    ILocationCoinsHandler* _coins = nullptr;
    Handle<Label> _label;
    ScopedConnection _increased;
    ScopedConnection _reset;
};

// The first level plays its fixed first hand; any other index deals random hands.
class PreviewLevelIndex final : public ISavedLevelIndex {
public:
    explicit PreviewLevelIndex(int index) : _index(index) {}
    int SavedLevelIndex() const override { return _index; }

private:
    int _index;
};

class PreviewGameStats final : public IGameStatsProvider {
public:
    GameStats& Stats() override { return _stats; }

private:
    GameStats _stats;
};

// The in-level save, kept in memory. A board built from level data starts its colour progress afresh, since a
// clear that ended after the last level's reset may have left an entry behind; a resumed board keeps its own.
class PreviewGameStateSave final : public IGameStateSaveManager, public IRequireUpdateToCurrentLevel {
public:
    GameStateSaveData& SaveData() override { return _data; }
    // The board about to be built: the level's own data, or a save to resume.
    void TakeLevelData(std::shared_ptr<GridData> level);
    void TakeSaved(GameStateSaveData saved);
    // Once the board is built: seeds the progress with one entry per objective.
    void UpdateDataToCurrentLevel() override;

private:
    GameStateSaveData _data;
    bool _fromLevelData = false;
};

// The counter's strip at the top is not free; the rest of the screen is.
class PreviewFitSource final : public IGameCameraFitSource {
public:
    PreviewFitSource(ILevelViewProvider& levels, BoardRaycaster& screen) : _levels(levels), _screen(screen) {}
    std::vector<WorldBox> CellBounds() const override;
    std::optional<GameFreeField> FreeField() const override;

private:
    ILevelViewProvider& _levels;
    BoardRaycaster& _screen;
};

}  // namespace plumerin
