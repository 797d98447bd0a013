/*
 * Answers a fetch out of the caller's own defaults: text under a key that matches a rewrite is
 * replaced by what the rewrite returns, and the rest passes through unchanged. The clock is read
 * once, so one fetch dates its values by one instant.
 */
#include "engine/services/remote_config/embedded_remote_config_provider.h"

#include "engine/base/log.h"
#include "engine/platform/wall_clock.h"

#include <exception>

namespace plumerin {
namespace {

// "BattlePassConfig" names "BattlePassConfig" and its variants "BattlePassConfig_RELEASE", "BattlePassConfig_DEBUG".
bool NamesKey(std::string_view base, std::string_view key) {
    // The underscore test stops longer names: base "Shop" takes "Shop_DEBUG" but not "ShopItems".
    // Sizes are compared first, so key[base.size()] is read only when the key is longer.
    return key.starts_with(base) && (key.size() == base.size() || key[base.size()] == '_');
}

}  // namespace

EmbeddedRemoteConfigProvider::EmbeddedRemoteConfigProvider(std::shared_ptr<WallClock> clock,
                                                           std::vector<RemoteConfigDateRewrite> rewrites)
    : _clock(std::move(clock)), _rewrites(std::move(rewrites)) {}

Task<Result<RemoteConfigValues>> EmbeddedRemoteConfigProvider::Fetch(RemoteConfigValues defaults,
                                                                     std::chrono::milliseconds /*timeout*/) {
    const auto now = _clock->UtcNow();
    for (auto& [key, text] : defaults) {
        for (const auto& rewrite : _rewrites) {
            if (!NamesKey(rewrite.Key, key)) continue;
            try {
                // A throw comes before the assignment, so the text stays as it was. When two
                // rewrites match one key, the second works on the first one's result.
                text = rewrite.Rewrite(text, now);
            } catch (const std::exception& error) {
                LogWarning("Remote value " + key +
                           " is published as packed; its dates could not be moved: " + error.what());
            }
        }
    }
    co_return std::move(defaults);
}

}  // namespace plumerin
