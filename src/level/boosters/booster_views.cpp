/*
 * A booster button shows itself as locked, priced or counted, and a click on it uses the booster,
 * buys it first or opens the shop. The controller's entered and exited events for booster mode
 * drive the other two views: one shows the booster's description with an exit button, the other
 * slides interface elements away and back. Each view reads its node paths in Load and receives its
 * services in Construct, and both must have happened before OnEnabled, which uses them to
 * subscribe.
 */
#include "level/boosters/booster_views.h"

#include "economy/inventory/inventory_controller.h"
#include "engine/base/text.h"
#include "engine/di/container.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "level/boosters/booster_description_config.h"
#include "ui/animators/ui_view_animators.h"
#include "ui/controls/ui_effects_holder.h"

namespace plumerin {

// ---- BoosterView ----

void BoosterView::Load(const TemplateAttributes& attributes) {
    // Each field is its own fallback, so an attribute missing from the template leaves the default
    // in place.
    _boosterType = attributes.Enum("boosterType", _boosterType);
    _inventoryType = attributes.Enum("inventoryType", _inventoryType);
    _button = attributes.String("button", _button);
    _locked = attributes.String("locked", _locked);
    _lockedCaption = attributes.String("lockedCaption", _lockedCaption);
    _unlocked = attributes.String("unlocked", _unlocked);
    _costContainer = attributes.String("costContainer", _costContainer);
    _cost = attributes.String("cost", _cost);
    _countContainer = attributes.String("countContainer", _countContainer);
    _count = attributes.String("count", _count);
}

// The view keeps plain pointers and owns none of these, so all three must outlive it.
void BoosterView::Construct(IBoostersController& boosters, IInventoryController& inventory, Container& project) {
    _boosters = &boosters;
    _inventory = &inventory;
    _project = &project;
}

void BoosterView::OnEnabled() {
    // The state is drawn at once, so the button is right before any change of count is reported.
    ShowState(_inventory->GetInventoryMemberCount(_inventoryType));
    _countChanged = _inventory->AddInventoryMemberCountChangeListener(_inventoryType,
                                                                      [this](std::int32_t count) { ShowState(count); });
    _clicked = Require<Button>(Object(), _button).Clicked.Connect([this] { OnClick(); });
}

void BoosterView::OnDisabled() {
    // OnEnabled connects anew each time, so without this a view enabled twice would handle one
    // click twice and could spend two boosters.
    _countChanged.Disconnect();
    _clicked.Disconnect();
}

void BoosterView::ShowState(int count) {
    const bool available = _boosters->IsBoosterAvailable(_boosterType);
    // A locked booster cannot be pressed: its button says from which level it comes.
    Require<Button>(Object(), _button).SetInteractable(available);
    RequireNode(Object(), _locked).SetActive(!available);
    RequireNode(Object(), _unlocked).SetActive(available);
    if (!available) {
        // A booster unlocked at level 12 reads "LEVEL 12". The early return skips the cost and the
        // count, so a locked booster looks the same whatever the inventory holds.
        Require<Label>(Object(), _lockedCaption).SetText(Format("LEVEL {0}", _boosters->GetUnlockLevel(_boosterType)));
        return;
    }
    // Exactly one of the two containers is shown: a count of 3 shows "3", a count of 0 shows the
    // price instead.
    RequireNode(Object(), _costContainer).SetActive(count <= 0);
    RequireNode(Object(), _countContainer).SetActive(count > 0);
    if (count <= 0)
        Require<Label>(Object(), _cost).SetText(std::to_string(_boosters->GetCost(_boosterType)));
    else
        Require<Label>(Object(), _count).SetText(std::to_string(count));
}

void BoosterView::OnClick() {
    // The count is read afresh and not taken from the label. With stock in hand the purchase is
    // never tried; with none, a successful purchase leads straight on to using the booster, so one
    // click does both.
    if (_inventory->GetInventoryMemberCount(_inventoryType) != 0 ||
        _boosters->BuyBooster(_boosterType, _inventoryType)) {
        Detach(_boosters->UseBooster(_boosterType));
        return;
    }
    // Reached when the player owns none and the purchase did not succeed. The shop is looked up at
    // the click and may be absent, in which case the click does nothing.
    if (auto shop = _project->TryResolveShared<IShopOpener>()) shop->OpenShop();
}

// ---- BoosterHelperView ----

void BoosterHelperView::Load(const TemplateAttributes& attributes) {
    _icon = attributes.String("icon", _icon);
    _caption = attributes.String("caption", _caption);
    _description = attributes.String("description", _description);
    _exit = attributes.String("exit", _exit);
}

void BoosterHelperView::Construct(IBoostersController& boosters,
                                  std::shared_ptr<BoosterDescriptionConfig> descriptions) {
    _boosters = &boosters;
    _descriptions = std::move(descriptions);
}

void BoosterHelperView::OnEnabled() {
    _connections.Add(_boosters->BoosterModeEntered().Connect([this](BoosterType type) { Show(type); }));
    _connections.Add(_boosters->BoosterModeExited().Connect([this] { Hide(); }));
    // The button only asks the controller to cancel; the panel is hidden by the exited handler
    // above, so it follows the mode whichever way that ends.
    _connections.Add(Require<Button>(Object(), _exit).Clicked.Connect([this] { _boosters->CancelBoosterMode(); }));
}

void BoosterHelperView::Show(BoosterType type) {
    auto& group = Require<CanvasGroup>(Object(), "");
    group.Alpha = 1.0f;
    group.Interactable = true;
    group.BlocksRaycasts = true;
    const auto* info = _descriptions->GetBoosterInfoData(type);
    // The group is already visible here, so a booster without a description entry still brings up
    // the panel.
    if (!info) return;
    Require<Image>(Object(), _icon).SetSprite(info->Icon);
    Require<Label>(Object(), _caption).SetText(info->Title);
    Require<Label>(Object(), _description).SetText(info->Description);
}

// The panel is hidden through its canvas group and the object stays active, which keeps the
// subscriptions ready for the next entry. Alpha alone would not do: an invisible panel that still
// blocked raycasts would swallow touches meant for what lies beneath.
void BoosterHelperView::Hide() {
    auto& group = Require<CanvasGroup>(Object(), "");
    group.Alpha = 0.0f;
    group.Interactable = false;
    group.BlocksRaycasts = false;
}

// ---- BoosterModeWindowAnimation ----

void BoosterModeWindowAnimation::Load(const TemplateAttributes& attributes) {
    _animators = attributes.Paths("animators");
}

void BoosterModeWindowAnimation::Construct(IBoostersController& boosters, UIEffectsHolder& effects,
                                           Container& project) {
    _boosters = &boosters;
    _effects = &effects;
    _project = &project;
}

void BoosterModeWindowAnimation::OnEnabled() {
    // Entering the mode slides the elements to their final position, leaving it brings them back
    // to the initial one.
    _connections.Add(_boosters->BoosterModeEntered().Connect([this](BoosterType) { Slide(true); }));
    _connections.Add(_boosters->BoosterModeExited().Connect([this] { Slide(false); }));
}

void BoosterModeWindowAnimation::Slide(bool away) {
    for (const auto& path : _animators) {
        auto& animator = Require<UIElementMoveBetweenTargetsAnimator>(Object(), path);
        // No slide is awaited, so all the elements move together instead of one after another.
        Detach(away ? animator.SlideToFinalPosition() : animator.SlideToInitialPosition());
    }
    // The top panel is looked up at each slide and may be absent; the rest of the animation works
    // without it.
    if (auto panel = _project->TryResolveShared<ITopPanelVisibility>()) {
        if (away)
            panel->PlayHideAnimation();
        else
            panel->PlayShowAnimation();
    }
    // The effect object is active just while the elements are away, and it switches at once,
    // without waiting for the slides to finish.
    _effects->BoosterModeUIEffect().Object().SetActive(away);
}

}  // namespace plumerin
