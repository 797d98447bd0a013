// Cancellation by token: a source fires once, its tokens run their registered callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace plumerin {

namespace detail {
struct CancellationState {
    bool Cancelled = false;
    std::uint64_t NextId = 1;
    std::map<std::uint64_t, std::function<void()>> Callbacks;
};
}  // namespace detail

// Unregisters its callback when it goes out of scope.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id);
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration();

    void Reset();

private:
    std::weak_ptr<detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

// A read-only view of a source. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const { return _state && _state->Cancelled; }
    bool CanBeCancelled() const { return _state != nullptr; }
    // Throws OperationCancelled when cancelled.
    void ThrowIfCancelled() const;
    // Runs the callback when the token fires, or at once when it has fired already.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> _state;
};

// Owns the power to cancel. Copies share one state. Cancel runs the callbacks in registration order.
class CancellationSource {
public:
    CancellationSource();

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancelled() const { return _state->Cancelled; }
    void Cancel();

    // A source that fires with either parent (or later by its own Cancel).
    static CancellationSource Linked(const CancellationToken& first, const CancellationToken& second);

private:
    std::shared_ptr<detail::CancellationState> _state;
    std::shared_ptr<std::vector<CancellationRegistration>> _links;
};

}  // namespace plumerin
