/*
 * Runs the shop tab: its window, the pages of bundles, the free item button and the mark that
 * advertises a free item. Bundle views ask the shop's handlers whether their offer is on and raise
 * StatusChanged; the bundles controller listens, counts the active pages and adjusts the holder
 * and the dots. The free item button redraws itself from the free item handler, counting down
 * until a claim is possible, and the mark follows that handler through signals. Work that waits
 * across frames is detached, so it has to allow for its object being gone.
 */
#include "home/shop/shop_window.h"

#include "contracts/level/restart.h"
#include "contracts/level/revive.h"
#include "economy/shop/free_shop_items_handler.h"
#include "economy/shop/shop_handler.h"
#include "engine/async/scheduler.h"
#include "engine/base/text.h"
#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/scroll_view.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "home/home_hud/home_hud_controller.h"
#include "home/home_window/home_window.h"
#include "ui/timers/text_timer.h"
#include "ui/windows/ui_handler.h"
#include "ui/windows/window_signals.h"

namespace plumerin {

void ShopWindow::Load(const TemplateAttributes& attributes) {
    UIWindow::Load(attributes);
    _closeButtonPath = attributes.Required("closeButton");
}

Task<void> ShopWindow::OnWindowOpened() {
    // Connected on opening and dropped in OnWindowClosed, so the button acts only between the two.
    _close = Require<Button>(Object(), _closeButtonPath).Clicked.Connect([this] { CloseWindow(); });
    return UIWindow::OnWindowOpened();
}

Task<void> ShopWindow::OnWindowClosed() {
    _close = {};
    return UIWindow::OnWindowClosed();
}

void ShopWindow::CloseWindow() { Detach(SwitchHome()); }

// The bar closes the shop once home is open; a shop it did not open (the level's coin shortfall opens it through
// the bar as well, but a test or a tool may not) closes itself.
Task<void> ShopWindow::SwitchHome() {
    // The window may be closed and destroyed while home opens, so a weak reference is taken before
    // the wait.
    const std::weak_ptr<Component> self = weak_from_this();
    co_await _homeHUD.Get().OpenHudElementWindow(HomeHUDType::Home);
    // The expired test has to come first: the other three read this object, which may no longer
    // exist.
    if (self.expired() || IsDestroyed() || IsClosing() || HasClosed()) co_return;
    InnerClose();
}

void BaseBundleView::SetActive(bool active) {
    Object().SetActive(active);
    // Stored before the event is raised, because BundlesController counts Active() inside its
    // handler. The event goes out on every call, even when the value stays the same.
    _active = active;
    StatusChanged.Raise();
}

void TimedBundleView::SetTimer(TimeSpan time) { Require<AnimatedTimer>(Object(), _timerPath).SetTime(time); }

void DailyBundleView::Load(const TemplateAttributes& attributes) {
    TimedBundleView::Load(attributes);
    _type = attributes.Enum("type", DailyBundleType::Hammer);
}

Task<void> DailyBundleView::ShowIfNecessary() {
    // Each view stands for one bundle type, so of several daily views just those of the current
    // type show; the others hide even though a daily bundle is available.
    if (_daily->IsDailyBundleAvailable() && _daily->GetCurrentDailyBundleType() == _type) {
        SetTimer(_daily->GetDailyBundleNextRefreshTime());
        SetActive(true);
    } else {
        SetActive(false);
    }
    co_return;
}

void SafetyNetBundleView::Construct(ILevelRevivalAbilityProvider& revives, ISafetyNetBundleHandler& safetyNet,
                                    ILevelRestartController& restarts) {
    _revives = &revives;
    _safetyNet = &safetyNet;
    _restarts = &restarts;
}

Task<void> SafetyNetBundleView::ShowIfNecessary() {
    // A revive or a restart of the current level is enough to count as struggling; the bundle must
    // be available as well.
    const bool struggled = _revives->GetTotalReviveCount() > 0 || _restarts->GetRestartCountForCurrentLevel() > 0;
    SetActive(struggled && _safetyNet->IsSafetyNetBundleAvailable());
    co_return;
}

void SpecialOfferBundleView::Load(const TemplateAttributes& attributes) {
    TimedBundleView::Load(attributes);
    _product = attributes.Enum("product", ShopProductType::Unknown);
}

Task<void> SpecialOfferBundleView::ShowIfNecessary() {
    // The product from the template decides which offer is asked about, for both the availability
    // and the time left.
    const auto id = SpecialOfferId(_product);
    if (_offers->IsSpecialOfferAvailable(id)) {
        SetTimer(_offers->GetSpecialOfferTimeLeft(id));
        SetActive(true);
    } else {
        SetActive(false);
    }
    co_return;
}

void StarterPackBundleView::Construct(IStarterPackHandler& starterPack, FrameScheduler& scheduler) {
    _starterPack = &starterPack;
    _scheduler = &scheduler;
}

void StarterPackBundleView::OnEnabled() {
    // Expiry runs the same check as a normal showing, so the page reacts while the shop is open.
    _expired = _starterPack->StarterPackExpired([this] { Detach(ShowIfNecessary()); });
}

Task<void> StarterPackBundleView::ShowIfNecessary() {
    // The decision is put off to the next frame; the token ties the wait to the life of the view.
    co_await _scheduler->NextFrame(DestroyToken());
    Decide();
}

void StarterPackBundleView::Decide() {
    if (_starterPack->IsStarterPackAvailable())
        SetTimer(_starterPack->GetStarterPackTimeLeft());
    else
        SetActive(false);
}

void BundlesController::Load(const TemplateAttributes& attributes) {
    PageSwipeController::Load(attributes);
    _holderPath = attributes.Required("holder");
    // Optional, unlike the holder: without a dots path UpdatePagination returns at once.
    _dotsPath = attributes.String("dots");
    _bundlePaths = attributes.Paths("bundles");
}

std::vector<BaseBundleView*> BundlesController::Bundles() const {
    std::vector<BaseBundleView*> bundles;
    // Looked up afresh on each call, and each listed path must lead to a bundle view.
    for (const auto& path : _bundlePaths) bundles.push_back(&Require<BaseBundleView>(Object(), path));
    return bundles;
}

int BundlesController::ActiveCount() const {
    int count = 0;
    for (const auto* bundle : Bundles()) count += bundle->Active() ? 1 : 0;
    return count;
}

void BundlesController::OnStart() {
    PageSwipeController::OnStart();
    // Connected before the first update, so a change of status from here on reaches the view.
    for (auto* bundle : Bundles()) _connections.Add(bundle->StatusChanged.Connect([this] { UpdateView(); }));
    UpdateView();
}

void BundlesController::UpdateView() {
    const int count = ActiveCount();
    RequireNode(Object(), _holderPath).SetActive(count > 0);
    // The guard keeps an empty set out of UpdatePagination, where a count of 0 would set the
    // current index to -1.
    if (count > 0) UpdatePagination();
}

// A page that hides under the current one moves the view to the last page left, at once.
void BundlesController::UpdatePagination() {
    if (_dotsPath.empty()) return;
    const int count = ActiveCount();
    SetTotalBundleCount(count);
    auto& dots = Require<PaginationDotsController>(Object(), _dotsPath);
    dots.SetDotsCount(count);
    // Indices start at 0. On page 2 of three, when one hides, the count is 2 and 2 >= 2 holds, so
    // the index becomes 1 and the position 1 / (2 - 1) = 1, the far end.
    if (CurrentBundleIndex() >= count) {
        SetCurrentBundleIndex(count - 1);
        auto& scroll = Require<ScrollView>(Object(), "");
        // A single page sits at 0, which also avoids dividing by count - 1 = 0.
        const float position =
            count > 1 ? static_cast<float>(CurrentBundleIndex()) / static_cast<float>(count - 1) : 0.0f;
        // The vertical position is passed back unchanged, so only the horizontal one moves.
        scroll.SetNormalizedPosition({position, scroll.NormalizedPosition().y});
    }
    dots.SetCurrentPage(CurrentBundleIndex());
}

void BundlesController::FinishedSwiping() {
    // The base runs first, so that the dots are drawn from the index it leaves behind.
    PageSwipeController::FinishedSwiping();
    UpdatePagination();
}

void FreeShopRewardElementButton::Load(const TemplateAttributes& attributes) {
    _button = attributes.Required("button");
    _amount = attributes.Required("amount");
    _count = attributes.Required("count");
    _icon = attributes.Required("icon");
    _ad = attributes.Required("ad");
    _padlock = attributes.Required("padlock");
    _countdown = attributes.Required("countdown");
    _shadow = attributes.Required("shadow");
    _backActive = attributes.Required("backActive");
    _backInactive = attributes.Required("backInactive");
    _loading = attributes.Required("loading");
    _promotion = attributes.Required("promotion");
    _empty = attributes.Required("empty");
}

SceneObject& FreeShopRewardElementButton::Part(const std::string& path) const { return RequireNode(Object(), path); }

void FreeShopRewardElementButton::OnCreated() {
    _click = Require<Button>(Object(), _button).Clicked.Connect([this] { OnButtonClick(); });
    // Draws the first state at once instead of waiting for a tap or a countdown.
    SetupView();
}

// With no item to offer the button says so and takes no taps.
void FreeShopRewardElementButton::SetupView() {
    // Two answers make the state: whether an item exists and whether it can be claimed. An item
    // that can't be claimed yet shows its inactive sprite, the padlock and the countdown; one that
    // can shows the amount and the ad sign.
    const bool available = _freeItems->IsClaimAvailable();
    const auto info = _freeItems->GetCurrentFreeShopItemInfo();
    Part(_empty).SetActive(!info);
    Part(_amount).SetActive(info && available);
    Part(_icon).SetActive(info.has_value());
    if (info) {
        Require<Label>(Object(), _count).SetText(info->CountCaption);
        Require<Image>(Object(), _icon).SetSprite(available ? info->ActiveSprite : info->InactiveSprite);
    }
    Part(_ad).SetActive(info && available);
    Part(_padlock).SetActive(info && !available);
    // The countdown's parent is switched, so whatever surrounds the label hides with it.
    if (auto* parent = Part(_countdown).Parent()) parent->SetActive(info && !available);
    Part(_shadow).SetActive(available);
    Part(_backActive).SetActive(available);
    Part(_backInactive).SetActive(!available);
    Require<Button>(Object(), _button).SetInteractable(info && available);
    // This and the next line undo what OnButtonClick changed, so a redraw ends the loading state.
    Part(_loading).SetActive(false);
    Part(_promotion).SetActive(true);
    _countingDown = info && !available;
    // Frame updates run only while there is a countdown to write.
    SetUpdating(_countingDown);
    // Written now, so the label doesn't show an old time until the next late update.
    if (_countingDown) WriteCountdown();
}

void FreeShopRewardElementButton::OnLateUpdate(float) {
    if (!_countingDown) return;
    WriteCountdown();
    // Once the wait is over, SetupView unlocks the button and turns these updates off again.
    if (_freeItems->IsClaimAvailable()) SetupView();
}

// Whole days are left out of the hours.
void FreeShopRewardElementButton::WriteCountdown() {
    const auto left = _freeItems->RemainingTimeToClaim();
    // From one hour up the hours are written: exactly one hour gives "1h 0m 0s", and a second less
    // gives "59m 59s".
    const auto text = left.TotalHours() >= 1.0 ? Format("{0}h {1}m {2}s", left.Hours(), left.Minutes(), left.Seconds())
                                               : Format("{0}m {1}s", left.Minutes(), left.Seconds());
    Require<Label>(Object(), _countdown).SetText(text);
}

void FreeShopRewardElementButton::OnButtonClick() {
    // Taps during a running claim are dropped, so one claim runs at a time.
    if (_claiming) return;
    Part(_loading).SetActive(true);
    Part(_padlock).SetActive(false);
    Part(_ad).SetActive(false);
    Part(_promotion).SetActive(false);
    Detach(Claim());
}

// The claim runs to its end whatever happens to the button; only the redraw needs the button alive.
Task<void> FreeShopRewardElementButton::Claim() {
    const std::weak_ptr<Component> self = weak_from_this();
    _claiming = true;
    // Availability is asked again at the moment of the claim; if it has gone, the button is just
    // redrawn.
    if (_freeItems->IsClaimAvailable()) co_await _freeItems->TryClaimFreeShopItem();
    // Checked before _claiming is written, since after the wait the button's memory may be gone.
    if (self.expired() || IsDestroyed()) co_return;
    _claiming = false;
    SetupView();
}

void ShopFreeItemAvailabilityMarkDisplayer::Load(const TemplateAttributes& attributes) {
    _markPath = attributes.Required("mark");
    _shopButtonPath = attributes.Required("shopButton");
}

void ShopFreeItemAvailabilityMarkDisplayer::Construct(SignalBus& signalBus, UIHandler& windows, Container& container) {
    _signalBus = &signalBus;
    _windows = &windows;
    _container = &container;
}

void ShopFreeItemAvailabilityMarkDisplayer::OnEnabled() {
    // Looked up on enabling and not injected, because the handler may not be bound. While it is
    // missing, each enabling tries again.
    if (!_freeItems) _freeItems = _container->TryResolveShared<IFreeShopItemsHandler>();
    // Without a handler the mark stays hidden and nothing is subscribed.
    if (!_freeItems) {
        SetMark(false);
        return;
    }
    // A tap on the shop button clears the mark straight away, before the shop has opened.
    _connections.Add(Require<HomeHUDElement>(Object(), _shopButtonPath).ButtonClicked.Connect([this](HomeHUDElement&) {
        SetMark(false);
    }));
    _connections.Add(_signalBus->Subscribe<UIWindowOpenedSignal>([this](const UIWindowOpenedSignal& signal) {
        if (signal.WindowType == TypeId::Of<HomeWindow>()) UpdateMark();
    }));
    // The closing of the shop is a moment to look again, as the item may have been claimed inside.
    _connections.Add(_signalBus->Subscribe<UIWindowClosedSignal>([this](const UIWindowClosedSignal& signal) {
        if (signal.WindowType == TypeId::Of<ShopWindow>()) UpdateMark();
    }));
    _connections.Add(_signalBus->Subscribe<FreeShopItemUpdatedSignal>([this](const auto&) { UpdateMark(); }));
    UpdateMark();
}

void ShopFreeItemAvailabilityMarkDisplayer::UpdateMark() {
    std::shared_ptr<ShopWindow> shop;
    // While a shop window exists the mark is left as it is, so a signal can't bring back the mark
    // the tap has just cleared. The pointer serves only to name the window type.
    if (!_freeItems || _windows->WindowExists(shop)) return;
    // Both are needed: a claim may be allowed while there is no item to give.
    SetMark(_freeItems->IsClaimAvailable() && _freeItems->GetCurrentFreeShopItemInfo().has_value());
}

void ShopFreeItemAvailabilityMarkDisplayer::SetMark(bool shown) { RequireNode(Object(), _markPath).SetActive(shown); }

}  // namespace plumerin
