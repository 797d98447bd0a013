// What the board needs of level play, kept in memory for the preview, and its coins counter: the level statistics, the
// in-level save, and the camera fit over the whole screen below the counter.
#pragma once

#include "board/records/game_state_save.h"
#include "contracts/economy/location_coins.h"
#include "contracts/level/boosters.h"
#include "contracts/level/game_stats.h"
#include "contracts/level/level_data.h"
#include "contracts/level/require_update_to_current_level.h"
#include "contracts/level/saved_level_index.h"
#include "core/analytics/level_analytics_services.h"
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
class PreviewLevelIndex final : public ISavedLevelIndex, public ILevelDataHandler {
public:
    explicit PreviewLevelIndex(int index) : _info{.currentLevelIndex = index} {}
    int SavedLevelIndex() const override { return _info.currentLevelIndex; }
    const SavedLevelProgressInfo* SavedInfo() const override { return &_info; }

private:
    SavedLevelProgressInfo _info;
};

class PreviewGameStats final : public IGameStatsProvider {
public:
    GameStats& Stats() override { return _stats; }

private:
    GameStats _stats;
};

// The in-level save, kept in memory. A board built from level data starts its colour progress afresh, since a
// clear that ended after the last level's reset may have left an entry behind; a resumed board keeps its own.
class PreviewGameStateSave final : public IGameStateSaveManager,
                                   public IRequireUpdateToCurrentLevel,
                                   public ILevelProgressSaver {
public:
    GameStateSaveData& SaveData() override { return _data; }
    // Counted only: the preview keeps no file.
    void SaveLevelProgress() override { ++_saves; }
    // The preview keeps its save in memory, which the board changes in place: a save only counts.
    Task<void> Save() override {
        ++_saves;
        return CompletedTask();
    }
    int Saves() const { return _saves; }
    // The board about to be built: the level's own data, or a save to resume.
    void TakeLevelData(std::shared_ptr<GridData> level);
    void TakeSaved(GameStateSaveData saved);
    // Once the board is built: seeds the progress with one entry per objective.
    void UpdateDataToCurrentLevel() override;

private:
    GameStateSaveData _data;
    bool _fromLevelData = false;
    int _saves = 0;
};

// What the level's analytics read, from the preview's own level index, statistics and coins.
class PreviewLevelReadings final : public ILevelAnalyticsReadings {
public:
    PreviewLevelReadings(const ISavedLevelIndex& level, IGameStatsProvider& stats, const ILocationCoinsHandler& coins)
        : _level(level), _stats(stats), _coins(coins) {}
    int LevelNumber() const override { return _level.SavedLevelIndex(); }
    int MoveCount() const override { return _stats.Stats().MoveCount; }
    TimeSpan LevelPlayTime() const override { return _stats.Stats().LevelPlayTime; }
    float LocationCoins() const override { return _coins.LocationCoins(); }
    int RemainingLives() const override { return 5; }

private:
    const ISavedLevelIndex& _level;
    IGameStatsProvider& _stats;
    const ILocationCoinsHandler& _coins;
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
