// The analytics outlet: every game event goes through IAnalyticsService to each bound event sender.
#pragma once

#include "engine/services/analytics/analytics_parameters.h"

#include <cstdint>
#include <string>

namespace plumerin {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void Send(const std::string& eventValue) = 0;
    virtual void Send(const std::string& eventValue, const AnalyticsTexts& stringParams) = 0;
};

// The run's identity in revenue events.
class ISessionAnalytics {
public:
    virtual ~ISessionAnalytics() = default;
    virtual const std::string& SessionId() const = 0;
    // Milliseconds since the services started.
    virtual std::int64_t SessionUptime() const = 0;
};

}  // namespace plumerin
