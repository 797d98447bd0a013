// Settings assets: designer tuning packed as JSON records under "Settings/", bound as single instances.
#pragma once

#include "engine/assets/asset_store.h"
#include "engine/base/record.h"
#include "engine/di/container.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace plumerin {

// The record in "Settings/<name>.json"; a missing file or a fault in it is an error naming the file. A record
// with an Initialize (a table built from its list) gets it called once read, and what it throws names the file too.
template <class T>
std::shared_ptr<T> LoadSettingsAsset(const AssetStore& assets, const std::string& name) {
    const std::string file = "Settings/" + name + ".json";
    auto text = assets.ReadText(file);
    if (!text.Ok()) throw std::runtime_error("Settings asset " + file + ": " + text.Error());
    auto record = FromJson<T>(text.Value());
    if (record.IsError()) throw std::runtime_error("Settings asset " + file + ": " + record.Error());
    if (record.IsNull()) throw std::runtime_error("Settings asset " + file + ": holds null, not settings");
    auto settings = std::make_shared<T>(std::move(record).Get());
    if constexpr (requires { settings->Initialize(); }) {
        try {
            settings->Initialize();
        } catch (const std::exception& fault) {
            throw std::runtime_error("Settings asset " + file + ": " + fault.what());
        }
    }
    return settings;
}

// Binds T as the single instance read from "Settings/<name>.json" when first asked for.
template <class T>
void BindSettingsAsset(Container& container, std::string name) {
    container.Bind<T>()
        .FromMethod([name](Container& owner) { return LoadSettingsAsset<T>(owner.Resolve<AssetStore>(), name); })
        .AsSingle();
}

}  // namespace plumerin
