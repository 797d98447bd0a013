// The player's level index, kept in its own saved record; a new player starts at the configured first level.
#pragma once

#include "contracts/level/level_data.h"
#include "core/configs/general_settings.h"
#include "core/saves/base_save_wrapper.h"

#include <memory>
#include <optional>

namespace plumerin {

class LevelDataHandler final : public InitializableSaveWrapper<SavedLevelProgressInfo>, public ILevelDataHandler {
public:
    explicit LevelDataHandler(std::shared_ptr<GeneralGameSettings> settings) : _settings(std::move(settings)) {}

    const SavedLevelProgressInfo* SavedInfo() const override { return _savedInfo ? &*_savedInfo : nullptr; }

protected:
    SavedLevelProgressInfo Serialize() override { return _savedInfo.value_or(InitializeInfoIfEmpty()); }
    void OnDeserialize(SavedLevelProgressInfo record) override { _savedInfo = record; }
    SavedLevelProgressInfo InitializeInfoIfEmpty() override {
        return SavedLevelProgressInfo{.currentLevelIndex = _settings->InitialLevelIndex};
    }

private:
    std::shared_ptr<GeneralGameSettings> _settings;
    std::optional<SavedLevelProgressInfo> _savedInfo;
};

}  // namespace plumerin
