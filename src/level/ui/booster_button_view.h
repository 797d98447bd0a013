// One booster button of the level screen: locked with its unlock level until the player reaches it, then the
// units held, or the price of one when none is left.
#pragma once

#include "core/analytics/game_analytics_enums.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <string>

namespace plumerin {

class IBoosterButtonsHandler;
class IInventoryController;

class BoosterButtonView final : public Component {
public:
    // `booster` and `inventory` by name; paths `locked` ("Locked", with "Caption"), `unlocked` ("Unlocked"),
    // `count` ("Unlocked/Count", with "Value") and `cost` ("Unlocked/Cost", with "Value"). The Button is on this
    // object.
    void Load(const TemplateAttributes& attributes);
    void Construct(IInventoryController& inventory, IBoosterButtonsHandler& boosters);

protected:
    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

private:
    void ShowState(int count);
    void Clicked();

    BoosterType _booster = BoosterType::Hammer;
    InventoryType _inventory = InventoryType::BoosterHammer;
    std::string _lockedPath;
    std::string _unlockedPath;
    std::string _countPath;
    std::string _costPath;
    IInventoryController* _inventoryController = nullptr;
    IBoosterButtonsHandler* _boosters = nullptr;
    ConnectionGroup _connections;
};

}  // namespace plumerin
