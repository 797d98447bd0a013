// The boosters on the level screen: a button per booster with its count, price or unlock level, the overlay that
// names the booster while it waits for the player, and the HUD's slide out of the way in booster mode.
#pragma once

#include "contracts/level/boosters.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace plumerin {

class Container;
class IInventoryController;
class TemplateAttributes;
class UIEffectsHolder;
struct BoosterDescriptionConfig;

class BoosterView final : public Component {
public:
    // boosterType, inventoryType (names); node paths: button, locked, lockedCaption, unlocked, costContainer, cost,
    // countContainer, count.
    void Load(const TemplateAttributes& attributes);
    void Construct(IBoostersController& boosters, IInventoryController& inventory, Container& project);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowState(int count);
    void OnClick();

    IBoostersController* _boosters = nullptr;
    IInventoryController* _inventory = nullptr;
    Container* _project = nullptr;
    BoosterType _boosterType = BoosterType::Hammer;
    InventoryType _inventoryType = InventoryType::BoosterHammer;
    std::string _button;
    std::string _locked = "Locked";
    std::string _lockedCaption = "Locked/Caption";
    std::string _unlocked = "Unlocked";
    std::string _costContainer = "Unlocked/Cost";
    std::string _cost = "Unlocked/Cost/Value";
    std::string _countContainer = "Unlocked/Count";
    std::string _count = "Unlocked/Count/Value";
    ScopedConnection _countChanged;
    ScopedConnection _clicked;
};

// Shown while booster mode is on: the booster's icon, title and description, and the way out of it.
class BoosterHelperView final : public Component {
public:
    // Node paths: icon, caption, description, exit. The canvas group is on this object.
    void Load(const TemplateAttributes& attributes);
    void Construct(IBoostersController& boosters, std::shared_ptr<BoosterDescriptionConfig> descriptions);

protected:
    void OnCreated() override { Hide(); }
    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

private:
    void Show(BoosterType type);
    void Hide();

    IBoostersController* _boosters = nullptr;
    std::shared_ptr<BoosterDescriptionConfig> _descriptions;
    std::string _icon = "Panel/Icon";
    std::string _caption = "Panel/Title";
    std::string _description = "Panel/Description";
    std::string _exit = "Panel/Exit";
    ConnectionGroup _connections;
};

// Slides the listed HUD elements away in booster mode and back after it, with the top panel and the screen's
// booster-mode glow.
class BoosterModeWindowAnimation final : public Component {
public:
    // animators: paths of the HUD elements' slide animators, comma-separated.
    void Load(const TemplateAttributes& attributes);
    void Construct(IBoostersController& boosters, UIEffectsHolder& effects, Container& project);

protected:
    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

private:
    void Slide(bool away);

    IBoostersController* _boosters = nullptr;
    UIEffectsHolder* _effects = nullptr;
    Container* _project = nullptr;
    std::vector<std::string> _animators;
    ConnectionGroup _connections;
};

}  // namespace plumerin
