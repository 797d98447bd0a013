/*
 * Shapes ad impressions and event parameters into what each outlet accepts, then hands them over.
 * The generators turn an AdInfo into named values and merge in the session's entries; the senders
 * convert between texts and typed values where their outlet takes only one of the two. An absent
 * value stays in the data as an entry without a value, and each sender deals with it in its own
 * way. Only the Firebase sender also writes a local log line.
 */
#include "core/analytics/analytics_senders.h"

#include "engine/base/log.h"
#include "engine/services/ads/ads_provider.h"
#include "engine/services/analytics/event_providers.h"

namespace plumerin {
namespace {

// An unset text becomes std::monostate instead of an empty string, so the entry keeps its name and
// a later step can still tell missing from empty.
AnalyticsValue TextValue(const std::optional<std::string>& text) {
    if (text) return *text;
    return std::monostate{};
}

// Entries already in the data win. If the session also carried "currency", the generator's "USD"
// would stay and the session's value would be skipped.
void AddSession(AnalyticsValues& data, const AnalyticsValues& sessionData) {
    for (const auto& [name, value] : sessionData) {
        if (!data.Contains(name)) data.Set(name, value);
    }
}

AnalyticsTexts AsTexts(const AnalyticsValues& values) {
    AnalyticsTexts texts;
    for (const auto& [name, value] : values) texts.Set(name, ValueText(value));
    return texts;
}

// Builds the line for both parameter kinds. An event "win" with level 3 gives "Logged: win level:
// 3 ", including the blank at the end.
template <class Parameters>
std::string LocalLine(const std::string& eventName, const Parameters& parameters) {
    auto line = EventsLocalLogger::GetEventName(eventName) + " ";
    for (const auto& [name, value] : parameters) {
        std::optional<std::string> text;
        // Chosen at compile time: text parameters already hold optional strings, while typed
        // values must go through ValueText first.
        if constexpr (std::is_same_v<Parameters, AnalyticsTexts>)
            text = value;
        else
            text = ValueText(value);
        // A missing text is written as nothing, which leaves two blanks after the colon.
        line += name + ": " + text.value_or("") + " ";
    }
    return line;
}

}  // namespace

AnalyticsValues FirebaseAnalyticsEventGenerator::GenerateAdImpressionEventData(
    const AdInfo& adInfo, const AnalyticsValues& sessionData) const {
    // The optional ad fields may end up without a value here. FirebaseEventSender refuses such an
    // entry, so an impression with no network name would not be sent through it at all.
    AnalyticsValues data{{"ad_platform", std::string("AppLovin")},
                         {"ad_source", TextValue(adInfo.NetworkName)},
                         {"ad_unit_name", TextValue(adInfo.AdUnitIdentifier)},
                         {"ad_format", TextValue(adInfo.AdFormat)},
                         {"value", adInfo.Revenue},
                         {"currency", std::string("USD")}};
    AddSession(data, sessionData);
    return data;
}

AnalyticsValues AppsFlyerAnalyticsEventGenerator::GenerateAdImpressionEventData(
    const AdInfo& adInfo, const AnalyticsValues& sessionData) const {
    // Uses this outlet's own names, such as "revenue" where the other generator writes "value",
    // and adds no currency entry.
    AnalyticsValues data{{"revenue", adInfo.Revenue},
                         {"revenue_precision", TextValue(adInfo.RevenuePrecision)},
                         {"country", TextValue(adInfo.CountryCode)},
                         {"network_name", TextValue(adInfo.NetworkName)},
                         {"ad_unit", TextValue(adInfo.AdUnitIdentifier)},
                         {"placement", TextValue(adInfo.Placement)},
                         {"network_placement", TextValue(adInfo.NetworkPlacement)},
                         {"ad_type", TextValue(adInfo.AdFormat)},
                         {"dsp_name", TextValue(adInfo.DspName)}};
    AddSession(data, sessionData);
    return data;
}

void AppodealEventSender::Send(const std::string& eventValue) { Outlet().LogEvent(eventValue, {}); }

void AppodealEventSender::Send(const std::string& eventValue, const AnalyticsTexts& parameters) {
    // The outlet's log takes typed values, so the texts are converted first.
    Outlet().LogEvent(eventValue, ToValues(parameters));
}

void AppodealEventSender::Send(const std::string& eventValue, const AnalyticsValues& parameters) {
    Outlet().LogEvent(eventValue, parameters);
}

void FirebaseEventSender::Send(const std::string& eventValue) {
    Outlet().LogEvent(eventValue, {});
    EventsLocalLogger::LogEvent("FirebaseEventSender", EventsLocalLogger::GetEventName(eventValue));
}

void FirebaseEventSender::Send(const std::string& eventValue, const AnalyticsTexts& parameters) {
    Outlet().LogEvent(eventValue, ToValues(parameters));
    EventsLocalLogger::LogEvent("FirebaseEventSender", EventsLocalLogger::LogLocalParameter(eventValue, parameters));
}

void FirebaseEventSender::Send(const std::string& eventValue, const AnalyticsValues& parameters) {
    // The whole set is checked before anything is sent, so one missing value stops both the outlet
    // call and the local line. The error names the first such parameter; an empty set passes.
    for (const auto& [name, value] : parameters) {
        if (std::holds_alternative<std::monostate>(value)) {
            LogError("FirebaseEventSender: event " + eventValue + " not sent: parameter " + name + " has no value");
            return;
        }
    }
    Outlet().LogEvent(eventValue, parameters);
    // Written after the outlet call, so a refused event never appears locally as logged.
    EventsLocalLogger::LogEvent("FirebaseEventSender", EventsLocalLogger::LogLocalParameter(eventValue, parameters));
}

void AppsFlyerEventSender::Send(const std::string& eventValue) { Outlet().SendEvent(eventValue, {}); }

void AppsFlyerEventSender::Send(const std::string& eventValue, const AnalyticsTexts& parameters) {
    Outlet().SendEvent(eventValue, parameters);
}

void AppsFlyerEventSender::Send(const std::string& eventValue, const AnalyticsValues& parameters) {
    // Numbers and other typed values are flattened to text here, since SendEvent is given texts in
    // every overload.
    Outlet().SendEvent(eventValue, AsTexts(parameters));
}

void FacebookEventSender::Send(const std::string& eventValue) { Outlet().LogAppEvent(eventValue, {}); }

void FacebookEventSender::Send(const std::string& eventValue, const AnalyticsTexts& parameters) {
    AnalyticsValues values;
    // Replacing an unset text with "" means this overload never passes on an entry without a
    // value; the typed overload below forwards its values unchanged.
    for (const auto& [name, text] : parameters) values.Set(name, text.value_or(""));
    Outlet().LogAppEvent(eventValue, values);
}

void FacebookEventSender::Send(const std::string& eventValue, const AnalyticsValues& parameters) {
    Outlet().LogAppEvent(eventValue, parameters);
}

std::string EventsLocalLogger::GetEventName(const std::string& eventName) { return "Logged: " + eventName; }

std::string EventsLocalLogger::LogLocalParameter(const std::string& eventName, const AnalyticsTexts& parameters) {
    return LocalLine(eventName, parameters);
}

std::string EventsLocalLogger::LogLocalParameter(const std::string& eventName, const AnalyticsValues& parameters) {
    return LocalLine(eventName, parameters);
}

void EventsLocalLogger::LogEvent(std::string_view senderName, const std::string& line) {
    // The view is copied into a string first because the concatenation needs a std::string on its
    // left side.
    LogInfo(std::string(senderName) + ": " + line);
}

}  // namespace plumerin
