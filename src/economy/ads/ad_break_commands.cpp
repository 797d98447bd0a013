/*
 * Fetches the two remote advertising records one after the other and hands each to its own
 * settings object; a missing first record does not stop the second from being fetched.
 */
#include "economy/ads/ad_break_commands.h"

#include "core/configs/general_settings.h"
#include "core/configs/remote/remote_configs_loader.h"
#include "economy/ads/advertisement_settings.h"

namespace plumerin {

Task<void> TryApplyAdParametersRemoteConfigCommand::Execute() {
    if (auto placement =
            co_await _remote.GetConfigByBuildConfiguration<AdParamsStoredRemotelyInfo>("AdParamsStoredRemotelyInfo"))
        _advertisement.ApplyRemoteConfig(*placement);
    if (auto adBreak = co_await _remote.GetConfigByBuildConfiguration<AdBreakParamsInfo>("AdBreakParamsInfo"))
        _adBreak.ApplyRemoteConfig(*adBreak);
}

}  // namespace plumerin
