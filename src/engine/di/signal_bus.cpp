/*
 * Looks a signal type up in the table of declared types, then connects a handler to its event or
 * raises it. For an undeclared type, subscribing throws, while firing logs an error and reaches
 * nobody.
 */
#include "engine/di/signal_bus.h"

#include "engine/base/log.h"
#include "engine/di/injection_error.h"

#include <string>

namespace plumerin {

ScopedConnection SignalBus::SubscribeErased(TypeId type, std::function<void(TypeId, const void*)> handler) {
    const auto it = _declared.find(type);
    if (it == _declared.end()) throw InjectionError("Subscribing to an undeclared signal: " + std::string(type.Name()));
    return it->second.Connect(std::move(handler));
}

void SignalBus::FireErased(TypeId type, const void* signal) {
    const auto it = _declared.find(type);
    if (it == _declared.end()) {
        LogError("Fired an undeclared signal: " + std::string(type.Name()));
        return;
    }
    it->second.Raise(type, signal);
}

}  // namespace plumerin
