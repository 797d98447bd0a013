/*
 * Empties a folder once a chain of checks has accepted it. The entries are first sorted into files
 * and subfolders, so nothing is deleted while the directory is still being iterated. Files then go
 * before subfolders, and the first failure returns at once, leaving the entries not yet reached.
 */
#include "core/tools/directory_cleaning.h"

#include "engine/platform/file_system.h"

#include <string>
#include <system_error>
#include <vector>

namespace plumerin::DirectoryCleaning {
namespace {

std::string Quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

Failure Refused(const std::filesystem::path& folder, std::string_view reason) {
    return Failure{"refusing to delete the saves in " + Quoted(folder) + ": " + std::string(reason)};
}

// True when `folder` is `inner` or lies above it.
bool Contains(const std::filesystem::path& folder, const std::filesystem::path& inner) {
    // With folder /home and inner /home/user the relative path is "user", so it is contained; with
    // folder /home/user/game it is "..", so it is not. Equal paths give ".", which counts as
    // contained, and an empty result means that no relative path exists.
    const auto relative = inner.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

Result<> CheckOwnedByTheGame(const std::filesystem::path& folder) {
    if (!folder.is_absolute()) return Refused(folder, "the folder is not absolute");
    // Normalized first so that dots cannot disguise a root: /a/.. becomes / and is refused.
    const auto normal = folder.lexically_normal();
    if (normal == normal.root_path()) return Refused(folder, "it is a root folder");
    if (const auto home = UserHomeFolder(); !home.empty() && Contains(normal, home.lexically_normal()))
        return Refused(folder, "it holds the user's home folder");
    if (!IsFile(folder / InstanceLock::FileName)) return Refused(folder, "it is not the game's data folder");
    return {};
}

Result<> Remove(const std::filesystem::path& path) {
    std::error_code error;
    // A path that is already gone is no error to `remove_all`, so it counts as deleted.
    std::filesystem::remove_all(path, error);
    if (error) return Failure{"could not delete " + Quoted(path) + ": " + error.message()};
    return {};
}

}  // namespace

Result<> DeleteAllPersistentData(const std::filesystem::path& folder) {
    std::error_code error;
    // This comes before the ownership check, so a missing folder is a success and not a refusal.
    if (!std::filesystem::is_directory(folder, error)) return {};
    if (auto owned = CheckOwnedByTheGame(folder); !owned) return owned;
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // The ownership check looks for this file, so without it a later call on the same folder
        // would be refused.
        if (entry.path().filename() == InstanceLock::FileName) continue;
        // A link is deleted as the file it is, never followed into what it points at.
        const bool isFolder = entry.symlink_status(error).type() == std::filesystem::file_type::directory;
        (isFolder ? folders : files).push_back(entry.path());
    }
    if (error) return Failure{"could not list " + Quoted(folder) + ": " + error.message()};
    for (const auto& file : files)
        if (auto removed = Remove(file); !removed) return removed;
    for (const auto& subfolder : folders)
        if (auto removed = Remove(subfolder); !removed) return removed;
    return {};
}

}  // namespace plumerin::DirectoryCleaning
