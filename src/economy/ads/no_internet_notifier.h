// Opens the no-internet notice when the device is offline after a rewarded ad was not watched.
#pragma once

#include "contracts/ads/ad_handlers.h"

namespace plumerin {

class IInternetAvailabilityProvider;
class UIHandler;

class NoInternetNotifier final : public INoInternetNotifier {
public:
    NoInternetNotifier(UIHandler& ui, IInternetAvailabilityProvider& internet) : _ui(ui), _internet(internet) {}

    // Does not wait for the notice to close; an open one is left as it is.
    Task<void> ShowNoInternetWindowIfNecessary() override;

private:
    UIHandler& _ui;
    IInternetAvailabilityProvider& _internet;
};

}  // namespace plumerin
