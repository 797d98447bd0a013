/*
 * Asks the loader for the group download, then either awaits the returned task or detaches it.
 */
#include "ui/assets/addressables_commands.h"

namespace plumerin {

Task<void> PreDownloadAddressablesCommand::Execute() {
    auto download = _loader.DownloadDependenciesAsync(_completion);
    if (_awaitTask)
        co_await download;
    else
        Detach(std::move(download));
}

}  // namespace plumerin
