// A content catalog: the bundles a server offers, each a set of assets with their sizes and SHA-256 digests.
#pragma once

#include "engine/base/record.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plumerin {

struct ContentFile {
    // The asset name it provides, as the packed index names files ("Scenes/Meadow.xml").
    std::string Asset;
    // Relative to the catalog's address, or absolute.
    std::string Address;
    std::int64_t Size = 0;
    std::string Sha256;
    PLUMERIN_RECORD(ContentFile, Asset, Address, Size, Sha256)
};

struct ContentBundle {
    std::string Name;
    std::vector<std::string> Labels;
    std::vector<ContentFile> Files;
    PLUMERIN_RECORD(ContentBundle, Name, Labels, Files)
};

struct ContentCatalog {
    std::string Id;
    std::vector<ContentBundle> Bundles;
    PLUMERIN_RECORD(ContentCatalog, Id, Bundles)
};

// The largest file a catalog may list.
inline constexpr std::int64_t MaxContentFileBytes = 256LL * 1024 * 1024;

// Reads a catalog fetched from `address` and checks every entry: asset names must be relative names of the index,
// digests SHA-256 texts, sizes within bounds, addresses web addresses (made absolute against `address`). One bad
// entry refuses the whole catalog, with an error that names the catalog and the entry.
Result<ContentCatalog> ParseContentCatalog(std::string_view text, std::string_view address);

}  // namespace plumerin
