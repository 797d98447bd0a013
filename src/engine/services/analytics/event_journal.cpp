/*
 * Records analytics, attribution and app events as JSON, one object a line. The public calls
 * differ only in the channel and parameters they pass to Write, which stamps the time, appends to
 * the file if there is one, and then raises Recorded. An event therefore reaches listeners even
 * when its line could not be written.
 */
#include "engine/services/analytics/event_journal.h"

#include "engine/base/log.h"
#include "engine/platform/file_system.h"
#include "engine/platform/wall_clock.h"

#include <nlohmann/json.hpp>

namespace plumerin {
namespace {

// A missing text becomes null, which keeps it apart from an empty string. The library also writes
// NaN and infinities as null.
nlohmann::ordered_json ValueJson(const AnalyticsValue& value) {
    struct Visitor {
        nlohmann::ordered_json operator()(std::monostate) const { return nullptr; }
        nlohmann::ordered_json operator()(const std::string& text) const { return text; }
        nlohmann::ordered_json operator()(double number) const { return number; }
        nlohmann::ordered_json operator()(int number) const { return number; }
        nlohmann::ordered_json operator()(float number) const { return number; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace

std::string JournalLine(const JournalEntry& entry) {
    nlohmann::ordered_json line;
    line["time"] = entry.Time.ToIsoText();
    line["channel"] = entry.Channel;
    line["name"] = entry.Name;
    // Must stay the last key added: ordered_json keeps its members in a vector, so adding another
    // could move them and invalidate this reference.
    auto& parameters = line["params"] = nlohmann::ordered_json::object();
    for (const auto& [name, value] : entry.Parameters) parameters[name] = ValueJson(value);
    // Replacement characters in place of broken UTF-8, so a bad text from outside never loses the line.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// An empty folder gives an empty path, which turns file writing off.
EventJournal::EventJournal(std::filesystem::path folder, const WallClock& clock, std::uintmax_t maxBytes)
    : _file(folder.empty() ? std::filesystem::path() : folder / FileName), _clock(clock), _maxBytes(maxBytes) {}

void EventJournal::LogEvent(std::string_view name, const AnalyticsValues& parameters) {
    Write("analytics", name, parameters);
}

void EventJournal::SetUserId(std::string_view id) { Write("analytics", "user_id", {{"id", std::string(id)}}); }

void EventJournal::SetUserProperty(std::string_view name, std::string_view value) {
    Write("analytics", "user_property", {{"name", std::string(name)}, {"value", std::string(value)}});
}

void EventJournal::SendEvent(std::string_view name, const AnalyticsTexts& values) {
    Write("attribution", name, ToValues(values));
}

void EventJournal::LogAdRevenue(const AdRevenueRecord& record) {
    AnalyticsValues parameters{{"monetization_network", record.MonetizationNetwork},
                               {"mediation_network", record.MediationNetwork},
                               {"currency", record.Currency},
                               {"revenue", record.Revenue}};
    // An extra parameter named like one of the four above, such as "currency", replaces that value
    // and keeps its position.
    for (const auto& [name, value] : ToValues(record.Parameters)) parameters.Set(name, value);
    Write("attribution", "ad_revenue", std::move(parameters));
}

void EventJournal::SetCustomerUserId(std::string_view id) {
    Write("attribution", "customer_user_id", {{"id", std::string(id)}});
}

void EventJournal::Initialize(std::function<void()> done) {
    _appEventsReady = true;
    // Runs before Initialize returns, so the caller must be ready for it; an empty function is
    // allowed.
    if (done) done();
}

void EventJournal::ActivateApp() { Write("app_events", "activate_app", {}); }

void EventJournal::LogAppEvent(std::string_view name, const AnalyticsValues& parameters) {
    Write("app_events", name, parameters);
}

void EventJournal::Write(std::string_view channel, std::string_view name, AnalyticsValues parameters) {
    JournalEntry entry{_clock.UtcNow(), std::string(channel), std::string(name), std::move(parameters)};
    if (!_file.empty()) {
        const auto line = JournalLine(entry);
        const auto size = FileSizeOrZero(_file);
        // Checked before appending: with a limit of 1000, a file of 950 and a line of 60, the file
        // is first moved to the ".1" name and the line starts a new one. An empty or absent file
        // is not moved, so a single line longer than the limit is still written. If the move
        // fails, the line goes onto the existing file.
        if (size > 0 && size + line.size() > _maxBytes) {
            auto older = _file;
            older += ".1";
            if (auto moved = ReplaceFile(_file, older); !moved.Ok()) LogWarning("Event journal: " + moved.Error());
        }
        auto written = AppendToFile(_file, line);
        // One warning per run: a full disk must not turn every event into a log line.
        if (!written.Ok() && !std::exchange(_warned, true)) LogWarning("Event journal: " + written.Error());
    }
    Recorded.Raise(entry);
}

}  // namespace plumerin
