// The analytics outlet as bound: forwards game events to every sender and turns ad revenue into revenue records.
#pragma once

#include "core/analytics/analytics_senders.h"
#include "core/analytics/analytics_service.h"
#include "engine/base/event.h"
#include "engine/di/lifecycle.h"

#include <memory>
#include <vector>

namespace plumerin {

// Declares the service that joins the game's event outlet to the ad revenue stream. The providers
// and the revenue type are only named here, because the class holds them by reference and the full
// definitions are needed just in the source file.
class IAdsProvider;
class IAttributionProvider;
struct AdRevenue;

class AppodealAnalyticsService final : public IAnalyticsService, public IInitializable {
public:
    AppodealAnalyticsService(std::vector<std::shared_ptr<IAnalyticsEventSender>> senders, ISessionAnalytics& session,
                             IAdsProvider& ads, IAttributionProvider& attribution);

    // Has to run before ad revenue is paid, since earlier payments find no handler connected.
    void Initialize() override;
    void Send(const std::string& eventValue) override;
    void Send(const std::string& eventValue, const AnalyticsTexts& stringParams) override;
    void OnAdRevenueReceived(const AdRevenue& revenue);

private:
    std::vector<std::shared_ptr<IAnalyticsEventSender>> _senders;
    ISessionAnalytics& _session;
    IAdsProvider& _ads;
    IAttributionProvider& _attribution;
    // Declared last, so it is destroyed first, while the members its handler uses still exist.
    ScopedConnection _revenue;
};

}  // namespace plumerin
