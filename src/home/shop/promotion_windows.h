// The five promotion windows, each showing one offer's contents, and the home actions that open them: the one in
// the pop-up queue that opens the smart choice, and the single-offer actions, which are bound but never queued.
#pragma once

#include "economy/shop/shop_config.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "ui/automatic_actions/automatic_sequence_action.h"
#include "ui/windows/ui_window.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plumerin {

class IShopOffersSmartConfigurationHandler;
class ISpecialOfferHandler;
class IStarterPackHandler;
class UIHandler;

class NoAdsPromotionWindow final : public UIWindow {
public:
    TypeId WindowType() const override { return TypeId::Of<NoAdsPromotionWindow>(); }
};

class CupidsPromotionWindow final : public UIWindow {
public:
    TypeId WindowType() const override { return TypeId::Of<CupidsPromotionWindow>(); }
};

class NewYearPromotionWindow final : public UIWindow {
public:
    TypeId WindowType() const override { return TypeId::Of<NewYearPromotionWindow>(); }
};

class SantasOfferPromotionWindow final : public UIWindow {
public:
    TypeId WindowType() const override { return TypeId::Of<SantasOfferPromotionWindow>(); }
};

class StarterPackPromotionWindow final : public UIWindow {
public:
    TypeId WindowType() const override { return TypeId::Of<StarterPackPromotionWindow>(); }
};

// Sets the countdown beside it (an AnimatedTimer on the same object) to the time its offer has left, and hides the
// countdown of an offer that has ended or never ends.
class PromotionOfferTimer final : public Component {
public:
    // `product`: the offer's kind.
    void Load(const TemplateAttributes& attributes) {
        _product = attributes.Enum("product", ShopProductType::StarterPack);
    }
    void Construct(IStarterPackHandler& starterPack, ISpecialOfferHandler& offers);

protected:
    void OnStart() override;

private:
    ShopProductType _product = ShopProductType::StarterPack;
    IStarterPackHandler* _starterPack = nullptr;
    ISpecialOfferHandler* _offers = nullptr;
};

using PromotionWindowOpener = std::function<Task<std::shared_ptr<UIWindow>>(UIHandler&)>;

// The opener of the promotion window with that type name; none for a name that is not one.
std::optional<PromotionWindowOpener> FindPromotionWindowOpener(std::string_view windowTypeName);

// Opens a window and ends once it has closed; a window already open is waited for, not opened twice.
Task<void> OpenAndAwaitClosed(UIHandler& windows, PromotionWindowOpener open);

// The first home pop-up: the promotion the smart choice picks, if any.
class OpenShopPromotionWindowsSmartlyByPriority final : public IAutomaticSequenceActionByPriority {
public:
    OpenShopPromotionWindowsSmartlyByPriority(UIHandler& windows, IShopOffersSmartConfigurationHandler& choice)
        : _windows(windows), _choice(choice) {}

    int Priority() const override { return std::numeric_limits<int>::min(); }
    bool CanBeTriggered() override { return true; }
    Task<void> TriggerAction(bool isFirstStart) override;

private:
    UIHandler& _windows;
    IShopOffersSmartConfigurationHandler& _choice;
};

class StarterPackPromotionWindowShowByPriority final : public IAutomaticSequenceActionByPriority {
public:
    void Construct(IStarterPackHandler& starterPack, UIHandler& windows);

    int Priority() const override { return _priority; }
    // A true answer counts as the promotion.
    bool CanBeTriggered() override;
    Task<void> TriggerAction(bool isFirstStart) override;

private:
    int _priority = 2;
    IStarterPackHandler* _starterPack = nullptr;
    UIHandler* _windows = nullptr;
};

// One seasonal offer's promotion.
template <class TWindow, ShopProductType Offer>
class SpecialOfferPromotionWindowShowByPriority final : public IAutomaticSequenceActionByPriority {
public:
    void Construct(ISpecialOfferHandler& offers, UIHandler& windows) {
        _offers = &offers;
        _windows = &windows;
    }

    int Priority() const override { return _priority; }
    // A true answer counts as the promotion.
    bool CanBeTriggered() override;
    Task<void> TriggerAction(bool isFirstStart) override;

private:
    int _priority = 2;
    std::string _specialOfferId{SpecialOfferId(Offer)};
    ISpecialOfferHandler* _offers = nullptr;
    UIHandler* _windows = nullptr;
};

using SantasOfferPromotionWindowShowByPriority =
    SpecialOfferPromotionWindowShowByPriority<SantasOfferPromotionWindow, ShopProductType::SantasOffer>;
using NewYearPromotionWindowShowByPriority =
    SpecialOfferPromotionWindowShowByPriority<NewYearPromotionWindow, ShopProductType::NewYearOffer>;

}  // namespace plumerin
