// The provider without a server: it publishes the packed values, with named ones re-dated to the day of the fetch.
#pragma once

#include "engine/base/date_time.h"
#include "engine/services/remote_config/remote_config_provider.h"

#include <memory>
#include <vector>

namespace plumerin {

class WallClock;

// Rewrites one published value for the day it is published, so that dated content (a season, an offer) never
// runs out while the game has no server. The key is the base name, matched with any variant suffix after it.
struct RemoteConfigDateRewrite {
    std::string Key;
    std::function<std::string(const std::string& text, DateTime now)> Rewrite;
};

class EmbeddedRemoteConfigProvider final : public IRemoteConfigProvider {
public:
    EmbeddedRemoteConfigProvider(std::shared_ptr<WallClock> clock, std::vector<RemoteConfigDateRewrite> rewrites);
    Task<Result<RemoteConfigValues>> Fetch(RemoteConfigValues defaults, std::chrono::milliseconds timeout) override;

private:
    std::shared_ptr<WallClock> _clock;
    std::vector<RemoteConfigDateRewrite> _rewrites;
};

}  // namespace plumerin
