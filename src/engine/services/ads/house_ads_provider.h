// The embedded ads provider: house ads drawn as our own panels on the interface, with no network at all.
#pragma once

#include "engine/services/ads/ads_provider.h"

#include <array>
#include <functional>
#include <memory>

namespace plumerin {

class ComponentRegistry;
class FrameScheduler;
class SceneObject;
class TemplateLibrary;

struct HouseAdsSettings {
    // Fill: every request loads. NoFill: none ever loads. Fail: ads load but fail when shown.
    enum class Mode { Fill, NoFill, Fail };
    Mode Fill = Mode::Fill;
    int InterstitialSeconds = 3;
    int RewardedSeconds = 5;
};

class HouseAdsProvider final : public IAdsProvider {
public:
    static constexpr std::string_view BannerTemplate = "Ads/HouseBanner";
    static constexpr std::string_view InterstitialTemplate = "Ads/HouseInterstitial";
    static constexpr std::string_view RewardedTemplate = "Ads/HouseRewarded";
    // Node paths in the interstitial and rewarded panels.
    static constexpr std::string_view CloseButton = "Popup/Frame/Close";
    static constexpr std::string_view CountdownLabel = "Countdown";

    // `overlay` gives the object the panels are placed under (the interface canvas), when there is one.
    HouseAdsProvider(HouseAdsSettings settings, FrameScheduler& scheduler, TemplateLibrary& templates,
                     const ComponentRegistry& components, std::function<SceneObject*()> overlay);

    bool IsLoaded(AdKind kind) const override;
    void Load(AdKind kind) override;
    // The panel counts down its seconds. A rewarded one finishes only when the count reaches zero; its Close
    // button ends it early as Closed. An interstitial may be closed at any time and counts as Finished.
    Task<AdShowResult> Show(AdKind kind, std::string placement) override;
    void ShowBanner(std::string placement) override;
    void HideBanner() override;
    bool IsBannerShown() const override;

private:
    std::shared_ptr<SceneObject> Place(std::string_view address);
    void PayRevenue(AdKind kind, const std::string& placement);

    HouseAdsSettings _settings;
    FrameScheduler& _scheduler;
    TemplateLibrary& _templates;
    const ComponentRegistry& _components;
    std::function<SceneObject*()> _overlay;
    std::array<bool, 3> _loaded{};
    std::weak_ptr<SceneObject> _banner;
    bool _showing = false;
};

}  // namespace plumerin
