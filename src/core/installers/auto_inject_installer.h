// Feature installers that the composition root finds and runs in priority order.
#pragma once

#include "engine/di/installer.h"

namespace plumerin {

// Lower runs earlier.
enum class AutoInjectionPriorities { Highest = 5, High = 10, Medium = 100, Low = 1000, Lowest = 10000 };

class IAutoInjectInstaller {
public:
    virtual ~IAutoInjectInstaller() = default;
    // The installer to run; none is an installation fault.
    virtual Installer* ContextInstaller() = 0;
    virtual AutoInjectionPriorities Priority() const = 0;
};

class AutoInjectInstaller : public Installer, public IAutoInjectInstaller {
public:
    Installer* ContextInstaller() override { return this; }
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::Medium; }
};

}  // namespace plumerin
