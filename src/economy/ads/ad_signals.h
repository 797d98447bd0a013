// The signals of advertising: the start-up of the ads, the mediation's initialisation and the ends of rewarded ads.
#pragma once

#include "engine/di/signal_bus.h"

namespace plumerin {

struct InitializeAdsSignal : Signal {};
struct AdMediationServiceInitializedSignal : Signal {};
// Never fired: the mediation shows no consent dialog of its own.
struct AdsConsentDialogDismissedSignal : Signal {};
// After every closing of a rewarded ad, watched or not.
struct RewardedAdDismissedSignal : Signal {};
// When a rewarded ad was watched to its end.
struct RewardedAdPrizesReceivingSignal : Signal {};

}  // namespace plumerin
