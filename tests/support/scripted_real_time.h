// "Now" as the test sets it, in place of the corrected real time.
#pragma once

#include "core/time/real_time_provider.h"

namespace plumerin::testing {

class ScriptedRealTime final : public IRealTimeProvider {
public:
    const RealTimeSavedInfo& SavedInfo() const override { return _info; }
    void EnableRealTime(bool) override {}
    DateTime GetRealDateTime() override { return Now; }
    DateTime Now{2026, 3, 10, 23, 59, 0};

private:
    RealTimeSavedInfo _info;
};

}  // namespace plumerin::testing
