// The synchronous signal bus: a fire reaches every subscriber of that signal type in subscription order.
#pragma once

#include "engine/base/event.h"
#include "engine/base/type_name.h"

#include <functional>
#include <memory>
#include <unordered_map>

namespace plumerin {

// The base of every signal: a plain record fired by value, which steps receive by type.
struct Signal {
    using InjectedByValue = void;
};

class SignalBus {
public:
    template <class S>
    void Declare() {
        _declared.try_emplace(TypeId::Of<S>());
    }
    template <class S>
    bool IsDeclared() const {
        return _declared.contains(TypeId::Of<S>());
    }

    template <class S>
    [[nodiscard]] ScopedConnection Subscribe(std::function<void(const S&)> handler) {
        return SubscribeErased(TypeId::Of<S>(), [handler = std::move(handler)](TypeId, const void* signal) {
            handler(*static_cast<const S*>(signal));
        });
    }
    // For subscribers that handle any signal type they are given, such as command sequences.
    [[nodiscard]] ScopedConnection SubscribeErased(TypeId type, std::function<void(TypeId, const void*)> handler);

    template <class S>
    void Fire(const S& signal = {}) {
        FireErased(TypeId::Of<S>(), &signal);
    }
    void FireErased(TypeId type, const void* signal);

private:
    std::unordered_map<TypeId, Event<TypeId, const void*>> _declared;
};

}  // namespace plumerin
