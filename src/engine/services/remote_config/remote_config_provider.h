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

class JsonReader;

// One value as it is published: a JSON string holds the value's text, any other JSON is the value itself.
struct PublishedValue {
    std::string Text;
};
void ReadJson(const JsonReader& reader, PublishedValue& value);

// A device without a network: every fetch fails as a connection failure does, and the values in use stay.
class UnreachableRemoteConfigProvider final : public IRemoteConfigProvider {
public:
    Task<Result<RemoteConfigValues>> Fetch(RemoteConfigValues, std::chrono::milliseconds) override {
        co_return Failure{"no network connection"};
    }
};

}  // namespace plumerin
