// The ad break's steps on the application's signals, and the one that applies the two remote advertising values
// once the main scene has loaded.
#pragma once

#include "economy/ads/ad_break_handler.h"
#include "engine/di/command.h"

namespace plumerin {

struct AdvertisementSettings;
class IRemoteConfigsLoader;
struct AdBreakSettings;

// A step that makes one call on the ad break and completes at once, without waiting for what it started.
template <void (*Call)(IAdBreakHandler&)>
class AdBreakCallCommand : public Command {
public:
    explicit AdBreakCallCommand(IAdBreakHandler& handler) : _handler(handler) {}

protected:
    Task<void> Execute() override {
        Call(_handler);
        return CompletedTask();
    }

private:
    IAdBreakHandler& _handler;
};

namespace ad_break_calls {
inline void CacheBackgroundTime(IAdBreakHandler& handler) { handler.SetLastAdBreakBackgroundTime(); }
inline void StartInterval(IAdBreakHandler& handler) { handler.TryStartAdBreakInterval(); }
// Runs detached; its result is dropped.
inline void TryLaunch(IAdBreakHandler& handler) { handler.TryLaunchAdBreak().Detach(); }
}  // namespace ad_break_calls

class CacheLastAdBreakBackgroundTimeCommand final : public AdBreakCallCommand<ad_break_calls::CacheBackgroundTime> {
    using AdBreakCallCommand::AdBreakCallCommand;
};
class StartAdBreakIntervalCommand final : public AdBreakCallCommand<ad_break_calls::StartInterval> {
    using AdBreakCallCommand::AdBreakCallCommand;
};
class TryLaunchAdBreakCommand final : public AdBreakCallCommand<ad_break_calls::TryLaunch> {
    using AdBreakCallCommand::AdBreakCallCommand;
};

// A blank value leaves its settings as they are.
class TryApplyAdParametersRemoteConfigCommand final : public Command {
public:
    TryApplyAdParametersRemoteConfigCommand(IRemoteConfigsLoader& remote, AdvertisementSettings& advertisement,
                                            AdBreakSettings& adBreak)
        : _remote(remote), _advertisement(advertisement), _adBreak(adBreak) {}

protected:
    Task<void> Execute() override;

private:
    IRemoteConfigsLoader& _remote;
    AdvertisementSettings& _advertisement;
    AdBreakSettings& _adBreak;
};

}  // namespace plumerin
