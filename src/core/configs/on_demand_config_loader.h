// Packed configurations parsed into their types when first asked for, and shared for the rest of the run.
#pragma once

#include "core/configs/config_files_loader.h"
#include "core/configs/loaded_configs_cache_holder.h"
#include "engine/base/record.h"

#include <concepts>
#include <stdexcept>

namespace plumerin {

class OnDemandConfigLoader {
public:
    void Construct(std::shared_ptr<ConfigFilesLoader> files, std::shared_ptr<LoadedConfigsCacheHolder> cache) {
        _files = std::move(files);
        _cache = std::move(cache);
    }

    // One shared, mutable object per key; none for a missing file, a null text, or a key cached as another type.
    // A text that does not parse as T is an error naming the file.
    template <class T>
        requires std::derived_from<T, ITextConfig>
    Task<std::shared_ptr<T>> LoadConfigOfType(std::string fileName, std::string customPath = "") {
        // Name and path join without a separator: "AB" with no path and "A" under "B" share one entry.
        const auto key = fileName + customPath;
        if (const auto* cached = _cache->TryGetCachedConfig(key))
            co_return cached->Type == TypeId::Of<T>() ? std::static_pointer_cast<T>(cached->Config) : nullptr;
        auto asset = co_await _files->FetchSingleConfigAsset(fileName, customPath);
        if (!asset) co_return nullptr;
        auto parsed = FromJson<T>(asset->Text);
        if (parsed.IsError()) throw std::runtime_error("Config " + asset->Name + ": " + parsed.Error());
        if (parsed.IsNull()) co_return nullptr;
        auto config = std::make_shared<T>(std::move(parsed).Get());
        _cache->AddConfig(config, TypeId::Of<T>(), key);
        co_return config;
    }

private:
    std::shared_ptr<ConfigFilesLoader> _files;
    std::shared_ptr<LoadedConfigsCacheHolder> _cache;
};

}  // namespace plumerin
