/*
 * Draws a booster button from the handler's availability and the inventory's count, and passes
 * presses on to the handler. Load and Construct must both have run before OnEnabled, which draws
 * the state at once and then subscribes. Later count changes redraw it through ShowState until
 * disabling clears the connections.
 */
#include "level/ui/booster_button_view.h"

#include "contracts/level/game_window.h"
#include "economy/inventory/inventory_controller.h"
#include "engine/base/text.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"

namespace plumerin {
namespace {

template <class E>
E EnumAttribute(const TemplateAttributes& attributes, std::string_view name) {
    const std::string text = attributes.Required(name);
    const auto value = ParseEnum<E>(text);
    // Fails while the template loads, quoting the attribute and its text, so a misspelt name never
    // falls back to the default booster.
    if (!value) throw TemplateError("unknown " + std::string(name) + " '" + text + "'");
    return *value;
}

}  // namespace

void BoosterButtonView::Load(const TemplateAttributes& attributes) {
    _booster = EnumAttribute<BoosterType>(attributes, "booster");
    _inventory = EnumAttribute<InventoryType>(attributes, "inventory");
    _lockedPath = attributes.String("locked", "Locked");
    _unlockedPath = attributes.String("unlocked", "Unlocked");
    _countPath = attributes.String("count", "Unlocked/Count");
    _costPath = attributes.String("cost", "Unlocked/Cost");
}

void BoosterButtonView::Construct(IInventoryController& inventory, IBoosterButtonsHandler& boosters) {
    _inventoryController = &inventory;
    _boosters = &boosters;
}

void BoosterButtonView::OnEnabled() {
    ShowState(_inventoryController->GetInventoryMemberCount(_inventory));
    // The callbacks capture this object, so they go into the group that OnDisabled clears;
    // enabling again subscribes afresh.
    _connections.Add(_inventoryController->AddInventoryMemberCountChangeListener(
        _inventory, [this](std::int32_t count) { ShowState(count); }));
    _connections.Add(Require<Button>(Object(), "").Clicked.Connect([this] { Clicked(); }));
}

void BoosterButtonView::ShowState(int count) {
    // Read anew at each draw, which happens on enabling and on a count change.
    const bool available = _boosters->IsBoosterAvailable(_booster);
    // A locked booster is not pressable: the press would be refused anyway, and a dead press reads as broken.
    Require<Button>(Object(), "").SetInteractable(available);
    auto& locked = RequireNode(Object(), _lockedPath);
    locked.SetActive(!available);
    RequireNode(Object(), _unlockedPath).SetActive(available);
    if (!available) {
        Require<Label>(locked, "Caption").SetText(Format("LEVEL {0}", _boosters->GetUnlockLevel(_booster)));
        // The count and cost nodes keep their last state here; with the default paths they are
        // hidden along with their unlocked parent.
        return;
    }
    auto& countView = RequireNode(Object(), _countPath);
    auto& costView = RequireNode(Object(), _costPath);
    // Exactly one of the two shows: a count of 3 displays "3", while 0 displays the price instead.
    countView.SetActive(count > 0);
    costView.SetActive(count <= 0);
    if (count > 0) {
        Require<Label>(countView, "Value").SetText(std::to_string(count));
    } else {
        Require<Label>(costView, "Value").SetText(std::to_string(_boosters->GetCost(_booster)));
    }
}

void BoosterButtonView::Clicked() {
    // Asked again at the press, since availability may differ from what was last drawn.
    if (_boosters->IsBoosterAvailable(_booster)) _boosters->BoosterButtonClicked(_booster, _inventory);
}

}  // namespace plumerin
