// The shop as a feature short of coins opens it: the home bar's shop tab, over a level too.
#pragma once

#include "contracts/level/boosters.h"
#include "engine/di/container.h"

namespace plumerin {

class HomeHUDController;

class ShopOpener final : public IShopOpener {
public:
    explicit ShopOpener(Lazy<HomeHUDController> homeHUD) : _homeHUD(std::move(homeHUD)) {}
    void OpenShop() override;

private:
    Lazy<HomeHUDController> _homeHUD;
};

}  // namespace plumerin
