/*
 * Decides which offer buttons are shown and what a tap on them opens. The shared check in
 * PromotionEventButtonView asks the derived class whether its offer is on, and lets it fill its
 * view only then. Two of the buttons also show the time left: one compares the real clock with an
 * end time fixed in Construct, the other hands the time to a TextTimer and repeats the check when
 * the pack expires.
 */
#include "home/home_window/promotion_event_buttons.h"

#include "core/time/real_time_provider.h"
#include "economy/shop/shop_handler.h"
#include "engine/async/scheduler.h"
#include "engine/base/text.h"
#include "engine/gui/label.h"
#include "engine/scene/component_registry.h"
#include "home/home_hud/home_hud_controller.h"
#include "home/shop/promotion_windows.h"
#include "ui/timers/text_timer.h"
#include "ui/windows/ui_handler.h"

namespace plumerin {

Task<bool> PromotionEventButtonView::ShowButtonIfNecessary() {
    // The wait takes the destroy token, which ties it to the life of this object, since the code
    // after it uses members.
    co_await _scheduler->NextFrame(DestroyToken());
    if (IsPromotionAvailable()) {
        SetupView();
        EnableLockStateArtifacts(false);
        co_return true;
    }
    SetButtonShown(false);
    co_return false;
}

// The largest unit above one decides the format: 29 hours are about 1.2 days and give "1D 5H",
// while 90 minutes give "1H 30M".
std::string OfferCountdownText(TimeSpan left) {
    if (left.TotalDays() > 1.0) return Format("{0}D {1}H", left.Days(), left.Hours());
    // The hours come from the total, not from Hours(), because exactly 24 hours fail the day test
    // above and must read "24H 0M", not "0H 0M".
    if (left.TotalHours() > 1.0) return Format("{0}H {1}M", static_cast<long long>(left.TotalHours()), left.Minutes());
    return Format("{0}M {1}S", left.Minutes(), left.Seconds());
}

template <class TWindow, ShopProductType Offer>
void SpecialOfferEventButtonView<TWindow, Offer>::OpenPromotion() {
    Detach(_windows->template CreateWindow<TWindow>());
}

template <class TWindow, ShopProductType Offer>
bool SpecialOfferEventButtonView<TWindow, Offer>::IsPromotionAvailable() {
    return _offers->IsSpecialOfferAvailable(SpecialOfferId(Offer));
}

// The template's bodies exist only in this source file, so each pair of window and offer in use
// needs its line here. A new alias in the header without one fails to link.
template class SpecialOfferEventButtonView<NewYearPromotionWindow, ShopProductType::NewYearOffer>;
template class SpecialOfferEventButtonView<SantasOfferPromotionWindow, ShopProductType::SantasOffer>;
template class SpecialOfferEventButtonView<NoAdsPromotionWindow, ShopProductType::NoAds>;
template class SpecialOfferEventButtonView<CupidsPromotionWindow, ShopProductType::CupidsOffer>;

void CupidsEventButtonView::Load(const TemplateAttributes& attributes) {
    SpecialOfferEventButtonView::Load(attributes);
    _countDownPath = attributes.Required("countdown");
}

void CupidsEventButtonView::Construct(UIHandler& windows, ILevelDataHandler& levels, IRealTimeProvider& realTime,
                                      FrameScheduler& scheduler, ISpecialOfferHandler& offers) {
    SpecialOfferEventButtonView::Construct(windows, levels, realTime, scheduler, offers);
    // The end is worked out once: at 10:00 with two hours left it becomes 12:00. The ticks compare
    // against this value and do not ask the offer handler again.
    _endTime =
        realTime.GetRealDateTime() + offers.GetSpecialOfferTimeLeft(SpecialOfferId(ShopProductType::CupidsOffer));
}

void CupidsEventButtonView::OnEnabled() {
    // The loop starts anew at each enable and OnDisabled stops it, so the caption is refreshed
    // only while the button is enabled.
    StartSecondTicks([this] { return Tick(); });
}

// The loop runs in game time and is judged by the real clock, so a paused game only delays the refresh.
bool CupidsEventButtonView::Tick() {
    const auto now = _realTime->GetRealDateTime();
    // At the exact end the test still fails, so the label reads "0M 0S" and the next tick hides
    // the button. Returning false ends the loop.
    if (now > _endTime) {
        SetHeader("");
        SetButtonShown(false);
        return false;
    }
    Require<Label>(Object(), _countDownPath).SetText(OfferCountdownText(_endTime - now));
    return true;
}

void StarterPackEventButtonView::Load(const TemplateAttributes& attributes) {
    PromotionEventButtonView::Load(attributes);
    _timerPath = attributes.Required("timer");
}

void StarterPackEventButtonView::Construct(UIHandler& windows, ILevelDataHandler& levels, IRealTimeProvider& realTime,
                                           FrameScheduler& scheduler, IStarterPackHandler& starterPack) {
    HomeWindowEventButtonView::Construct(windows, levels, realTime, scheduler);
    _starterPack = &starterPack;
}

void StarterPackEventButtonView::OnEnabled() {
    // Expiry does not hide the button directly. It repeats the whole check, which waits a frame
    // and hides the button if the handler then reports the pack as gone.
    _expired = _starterPack->StarterPackExpired([this] { Detach(ShowButtonIfNecessary()); });
}

void StarterPackEventButtonView::OpenPromotion() { Detach(_windows->CreateWindow<StarterPackPromotionWindow>()); }

void StarterPackEventButtonView::SetupView() {
    // Reached only after the availability check has passed, so the timer gets the time of a
    // running pack, read afresh at each check.
    Require<TextTimer>(Object(), _timerPath).SetTime(_starterPack->GetStarterPackTimeLeft());
}

bool StarterPackEventButtonView::IsPromotionAvailable() { return _starterPack->IsStarterPackAvailable(); }

void DailyBundleEventButtonView::Construct(UIHandler& windows, ILevelDataHandler& levels, IRealTimeProvider& realTime,
                                           FrameScheduler& scheduler, IDailyBundleHandler& bundles,
                                           HomeHUDController& hud) {
    HomeWindowEventButtonView::Construct(windows, levels, realTime, scheduler);
    // The handler and the HUD are kept as plain pointers that the button does not own, so both
    // must outlive it.
    _bundles = &bundles;
    _hud = &hud;
}

void DailyBundleEventButtonView::OpenPromotion() { Detach(_hud->OpenHudElementWindow(HomeHUDType::Shop)); }

bool DailyBundleEventButtonView::IsPromotionAvailable() { return _bundles->IsDailyBundleAvailable(); }

}  // namespace plumerin
