// How the mediation's start-up hands each ad handler its placement record and lets it listen to the service.
#pragma once

#include "engine/async/task.h"

#include <memory>

namespace plumerin {

template <class T>
class IAdPlacementHandler {
public:
    virtual ~IAdPlacementHandler() = default;
    // The availability provider's answer, asked afresh at every use.
    virtual bool IsAdTypeAvailable() const = 0;
    // The settings' own record, shared, not copied.
    virtual void InitializePlacement(std::shared_ptr<T> placement) = 0;
    virtual Task<void> InitializeAdType() = 0;
};

}  // namespace plumerin
