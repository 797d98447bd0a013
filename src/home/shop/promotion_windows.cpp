/*
 * Turns the name of a promotion window into an open window, and waits for it to close. The smart
 * action asks the configuration handler for a name, looks up its opener in a fixed table and
 * awaits the window; the single-offer actions skip the choice and the table and pass their own
 * opener straight to the same helper. A separate component sets or hides the countdown of one
 * offer.
 */
#include "home/shop/promotion_windows.h"

#include "economy/shop/shop_handler.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "home/shop/shop_offers_smart_configuration_handler.h"
#include "ui/timers/text_timer.h"
#include "ui/windows/ui_handler.h"

#include <array>
#include <utility>

namespace plumerin {
namespace {

// Gives each window type an opener with one common signature: co_return converts the typed window
// to the base pointer.
template <class TWindow>
Task<std::shared_ptr<UIWindow>> Create(UIHandler& windows) {
    co_return co_await windows.CreateWindow<TWindow>();
}

// The key is the type's short name, so it has to equal the PromotionWindowType strings in
// BuiltInShopOfferInfos.
template <class TWindow>
std::pair<std::string_view, PromotionWindowOpener> Entry() {
    return {TypeId::Of<TWindow>().ShortName(), &Create<TWindow>};
}

}  // namespace

std::optional<PromotionWindowOpener> FindPromotionWindowOpener(std::string_view windowTypeName) {
    // Built on the first call and kept. A promotion added to the built-in offers needs an entry
    // here too, or its name finds no opener.
    static const std::array openers{Entry<NoAdsPromotionWindow>(), Entry<CupidsPromotionWindow>(),
                                    Entry<NewYearPromotionWindow>(), Entry<SantasOfferPromotionWindow>(),
                                    Entry<StarterPackPromotionWindow>()};
    for (const auto& [name, open] : openers)
        if (name == windowTypeName) return open;
    return std::nullopt;
}

void PromotionOfferTimer::Construct(IStarterPackHandler& starterPack, ISpecialOfferHandler& offers) {
    _starterPack = &starterPack;
    _offers = &offers;
}

void PromotionOfferTimer::OnStart() {
    const auto left = _product == ShopProductType::StarterPack
                          ? _starterPack->GetStarterPackTimeLeft()
                          : _offers->GetSpecialOfferTimeLeft(SpecialOfferId(_product));
    // Zero already counts as over, so the timer is never started with nothing left to count.
    if (left <= TimeSpan::Zero()) {
        Object().SetActive(false);
        return;
    }
    Require<AnimatedTimer>(Object(), "").SetTime(left);
}

// The opener is taken by value so that the coroutine owns it across the suspension; the window
// handler is a reference and must outlive the wait. The local pointer holds the window until it
// has closed.
Task<void> OpenAndAwaitClosed(UIHandler& windows, PromotionWindowOpener open) {
    const auto window = co_await open(windows);
    co_await window->AwaitWindowClosed();
}

Task<void> OpenShopPromotionWindowsSmartlyByPriority::TriggerAction(bool isFirstStart) {
    LogInfo(std::string("Trying to show promotion window on first start: ") + (isFirstStart ? "True" : "False"));
    const auto chosen = co_await _choice.GetEventWindowToShow(isFirstStart);
    if (!chosen) co_return;
    const auto open = FindPromotionWindowOpener(*chosen);
    // The handler has recorded the choice by now, so a name without an opener still counts as
    // shown.
    if (!open) {
        LogError("No promotion window is named " + *chosen);
        co_return;
    }
    co_await OpenAndAwaitClosed(_windows, *open);
}

void StarterPackPromotionWindowShowByPriority::Construct(IStarterPackHandler& starterPack, UIHandler& windows) {
    _starterPack = &starterPack;
    _windows = &windows;
}

bool StarterPackPromotionWindowShowByPriority::CanBeTriggered() { return _starterPack->CanStarterPackBePromoted(); }

Task<void> StarterPackPromotionWindowShowByPriority::TriggerAction(bool) {
    return OpenAndAwaitClosed(*_windows, &Create<StarterPackPromotionWindow>);
}

template <class TWindow, ShopProductType Offer>
bool SpecialOfferPromotionWindowShowByPriority<TWindow, Offer>::CanBeTriggered() {
    return _offers->CanSpecialOfferBePromoted(_specialOfferId);
}

template <class TWindow, ShopProductType Offer>
Task<void> SpecialOfferPromotionWindowShowByPriority<TWindow, Offer>::TriggerAction(bool) {
    return OpenAndAwaitClosed(*_windows, &Create<TWindow>);
}

// The member templates are defined in this file, so other files link against these instantiations;
// another seasonal offer needs its own line here.
template class SpecialOfferPromotionWindowShowByPriority<SantasOfferPromotionWindow, ShopProductType::SantasOffer>;
template class SpecialOfferPromotionWindowShowByPriority<NewYearPromotionWindow, ShopProductType::NewYearOffer>;

}  // namespace plumerin
