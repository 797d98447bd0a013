#include "core/commands/functionality_readiness.h"

#include <stdexcept>

namespace plumerin {

bool FunctionalityReadinessProvider::IsFunctionalityReady(FunctionalitiesToAwaitTypes kind) const {
    const auto it = _ready.find(kind);
    if (it == _ready.end()) throw std::out_of_range("No readiness mark for " + EnumName(kind));
    return it->second;
}

}  // namespace plumerin
