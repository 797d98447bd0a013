// What the asset layer downloads and from where: the download groups, the remote catalogs and the storage host.
#pragma once

#include "engine/base/enum.h"
#include "engine/base/record.h"

#include <string>
#include <vector>

namespace plumerin {

// A set of flags: a request matches an entry or a group when the two share a bit, so 0 matches nothing.
PLUMERIN_ENUM(LoadCompletion, int, Optional = 1, Mandatory = 2)

constexpr bool Matches(LoadCompletion request, LoadCompletion entry) {
    return (static_cast<int>(request) & static_cast<int>(entry)) != 0;
}
constexpr LoadCompletion operator|(LoadCompletion a, LoadCompletion b) {
    return static_cast<LoadCompletion>(static_cast<int>(a) | static_cast<int>(b));
}

struct AddressablesAssetsSettings {
    struct Entity {
        LoadCompletion Completion = LoadCompletion::Optional;
        std::vector<std::string> Labels;
        PLUMERIN_RECORD(Entity, Completion, Labels)
    };

    std::vector<Entity> Entities;
    // {0} environment, {1} platform, {2} catalog name. Empty: the game opens no connection.
    std::string BaseCatalogPath;
    std::vector<std::string> RemoteCatalogs;
    // Requests to this host bypass caches on the way ("ignoreCache=1").
    std::string CloudStorageHost;
    PLUMERIN_RECORD(AddressablesAssetsSettings, Entities, BaseCatalogPath, RemoteCatalogs, CloudStorageHost)
};

}  // namespace plumerin
