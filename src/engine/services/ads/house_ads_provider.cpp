#include "engine/services/ads/house_ads_provider.h"

#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace plumerin {
namespace {

std::size_t Index(AdKind kind) { return static_cast<std::size_t>(kind); }

std::string_view TemplateOf(AdKind kind) {
    return kind == AdKind::Rewarded ? HouseAdsProvider::RewardedTemplate : HouseAdsProvider::InterstitialTemplate;
}

}  // namespace

HouseAdsProvider::HouseAdsProvider(HouseAdsSettings settings, FrameScheduler& scheduler, TemplateLibrary& templates,
                                   const ComponentRegistry& components, std::function<SceneObject*()> overlay)
    : _settings(settings),
      _scheduler(scheduler),
      _templates(templates),
      _components(components),
      _overlay(std::move(overlay)) {}

bool HouseAdsProvider::IsLoaded(AdKind kind) const { return _loaded[Index(kind)]; }

void HouseAdsProvider::Load(AdKind kind) {
    if (_settings.Fill != HouseAdsSettings::Mode::NoFill) _loaded[Index(kind)] = true;
}

std::shared_ptr<SceneObject> HouseAdsProvider::Place(std::string_view address) {
    auto* parent = _overlay ? _overlay() : nullptr;
    if (!parent || !_templates.Exists(address)) return nullptr;
    auto panel = _components.Instantiate(_templates.Get(address));
    parent->AddChild(panel);
    panel->SetAsLastSibling();
    return panel;
}

void HouseAdsProvider::PayRevenue(AdKind kind, const std::string& placement) {
    RevenuePaid.Raise(AdRevenue{.AdType = EnumName(kind),
                                .NetworkName = "house",
                                .AdUnitName = "house_" + ToLowerAscii(EnumName(kind)),
                                .DemandSource = "house",
                                .Placement = placement,
                                .Revenue = 0,
                                .Currency = "USD",
                                .RevenuePrecision = "exact"});
}

Task<AdShowResult> HouseAdsProvider::Show(AdKind kind, std::string placement) {
    if (kind == AdKind::Banner || !IsLoaded(kind) || _showing) co_return AdShowResult::Failed;
    _loaded[Index(kind)] = false;
    if (_settings.Fill == HouseAdsSettings::Mode::Fail) co_return AdShowResult::Failed;
    auto panel = Place(TemplateOf(kind));
    if (!panel) {
        LogWarning("House ads: no " + std::string(TemplateOf(kind)) + " template or no interface to show it on");
        co_return AdShowResult::Failed;
    }
    _showing = true;
    PayRevenue(kind, placement);
    auto& countdown = Require<Label>(*panel, CountdownLabel);
    bool closed = false;
    auto closing = Require<Button>(*panel, CloseButton).Clicked.Connect([&closed] { closed = true; });
    const int seconds = kind == AdKind::Rewarded ? _settings.RewardedSeconds : _settings.InterstitialSeconds;
    const auto token = panel->DestroyToken();
    auto result = AdShowResult::Finished;
    try {
        for (int left = seconds; left > 0 && !closed; --left) {
            countdown.SetText(std::to_string(left));
            const double until = _scheduler.Now() + 1.0;
            co_await _scheduler.WaitUntil([&] { return closed || _scheduler.Now() >= until; }, token);
        }
        if (closed && kind == AdKind::Rewarded) result = AdShowResult::Closed;
    } catch (const OperationCancelled&) {
        // The panel went away with its scene: nothing was watched to the end.
        result = kind == AdKind::Rewarded ? AdShowResult::Closed : AdShowResult::Finished;
    }
    _showing = false;
    panel->Destroy();
    co_return result;
}

void HouseAdsProvider::ShowBanner(std::string placement) {
    if (IsBannerShown() || _settings.Fill != HouseAdsSettings::Mode::Fill) return;
    auto banner = Place(BannerTemplate);
    if (!banner) return;
    _banner = banner;
    PayRevenue(AdKind::Banner, placement);
}

void HouseAdsProvider::HideBanner() {
    if (auto banner = _banner.lock()) banner->Destroy();
    _banner.reset();
}

bool HouseAdsProvider::IsBannerShown() const {
    auto banner = _banner.lock();
    return banner && !banner->IsDestroying() && !banner->IsDestroyed();
}

}  // namespace plumerin
