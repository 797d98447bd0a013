// Where a level's record comes from: the remote configuration by the level's grid name, or the packed debug grids.
// Every load parses afresh, so a restart and the objectives' announcement see the record as authored.
#pragma once

#include "board/records/grid_data.h"
#include "engine/async/task.h"

#include <memory>
#include <string>
#include <string_view>

namespace plumerin {

class ConfigFilesLoader;
class IRemoteConfigsLoader;

class IGridLoader {
public:
    virtual ~IGridLoader() = default;
    virtual Task<std::shared_ptr<GridData>> Load(std::string levelName) = 0;
};

// The value of the grid name in the current variant; none when the key has no value.
class GridRemoteLoader final : public IGridLoader {
public:
    explicit GridRemoteLoader(IRemoteConfigsLoader& remote) : _remote(remote) {}
    Task<std::shared_ptr<GridData>> Load(std::string levelName) override;

private:
    IRemoteConfigsLoader& _remote;
};

// A packed debug grid, "<name>_DEBUG" under the debug grids' folder, found through the asset index only. A grid that
// is not there or does not read faults the load, naming it.
class GridLocalLoader final : public IGridLoader {
public:
    static constexpr std::string_view BasePath = "Remote/GridData/_DEBUG/";

    explicit GridLocalLoader(ConfigFilesLoader& files) : _files(files) {}
    Task<std::shared_ptr<GridData>> Load(std::string levelName) override;

private:
    ConfigFilesLoader& _files;
};

}  // namespace plumerin
