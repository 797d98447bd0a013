// Memory pools and factories: objects that are made through the container and reused instead of freed.
#pragma once

#include "engine/base/log.h"
#include "engine/di/container.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plumerin {

// Makes a new T through the container on every call; the arguments are offered to its constructor by type.
template <class T>
class Factory {
public:
    explicit Factory(Container& container) : _container(container) {}

    template <class... Args>
    std::shared_ptr<T> Create(Args&... args) {
        OfferedValues offered;
        (offered.Add(args), ...);
        return _container.Instantiate<T>(std::move(offered));
    }

private:
    Container& _container;
};

// Hands out reset objects and takes them back. `reset` runs when an object returns, so the next user finds it clean.
template <class T>
class MemoryPool {
public:
    MemoryPool(std::function<std::shared_ptr<T>()> create, std::function<void(T&)> reset = {})
        : _create(std::move(create)), _reset(std::move(reset)) {}

    std::shared_ptr<T> Spawn() {
        std::shared_ptr<T> item;
        if (_inactive.empty()) {
            item = _create();
        } else {
            item = std::move(_inactive.back());
            _inactive.pop_back();
        }
        _active.push_back(item);
        return item;
    }

    void Despawn(const std::shared_ptr<T>& item) {
        const auto it = std::find(_active.begin(), _active.end(), item);
        if (it == _active.end()) {
            LogError("Returned an object to the pool of " + std::string(TypeName<T>()) + " that it did not hand out");
            return;
        }
        _active.erase(it);
        if (_reset) _reset(*item);
        _inactive.push_back(item);
    }

    void Prewarm(std::size_t count) {
        while (_inactive.size() < count) _inactive.push_back(_create());
    }
    // Returns every active object, e.g. when a board is cleared.
    void DespawnAll() {
        while (!_active.empty()) Despawn(_active.back());
    }

    std::size_t ActiveCount() const { return _active.size(); }
    std::size_t InactiveCount() const { return _inactive.size(); }
    const std::vector<std::shared_ptr<T>>& Active() const { return _active; }

private:
    std::function<std::shared_ptr<T>()> _create;
    std::function<void(T&)> _reset;
    std::vector<std::shared_ptr<T>> _active;
    std::vector<std::shared_ptr<T>> _inactive;
};

}  // namespace plumerin
