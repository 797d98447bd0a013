// The start-up steps of remote configuration: ready the app, set the client up, fetch once.
#pragma once

#include "core/configs/remote/firebase_remote_config.h"
#include "engine/di/command.h"

namespace plumerin {

// The packed folders whose texts are the defaults, bound as one step argument.
struct RemoteConfigFolders {
    using InjectedByValue = void;
    std::vector<std::string> Paths;
};

class InitializeFirebaseAppCommand final : public Command {
public:
    explicit InitializeFirebaseAppCommand(FirebaseAppInitializer& app) : _app(app) {}

protected:
    Task<void> Execute() override { co_await _app.InitializeFirebaseApp(); }

private:
    FirebaseAppInitializer& _app;
};

class InitializeRemoteConfigsServiceCommand final : public Command {
public:
    InitializeRemoteConfigsServiceCommand(IRemoteConfigsServiceInitializer& service, RemoteConfigFolders configPaths,
                                          std::uint64_t timeoutInMilliseconds)
        : _service(service), _configPaths(std::move(configPaths)), _timeout(timeoutInMilliseconds) {}

protected:
    Task<void> Execute() override { return _service.InitializeRemoteConfigsService(_timeout, _configPaths.Paths); }

private:
    IRemoteConfigsServiceInitializer& _service;
    RemoteConfigFolders _configPaths;
    std::uint64_t _timeout;
};

class FetchRemoteConfigsServiceCommand final : public Command {
public:
    explicit FetchRemoteConfigsServiceCommand(IRemoteConfigsServiceInitializer& service) : _service(service) {}

protected:
    Task<void> Execute() override { return _service.FetchAndActivateConfigs(); }

private:
    IRemoteConfigsServiceInitializer& _service;
};

}  // namespace plumerin
