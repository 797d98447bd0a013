// Where published remote values come from: one fetch answers every key at once, each value a JSON text.
#pragma once

#include "engine/async/task.h"
#include "engine/base/result.h"

#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace plumerin {

using RemoteConfigValues = std::map<std::string, std::string, std::less<>>;

class IRemoteConfigProvider {
public:
    virtual ~IRemoteConfigProvider() = default;
    // Every published key with its text, or why there is none; ends within `timeout`. `defaults` are the packed
    // values, which a provider without a server publishes itself.
    virtual Task<Result<RemoteConfigValues>> Fetch(RemoteConfigValues defaults, std::chrono::milliseconds timeout) = 0;
};

}  // namespace plumerin
