// What the progression features' tests share: the packed configurations read through the game's loader, and the
// home test's canvas, wallet and flights.
#pragma once

#include "core/configs/config_files_loader.h"
#include "core/configs/loaded_configs_cache_holder.h"
#include "core/configs/on_demand_config_loader.h"
#include "engine/assets/asset_store.h"

#include <memory>
#include <string>

namespace plumerin::testing {

// The game's loader over the packed assets of the source tree.
inline OnDemandConfigLoader& PackedConfigs() {
    static OnDemandConfigLoader loader = [] {
        OnDemandConfigLoader made;
        auto store = AssetStore::Open(std::string(PLUMERIN_SOURCE_DIR) + "/assets/packed");
        made.Construct(std::make_shared<ConfigFilesLoader>(std::make_shared<AssetStore>(std::move(store).Value())),
                       std::make_shared<LoadedConfigsCacheHolder>());
        return made;
    }();
    return loader;
}

// A fresh loader with its own cache, so a test may change what it loaded.
inline std::shared_ptr<OnDemandConfigLoader> FreshPackedConfigs() {
    auto made = std::make_shared<OnDemandConfigLoader>();
    auto store = AssetStore::Open(std::string(PLUMERIN_SOURCE_DIR) + "/assets/packed");
    made->Construct(std::make_shared<ConfigFilesLoader>(std::make_shared<AssetStore>(std::move(store).Value())),
                    std::make_shared<LoadedConfigsCacheHolder>());
    return made;
}

}  // namespace plumerin::testing
