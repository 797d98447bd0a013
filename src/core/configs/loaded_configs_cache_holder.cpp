/*
 * Holds parsed configs in a flat list searched from the front by full path, so a key keeps its
 * first object.
 */
#include "core/configs/loaded_configs_cache_holder.h"

#include <algorithm>

namespace plumerin {

void LoadedConfigsCacheHolder::AddConfig(std::shared_ptr<ITextConfig> config, TypeId type, std::string fullPath) {
    if (TryGetCachedConfig(fullPath)) return;
    _entries.push_back({std::move(fullPath), std::move(config), type});
}

const CachedConfigInfo* LoadedConfigsCacheHolder::TryGetCachedConfig(const std::string& fullPath) const {
    const auto found = std::find_if(_entries.begin(), _entries.end(),
                                    [&](const CachedConfigInfo& entry) { return entry.FullPath == fullPath; });
    // The pointer leads into the vector, so a later AddConfig may reallocate and invalidate it.
    return found == _entries.end() ? nullptr : &*found;
}

}  // namespace plumerin
