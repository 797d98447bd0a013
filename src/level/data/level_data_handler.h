// The player's level: the saved index, the level of the sequence it stands for, and how often each grid was played.
#pragma once

#include "contracts/level/game_window.h"
#include "contracts/level/level_data.h"
#include "contracts/level/saved_level_index.h"
#include "core/configs/general_settings.h"
#include "core/saves/base_save_wrapper.h"
#include "core/saves/saveable.h"
#include "engine/di/command.h"

#include <memory>
#include <optional>
#include <vector>

namespace plumerin {

class IRemoteConfigsLoader;
class Random;

// The ordered levels of the remote sequence; entry k is played as level k + 1.
struct LevelsSequence {
    std::vector<LevelConfig> Levels;
    PLUMERIN_RECORD(LevelsSequence, Levels)
};

// The level of an index: entries 1 to N - 1 in order, and from N on one of all N at random. None for an empty
// sequence. An index below 1 reads as 1.
std::optional<LevelConfig> LevelConfigOfIndex(const LevelsSequence& sequence, int index, Random& random);

class LevelDataHandler final : public InitializableSaveWrapper<SavedLevelProgressInfo>,
                               public ILevelDataHandler,
                               public ISavedLevelIndex,
                               public ILevelGridNameProvider {
public:
    LevelDataHandler(std::shared_ptr<GeneralGameSettings> settings, IRemoteConfigsLoader& remote, Random& random)
        : _settings(std::move(settings)), _remote(remote), _random(random) {}

    const SavedLevelProgressInfo* SavedInfo() const override { return _savedInfo ? &*_savedInfo : nullptr; }
    int SavedLevelIndex() const override { return _savedInfo ? _savedInfo->currentLevelIndex : 1; }
    // Reads the level sequence, then the saved record again.
    Task<void> LoadSequence();

    const std::optional<LevelConfig>& CurrentLevelConfig() const;
    // Empty while no level is chosen.
    std::string CurrentGridDataConfigName() const override {
        const auto& config = CurrentLevelConfig();
        return config ? config->GridDataConfigName : std::string();
    }
    // One more play of the current grid, in all time and in this run.
    void UpdateCurrentLevelPlayInfo();
    int GetCurrentLevelPlayCount(bool currentSession) const;
    // The index moves on until the last entry; from there every level end draws a new random level.
    void MoveToNextLevelIndex();
    void MoveToLevelWithIndex(int index);
    // No level saved yet, or the sequence now names another grid for the saved index.
    bool IsRemoteGridDataNameChanged();
    int LevelsCount() const { return static_cast<int>(_sequence.Levels.size()); }

protected:
    SavedLevelProgressInfo Serialize() override { return _savedInfo.value_or(InitializeInfoIfEmpty()); }
    void OnDeserialize(SavedLevelProgressInfo record) override { _savedInfo = std::move(record); }
    SavedLevelProgressInfo InitializeInfoIfEmpty() override {
        return SavedLevelProgressInfo{.currentLevelIndex = _settings->InitialLevelIndex};
    }

private:
    SavedLevelProgressInfo& Info();
    std::optional<LevelConfig> ConfigOfIndex(int index);

    std::shared_ptr<GeneralGameSettings> _settings;
    IRemoteConfigsLoader& _remote;
    Random& _random;
    std::optional<SavedLevelProgressInfo> _savedInfo;
    LevelsSequence _sequence;
    // This run's plays, kept in memory only.
    std::vector<LevelPlayInfo> _sessionPlays;
};

// The level data's start once the remote configuration is fetched. Apart from the handler because the handler's
// own set-up, when the container starts, has the same name.
class LevelSequenceInitializer final : public IInitializableWithConfig {
public:
    explicit LevelSequenceInitializer(LevelDataHandler& levels) : _levels(levels) {}
    Task<void> Initialize() override { return _levels.LoadSequence(); }

private:
    LevelDataHandler& _levels;
};

class UpdateCurrentLevelPlayInfoCommand final : public Command {
public:
    explicit UpdateCurrentLevelPlayInfoCommand(LevelDataHandler& levels) : _levels(levels) {}

protected:
    Task<void> Execute() override {
        _levels.UpdateCurrentLevelPlayInfo();
        return CompletedTask();
    }

private:
    LevelDataHandler& _levels;
};

class MoveToNextLevelIndexCommand final : public Command {
public:
    explicit MoveToNextLevelIndexCommand(LevelDataHandler& levels) : _levels(levels) {}

protected:
    Task<void> Execute() override {
        _levels.MoveToNextLevelIndex();
        return CompletedTask();
    }

private:
    LevelDataHandler& _levels;
};

}  // namespace plumerin
