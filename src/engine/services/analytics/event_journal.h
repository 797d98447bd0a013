// The embedded outlet: every analytics, attribution and app event as one JSON line in a size-capped journal.
#pragma once

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/services/analytics/event_providers.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace plumerin {

class WallClock;

struct JournalEntry {
    DateTime Time;
    // "analytics", "attribution" or "app_events".
    std::string Channel;
    std::string Name;
    AnalyticsValues Parameters;
};

// One line of the journal: {"time": ISO text, "channel", "name", "params": {...}}, parameters in order, a missing
// text as null.
std::string JournalLine(const JournalEntry& entry);

class EventJournal final : public IAnalyticsProvider, public IAttributionProvider, public IAppEventsProvider {
public:
    static constexpr std::string_view FileName = "events.jsonl";
    static constexpr std::uintmax_t DefaultMaxBytes = 4u << 20;

    // With an empty folder the journal keeps nothing on disk and only raises Recorded. A file that reaches
    // `maxBytes` becomes "<name>.1" (replacing the older one), so the two never hold more than twice that.
    EventJournal(std::filesystem::path folder, const WallClock& clock, std::uintmax_t maxBytes = DefaultMaxBytes);

    void LogEvent(std::string_view name, const AnalyticsValues& parameters) override;
    void SetUserId(std::string_view id) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    void SendEvent(std::string_view name, const AnalyticsTexts& values) override;
    void LogAdRevenue(const AdRevenueRecord& record) override;
    void SetCustomerUserId(std::string_view id) override;

    bool IsInitialized() const override { return _appEventsReady; }
    void Initialize(std::function<void()> done) override;
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, const AnalyticsValues& parameters) override;

    // Every entry as it is written: a tap for tools that report what the game sent.
    Event<const JournalEntry&> Recorded;
    const std::filesystem::path& File() const { return _file; }

private:
    void Write(std::string_view channel, std::string_view name, AnalyticsValues parameters);

    std::filesystem::path _file;
    const WallClock& _clock;
    std::uintmax_t _maxBytes;
    bool _appEventsReady = false;
    bool _warned = false;
};

}  // namespace plumerin
