// Clears every save at once, from the settings window or the debug panel, and only inside the game's own folder.
#pragma once

#include "engine/base/result.h"

#include <filesystem>

namespace plumerin::DirectoryCleaning {

// Deletes every file directly in `folder`, then every subfolder with all it holds; the folder itself stays, and so
// does the lock that keeps a second copy of the game out while this one runs. A missing folder is left alone.
//
// Emptying is final, so the folder has to prove it is the game's: it is absolute, it holds the game's lock file,
// and it is neither a root nor the user's home nor a folder above it. Anything else is refused untouched, and a file
// that cannot go (a locked one) ends the pass with an error naming it.
Result<> DeleteAllPersistentData(const std::filesystem::path& folder);

}  // namespace plumerin::DirectoryCleaning
