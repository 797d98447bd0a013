/*
 * Turns the saved level index into a level config and counts plays per grid. Info() creates the
 * record on first use, MoveToLevelWithIndex writes index and config together, and the play
 * counters key on that stored config's grid name. The stored config, not the index, says which
 * level is played, because past the end of the sequence the same index can give different random
 * levels.
 */
#include "level/data/level_data_handler.h"

#include "core/configs/remote/remote_configs_loader.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"

#include <algorithm>

namespace plumerin {
namespace {

// Adds a zero entry for an unknown grid, so callers can increment at once. The reference lasts
// only until the vector grows again.
LevelPlayInfo& PlaysOf(std::vector<LevelPlayInfo>& plays, const std::string& grid) {
    auto found =
        std::find_if(plays.begin(), plays.end(), [&](const LevelPlayInfo& info) { return info.GridID == grid; });
    if (found != plays.end()) return *found;
    return plays.emplace_back(LevelPlayInfo{grid, 0});
}

const LevelPlayInfo* FindPlays(const std::vector<LevelPlayInfo>& plays, const std::string& grid) {
    auto found =
        std::find_if(plays.begin(), plays.end(), [&](const LevelPlayInfo& info) { return info.GridID == grid; });
    return found == plays.end() ? nullptr : &*found;
}

}  // namespace

std::optional<LevelConfig> LevelConfigOfIndex(const LevelsSequence& sequence, int index, Random& random) {
    const auto& levels = sequence.Levels;
    if (levels.empty()) return std::nullopt;
    const int count = static_cast<int>(levels.size());
    const int at = std::max(index, 1);
    // With 5 levels, index 4 gives entry 3, while index 5 already draws from all five.
    if (at < count) return levels[static_cast<std::size_t>(at - 1)];
    return levels[static_cast<std::size_t>(random.NextInt(0, count))];
}

Task<void> LevelDataHandler::LoadSequence() {
    auto sequence = co_await _remote.GetConfigByBuildConfiguration<LevelsSequence>("LevelsSequence");
    // A failed read leaves an empty sequence, so LevelsCount() is 0 and ConfigOfIndex finds
    // nothing.
    _sequence = sequence.value_or(LevelsSequence{});
    if (_sequence.Levels.empty()) LogError("The level sequence holds no level");
    co_await Setup();
}

SavedLevelProgressInfo& LevelDataHandler::Info() {
    if (!_savedInfo) _savedInfo = InitializeInfoIfEmpty();
    return *_savedInfo;
}

const std::optional<LevelConfig>& LevelDataHandler::CurrentLevelConfig() const {
    static const std::optional<LevelConfig> none;
    return _savedInfo ? _savedInfo->currentLevelConfig : none;
}

std::optional<LevelConfig> LevelDataHandler::ConfigOfIndex(int index) {
    auto config = LevelConfigOfIndex(_sequence, index, _random);
    if (config) LogInfo("Loading level config: " + config->LevelID);
    return config;
}

void LevelDataHandler::MoveToLevelWithIndex(int index) {
    auto& info = Info();
    info.currentLevelIndex = index;
    info.currentLevelConfig = ConfigOfIndex(index);
    // Detached: the caller goes on without waiting for the save to finish.
    CommitSave().Detach();
    if (index < LevelsCount())
        LogInfo(Format("Moving to level index {0}", index));
    else
        LogInfo("No more levels available. Loading random levels.");
}

void LevelDataHandler::MoveToNextLevelIndex() {
    const int index = Info().currentLevelIndex;
    // With 5 levels, 4 moves to 5 and 5 stays 5, yet the call still draws and saves a new config.
    MoveToLevelWithIndex(index < LevelsCount() ? index + 1 : index);
}

bool LevelDataHandler::IsRemoteGridDataNameChanged() {
    auto& info = Info();
    if (!info.currentLevelConfig) return true;
    // Here the saved level was a random draw; drawing again would report a change by mere chance.
    if (info.currentLevelIndex >= LevelsCount()) return false;
    const auto config = ConfigOfIndex(info.currentLevelIndex);
    return !config || config->GridDataConfigName != info.currentLevelConfig->GridDataConfigName;
}

void LevelDataHandler::UpdateCurrentLevelPlayInfo() {
    const auto& config = CurrentLevelConfig();
    if (!config) return;
    const auto& grid = config->GridDataConfigName;
    const int allTime = ++PlaysOf(Info().LevelPlayInfos, grid).PlayCount;
    LogInfo(Format("ALL TIME: Level with GridID '{0}' has been played {1} times!", grid, allTime));
    const int session = ++PlaysOf(_sessionPlays, grid).PlayCount;
    LogInfo(Format("CURRENT SESSION: Level with GridID '{0}' has been played {1} times!", grid, session));
    CommitSave().Detach();
}

// Looks up without adding an entry. The session list starts empty with each run, so asking for it
// before UpdateCurrentLevelPlayInfo logs the error and gives 0.
int LevelDataHandler::GetCurrentLevelPlayCount(bool currentSession) const {
    const auto& config = CurrentLevelConfig();
    const std::string grid = config ? config->GridDataConfigName : std::string();
    const auto* plays =
        _savedInfo ? FindPlays(currentSession ? _sessionPlays : _savedInfo->LevelPlayInfos, grid) : nullptr;
    if (!plays) {
        LogError("Please check why PlayInfo was null! \nThis should not have been null\nGrid ID was " + grid);
        return 0;
    }
    return plays->PlayCount;
}

}  // namespace plumerin
