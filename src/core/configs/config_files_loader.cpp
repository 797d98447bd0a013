/*
 * Builds a path from the base folder, an optional subfolder and a name, and reads its text from
 * the asset store. A missing file is an ordinary result, none or a shorter list. Neither coroutine
 * awaits anything, and ConfigFetcher relies on that when it takes results at once.
 */
#include "core/configs/config_files_loader.h"

#include "engine/assets/asset_store.h"
#include "engine/base/log.h"

namespace plumerin {

std::optional<TextAsset> ConfigFilesLoader::Read(const std::string& path) const {
    auto text = _assets->ReadText(path);
    if (!text) return std::nullopt;
    return TextAsset{path, std::move(text).Value()};
}

Task<std::optional<TextAsset>> ConfigFilesLoader::FetchSingleConfigAsset(std::string fileName, std::string customPath) {
    auto asset = Read(std::string(ShortBasePath) + customPath + fileName);
    if (!asset) LogWarning("The current config file couldn't be loaded!");
    co_return asset;
}

Task<std::vector<TextAsset>> ConfigFilesLoader::FetchManyConfigAssets(std::string fileNamePrefix,
                                                                      std::string customPath) {
    const auto base = std::string(ShortBasePath) + customPath + fileNamePrefix;
    std::vector<TextAsset> assets;
    // Numbers start at 1 and must have no gaps: with files 1, 2 and 4 packed, the read of 3 fails
    // and two assets are returned.
    for (int number = 1;; ++number) {
        auto asset = Read(base + std::to_string(number));
        if (!asset) break;
        assets.push_back(std::move(*asset));
    }
    if (assets.empty()) LogWarning("No multiple configs could be loaded!");
    co_return assets;
}

}  // namespace plumerin
