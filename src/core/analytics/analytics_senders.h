// One event sender per outlet, each with the generator that shapes its ad-impression events.
#pragma once

#include "engine/services/analytics/analytics_parameters.h"

#include <memory>
#include <optional>
#include <string>

namespace plumerin {

class IAdsProvider;
class IAnalyticsProvider;
class IAttributionProvider;
class IAppEventsProvider;

// One ad's revenue; `CountryCode` stays unset when the mediation does not say.
struct AdInfo {
    double Revenue = 0;
    std::optional<std::string> RevenuePrecision;
    std::optional<std::string> CountryCode;
    std::optional<std::string> NetworkName;
    std::optional<std::string> AdUnitIdentifier;
    std::optional<std::string> Placement;
    std::optional<std::string> NetworkPlacement;
    std::optional<std::string> AdFormat;
    std::optional<std::string> DspName;
};

class IAnalyticsEventGenerator {
public:
    virtual ~IAnalyticsEventGenerator() = default;
    // The generator's entries, then each session entry whose name is not taken.
    virtual AnalyticsValues GenerateAdImpressionEventData(const AdInfo& adInfo,
                                                          const AnalyticsValues& sessionData) const = 0;
    virtual std::string GetAdImpressionEventName() const = 0;
};

class FirebaseAnalyticsEventGenerator final : public IAnalyticsEventGenerator {
public:
    AnalyticsValues GenerateAdImpressionEventData(const AdInfo& adInfo,
                                                  const AnalyticsValues& sessionData) const override;
    std::string GetAdImpressionEventName() const override { return "custom_ad_impression"; }
};

class AppsFlyerAnalyticsEventGenerator final : public IAnalyticsEventGenerator {
public:
    AnalyticsValues GenerateAdImpressionEventData(const AdInfo& adInfo,
                                                  const AnalyticsValues& sessionData) const override;
    std::string GetAdImpressionEventName() const override { return "impression"; }
};

class IAnalyticsEventSender {
public:
    virtual ~IAnalyticsEventSender() = default;
    virtual const IAnalyticsEventGenerator& AnalyticsEventGenerator() const = 0;
    virtual void Send(const std::string& eventValue) = 0;
    virtual void Send(const std::string& eventValue, const AnalyticsTexts& parameters) = 0;
    virtual void Send(const std::string& eventValue, const AnalyticsValues& parameters) = 0;
};

// A sender over one outlet, with the generator that shapes its ad-impression events.
template <class Provider, class Generator>
class OutletEventSender : public IAnalyticsEventSender {
public:
    explicit OutletEventSender(Provider& provider) : _provider(provider) {}
    const IAnalyticsEventGenerator& AnalyticsEventGenerator() const final { return _generator; }

protected:
    Provider& Outlet() const { return _provider; }

private:
    Provider& _provider;
    Generator _generator;
};

// The ads mediation's event log.
class AppodealEventSender final : public OutletEventSender<IAdsProvider, FirebaseAnalyticsEventGenerator> {
public:
    using OutletEventSender::OutletEventSender;
    void Send(const std::string& eventValue) override;
    void Send(const std::string& eventValue, const AnalyticsTexts& parameters) override;
    void Send(const std::string& eventValue, const AnalyticsValues& parameters) override;
};

// The analytics service's own log, echoed to the local log.
class FirebaseEventSender final : public OutletEventSender<IAnalyticsProvider, FirebaseAnalyticsEventGenerator> {
public:
    using OutletEventSender::OutletEventSender;
    void Send(const std::string& eventValue) override;
    void Send(const std::string& eventValue, const AnalyticsTexts& parameters) override;
    // A missing value is refused: the event is not sent and the fault is logged.
    void Send(const std::string& eventValue, const AnalyticsValues& parameters) override;
};

// The attribution service, which takes texts only.
class AppsFlyerEventSender final : public OutletEventSender<IAttributionProvider, AppsFlyerAnalyticsEventGenerator> {
public:
    using OutletEventSender::OutletEventSender;
    void Send(const std::string& eventValue) override;
    void Send(const std::string& eventValue, const AnalyticsTexts& parameters) override;
    void Send(const std::string& eventValue, const AnalyticsValues& parameters) override;
};

// The social network's app events; a missing text goes out as an empty one.
class FacebookEventSender final : public OutletEventSender<IAppEventsProvider, FirebaseAnalyticsEventGenerator> {
public:
    using OutletEventSender::OutletEventSender;
    void Send(const std::string& eventValue) override;
    void Send(const std::string& eventValue, const AnalyticsTexts& parameters) override;
    void Send(const std::string& eventValue, const AnalyticsValues& parameters) override;
};

// The local log line of an event: "Logged: name", then " key: value" for each entry, each followed by a blank.
struct EventsLocalLogger {
    static std::string GetEventName(const std::string& eventName);
    static std::string LogLocalParameter(const std::string& eventName, const AnalyticsTexts& parameters);
    static std::string LogLocalParameter(const std::string& eventName, const AnalyticsValues& parameters);
    // Logs the line under the sender's name: "FirebaseEventSender: Logged: ...".
    static void LogEvent(std::string_view senderName, const std::string& line);
};

}  // namespace plumerin
