// The list of feature installers, in the order they are declared, sorted stably by priority.
#pragma once

#include "core/installers/auto_inject_installer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plumerin {

// One discoverable installer: the application lists every feature installer once, in declaration order.
struct InstallerEntry {
    std::string Name;
    std::function<std::unique_ptr<IAutoInjectInstaller>()> Create;
};

template <class T>
InstallerEntry MakeInstallerEntry(std::string name) {
    return {std::move(name), [] { return std::make_unique<T>(); }};
}

class AutoInjectInstallersFinder {
public:
    explicit AutoInjectInstallersFinder(std::vector<InstallerEntry> entries) : _entries(std::move(entries)) {}
    // One instance of each, ascending by priority; equal priorities keep their declaration order.
    std::vector<std::unique_ptr<IAutoInjectInstaller>> FindAutoInjectInstallers() const;

private:
    std::vector<InstallerEntry> _entries;
};

}  // namespace plumerin
