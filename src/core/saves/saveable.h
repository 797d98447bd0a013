// What the save, reset and initialise steps call on a stateful service.
#pragma once

#include "engine/async/task.h"

namespace plumerin {

class ISaveable {
public:
    virtual ~ISaveable() = default;
    virtual Task<void> Save() = 0;
};

class IResettable {
public:
    virtual ~IResettable() = default;
    virtual void Reset() = 0;
};

// A service that sets itself up from remote configuration once it has been fetched.
class IInitializableWithConfig {
public:
    virtual ~IInitializableWithConfig() = default;
    virtual Task<void> Initialize() = 0;
};

}  // namespace plumerin
