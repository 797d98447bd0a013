// What the game hands to its analytics, attribution and app-event outlets; the embedded provider is the journal.
#pragma once

#include "engine/services/analytics/analytics_parameters.h"

#include <functional>
#include <string>
#include <string_view>

namespace plumerin {

class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual void LogEvent(std::string_view name, const AnalyticsValues& parameters) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

// One ad's revenue as the attribution outlet records it.
struct AdRevenueRecord {
    std::string MonetizationNetwork;
    std::string MediationNetwork;
    std::string Currency;
    double Revenue = 0;
    AnalyticsTexts Parameters;
};

class IAttributionProvider {
public:
    virtual ~IAttributionProvider() = default;
    virtual void SendEvent(std::string_view name, const AnalyticsTexts& values) = 0;
    virtual void LogAdRevenue(const AdRevenueRecord& record) = 0;
    virtual void SetCustomerUserId(std::string_view id) = 0;
};

class IAppEventsProvider {
public:
    virtual ~IAppEventsProvider() = default;
    virtual bool IsInitialized() const = 0;
    // `done` runs once the outlet is ready, or has given up; IsInitialized tells which.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, const AnalyticsValues& parameters) = 0;
};

}  // namespace plumerin
