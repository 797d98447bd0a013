/*
 * Creates the session's random id and start time in Initialize, which must run before either is
 * read.
 */
#include "core/analytics/session_analytics.h"

#include "engine/base/random.h"
#include "engine/platform/wall_clock.h"

#include <fmt/format.h>

namespace plumerin {

std::string NewGuidText(Random& random) {
    // Fixes the top digit of the third group to 4: a group of abcd becomes 4bcd.
    const auto high = (random.NextUInt64() & ~0xF000ull) | 0x4000ull;
    // Sets the top two bits of the fourth group to binary 10, so 1234 becomes 9234 and its first
    // digit is always 8, 9, a or b.
    const auto low = (random.NextUInt64() & ~(0xC000ull << 48)) | (0x8000ull << 48);
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF,
                       low >> 48, low & 0xFFFFFFFFFFFFull);
}

void SessionAnalytics::Initialize() {
    _sessionId = NewGuidText(_random);
    _started = _clock.UtcNow();
}

std::int64_t SessionAnalytics::SessionUptime() const {
    // The cast drops any fraction of a millisecond.
    return static_cast<std::int64_t>((_clock.UtcNow() - _started).TotalMilliseconds());
}

}  // namespace plumerin
