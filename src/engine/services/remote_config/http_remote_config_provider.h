// The provider with a server: one GET of a JSON object of key to value, run on a worker thread.
#pragma once

#include "engine/services/remote_config/remote_config_provider.h"

#include <memory>

namespace plumerin {

class BackgroundWorker;

// A value is either a JSON string holding the value's text, or the value itself as any JSON.
class HttpRemoteConfigProvider final : public IRemoteConfigProvider {
public:
    HttpRemoteConfigProvider(std::shared_ptr<BackgroundWorker> worker, std::string address);
    Task<Result<RemoteConfigValues>> Fetch(RemoteConfigValues defaults, std::chrono::milliseconds timeout) override;

    // The values of a server's answer, or why it is not one; for the answer of any transport.
    static Result<RemoteConfigValues> ParseAnswer(std::string_view body);

private:
    std::shared_ptr<BackgroundWorker> _worker;
    std::string _address;
};

}  // namespace plumerin
