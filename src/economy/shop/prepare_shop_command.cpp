/*
 * Runs the shop's own preparation first, then awaits the free item's; a failed settings read is
 * not caught here.
 */
#include "economy/shop/prepare_shop_command.h"

#include "economy/shop/free_shop_items_handler.h"
#include "economy/shop/shop_handler.h"

namespace plumerin {

Task<void> PrepareShopCommand::Execute() {
    _shop.PrepareShop();
    co_await _freeItems.MakePreparationsIfNecessary();
}

}  // namespace plumerin
