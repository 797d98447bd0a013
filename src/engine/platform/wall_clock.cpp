/*
 * Reads the system clock as time since the Unix epoch, cut to whole milliseconds.
 */
#include "engine/platform/wall_clock.h"

#include <chrono>

namespace plumerin {

DateTime SystemWallClock::UtcNow() const {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

}  // namespace plumerin
