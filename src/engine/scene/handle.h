// A stored reference to a scene object or component that reads as empty once its target is destroyed.
#pragma once

#include <memory>

namespace plumerin {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(const std::shared_ptr<T>& target) : _target(target) {}  // NOLINT(google-explicit-constructor)
    Handle(T* target)
        : _target(target ? std::static_pointer_cast<T>(target->shared_from_this()) : nullptr) {}  // NOLINT

    // The target while it lives; empty after its destruction took effect.
    std::shared_ptr<T> Lock() const {
        auto target = _target.lock();
        return target && !target->IsDestroyed() ? target : nullptr;
    }
    T* Get() const { return Lock().get(); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() { _target.reset(); }
    bool operator==(const Handle& other) const { return _target.lock() == other._target.lock(); }

private:
    std::weak_ptr<T> _target;
};

}  // namespace plumerin
