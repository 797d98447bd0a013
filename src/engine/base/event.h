// Multicast callbacks with scoped connections; a raise runs over a snapshot, so handlers may join or leave meanwhile.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace plumerin {

namespace detail {
struct SlotBase {
    bool Connected = true;
};
}  // namespace detail

// Disconnects its slot when it goes out of scope. Default-constructed, it holds nothing.
class ScopedConnection {
public:
    ScopedConnection() = default;
    explicit ScopedConnection(std::weak_ptr<detail::SlotBase> slot) : _slot(std::move(slot)) {}
    ScopedConnection(ScopedConnection&& other) noexcept = default;
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _slot = std::move(other._slot);
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Disconnect(); }

    void Disconnect() {
        if (auto slot = _slot.lock()) slot->Connected = false;
        _slot.reset();
    }
    bool IsConnected() const {
        auto slot = _slot.lock();
        return slot && slot->Connected;
    }

private:
    std::weak_ptr<detail::SlotBase> _slot;
};

// Keeps several connections alive together, e.g. all of one view's subscriptions.
class ConnectionGroup {
public:
    void Add(ScopedConnection connection) { _connections.push_back(std::move(connection)); }
    void Clear() { _connections.clear(); }

private:
    std::vector<ScopedConnection> _connections;
};

template <class... Args>
class Event {
    struct Slot : detail::SlotBase {
        std::function<void(Args...)> Handler;
    };

public:
    [[nodiscard]] ScopedConnection Connect(std::function<void(Args...)> handler) {
        auto slot = std::make_shared<Slot>();
        slot->Handler = std::move(handler);
        Prune();
        _slots.push_back(slot);
        return ScopedConnection(slot);
    }

    void Raise(Args... args) const {
        const auto snapshot = _slots;
        for (const auto& slot : snapshot) {
            if (slot->Connected) slot->Handler(args...);
        }
    }

    bool HasHandlers() const {
        for (const auto& slot : _slots)
            if (slot->Connected) return true;
        return false;
    }

private:
    void Prune() {
        std::erase_if(_slots, [](const auto& slot) { return !slot->Connected; });
    }

    std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace plumerin
