// Whether the internet answers, asked before actions that need an ad network.
#pragma once

#include "core/time/google_request_maker.h"

#include <memory>

namespace plumerin {

class IInternetAvailabilityProvider {
public:
    virtual ~IInternetAvailabilityProvider() = default;
    virtual Task<bool> IsInternetAvailable() = 0;
};

class InternetAvailabilityProvider final : public IInternetAvailabilityProvider {
public:
    explicit InternetAvailabilityProvider(std::shared_ptr<GoogleRequestMaker> requests)
        : _requests(std::move(requests)) {}
    Task<bool> IsInternetAvailable() override { return _requests->Ping_DNS(); }

private:
    std::shared_ptr<GoogleRequestMaker> _requests;
};

}  // namespace plumerin
