/*
 * Maps relative asset names to files on disk and reads them. Open fills the name index from the
 * folders and then derives the stems from it; Mount changes the index later and derives them
 * again. The lookups and reads go through Resolve, which turns a full or shortened name into an
 * indexed one, and errors travel up as results. Names lists the index directly.
 */
#include "engine/assets/asset_store.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace plumerin {
namespace {

AssetError NoSuchAsset(std::string_view name) { return {"no such asset: '" + std::string(name) + "'"}; }

std::string StemOf(std::string_view name) {
    const auto slash = name.rfind('/');
    const auto dot = name.rfind('.');
    // A dot counts only after the first character of the last part, so "UI/atlas.json" gives
    // "UI/atlas", while "UI.v2/atlas" and "UI/.hidden" stay whole.
    const bool hasExtension = dot != std::string_view::npos && dot > (slash == std::string_view::npos ? 0 : slash + 1);
    return std::string(hasExtension ? name.substr(0, dot) : name);
}

}  // namespace

// The index never holds such names, but refusing them outright keeps the rule visible and the error plain.
bool IsWellFormedAssetName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The bound includes the end of the name so that a trailing slash is caught: for "UI/" the
    // second pass starts at 3, the name's size, and finds an empty part.
    while (start <= name.size()) {
        const auto end = std::min(name.find('/', start), name.size());
        const auto part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

AssetResult<AssetStore> AssetStore::Open(const std::filesystem::path& packedRoot,
                                         const std::filesystem::path& overrideRoot) {
    AssetStore store;
    if (auto packed = IndexFolder(packedRoot, store._files); !packed) return AssetError{packed.Error()};
    // Indexed second, since a later insert replaces an earlier one of the same name. The stems
    // wait until both folders are in, so a replaced file is listed once.
    if (!overrideRoot.empty()) {
        if (auto overrides = IndexFolder(overrideRoot, store._files); !overrides) return AssetError{overrides.Error()};
    }
    store.BuildStems();
    return store;
}

AssetResult<bool> AssetStore::IndexFolder(const std::filesystem::path& root, FileIndex& files) {
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        return AssetError{"asset folder '" + root.string() + "' does not exist or is not a folder"};
    }
    std::filesystem::recursive_directory_iterator walk(root, error);
    for (; !error && walk != std::filesystem::recursive_directory_iterator(); walk.increment(error)) {
        if (!walk->is_regular_file(error)) continue;
        // The key is relative to the root and uses forward slashes on every platform, which lets
        // both folders yield equal names.
        const auto relative = walk->path().lexically_relative(root).generic_string();
        files.insert_or_assign(relative, walk->path());
    }
    if (error) return AssetError{"cannot list asset folder '" + root.string() + "': " + error.message()};
    return true;
}

AssetResult<bool> AssetStore::Mount(const std::vector<std::pair<std::string, std::filesystem::path>>& files) {
    // The names are all checked before the first is written, so a refusal leaves the index as it
    // was.
    for (const auto& [name, file] : files) {
        if (!IsWellFormedAssetName(name)) return AssetError{"cannot mount '" + name + "': not a relative asset name"};
    }
    for (const auto& [name, file] : files) _files.insert_or_assign(name, file);
    // BuildStems appends to the lists it finds; without clearing, each stem would hold its names
    // twice and look ambiguous.
    _stems.clear();
    BuildStems();
    return true;
}

void AssetStore::BuildStems() {
    for (const auto& [name, path] : _files) {
        const auto stem = StemOf(name);
        // A name without an extension is its own stem and resolves by the exact match, so it needs
        // no entry.
        if (stem != name) _stems[stem].push_back(name);
    }
}

AssetResult<std::string> AssetStore::Resolve(std::string_view name) const {
    if (!IsWellFormedAssetName(name)) return NoSuchAsset(name);
    if (_files.contains(name)) return std::string(name);
    const auto stem = _stems.find(name);
    if (stem == _stems.end()) return NoSuchAsset(name);
    // With "UI/atlas.json" and "UI/atlas.png" both indexed, "UI/atlas" fails with both listed
    // rather than picking one by chance.
    if (stem->second.size() > 1) {
        std::string choices;
        for (const auto& full : stem->second) choices += (choices.empty() ? "" : ", ") + full;
        return AssetError{"asset name '" + std::string(name) + "' is ambiguous: " + choices};
    }
    return stem->second.front();
}

bool AssetStore::Exists(std::string_view name) const { return Resolve(name).Ok(); }

AssetResult<std::filesystem::path> AssetStore::PathOf(std::string_view name) const {
    auto resolved = Resolve(name);
    if (!resolved) return AssetError{resolved.Error()};
    // Resolve returns only names that are in the index, so the find cannot miss.
    return _files.find(resolved.Value())->second;
}

AssetResult<std::vector<std::uint8_t>> AssetStore::ReadBytes(std::string_view name) const {
    auto path = PathOf(name);
    if (!path) return AssetError{path.Error()};
    const auto cannotRead = [&] {
        return AssetError{"cannot read asset '" + std::string(name) + "' from '" + path.Value().string() + "'"};
    };
    std::ifstream file(path.Value(), std::ios::binary);
    if (!file.is_open()) return cannotRead();
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) return cannotRead();
    return bytes;
}

AssetResult<std::string> AssetStore::ReadText(std::string_view name) const {
    auto bytes = ReadBytes(name);
    if (!bytes) return AssetError{bytes.Error()};
    // The bytes are taken over unchanged, with no conversion of encoding or line ends.
    return std::string(bytes.Value().begin(), bytes.Value().end());
}

std::vector<std::string> AssetStore::Names(std::string_view folder) const {
    std::vector<std::string> names;
    // The map is sorted, so names sharing a prefix lie side by side and the walk stops at the
    // first that differs. The prefix is plain text: "Levels" would also match "LevelsOld/a.json",
    // which the closing slash in "Levels/" prevents.
    for (auto it = _files.lower_bound(folder); it != _files.end() && it->first.starts_with(folder); ++it) {
        names.push_back(it->first);
    }
    return names;
}

}  // namespace plumerin
