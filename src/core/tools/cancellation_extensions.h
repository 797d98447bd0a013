// Ends a piece of work held by an optional cancellation source: cancelled first, so its waiters end, then let go.
#pragma once

#include "engine/async/cancellation.h"

#include <optional>

namespace plumerin::CancellationTokenSourceExtensions {

inline void CleanUp(std::optional<CancellationSource>& source) {
    if (!source) return;
    source->Cancel();
    source.reset();
}

}  // namespace plumerin::CancellationTokenSourceExtensions
