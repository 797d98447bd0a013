/*
 * Imitates an ad network with local panels. Cache marks a type's slot as loading and posts
 * FinishLoad, which sets it loaded or reports a failure; Show then spends a full-screen ad or
 * places the banner. Events are raised from work posted to the main loop, so callers get them
 * after their own call has returned. `_showing` admits one full-screen ad at a time, while the
 * banner has its own state and can be up alongside it.
 */
#include "engine/services/ads/house_ads_provider.h"

#include "engine/async/main_thread_queue.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/services/analytics/event_providers.h"

namespace plumerin {
namespace {

// The order in which Cache starts loads: a mask of 5 (1 | 4) loads the interstitial, then the
// rewarded video.
constexpr std::array<AdType, 3> Types{AdType::Interstitial, AdType::Banner, AdType::RewardedVideo};

// Only the full-screen types come here; PlaceBanner names the banner's template itself.
std::string_view TemplateOf(AdType type) {
    return type == AdType::RewardedVideo ? HouseAdsProvider::RewardedTemplate : HouseAdsProvider::InterstitialTemplate;
}

}  // namespace

HouseAdsProvider::HouseAdsProvider(HouseAdsSettings settings, HouseAdsServices services)
    : _settings(settings), _services(std::move(services)) {}

std::size_t HouseAdsProvider::SlotIndex(AdType type) {
    switch (type) {
        case AdType::Interstitial:
            return 0;
        case AdType::Banner:
            return 1;
        case AdType::RewardedVideo:
            return 2;
    }
    return 0;
}

// The queued work holds a weak pointer, so it does not prolong the provider's life and is dropped
// if the provider has gone. The lock keeps the provider alive while the work runs.
void HouseAdsProvider::Post(std::function<void(HouseAdsProvider&)> work) {
    _services.MainLoop.Post([weak = weak_from_this(), work = std::move(work)] {
        if (auto self = weak.lock()) work(*self);
    });
}

void HouseAdsProvider::Raise(AdType type, Event<> AdTypeCallbacks::* event) {
    Post([type, event](HouseAdsProvider& self) { (self.Callbacks.Of(type).*event).Raise(); });
}

void HouseAdsProvider::Initialize(std::string_view, int) {
    // The flag is not cleared again, which is what keeps a repeated call from raising a second
    // OnInitialized. Both arguments are ignored: the types to load come from Cache and from early
    // banner shows.
    if (_initializing) return;
    _initializing = true;
    Post([](HouseAdsProvider& self) {
        // Set before the event, so a handler that calls Cache starts its load at once instead of
        // adding to the mask.
        self._initialized = true;
        self.Callbacks.OnInitialized.Raise();
        self.Cache(std::exchange(self._cacheAfterInitialization, 0));
    });
}

void HouseAdsProvider::Cache(int adTypes) {
    if (!_initialized) {
        // Early requests merge by bit: asking for 1 and then 4 leaves 5, and asking twice for one
        // type gives one load.
        _cacheAfterInitialization |= adTypes;
        return;
    }
    for (const auto type : Types) {
        if (adTypes & AdTypeMask(type)) Load(type);
    }
}

bool HouseAdsProvider::IsLoaded(AdType type) const { return _initialized && SlotOf(type).Loaded; }

void HouseAdsProvider::Load(AdType type) {
    auto& slot = SlotOf(type);
    // A request made while the same type is loading shares the answer already on its way. A slot
    // that is loaded but idle goes through a load again and raises its event again.
    if (slot.Loading) return;
    slot.Loading = true;
    Post([type](HouseAdsProvider& self) { self.FinishLoad(type); });
}

void HouseAdsProvider::FinishLoad(AdType type) {
    auto& slot = SlotOf(type);
    // Cleared before either event is raised, so a handler may ask for the next load straight away.
    slot.Loading = false;
    if (_settings.Fill == HouseAdsSettings::Mode::NoFill) {
        Callbacks.Of(type).OnFailedToLoad.Raise();
        return;
    }
    slot.Loaded = true;
    Callbacks.Of(type).OnLoaded.Raise();
    if (type == AdType::Banner && _bannerWanted) PlaceBanner();
}

bool HouseAdsProvider::Show(ShowStyle style, std::string_view placement) {
    switch (style) {
        case ShowStyle::Interstitial:
            return ShowFullScreen(AdType::Interstitial, std::string(placement));
        case ShowStyle::RewardedVideo:
            return ShowFullScreen(AdType::RewardedVideo, std::string(placement));
        case ShowStyle::BannerTop:
            ShowBanner(true, std::string(placement));
            return true;
        case ShowStyle::BannerBottom:
            ShowBanner(false, std::string(placement));
            return true;
    }
    return false;
}

bool HouseAdsProvider::ShowFullScreen(AdType type, std::string placement) {
    auto& slot = SlotOf(type);
    if (!IsLoaded(type) || _showing) {
        Raise(type, &AdTypeCallbacks::OnShowFailed);
        return false;
    }
    // The ad is spent before the panel is tried, so a show that fails below also needs a new
    // Cache.
    slot.Loaded = false;
    auto panel = _settings.Fill == HouseAdsSettings::Mode::Fail ? nullptr : Place(TemplateOf(type));
    if (!panel) {
        if (_settings.Fill != HouseAdsSettings::Mode::Fail)
            LogWarning("House ads: no " + std::string(TemplateOf(type)) + " template or no interface to show it on");
        Raise(type, &AdTypeCallbacks::OnShowFailed);
        return false;
    }
    // Taken before Display runs and given back when it ends; until then another full-screen show
    // is refused. OnShown and the revenue are queued first, so they arrive ahead of the events
    // Display queues.
    _showing = true;
    Raise(type, &AdTypeCallbacks::OnShown);
    PayRevenue(type, placement);
    Display(type, std::move(panel)).Detach();
    return true;
}

// One second a step: the label counts down, an interstitial's way out appears once it is closable, and the
// panel goes at zero or when closed.
Task<void> HouseAdsProvider::Display(AdType type, std::shared_ptr<SceneObject> panel) {
    const bool rewarded = type == AdType::RewardedVideo;
    auto& countdown = Require<Label>(*panel, CountdownLabel);
    auto& closeObject = RequireNode(*panel, CloseButton);
    bool closed = false;
    auto closing = Require<Button>(*panel, CloseButton).Clicked.Connect([&closed] { closed = true; });
    const int seconds = rewarded ? _settings.RewardedSeconds : _settings.InterstitialSeconds;
    auto& scheduler = _services.Scheduler;
    bool watched = false;
    try {
        for (int left = seconds; left > 0 && !closed; --left) {
            countdown.SetText(std::to_string(left));
            // With the default 5 seconds, closable after 2, the button is hidden at 5 and 4 (0 and
            // 1 seconds gone) and appears at 3. A rewarded ad can be closed from the start.
            closeObject.SetActive(rewarded || seconds - left >= _settings.InterstitialClosableAfterSeconds);
            const double until = scheduler.Now() + 1.0;
            // The wait ends on a click as well as on time, so closing does not have to sit out the
            // second. The token ends it with OperationCancelled when the panel is destroyed from
            // elsewhere.
            co_await scheduler.WaitUntil([&] { return closed || scheduler.Now() >= until; }, panel->DestroyToken());
        }
        // A close during the last second still counts as unwatched. With a setting of zero seconds
        // the loop is skipped and the ad counts as watched.
        watched = !closed;
    } catch (const OperationCancelled&) {
        // The panel went away with the interface: nothing was watched to the end.
        watched = false;
    }
    // Released before OnClosed is queued, so its handler can show another ad. OnClosed follows a
    // cancelled display too, which lets callers waiting after OnShown finish.
    _showing = false;
    panel->Destroy();
    if (rewarded && watched) Raise(type, &AdTypeCallbacks::OnFinished);
    Raise(type, &AdTypeCallbacks::OnClosed);
}

void HouseAdsProvider::ShowBanner(bool top, std::string placement) {
    if (_settings.Fill == HouseAdsSettings::Mode::Fail) {
        Raise(AdType::Banner, &AdTypeCallbacks::OnShowFailed);
        return;
    }
    // Compared before `_bannerTop` is overwritten below. A change of edge rebuilds the panel; a
    // repeat at the same edge keeps the one on screen and raises no new OnShown.
    const bool moved = _bannerTop != top;
    _bannerWanted = true;
    _bannerTop = top;
    // Kept in a member because the banner may be placed only later, from FinishLoad.
    _bannerPlacement = std::move(placement);
    if (!IsLoaded(AdType::Banner)) {
        // Shown before it has loaded, the banner loads itself and appears once it has.
        if (_initialized)
            Load(AdType::Banner);
        else
            _cacheAfterInitialization |= AdTypeMask(AdType::Banner);
        return;
    }
    if (moved) HideBannerPanel();
    if (!IsBannerShown()) PlaceBanner();
}

void HouseAdsProvider::PlaceBanner() {
    auto banner = Place(BannerTemplate);
    if (!banner) return;
    auto& rect = Require<RectTransform>(*banner, "");
    // The vertical axis runs downwards here: 0 is the top edge and 1 the bottom. Putting the pivot
    // on the same edge makes the strip extend into the screen.
    const float edge = _bannerTop ? 0.0f : 1.0f;
    rect.SetAnchors({0.0f, edge}, {1.0f, edge});
    rect.SetPivot({0.5f, edge});
    if (auto* button = banner->GetComponent<Button>()) {
        _bannerClicks = button->Clicked.Connect([this] { Raise(AdType::Banner, &AdTypeCallbacks::OnClicked); });
    }
    _banner = banner;
    CoverBannerEdge(rect.Size().y);
    Raise(AdType::Banner, &AdTypeCallbacks::OnShown);
    PayRevenue(AdType::Banner, _bannerPlacement);
}

void HouseAdsProvider::HideBannerPanel() {
    // The panel may already have gone with the interface; the rest is still reset. Repeating the
    // call is harmless.
    if (auto banner = _banner.lock()) banner->Destroy();
    _banner.reset();
    _bannerClicks.Disconnect();
    CoverBannerEdge(0.0f);
}

// The interface keeps its safe areas out of the banner's strip, as a phone's ad banner sits outside the game's view.
void HouseAdsProvider::CoverBannerEdge(float height) {
    auto* parent = _services.Overlay ? _services.Overlay() : nullptr;
    auto* canvas = parent ? parent->GetComponent<Canvas>() : nullptr;
    if (!canvas) return;
    canvas->SetCoveredEdges(_bannerTop ? UiInsets{.Top = height} : UiInsets{.Bottom = height});
}

void HouseAdsProvider::Hide(AdType type) {
    if (type != AdType::Banner) return;
    // Cleared so that a load still under way does not bring the banner back. The slot stays
    // loaded, so the next show can place it without loading.
    _bannerWanted = false;
    HideBannerPanel();
}

void HouseAdsProvider::Destroy(AdType type) {
    if (type != AdType::Banner) return;
    Hide(type);
    SlotOf(type).Loaded = false;
}

bool HouseAdsProvider::IsBannerShown() const {
    auto banner = _banner.lock();
    // A panel that is being destroyed can still be locked, so a live pointer alone does not mean
    // the banner is up.
    return banner && !banner->IsDestroying() && !banner->IsDestroyed();
}

void HouseAdsProvider::LogEvent(std::string_view name, const AnalyticsValues& parameters) {
    if (_services.EventLog) _services.EventLog->LogEvent(name, parameters);
}

std::shared_ptr<SceneObject> HouseAdsProvider::Place(std::string_view address) {
    // The overlay is asked for on each call, since the interface may not be there. Null is an
    // ordinary result that callers must handle.
    auto* parent = _services.Overlay ? _services.Overlay() : nullptr;
    if (!parent || !_services.Templates.Exists(address)) return nullptr;
    auto panel = _services.Components.Instantiate(_services.Templates.Get(address));
    parent->AddChild(panel);
    panel->SetAsLastSibling();
    return panel;
}

void HouseAdsProvider::PayRevenue(AdType type, const std::string& placement) {
    // The record is built now and not in the posted work, because `placement` may refer to
    // `_bannerPlacement`, which a later show can overwrite. Revenue is zero, but the record is
    // still sent.
    AdRevenue revenue{.AdType = EnumName(type),
                      .NetworkName = "house",
                      .AdUnitName = "house_" + ToLowerAscii(EnumName(type)),
                      .DemandSource = "house",
                      .Placement = placement,
                      .Revenue = 0,
                      .Currency = "USD",
                      .RevenuePrecision = "exact"};
    Post([revenue = std::move(revenue)](HouseAdsProvider& self) { self.RevenuePaid.Raise(revenue); });
}

}  // namespace plumerin
