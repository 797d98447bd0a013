// One small service per feature area, one operation per event: the only way features send analytics.
#pragma once

#include "core/analytics/analytics_service.h"
#include "core/analytics/game_analytics_enums.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/di/lifecycle.h"

#include <functional>
#include <optional>
#include <string>

namespace plumerin {

// Splits analytics into narrow interfaces, each with an implementation that formats its events and
// sends them through one shared outlet. The base class keeps a reference to that outlet, and the
// implementations inherit it privately, so code holding a feature service cannot reach the outlet
// through it. Services without further dependencies reuse the base constructor; the loading and
// window services add a clock and a source of focus reports. The window service must be
// initialized before it reports anything, and disposing it ends the reports.
class WallClock;

// The base of the services: holds the outlet.
class FeatureAnalyticsService {
public:
    // Stores a reference only, so the outlet must outlive every service built on it.
    explicit FeatureAnalyticsService(IAnalyticsService& analytics) : _analytics(analytics) {}

protected:
    // Protected, so that only the derived services can send through it. It is const because
    // sending does not change the service itself.
    IAnalyticsService& Analytics() const { return _analytics; }

private:
    IAnalyticsService& _analytics;
};

class IAppLoadingAnalyticsService {
public:
    virtual ~IAppLoadingAnalyticsService() = default;
    // The duration is measured by the caller; it does not use the start time kept for loading.
    virtual void PushSplashScreenEnd(double splashScreenDuration) = 0;
    virtual void PushLoadingStart() = 0;
    virtual void PushLoadingEnd() = 0;
    // Moves the start of the measurement without sending an event, for when loading should be
    // timed from a later or earlier moment than "loading_start".
    virtual void UpdateLoadingStartedTime() = 0;
};

// The one service here that carries a value from one call to a later one: the start time that the
// end event is measured from.
class AppLoadingAnalyticsService final : public IAppLoadingAnalyticsService, FeatureAnalyticsService {
public:
    AppLoadingAnalyticsService(IAnalyticsService& analytics, const WallClock& clock)
        : FeatureAnalyticsService(analytics), _clock(clock) {}
    void PushSplashScreenEnd(double splashScreenDuration) override;
    void PushLoadingStart() override;
    // With no recorded start the event has no parameters at all.
    void PushLoadingEnd() override;
    void UpdateLoadingStartedTime() override;

private:
    // Both ends of the measurement come from this clock, so it has to outlive the service.
    const WallClock& _clock;
    // Empty until loading is first started or its start is updated, and never cleared afterwards.
    std::optional<DateTime> _loadingStartedTime;
};

class IBattlePassAnalyticsService {
public:
    virtual ~IBattlePassAnalyticsService() = default;
    virtual void PushRewardCollect(int stageIndex) = 0;
};

// The base is inherited privately, as in the other services; the inherited constructor takes just
// the outlet.
class BattlePassAnalyticsService final : public IBattlePassAnalyticsService, FeatureAnalyticsService {
public:
    using FeatureAnalyticsService::FeatureAnalyticsService;
    void PushRewardCollect(int stageIndex) override;
};

class IDailyRewardsAnalyticsService {
public:
    virtual ~IDailyRewardsAnalyticsService() = default;
    // Taken by value so that the implementation can move the text into the event's parameters.
    virtual void PushDailyRewardCollected(std::optional<std::string> rewardsSequence) = 0;
};

class DailyRewardsAnalyticsService final : public IDailyRewardsAnalyticsService, FeatureAnalyticsService {
public:
    using FeatureAnalyticsService::FeatureAnalyticsService;
    void PushDailyRewardCollected(std::optional<std::string> rewardsSequence) override;
};

class ILocationsAnalyticsService {
public:
    virtual ~ILocationsAnalyticsService() = default;
    // Either text may be missing; the event is sent all the same.
    virtual void PushObjectFinished(std::optional<std::string> locationName, std::optional<std::string> objectId) = 0;
    virtual void PushLocationFinished(std::optional<std::string> locationName) = 0;
};

class LocationsAnalyticsService final : public ILocationsAnalyticsService, FeatureAnalyticsService {
public:
    using FeatureAnalyticsService::FeatureAnalyticsService;
    void PushObjectFinished(std::optional<std::string> locationName, std::optional<std::string> objectId) override;
    void PushLocationFinished(std::optional<std::string> locationName) override;
};

class ISettingsAnalyticsService {
public:
    virtual ~ISettingsAnalyticsService() = default;
    // The value is a plain on or off state, so a setting with more than two states would not fit
    // this operation.
    virtual void PushSettingChange(SettingsType type, bool changeValue) = 0;
    // Takes the outcome, so it is to be called once the deletion has succeeded or failed, not when
    // it is requested.
    virtual void PushDeleteAccount(bool deleteResult) = 0;
};

class SettingsAnalyticsService final : public ISettingsAnalyticsService, FeatureAnalyticsService {
public:
    using FeatureAnalyticsService::FeatureAnalyticsService;
    void PushSettingChange(SettingsType type, bool changeValue) override;
    void PushDeleteAccount(bool deleteResult) override;
};

class ITutorialAnalyticsService {
public:
    virtual ~ITutorialAnalyticsService() = default;
    // The window is named by its enumerator, so a new tutorial window needs a member in
    // TutorialWindowsType first.
    virtual void PushInfoOpen(TutorialWindowsType type) = 0;
};

class TutorialAnalyticsService final : public ITutorialAnalyticsService, FeatureAnalyticsService {
public:
    using FeatureAnalyticsService::FeatureAnalyticsService;
    void PushInfoOpen(TutorialWindowsType type) override;
};

class IWeeklyQuestAnalyticsService {
public:
    virtual ~IWeeklyQuestAnalyticsService() = default;
    virtual void PushQuestProgress(std::optional<std::string> questId, std::optional<std::string> progressAmount) = 0;
    // Separate from progress: reporting progress never sends a completion by itself, so the caller
    // has to make both calls where both apply.
    virtual void PushQuestCompletion(std::optional<std::string> questId) = 0;
    virtual void PushWeeklyRewardReceived(std::optional<std::string> rewardId) = 0;
};

class WeeklyQuestAnalyticsService final : public IWeeklyQuestAnalyticsService, FeatureAnalyticsService {
public:
    using FeatureAnalyticsService::FeatureAnalyticsService;
    void PushQuestProgress(std::optional<std::string> questId, std::optional<std::string> progressAmount) override;
    void PushQuestCompletion(std::optional<std::string> questId) override;
    void PushWeeklyRewardReceived(std::optional<std::string> rewardId) override;
};

class IWelcomeBackAnalyticsService {
public:
    virtual ~IWelcomeBackAnalyticsService() = default;
    // The date and the streak come from the caller; the service keeps no count of its own between
    // calls.
    virtual void PushRewardReceived(DateTime date, int streak) = 0;
};

class WelcomeBackAnalyticsService final : public IWelcomeBackAnalyticsService, FeatureAnalyticsService {
public:
    using FeatureAnalyticsService::FeatureAnalyticsService;
    void PushRewardReceived(DateTime date, int streak) override;
};

class IShopAnalyticsService {
public:
    virtual ~IShopAnalyticsService() = default;
    // Carries the kind of reward but no amount.
    virtual void PushRewardCollect(InventoryType type) = 0;
};

class ShopAnalyticsService final : public IShopAnalyticsService, FeatureAnalyticsService {
public:
    using FeatureAnalyticsService::FeatureAnalyticsService;
    void PushRewardCollect(InventoryType type) override;
};

class IAdBreakAnalyticsService {
public:
    virtual ~IAdBreakAnalyticsService() = default;
    // The status is free text rather than an enumeration, so callers have to keep its spelling
    // consistent.
    virtual void PushAdBreakStatus(std::optional<std::string> status) = 0;
};

class AdBreakAnalyticsService final : public IAdBreakAnalyticsService, FeatureAnalyticsService {
public:
    using FeatureAnalyticsService::FeatureAnalyticsService;
    void PushAdBreakStatus(std::optional<std::string> status) override;
};

class IABTestAnalyticsService {
public:
    virtual ~IABTestAnalyticsService() = default;
    // Callers never pass an empty name: an event needs one.
    virtual void PushABTestGroupEvent(const std::string& abTestGroupName) = 0;
};

// Keeps no record of groups already reported, so calling it twice for one group sends its events
// twice.
class ABTestAnalyticsService final : public IABTestAnalyticsService, FeatureAnalyticsService {
public:
    using FeatureAnalyticsService::FeatureAnalyticsService;
    void PushABTestGroupEvent(const std::string& abTestGroupName) override;
};

// Each change of the window on top, by the simple type names of the window now on top and of the one before it
// (missing for the first window shown). The window layer provides it.
class IWindowFocusReports {
public:
    using Handler = std::function<void(const std::optional<std::string>& previous, const std::string& current)>;
    // The returned connection must be kept by the subscriber, which is why ignoring it draws a
    // warning.
    virtual ~IWindowFocusReports() = default;
    [[nodiscard]] virtual ScopedConnection SubscribeFocused(Handler handler) = 0;
};

// Window changes; it has no operations of its own for others to call.
class IUISystemAnalyticsService {
public:
    // Virtual, so that deleting the service through this otherwise empty interface also destroys
    // the connection it holds.
    virtual ~IUISystemAnalyticsService() = default;
};

// Reports every change of the window on top from the container's start to its end.
class UISystemAnalyticsService final : public IUISystemAnalyticsService,
                                       public IInitializable,
                                       public IDisposable,
                                       FeatureAnalyticsService {
public:
    // Only stores the references; the subscription waits for Initialize, so no report can arrive
    // during construction.
    UISystemAnalyticsService(IAnalyticsService& analytics, IWindowFocusReports& windows)
        : FeatureAnalyticsService(analytics), _windows(windows) {}
    void Initialize() override;
    // Ends the focus reports at a known point, without waiting for the destructor.
    void Dispose() override { _focus.Disconnect(); }
    // The window that was on top is missing for the first window shown.
    void PushWindowTransition(const std::optional<std::string>& previousWindowName,
                              const std::string& currentWindowName);
    // Sends only the opening event; ReportFocused is the call that pairs it with the transition.
    void PushCurrentWindow(const std::string& currentWindowName);
    // Both events of one focus change, with the log line.
    void ReportFocused(const std::optional<std::string>& previousWindowName, const std::string& currentWindowName);

private:
    // Has to stay alive at least until Initialize has subscribed through it.
    IWindowFocusReports& _windows;
    // Declared last, so it is destroyed before the other members when Dispose was not called.
    ScopedConnection _focus;
};

}  // namespace plumerin
