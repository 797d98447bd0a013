// The shop tab: a carousel of offer pages, each deciding by itself from the offers' schedule whether it is on show,
// with page dots; the free item claimed for a rewarded ad; and the mark on the home bar's shop button while that
// item is ready. The pages show what an offer holds and sell nothing.
#pragma once

#include "economy/shop/shop_config.h"
#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/di/container.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "ui/controls/page_swipe_controller.h"
#include "ui/windows/ui_window.h"

#include <string>
#include <vector>

namespace plumerin {

class FrameScheduler;
class HomeHUDController;
class IDailyBundleHandler;
class IFreeShopItemsHandler;
class ILevelRestartController;
class ILevelRevivalAbilityProvider;
class ISafetyNetBundleHandler;
class ISpecialOfferHandler;
class IStarterPackHandler;
class SignalBus;
class UIHandler;

class ShopWindow final : public UIWindow {
public:
    TypeId WindowType() const override { return TypeId::Of<ShopWindow>(); }
    // `closeButton`: the path of the way back.
    void Load(const TemplateAttributes& attributes);
    void Construct(Lazy<HomeHUDController> homeHUD) { _homeHUD = std::move(homeHUD); }

    // Back to the home tab, or into the level that sent the player here.
    void CloseWindow();

protected:
    Task<void> OnWindowOpened() override;
    Task<void> OnWindowClosed() override;

private:
    Task<void> SwitchHome();

    std::string _closeButtonPath;
    Lazy<HomeHUDController> _homeHUD{nullptr};
    ScopedConnection _close;
};

// The base of every offer page.
class BaseBundleView : public Component {
public:
    // Whether the page is on show; it is when created.
    bool Active() const { return _active; }
    // Raised after every show or hide.
    Event<> StatusChanged;

    // Decides whether the page is on show and sets its countdown.
    virtual Task<void> ShowIfNecessary() { co_return; }
    void SetActive(bool active);

protected:
    void OnCreated() override { Detach(ShowIfNecessary()); }

private:
    bool _active = true;
};

// A page with a countdown: `timer` is the path of its AnimatedTimer.
class TimedBundleView : public BaseBundleView {
public:
    void Load(const TemplateAttributes& attributes) { _timerPath = attributes.Required("timer"); }

protected:
    void SetTimer(TimeSpan time);

private:
    std::string _timerPath;
};

class DailyBundleView final : public TimedBundleView {
public:
    // Also `type`: the daily bundle it shows.
    void Load(const TemplateAttributes& attributes);
    void Construct(IDailyBundleHandler& daily) { _daily = &daily; }
    Task<void> ShowIfNecessary() override;

private:
    DailyBundleType _type = DailyBundleType::Hammer;
    IDailyBundleHandler* _daily = nullptr;
};

class NoAdsBundleView final : public BaseBundleView {};

// On show after a revive or a restart of the level in progress.
class SafetyNetBundleView final : public BaseBundleView {
public:
    void Construct(ILevelRevivalAbilityProvider& revives, ISafetyNetBundleHandler& safetyNet,
                   ILevelRestartController& restarts);
    Task<void> ShowIfNecessary() override;

private:
    ILevelRevivalAbilityProvider* _revives = nullptr;
    ISafetyNetBundleHandler* _safetyNet = nullptr;
    ILevelRestartController* _restarts = nullptr;
};

class SpecialOfferBundleView final : public TimedBundleView {
public:
    // Also `product`: the offer's kind.
    void Load(const TemplateAttributes& attributes);
    void Construct(ISpecialOfferHandler& offers) { _offers = &offers; }
    Task<void> ShowIfNecessary() override;

private:
    ShopProductType _product = ShopProductType::Unknown;
    ISpecialOfferHandler* _offers = nullptr;
};

// Decides a frame after it is created, and again when the starter pack ends while the shop is open.
class StarterPackBundleView final : public TimedBundleView {
public:
    void Construct(IStarterPackHandler& starterPack, FrameScheduler& scheduler);
    Task<void> ShowIfNecessary() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override { _expired = {}; }

private:
    void Decide();

    IStarterPackHandler* _starterPack = nullptr;
    FrameScheduler* _scheduler = nullptr;
    ScopedConnection _expired;
};

// The carousel: hidden with no page on show, its dots as many as the pages on show.
class BundlesController final : public PageSwipeController {
public:
    // Also `holder` (the object holding the pages), `dots` (the dots; optional) and `bundles` (the pages' paths).
    void Load(const TemplateAttributes& attributes);

    void UpdateView();
    void UpdatePagination();

protected:
    void OnStart() override;
    void FinishedSwiping() override;

private:
    std::vector<BaseBundleView*> Bundles() const;
    int ActiveCount() const;

    std::string _holderPath;
    std::string _dotsPath;
    std::vector<std::string> _bundlePaths;
    ConnectionGroup _connections;
};

// The free item's button: its amount and picture, ready for an ad or counting down to the next item.
class FreeShopRewardElementButton final : public Component {
public:
    // Paths: `button`, `amount` (the amount panel), `count`, `icon`, `ad`, `padlock`, `countdown` (the label, whose
    // parent holds the countdown), `shadow`, `backActive`, `backInactive`, `loading`, `promotion`, `empty` (shown
    // when there is no item to offer).
    void Load(const TemplateAttributes& attributes);
    void Construct(IFreeShopItemsHandler& freeItems) { _freeItems = &freeItems; }

    void SetupView();
    void OnButtonClick();

protected:
    void OnCreated() override;
    void OnLateUpdate(float deltaSeconds) override;

private:
    Task<void> Claim();
    void WriteCountdown();
    SceneObject& Part(const std::string& path) const;

    std::string _button, _amount, _count, _icon, _ad, _padlock, _countdown, _shadow, _backActive, _backInactive,
        _loading, _promotion, _empty;
    IFreeShopItemsHandler* _freeItems = nullptr;
    bool _countingDown = false;
    bool _claiming = false;
    ScopedConnection _click;
};

// The mark on the home bar's shop button while the free item can be claimed. It keeps still while the shop is open.
class ShopFreeItemAvailabilityMarkDisplayer final : public Component {
public:
    // `mark`: the path of the mark; `shopButton`: the path of the shop's HomeHUDElement.
    void Load(const TemplateAttributes& attributes);
    // Without the shop bound when it is enabled the mark stays hidden.
    void Construct(SignalBus& signalBus, UIHandler& windows, Container& container);

    void UpdateMark();

protected:
    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

private:
    void SetMark(bool shown);

    std::string _markPath;
    std::string _shopButtonPath;
    SignalBus* _signalBus = nullptr;
    UIHandler* _windows = nullptr;
    Container* _container = nullptr;
    std::shared_ptr<IFreeShopItemsHandler> _freeItems;
    ConnectionGroup _connections;
};

}  // namespace plumerin
