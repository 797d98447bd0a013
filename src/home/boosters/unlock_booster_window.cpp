/*
 * Shows one reachable booster and unlocks it when the player claims it. The home action asks for a
 * booster, opens the window with its type and waits for the close. On opening, the window looks up
 * the booster's description and keeps it in `_shown`, which the claim then reads. The claim fades
 * the backdrop while the particle flight runs, and unlocks and closes once the flight is done.
 */
#include "home/boosters/unlock_booster_window.h"

#include "contracts/level/home_screen.h"
#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween_runner.h"
#include "level/boosters/booster_description_config.h"
#include "ui/animators/tween_helpers.h"
#include "ui/effects/particle_view_options.h"
#include "ui/effects/ui_effects_provider.h"
#include "ui/windows/ui_handler.h"

namespace plumerin {
namespace {

constexpr std::string_view Content = "SafeArea/Content";
constexpr std::string_view Backdrop = "SafeArea/Backdrop";
constexpr std::string_view Icon = "SafeArea/Content/Card/Icon";

}  // namespace

void UnlockBoosterWindow::Load(const TemplateAttributes& attributes) {
    UIWindowWithParams::Load(attributes);
    _claimDuration = attributes.Float("claimDuration", _claimDuration);
    _claimEase = EaseAttribute(attributes, "claimEase", _claimEase);
}

void UnlockBoosterWindow::Construct(BoosterDescriptionConfig& descriptions, Lazy<IBoosterUnlocks> boosters,
                                    IUIEffectsProvider& effects, TweenRunner& tweens) {
    _descriptions = &descriptions;
    _boosters = std::move(boosters);
    _effects = &effects;
    _tweens = &tweens;
    _claim = Require<Button>(Object(), "SafeArea/Content/Claim").Clicked.Connect([this] { Detach(Claim()); });
}

Task<void> UnlockBoosterWindow::OnWindowOpened() {
    const auto& parameters = WindowParameters();
    // Stays null without parameters or without a description; the template's own texts then remain
    // and a claim does nothing.
    _shown = parameters ? _descriptions->GetBoosterInfoData(parameters->BoosterType) : nullptr;
    if (_shown) {
        Require<Label>(Object(), "SafeArea/Content/Title").SetText(_shown->Title);
        Require<Label>(Object(), "SafeArea/Content/Card/Description").SetText(_shown->Description);
        Require<Image>(Object(), Icon).SetSprite(_shown->Icon);
    }
    return UIWindowWithParams::OnWindowOpened();
}

// The flight aims at the collector named after the booster's inventory entry.
Task<void> UnlockBoosterWindow::Claim() {
    if (!_shown) co_return;
    // Copied into the coroutine, so the code after the flight no longer depends on `_shown`.
    const auto shown = *_shown;
    // Disconnected before the first wait, so a second click cannot start another flight and unlock
    // twice.
    _claim.Disconnect();
    RequireNode(Object(), Content).SetActive(false);
    auto& backdrop = Require<Image>(Object(), Backdrop);
    // The tween may still be running when the window's objects go, so both callbacks check the
    // handle before they touch the image.
    const Handle<Component> held(&backdrop);
    _tweens
        ->Fade([held] { return held ? static_cast<Image&>(*held).Color.a : 0.0f; },
               [held](const float& alpha) {
                   if (held) static_cast<Image&>(*held).Color.a = alpha;
               },
               0.0f, _claimDuration)
        .SetEase(_claimEase)
        .SetTarget(backdrop);
    const auto from = Require<RectTransform>(Object(), Icon).Rect().Center();
    co_await _effects->PlayEffect(std::string(EnumName(shown.InventoryType)),
                                  std::make_shared<ParticleViewOptions>(glm::vec3(from, 0.0f)));
    _boosters.Get().UnlockBooster(shown.BoosterType);
    InnerClose();
}

bool UnlockBoosterActionByPriority::CanBeTriggered() { return _boosters.GetBoosterToUnlocked().has_value(); }

Task<void> UnlockBoosterActionByPriority::TriggerAction(bool) {
    // Asked again instead of being remembered from `CanBeTriggered`, so an answer that has changed
    // in between opens no window.
    const auto booster = _boosters.GetBoosterToUnlocked();
    if (!booster) co_return;
    const auto window = co_await _windows.CreateWindowWithParams<UnlockBoosterWindow>(
        UnlockBoosterWindowParameters{.BoosterType = *booster});
    // The action ends only when the window has closed, which holds back whoever awaits it until
    // then.
    co_await window->AwaitWindowClosed();
}

}  // namespace plumerin
