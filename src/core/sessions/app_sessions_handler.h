// The history of use: a day entry per calendar day the game was launched, a session entry per launch.
#pragma once

#include "core/saves/base_save_wrapper.h"
#include "core/sessions/date_infos.h"
#include "core/time/real_time_provider.h"
#include "engine/di/command.h"

#include <memory>
#include <optional>
#include <vector>

namespace plumerin {

struct IndividualAppSessionOnDateInfo {
    int LevelCompletionCount = 0;
    TimeOfDayInfo SessionStartTime;
    PLUMERIN_RECORD(IndividualAppSessionOnDateInfo, LevelCompletionCount, SessionStartTime)
};

struct SessionsByDayInfo {
    // Null in a damaged file; such an entry matches no day.
    std::optional<SimplifiedDateInfo> Date;
    std::vector<IndividualAppSessionOnDateInfo> IndividualAppSessions;
    PLUMERIN_RECORD(SessionsByDayInfo, Date, IndividualAppSessions)
};

struct AppSessionsSavedInfo {
    // Oldest first, never pruned.
    std::vector<SessionsByDayInfo> SessionsByDayInfos;
    PLUMERIN_RECORD(AppSessionsSavedInfo, SessionsByDayInfos)
};

class IAppSessionsHandler {
public:
    virtual ~IAppSessionsHandler() = default;
    // The day entry of this launch; none before InitializeSessionsForDay.
    virtual const SessionsByDayInfo* CurrentDaySessionsInfo() const = 0;
    virtual int SessionDaysCount() const = 0;
    virtual int SessionCountForToday() const = 0;
    virtual void InitializeSessionsForDay() = 0;
    virtual void IncreaseLevelCompletionCount() = 0;
    virtual int GetLevelCompletionCountForDate(const SimplifiedDateInfo& date) const = 0;
};

class AppSessionsHandler final : public InitializableSaveWrapper<AppSessionsSavedInfo>, public IAppSessionsHandler {
public:
    explicit AppSessionsHandler(std::shared_ptr<IRealTimeProvider> realTime) : _realTime(std::move(realTime)) {}

    const SessionsByDayInfo* CurrentDaySessionsInfo() const override;
    int SessionDaysCount() const override { return static_cast<int>(_savedInfo.SessionsByDayInfos.size()); }
    int SessionCountForToday() const override;
    void InitializeSessionsForDay() override;
    void IncreaseLevelCompletionCount() override;
    int GetLevelCompletionCountForDate(const SimplifiedDateInfo& date) const override;

protected:
    AppSessionsSavedInfo Serialize() override { return _savedInfo; }
    // A new record (a reset) leaves the launch without its day entry until the next launch starts one.
    void OnDeserialize(AppSessionsSavedInfo record) override {
        _savedInfo = std::move(record);
        _currentDayIndex.reset();
    }

private:
    std::shared_ptr<IRealTimeProvider> _realTime;
    AppSessionsSavedInfo _savedInfo;
    // An index, not a reference: the list grows and the record can be replaced.
    std::optional<std::size_t> _currentDayIndex;
};

class InitializeDaySessionsCommand final : public Command {
public:
    explicit InitializeDaySessionsCommand(IAppSessionsHandler& sessions) : _sessions(sessions) {}

protected:
    Task<void> Execute() override {
        _sessions.InitializeSessionsForDay();
        co_return;
    }

private:
    IAppSessionsHandler& _sessions;
};

class IncreaseSessionLevelCompletionCountCommand final : public Command {
public:
    explicit IncreaseSessionLevelCompletionCountCommand(IAppSessionsHandler& sessions) : _sessions(sessions) {}

protected:
    Task<void> Execute() override {
        _sessions.IncreaseLevelCompletionCount();
        co_return;
    }

private:
    IAppSessionsHandler& _sessions;
};

}  // namespace plumerin
