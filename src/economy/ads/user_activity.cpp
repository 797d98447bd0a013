/*
 * Grades the player by completed levels and uses the grade to decide whether the ad at this level
 * is skipped. UserActivityStatusInfoProvider matches a day's completion count against remote
 * stages; AdsBasedOnUserActivityHandler looks up that grade's skip count and compares it with the
 * levels passed since the last ad. CacheLastAdWatchLevelIndex sets the point this distance is
 * measured from, so it belongs after a shown ad.
 */
#include "economy/ads/user_activity.h"

#include "core/configs/remote/remote_configs_loader.h"
#include "core/sessions/app_sessions_handler.h"
#include "core/time/real_time_provider.h"
#include "engine/base/log.h"

#include <algorithm>
#include <string>
#include <utility>

namespace plumerin {
namespace {

// Ascending counts; equal counts keep their configured order (stable, without std::stable_sort's buffer).
std::vector<UserActivityStatusStageInfo> SortedByLevelCount(std::vector<UserActivityStatusStageInfo> stages) {
    std::vector<std::size_t> order(stages.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The index settles ties: counts 5, 0, 5 give the order 1, 0, 2, so the two fives keep their
    // places.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::pair(stages[a].BaseLevelCount, a) < std::pair(stages[b].BaseLevelCount, b);
    });
    std::vector<UserActivityStatusStageInfo> sorted;
    sorted.reserve(stages.size());
    for (const auto index : order) sorted.push_back(stages[index]);
    return sorted;
}

}  // namespace

Task<int> UserActivityStatusInfoProvider::GetUserActivityGrade() {
    if (_stages.empty()) {
        if (auto config = co_await _remote.GetConfigByBuildConfiguration<GeneralGameConfig>("GeneralGameConfig")) {
            _stages = SortedByLevelCount(std::move(config->UserActivityStatusStageInfos));
        }
    }
    const auto now = _realTime.GetRealDateTime();
    auto grade = GradeOf(_sessions.GetLevelCompletionCountForDate(ToSimplifiedDateInfo(now)));
    const auto* today = _sessions.CurrentDaySessionsInfo();
    // Yesterday is used only when today gives grade 0 or none and holds at most one session; from
    // the second session on, a grade of 0 stands.
    if (grade.value_or(0) == 0 && (!today || today->IndividualAppSessions.size() <= 1)) {
        LogInfo("==========Taking yesterday's session info");
        grade = GradeOf(_sessions.GetLevelCompletionCountForDate(ToSimplifiedDateInfo(now.AddDays(-1))));
    }
    LogInfo("=========UserActivityGrade: " + std::to_string(grade.value_or(0)));
    co_return grade.value_or(0);
}

std::optional<int> UserActivityStatusInfoProvider::GradeOf(int levels) const {
    std::optional<int> grade;
    // The last match wins, which needs ascending stages: with grades 0, 1 and 2 from 0, 3 and 10
    // levels, 5 levels give 1.
    for (const auto& stage : _stages)
        if (levels >= stage.BaseLevelCount) grade = stage.ActivityGrade;
    return grade;
}

Task<bool> AdsBasedOnUserActivityHandler::ShouldSkipAdAtCurrentLevel() {
    if (!_config)
        _config = co_await _remote.GetConfigByBuildConfiguration<AdsAdjustmentBasedOnUserActivityConfig>(
            "AdsAdjustmentBasedOnUserActivityConfig");
    const int grade = co_await _activity.GetUserActivityGrade();
    const auto& entries = _config ? _config->AdSkipInfos : std::vector<UserActivityLevelAdsInfo>{};
    const auto matches = std::count_if(entries.begin(), entries.end(),
                                       [grade](const auto& entry) { return entry.UserActivityGrade == grade; });
    bool skip = true;
    if (matches == 1) {
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [grade](const auto& item) { return item.UserActivityGrade == grade; });
        // With a skip count of 2 and the last ad at index 10, indexes 10 to 12 skip the ad and 13
        // allows it.
        skip = entry->AdSkipLevelCount >= CurrentLevelIndex() - _lastAdWatchLevelIndex;
    } else {
        LogWarning("AdsAdjustmentBasedOnUserActivityConfig holds " + std::to_string(matches) +
                   " entries for activity grade " + std::to_string(grade) + ", so the ad is skipped");
    }
    LogInfo(std::string("==========Should skip ad now: ") + (skip ? "True" : "False"));
    co_return skip;
}

void AdsBasedOnUserActivityHandler::CacheLastAdWatchLevelIndex() {
    _lastAdWatchLevelIndex = CurrentLevelIndex();
    LogInfo("==========Last ad watch level index: " + std::to_string(_lastAdWatchLevelIndex));
}

std::int32_t AdsBasedOnUserActivityHandler::CurrentLevelIndex() const {
    // Without a save the index is 0, the same value the last-ad index starts from.
    const auto* saved = _levels.SavedInfo();
    return saved ? saved->currentLevelIndex : 0;
}

}  // namespace plumerin
