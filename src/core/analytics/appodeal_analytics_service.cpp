/*
 * Passes game events to the bound senders in list order, and turns each ad revenue report into one
 * attribution record plus one impression event per sender. Initialize connects the revenue
 * handler; before that, revenue raised by the ads provider does not reach this class, while both
 * Send overloads already work. The handler reads the session id and uptime, so the session has to
 * be initialized before revenue arrives.
 */
#include "core/analytics/appodeal_analytics_service.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/services/ads/ads_provider.h"
#include "engine/services/analytics/event_providers.h"

namespace plumerin {
namespace {

// The network name fills NetworkPlacement as well, matching the "network_placement" text in the
// attribution record. The country stays unset, so an event generator has to cope with its absence.
AdInfo MakeAdInfo(const AdRevenue& revenue) {
    return AdInfo{.Revenue = revenue.Revenue,
                  .RevenuePrecision = revenue.RevenuePrecision,
                  .CountryCode = std::nullopt,
                  .NetworkName = revenue.NetworkName,
                  .AdUnitIdentifier = revenue.AdUnitName,
                  .Placement = revenue.Placement,
                  .NetworkPlacement = revenue.NetworkName,
                  .AdFormat = revenue.AdType,
                  .DspName = revenue.DemandSource};
}

}  // namespace

AppodealAnalyticsService::AppodealAnalyticsService(std::vector<std::shared_ptr<IAnalyticsEventSender>> senders,
                                                   ISessionAnalytics& session, IAdsProvider& ads,
                                                   IAttributionProvider& attribution)
    : _senders(std::move(senders)), _session(session), _ads(ads), _attribution(attribution) {}

void AppodealAnalyticsService::Initialize() {
    // The handler captures this, so the connection kept in _revenue must not outlive the service.
    _revenue = _ads.RevenuePaid.Connect([this](const AdRevenue& revenue) { OnAdRevenueReceived(revenue); });
}

void AppodealAnalyticsService::Send(const std::string& eventValue) {
    // Senders are called without a null check, so the list must hold no empty pointers.
    for (const auto& sender : _senders) sender->Send(eventValue);
}

void AppodealAnalyticsService::Send(const std::string& eventValue, const AnalyticsTexts& stringParams) {
    for (const auto& sender : _senders) sender->Send(eventValue, stringParams);
}

void AppodealAnalyticsService::OnAdRevenueReceived(const AdRevenue& revenue) {
    LogInfo("Ad revenue received");
    // The uptime is read once here, so the attribution record and the events of all senders carry
    // the same value for one payment.
    const AnalyticsTexts sessionData{{"session_id", _session.SessionId()},
                                     {"session_uptime", std::to_string(_session.SessionUptime())}};
    const auto adInfo = MakeAdInfo(revenue);

    // The revenue text keeps the attribution outlet's own number form; ours has no locale, so it is the plain one.
    AnalyticsTexts additional = sessionData;
    additional.Set("ad_unit", revenue.AdUnitName);
    additional.Set("placement", revenue.Placement);
    additional.Set("ad_type", revenue.AdType);
    additional.Set("revenue", DoubleText(revenue.Revenue));
    additional.Set("revenue_precision", revenue.RevenuePrecision);
    additional.Set("network_placement", revenue.NetworkName);
    additional.Set("dsp_name", revenue.DemandSource);
    // The record takes over the extended texts by move. They were built on a copy, so sessionData
    // still holds just its two entries for the impression events below.
    _attribution.LogAdRevenue(AdRevenueRecord{.MonetizationNetwork = revenue.NetworkName,
                                              .MediationNetwork = "Appodeal",
                                              .Currency = "USD",
                                              .Revenue = revenue.Revenue,
                                              .Parameters = std::move(additional)});

    const auto sessionValues = ToValues(sessionData);
    for (const auto& sender : _senders) {
        // Each sender's own generator picks the event name and the shape of the data. With two
        // senders, one payment gives one attribution record and two impression events.
        const auto& generator = sender->AnalyticsEventGenerator();
        sender->Send(generator.GetAdImpressionEventName(),
                     generator.GenerateAdImpressionEventData(adInfo, sessionValues));
    }
}

}  // namespace plumerin
