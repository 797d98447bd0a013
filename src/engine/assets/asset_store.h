// Read-only access to the cooked game files by relative name, through an index built once at start.
#pragma once

#include "engine/assets/asset_result.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plumerin {

// Names are relative paths with forward slashes, such as "UI/atlas.json". A name resolves exactly first; failing
// that, a name given without its last extension ("UI/atlas") resolves when one file alone has that stem. Names are
// looked up in the index and never joined to a folder, so "..", a leading "/", a backslash or a name that no file
// has are all "no such asset".
// Relative, forward slashes, no empty, "." or ".." part: the only names the index holds.
bool IsWellFormedAssetName(std::string_view name);

class AssetStore {
public:
    // Indexes every file under `packedRoot` and then under `overrideRoot` (when not empty), whose files take the
    // place of packed ones with the same relative name.
    static AssetResult<AssetStore> Open(const std::filesystem::path& packedRoot,
                                        const std::filesystem::path& overrideRoot = {});

    bool Exists(std::string_view name) const;
    // The full relative name that `name` stands for, with its extension.
    AssetResult<std::string> Resolve(std::string_view name) const;
    AssetResult<std::vector<std::uint8_t>> ReadBytes(std::string_view name) const;
    AssetResult<std::string> ReadText(std::string_view name) const;
    // Every name under `folder` (such as "Levels/"), in name order; an empty folder lists all.
    std::vector<std::string> Names(std::string_view folder = {}) const;

    // The file a name resolves to; for diagnostics.
    AssetResult<std::filesystem::path> PathOf(std::string_view name) const;

    // Lays checked files over the index: each name then reads from its file, in place of a packed one. A name that
    // is not a well-formed relative name is refused, and then nothing is mounted.
    AssetResult<bool> Mount(const std::vector<std::pair<std::string, std::filesystem::path>>& files);

private:
    AssetStore() = default;
    using FileIndex = std::map<std::string, std::filesystem::path, std::less<>>;
    static AssetResult<bool> IndexFolder(const std::filesystem::path& root, FileIndex& files);
    void BuildStems();

    FileIndex _files;
    // Name without its last extension → every full name with that stem.
    std::map<std::string, std::vector<std::string>, std::less<>> _stems;
};

}  // namespace plumerin
