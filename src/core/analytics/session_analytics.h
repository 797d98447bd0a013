// The run's session for revenue events: a random id and the time since the services started.
#pragma once

#include "core/analytics/analytics_service.h"
#include "engine/base/date_time.h"
#include "engine/di/lifecycle.h"

namespace plumerin {

class Random;
class WallClock;

class SessionAnalytics final : public ISessionAnalytics, public IInitializable {
public:
    SessionAnalytics(Random& random, const WallClock& clock) : _random(random), _clock(clock) {}

    // A fresh id in the 36-character hyphenated form, and the uptime counts from now.
    void Initialize() override;
    const std::string& SessionId() const override { return _sessionId; }
    std::int64_t SessionUptime() const override;

private:
    Random& _random;
    const WallClock& _clock;
    std::string _sessionId;
    DateTime _started;
};

// A random version-4 identifier: "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower-case hexadecimal.
std::string NewGuidText(Random& random);

}  // namespace plumerin
