// Packed JSON configurations under "Configs/": one file by name, or a numbered series of files.
#pragma once

#include "engine/async/task.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumerin {

class AssetStore;

// A packed text file: its name as asked for and its whole text.
struct TextAsset {
    std::string Name;
    std::string Text;
};

class ConfigFilesLoader {
public:
    static constexpr std::string_view ShortBasePath = "Configs/";

    explicit ConfigFilesLoader(std::shared_ptr<AssetStore> assets) : _assets(std::move(assets)) {}
    virtual ~ConfigFilesLoader() = default;

    // "Configs/" + customPath + fileName; names resolve only through the packed index, so a name that leaves the
    // folder is simply not there. `customPath`, when not empty, ends with "/".
    virtual Task<std::optional<TextAsset>> FetchSingleConfigAsset(std::string fileName, std::string customPath = "");
    // Prefix1, Prefix2, ... up to the first number that has no file.
    virtual Task<std::vector<TextAsset>> FetchManyConfigAssets(std::string fileNamePrefix, std::string customPath = "");

private:
    std::optional<TextAsset> Read(const std::string& path) const;

    std::shared_ptr<AssetStore> _assets;
};

}  // namespace plumerin
