/*
 * Works out the folder for saved records and creates it, reporting trouble in the log instead of
 * to the caller.
 */
#include "core/saves/base_save_wrapper.h"

#include "engine/base/log.h"
#include "engine/platform/file_system.h"

namespace plumerin {

std::string SavedFilesDirectory(const PersistentDataFolder& folder) {
    if (!folder.Path.is_absolute()) return {};
    return (folder.Path / std::string(SavedFilesFolder)).string();
}

void CreateDirectoriesIfNotExist(const std::string& directory) {
    auto created = CreateMissingDirectories(directory);
    // Nothing is thrown, so Setup still goes on to load the record.
    if (!created) {
        LogError("Saves cannot be kept: " + created.Error());
        return;
    }
    for (const auto& folder : created.Value()) LogInfo("Created directory: " + folder.string());
}

}  // namespace plumerin
