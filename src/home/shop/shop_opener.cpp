/*
 * Opens the shop by switching the home bar to its shop tab, without waiting for the switch to
 * finish.
 */
#include "home/shop/shop_opener.h"

#include "home/home_hud/home_hud_controller.h"

namespace plumerin {

void ShopOpener::OpenShop() { Detach(_homeHUD.Get().OpenHudElementWindow(HomeHUDType::Shop)); }

}  // namespace plumerin
