// Packed configurations parsed once a run: the first object stored under a key is what every caller shares.
#pragma once

#include "engine/base/type_name.h"

#include <memory>
#include <string>
#include <vector>

namespace plumerin {

// Marks what OnDemandConfigLoader may load.
class ITextConfig {
public:
    virtual ~ITextConfig() = default;
};

struct CachedConfigInfo {
    std::string FullPath;
    std::shared_ptr<ITextConfig> Config;
    // Lookups match this exact type.
    TypeId Type;
};

class LoadedConfigsCacheHolder {
public:
    // Adding under a key already held does nothing.
    void AddConfig(std::shared_ptr<ITextConfig> config, TypeId type, std::string fullPath);
    // The entry under exactly this key, or none.
    const CachedConfigInfo* TryGetCachedConfig(const std::string& fullPath) const;

private:
    std::vector<CachedConfigInfo> _entries;
};

}  // namespace plumerin
