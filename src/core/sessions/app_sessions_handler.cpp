/*
 * Keeps the launch history in the saved record: a launch appends a session to today's entry, and a
 * completed level raises the count of the newest session there. Both changes start a save that the
 * caller does not wait for. _currentDayIndex joins the two steps: InitializeSessionsForDay sets it
 * and a loaded or reset record clears it, so that method must run after the record is loaded and
 * before a level is counted.
 */
#include "core/sessions/app_sessions_handler.h"

#include "engine/base/log.h"

#include <stdexcept>

namespace plumerin {

const SessionsByDayInfo* AppSessionsHandler::CurrentDaySessionsInfo() const {
    if (!_currentDayIndex || *_currentDayIndex >= _savedInfo.SessionsByDayInfos.size()) return nullptr;
    return &_savedInfo.SessionsByDayInfos[*_currentDayIndex];
}

int AppSessionsHandler::SessionCountForToday() const {
    const auto* today = CurrentDaySessionsInfo();
    return today ? static_cast<int>(today->IndividualAppSessions.size()) : 0;
}

void AppSessionsHandler::InitializeSessionsForDay() {
    const auto today = ToSimplifiedDateInfo(_realTime->GetRealDateTime());
    auto& days = _savedInfo.SessionsByDayInfos;
    // Only the last entry is compared: after the date went backwards a date can appear twice.
    if (days.empty() || !SameDate(days.back().Date, today)) {
        days.push_back(SessionsByDayInfo{.Date = today, .IndividualAppSessions = {}});
        LogInfo("=========== First ever saved session info for the current day");
    }
    // Today's entry is the last one in both cases: with three days stored, a launch on a new date
    // gives index 3, and a second launch that day gives 3 again.
    _currentDayIndex = days.size() - 1;
    days.back().IndividualAppSessions.push_back(
        {.LevelCompletionCount = 0, .SessionStartTime = ToSimplifiedTimeOfDayInfo(_realTime->GetRealDateTime())});
    LogInfo("=========== Initialized a new session for the current day");
    Detach(CommitSave());
}

void AppSessionsHandler::IncreaseLevelCompletionCount() {
    auto& days = _savedInfo.SessionsByDayInfos;
    const auto index = _currentDayIndex;
    // Throws when no session was started since the record was last loaded or replaced, as there is
    // nothing to count on.
    if (!index || *index >= days.size() || days[*index].IndividualAppSessions.empty())
        throw std::invalid_argument("lastSessionOnCurrentDayInfo");
    ++days[*index].IndividualAppSessions.back().LevelCompletionCount;
    Detach(CommitSave());
    LogInfo("=========== Increased level completion count");
}

// Sums over every entry of the date: a clock that went backwards leaves a date in more than one entry.
int AppSessionsHandler::GetLevelCompletionCountForDate(const SimplifiedDateInfo& date) const {
    // Tells a date with no entry, which returns 0 unlogged, from a date whose sessions add up to
    // 0.
    bool found = false;
    int sum = 0;
    for (const auto& day : _savedInfo.SessionsByDayInfos) {
        if (!SameDate(day.Date, date)) continue;
        found = true;
        for (const auto& session : day.IndividualAppSessions) sum += session.LevelCompletionCount;
    }
    if (!found) return 0;
    LogInfo("=========== Level completion count for date: " + std::to_string(sum));
    return sum;
}

}  // namespace plumerin
