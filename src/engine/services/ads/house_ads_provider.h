// The embedded ads provider: house ads drawn as our own panels on the interface, with no network at all.
#pragma once

#include "engine/async/task.h"
#include "engine/services/ads/ads_provider.h"

#include <array>
#include <functional>
#include <memory>

namespace plumerin {

class ComponentRegistry;
class FrameScheduler;
class IAnalyticsProvider;
class MainThreadQueue;
class SceneObject;
class TemplateLibrary;

struct HouseAdsSettings {
    // Fill: every request loads. NoFill: none ever loads. Fail: ads load but fail when shown.
    enum class Mode { Fill, NoFill, Fail };
    Mode Fill = Mode::Fill;
    // An interstitial closes by itself after its seconds; its way out shows once it is closable.
    int InterstitialSeconds = 5;
    int InterstitialClosableAfterSeconds = 2;
    // A rewarded ad pays only when its count reaches zero; it may be closed at any time before, unpaid.
    int RewardedSeconds = 5;
};

// The services the provider draws and answers with; `overlay` gives the object the panels go under (the interface
// canvas), when there is one, and `eventLog` the outlet of the mediation's event log, when there is one.
struct HouseAdsServices {
    FrameScheduler& Scheduler;
    MainThreadQueue& MainLoop;
    TemplateLibrary& Templates;
    const ComponentRegistry& Components;
    std::function<SceneObject*()> Overlay;
    IAnalyticsProvider* EventLog = nullptr;
};

// Made with std::make_shared: a display keeps the provider alive while its panel is up. A full-screen panel is the
// last child of the overlay, above every window and the input blocker, so it takes all input; it changes nothing of
// the application's focus.
class HouseAdsProvider final : public IAdsProvider, public std::enable_shared_from_this<HouseAdsProvider> {
public:
    static constexpr std::string_view BannerTemplate = "Ads/HouseBanner";
    static constexpr std::string_view InterstitialTemplate = "Ads/HouseInterstitial";
    static constexpr std::string_view RewardedTemplate = "Ads/HouseRewarded";
    // Node paths in the interstitial and rewarded panels.
    static constexpr std::string_view CloseButton = "SafeArea/Popup/Frame/Close";
    static constexpr std::string_view CountdownLabel = "SafeArea/Countdown";

    HouseAdsProvider(HouseAdsSettings settings, HouseAdsServices services);

    void Initialize(std::string_view appKey, int adTypes) override;
    bool IsInitialized() const override { return _initialized; }
    // Asked before initialisation, a request is answered once initialised.
    void Cache(int adTypes) override;
    bool IsLoaded(AdType type) const override;
    // A banner shown before it has loaded loads itself and appears once loaded. A full-screen show while another
    // is up, with nothing loaded or before initialisation ends in OnShowFailed.
    bool Show(ShowStyle style, std::string_view placement) override;
    void Hide(AdType type) override;
    void Destroy(AdType type) override;
    void LogEvent(std::string_view name, const AnalyticsValues& parameters) override;

    bool IsBannerShown() const;
    bool IsShowingFullScreen() const { return _showing; }

private:
    struct Slot {
        bool Loaded = false;
        bool Loading = false;
    };

    Slot& SlotOf(AdType type) { return _slots[SlotIndex(type)]; }
    const Slot& SlotOf(AdType type) const { return _slots[SlotIndex(type)]; }
    static std::size_t SlotIndex(AdType type);
    // Raises the event at the main loop's next turn, if the provider is still there.
    void Post(std::function<void(HouseAdsProvider&)> work);
    void Raise(AdType type, Event<> AdTypeCallbacks::* event);
    void Load(AdType type);
    void FinishLoad(AdType type);
    bool ShowFullScreen(AdType type, std::string placement);
    void ShowBanner(bool top, std::string placement);
    void PlaceBanner();
    void HideBannerPanel();
    void CoverBannerEdge(float height);
    Task<void> Display(AdType type, std::shared_ptr<SceneObject> panel);
    std::shared_ptr<SceneObject> Place(std::string_view address);
    void PayRevenue(AdType type, const std::string& placement);

    HouseAdsSettings _settings;
    HouseAdsServices _services;
    bool _initialized = false;
    bool _initializing = false;
    int _cacheAfterInitialization = 0;
    std::array<Slot, 3> _slots{};
    bool _showing = false;
    // The banner the player asked for: wanted until hidden or destroyed, on screen once loaded.
    bool _bannerWanted = false;
    bool _bannerTop = false;
    std::string _bannerPlacement;
    std::weak_ptr<SceneObject> _banner;
    ScopedConnection _bannerClicks;
};

}  // namespace plumerin
