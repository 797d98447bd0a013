// The ad break's steps on the application's signals, and the one that applies the two remote advertising values
// once the main scene has loaded.
#pragma once

#include "economy/ads/ad_break_handler.h"
#include "economy/ads/ad_commands.h"
#include "engine/di/command.h"

namespace plumerin {

struct AdvertisementSettings;
class IRemoteConfigsLoader;
struct AdBreakSettings;

// Each completes at once, without waiting for what it started.
namespace ad_break_calls {
inline void CacheBackgroundTime(IAdBreakHandler& handler) { handler.SetLastAdBreakBackgroundTime(); }
inline void StartInterval(IAdBreakHandler& handler) { handler.TryStartAdBreakInterval(); }
// Runs detached; its result is dropped.
inline void TryLaunch(IAdBreakHandler& handler) { handler.TryLaunchAdBreak().Detach(); }
}  // namespace ad_break_calls

class CacheLastAdBreakBackgroundTimeCommand final
    : public AdHandlerCallCommand<IAdBreakHandler, ad_break_calls::CacheBackgroundTime> {
    using AdHandlerCallCommand::AdHandlerCallCommand;
};
class StartAdBreakIntervalCommand final : public AdHandlerCallCommand<IAdBreakHandler, ad_break_calls::StartInterval> {
    using AdHandlerCallCommand::AdHandlerCallCommand;
};
class TryLaunchAdBreakCommand final : public AdHandlerCallCommand<IAdBreakHandler, ad_break_calls::TryLaunch> {
    using AdHandlerCallCommand::AdHandlerCallCommand;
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
