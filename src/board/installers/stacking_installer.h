// The board's run-long bindings: its settings, its signals, and the services that reach each level's board
// through the level view provider.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

// The board's settings assets, each bound as the single instance of its type.
class GameplayScriptableInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class StackingInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
