// The offer buttons of the home window's event list: each shows while the shop says its offer is on, and a tap opens
// the offer's promotion window (the daily bundle's opens the shop tab).
#pragma once

#include "economy/shop/shop_config.h"
#include "home/home_window/home_window_event_button_view.h"

#include <string>

namespace plumerin {

class HomeHUDController;
class ISpecialOfferHandler;
class IStarterPackHandler;
class IDailyBundleHandler;
class TextTimer;

class PromotionEventButtonView : public HomeWindowEventButtonView {
public:
    // Waits a frame, then keeps the button as the template shows it while the offer is on, and hides it otherwise.
    Task<bool> ShowButtonIfNecessary() override;
    void OpenWindowButton() final { OpenPromotion(); }

protected:
    virtual void OpenPromotion() = 0;
    virtual void SetupView() {}
    virtual bool IsPromotionAvailable() = 0;
};

// "{0}D {1}H" above a day, "{0}H {1}M" above an hour, else "{0}M {1}S"; no leading zeros.
std::string OfferCountdownText(TimeSpan left);

// One seasonal offer: shown while the shop's special offers say it is on.
template <class TWindow, ShopProductType Offer>
class SpecialOfferEventButtonView : public PromotionEventButtonView {
public:
    void Construct(UIHandler& windows, ILevelDataHandler& levels, IRealTimeProvider& realTime,
                   FrameScheduler& scheduler, ISpecialOfferHandler& offers) {
        HomeWindowEventButtonView::Construct(windows, levels, realTime, scheduler);
        _offers = &offers;
    }

protected:
    void OpenPromotion() override;
    bool IsPromotionAvailable() override;

    ISpecialOfferHandler* _offers = nullptr;
};

class NewYearPromotionWindow;
class SantasOfferPromotionWindow;
class CupidsPromotionWindow;
class NoAdsPromotionWindow;
class StarterPackPromotionWindow;

using NewYearEventButtonView = SpecialOfferEventButtonView<NewYearPromotionWindow, ShopProductType::NewYearOffer>;
using SantasOfferEventButtonView =
    SpecialOfferEventButtonView<SantasOfferPromotionWindow, ShopProductType::SantasOffer>;
// Nothing buys the ads away, so the button follows the shop's own offer of that purchase.
using NoAdsEventButtonView = SpecialOfferEventButtonView<NoAdsPromotionWindow, ShopProductType::NoAds>;

// Counts down to the offer's end in its own caption and goes when it ends.
class CupidsEventButtonView final
    : public SpecialOfferEventButtonView<CupidsPromotionWindow, ShopProductType::CupidsOffer> {
public:
    // Also `countdown`: the path of the countdown's label.
    void Load(const TemplateAttributes& attributes);
    void Construct(UIHandler& windows, ILevelDataHandler& levels, IRealTimeProvider& realTime,
                   FrameScheduler& scheduler, ISpecialOfferHandler& offers);

protected:
    void OnEnabled() override;
    void OnDisabled() override { StopSecondTicks(); }

private:
    bool Tick();

    std::string _countDownPath;
    DateTime _endTime;
};

// Shows the starter pack's time left and goes when the pack expires.
class StarterPackEventButtonView final : public PromotionEventButtonView {
public:
    // Also `timer`: the path of the countdown.
    void Load(const TemplateAttributes& attributes);
    void Construct(UIHandler& windows, ILevelDataHandler& levels, IRealTimeProvider& realTime,
                   FrameScheduler& scheduler, IStarterPackHandler& starterPack);

protected:
    void OnEnabled() override;
    void OnDisabled() override { _expired.Disconnect(); }
    void OpenPromotion() override;
    void SetupView() override;
    bool IsPromotionAvailable() override;

private:
    std::string _timerPath;
    IStarterPackHandler* _starterPack = nullptr;
    ScopedConnection _expired;
};

// Opens the shop tab, where the bundle of the day is sold.
class DailyBundleEventButtonView final : public PromotionEventButtonView {
public:
    void Construct(UIHandler& windows, ILevelDataHandler& levels, IRealTimeProvider& realTime,
                   FrameScheduler& scheduler, IDailyBundleHandler& bundles, HomeHUDController& hud);

protected:
    void OpenPromotion() override;
    bool IsPromotionAvailable() override;

private:
    IDailyBundleHandler* _bundles = nullptr;
    HomeHUDController* _hud = nullptr;
};

}  // namespace plumerin
