// The interface canvas with the home bars as the game builds it, over real lives and a real inventory on a clock
// the test moves, reward flights that the test lands by hand, and the shipped settings of the home screen.
#pragma once

#include "core/analytics/feature_analytics_services.h"
#include "economy/economy_fixture.h"
#include "economy/lives/lives_window_config.h"
#include "economy/shop/shop_handler.h"
#include "engine/gui/label.h"
#include "home/boosters/unlock_booster_window.h"
#include "home/home_hud/home_hud_controller.h"
#include "home/home_window/home_window.h"
#include "home/home_window/home_window_settings.h"
#include "home/lives/lives_window.h"
#include "home/top_panel/top_panel_controller.h"
#include "level/boosters/booster_description_config.h"
#include "progression/content_unlock/content_unlock_notifiers.h"
#include "progression/daily_rewards/daily_rewards_handler.h"
#include "progression/progression_fixture.h"
#include "support/packed_records.h"
#include "support/scripted_real_time.h"
#include "ui/animators/ui_view_animators.h"
#include "ui/effects/ui_effects_provider.h"
#include "ui/timers/text_timer.h"
#include "ui/windows/window_fixture.h"

#include <set>
#include <string>
#include <vector>

namespace plumerin {

// Reward flights by view id; each waits until the test lands it.
class HeldFlights final : public IUIEffectsProvider {
public:
    void Register(UIEffectsCollectorView&) override {}
    void UnRegister(UIEffectsCollectorView&) override {}
    Task<void> PlayEffect(std::string viewId, std::shared_ptr<ParticleViewOptions>) override {
        Requested.push_back(viewId);
        co_await CompletionSource<>(_landing).Wait();
    }
    void Land() { std::exchange(_landing, {}).TrySetResult(); }

    std::vector<std::string> Requested;

private:
    CompletionSource<> _landing;
};

// What the windows switch on, in order: "LivesFull on" and the like.
class SwitchRecorder final : public INotificationsManager {
public:
    const ::plumerin::NotificationData& NotificationData() const override { return _data; }
    Event<>& NotificationStatusChanged() override { return _changed; }
    void Send(NotificationType, TimeSpan) override {}
    void ChangeAllNotificationStatus(bool) override {}
    void ChangeNotificationStatus(NotificationType type, bool status) override {
        Switched.push_back(EnumName(type) + (status ? " on" : " off"));
    }
    void CancelNotification(NotificationType) override {}

    std::vector<std::string> Switched;

private:
    ::plumerin::NotificationData _data;
    Event<> _changed;
};

// Offers the test switches on and off, with the time each has left.
class SwitchedOffers final : public ISpecialOfferHandler, public IStarterPackHandler, public IDailyBundleHandler {
public:
    TimeSpan GetSpecialOfferTimeLeft(std::string_view id) override {
        return id == SpecialOfferId(ShopProductType::CupidsOffer) ? CupidsLeft : TimeSpan::Zero();
    }
    bool IsSpecialOfferAvailable(std::string_view id) override { return On.contains(std::string(id)); }
    bool CanSpecialOfferBePromoted(std::string_view) override { return false; }
    bool IsStarterPackAvailable() override { return On.contains("StarterPack"); }
    TimeSpan GetStarterPackTimeLeft() override { return TimeSpan::FromHours(5); }
    bool CanStarterPackBePromoted() override { return false; }
    ScopedConnection StarterPackExpired(std::function<void()> handler) override {
        return Expired.Connect(std::move(handler));
    }
    bool IsDailyBundleAvailable() override { return On.contains("DailyBundle"); }
    DailyBundleType GetCurrentDailyBundleType() const override { return DailyBundleType::Hammer; }
    TimeSpan GetDailyBundleNextRefreshTime() override { return TimeSpan::FromHours(3); }

    std::set<std::string> On;
    TimeSpan CupidsLeft = TimeSpan::FromHours(30);
    Event<> Expired;
};

class NoDailyAnalytics final : public IDailyRewardsAnalyticsService {
public:
    void PushDailyRewardCollected(std::optional<std::string>) override {}
};

// A flight's collector and its observers are the effects' own concern; here they only have to stand in the
// template.
class CollectorStandIn final : public Component {};

class HomeTest : public WindowTest {
protected:
    HomeTest();

    // The bars of the game, placed over the windows as the game places them.
    SceneObject& Bars() const { return *_bars; }
    TopPanelController& TopPanel() const { return Require<TopPanelController>(*_bars, "TopPanel"); }
    HomeHUDController& HUD() const { return Require<HomeHUDController>(*_bars, "HomeHUD"); }
    bool Shown(std::string_view path) const { return RequireNode(*_bars, path).IsActiveInHierarchy(); }
    std::string Text(std::string_view path) const { return Require<Label>(*_bars, path).Text(); }
    static std::string TextIn(const UIWindow& window, std::string_view path) {
        return Require<Label>(window.Object(), path).Text();
    }
    static bool ShownIn(const UIWindow& window, std::string_view path) {
        return RequireNode(window.Object(), path).IsActiveInHierarchy();
    }
    template <class T>
    std::shared_ptr<T> Open() {
        auto opening = Handler().CreateWindow<T>();
        Frames(0.6f);
        EXPECT_TRUE(opening.IsDone());
        return opening.IsDone() ? opening.Get() : nullptr;
    }
    // What the home window's event buttons read: the offers the test switches, the real daily rewards on the packed
    // lists, the real-time clock the test sets and the locked notices of `notifiers`.
    void BindHomeWindowServices();

    std::string WindowPath(const UIWindow& window, std::string_view path) const {
        return "Windows/" + window.WindowName() + "/" + std::string(path);
    }

    testing::Wallet wallet;
    testing::SettableLevel level;
    std::shared_ptr<HeldFlights> flights = std::make_shared<HeldFlights>();
    std::shared_ptr<SwitchRecorder> switches = std::make_shared<SwitchRecorder>();
    std::shared_ptr<SwitchedOffers> offers = std::make_shared<SwitchedOffers>();
    std::shared_ptr<testing::ScriptedRealTime> realTime = std::make_shared<testing::ScriptedRealTime>();
    std::vector<std::shared_ptr<IContentUnlockNotifier>> notifiers;
    std::shared_ptr<OnDemandConfigLoader> configs = testing::FreshPackedConfigs();
    DailyRewardsAvailabilityProvider dailyAvailability{level, std::make_shared<DailyRewardsSettings>()};
    NoDailyAnalytics dailyAnalytics;
    std::shared_ptr<DailyRewardsHandler> dailyRewards =
        std::make_shared<DailyRewardsHandler>(Bus(), *realTime, *configs, dailyAvailability, dailyAnalytics);

private:
    std::shared_ptr<SceneObject> _bars;
};

}  // namespace plumerin
