// Binds the analytics outlet, its sender and the feature analytics services; and the run's session identity.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class AnalyticsInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
};

// Bound with the project: the session and the social network's start live for the whole run.
class SDKInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
