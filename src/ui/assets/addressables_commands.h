// Flow steps of the asset layer: start-up, the background download of groups and the wait for it.
#pragma once

#include "engine/di/command.h"
#include "ui/assets/addressable_data_container.h"
#include "ui/assets/addressables_service.h"
#include "ui/assets/assets_loader.h"

namespace plumerin {

class InitAddressablesCommand final : public Command {
public:
    explicit InitAddressablesCommand(IAddressablesService& service) : _service(service) {}

protected:
    Task<void> Execute() override { co_await _service.Initialize(); }

private:
    IAddressablesService& _service;
};

// Without `awaitTask` the download goes on by itself after the step has ended.
class PreDownloadAddressablesCommand final : public Command {
public:
    PreDownloadAddressablesCommand(IAssetsLoader& loader, LoadCompletion completion, bool awaitTask = false)
        : _loader(loader), _completion(completion), _awaitTask(awaitTask) {}

protected:
    Task<void> Execute() override;

private:
    IAssetsLoader& _loader;
    LoadCompletion _completion;
    bool _awaitTask;
};

class WaitAddressableDownloadedCommand final : public Command {
public:
    WaitAddressableDownloadedCommand(IAddressableDataContainer& data, LoadCompletion loadCompletion)
        : _data(data), _completion(loadCompletion) {}

protected:
    Task<void> Execute() override { co_await _data.TryObserveDownloadProgress(_completion); }

private:
    IAddressableDataContainer& _data;
    LoadCompletion _completion;
};

}  // namespace plumerin
