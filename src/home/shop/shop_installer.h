// Binds the shop: the offers' schedule, the promotion choice, the free item, and the way into the shop tab that
// features short of coins take.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class ComponentRegistry;

// The shop tab's and the promotion windows' components, by their template names.
void RegisterShopComponents(ComponentRegistry& registry);

class ShopInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
