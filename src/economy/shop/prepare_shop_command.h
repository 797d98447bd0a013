// The shop's start-up step: the starter pack's end is scheduled and the free item's rotation made ready.
#pragma once

#include "engine/di/command.h"

namespace plumerin {

class IFreeShopItemsHandler;
class ShopHandler;

class PrepareShopCommand final : public Command {
public:
    PrepareShopCommand(ShopHandler& shop, IFreeShopItemsHandler& freeItems) : _shop(shop), _freeItems(freeItems) {}

protected:
    Task<void> Execute() override;

private:
    ShopHandler& _shop;
    IFreeShopItemsHandler& _freeItems;
};

}  // namespace plumerin
