/*
 * Fetches a level's grid by name and hands it over as a new shared record. The two sources treat
 * absence differently: the remote one returns null, while the local one throws, so callers of the
 * remote one must check the result.
 */
#include "board/grid/grid_loader.h"

#include "core/configs/config_files_loader.h"
#include "core/configs/remote/remote_configs_loader.h"

#include <stdexcept>

namespace plumerin {

Task<std::shared_ptr<GridData>> GridRemoteLoader::Load(std::string levelName) {
    auto grid = co_await _remote.GetConfigByBuildConfiguration<GridData>(levelName);
    co_return grid ? std::make_shared<GridData>(std::move(*grid)) : nullptr;
}

Task<std::shared_ptr<GridData>> GridLocalLoader::Load(std::string levelName) {
    const auto asset = co_await _files.FetchSingleConfigAsset(std::string(BasePath) + levelName + "_DEBUG");
    if (!asset) throw std::runtime_error("no packed debug grid " + levelName);
    auto grid = FromJson<GridData>(asset->Text);
    if (grid.IsError()) throw std::runtime_error(asset->Name + ": " + grid.Error());
    // JSON null parses without an error, so it needs its own check before the value is taken out.
    if (grid.IsNull()) throw std::runtime_error(asset->Name + ": holds null, not a level");
    co_return std::make_shared<GridData>(std::move(grid).Get());
}

}  // namespace plumerin
