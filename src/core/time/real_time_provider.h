// "Now" in universal time, corrected once a run by a web server's clock so that a moved device clock fools nobody.
#pragma once

#include "core/saves/base_save_wrapper.h"
#include "core/time/google_request_maker.h"
#include "engine/base/date_time.h"
#include "engine/platform/wall_clock.h"

#include <memory>
#include <optional>

namespace plumerin {

struct RealTimeSavedInfo {
    bool UseRealTime = true;
    PLUMERIN_RECORD(RealTimeSavedInfo, UseRealTime)
};

class IRealTimeProvider {
public:
    virtual ~IRealTimeProvider() = default;
    virtual const RealTimeSavedInfo& SavedInfo() const = 0;
    // Stores the switch and commits the record without waiting for the write.
    virtual void EnableRealTime(bool enable) = 0;
    // Device time minus the measured difference when the switch is on and the difference is known.
    virtual DateTime GetRealDateTime() = 0;
};

class RealTimeProvider final : public InitializableSaveWrapper<RealTimeSavedInfo>,
                               public IRealTimeProvider,
                               public std::enable_shared_from_this<RealTimeProvider> {
public:
    RealTimeProvider(std::shared_ptr<GoogleRequestMaker> requests, std::shared_ptr<WallClock> clock);

    void Initialize() override;
    const RealTimeSavedInfo& SavedInfo() const override { return _savedInfo; }
    void EnableRealTime(bool enable) override;
    DateTime GetRealDateTime() override;

    // Device universal time minus server universal time; none until measured. Never saved.
    std::optional<TimeSpan> TimeDifference() const { return _difference; }

protected:
    RealTimeSavedInfo Serialize() override { return _savedInfo; }
    void OnDeserialize(RealTimeSavedInfo record) override { _savedInfo = record; }

private:
    Task<void> MeasureDifference();

    std::shared_ptr<GoogleRequestMaker> _requests;
    std::shared_ptr<WallClock> _clock;
    RealTimeSavedInfo _savedInfo;
    std::optional<TimeSpan> _difference;
};

}  // namespace plumerin
