// Task<T>: an eager coroutine that resumes its awaiter inside the call that completes it.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace plumerin {

// Thrown into a waiting coroutine whose token fired or whose awaited thing went away.
class OperationCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "operation cancelled"; }
};

template <class T = void>
class Task;

namespace detail {

// Logs the error of a task nobody awaited; cancellations end quietly.
void ReportUnobservedTaskError(std::exception_ptr error) noexcept;

template <class T>
concept SharedFromThis = requires(T& object) { object.weak_from_this(); };

struct PromiseBase {
    std::coroutine_handle<> Continuation;
    std::exception_ptr Error;
    // The object of a member coroutine, kept alive until the body ends.
    std::shared_ptr<const void> KeepAlive;
    bool Done = false;
    bool Detached = false;
    bool Observed = false;

    PromiseBase() = default;
    template <class First, class... Rest>
    explicit PromiseBase(First& first, Rest&...) {
        if constexpr (SharedFromThis<std::remove_cvref_t<First>>) KeepAlive = first.weak_from_this().lock();
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { Error = std::current_exception(); }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            auto& promise = handle.promise();
            promise.Done = true;
            promise.KeepAlive.reset();
            const auto continuation = promise.Continuation;
            if (promise.Detached) {
                if (promise.Error) ReportUnobservedTaskError(promise.Error);
                handle.destroy();
                return std::noop_coroutine();
            }
            return continuation ? continuation : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
};

template <class T>
struct Promise : PromiseBase {
    using PromiseBase::PromiseBase;
    std::optional<T> Value;
    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& value) {
        Value.emplace(std::forward<U>(value));
    }
};

template <>
struct Promise<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) noexcept : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool IsValid() const { return static_cast<bool>(_handle); }
    bool IsDone() const { return !_handle || _handle.promise().Done; }
    bool IsFaulted() const { return _handle && _handle.promise().Done && _handle.promise().Error; }

    // The result of a finished task; rethrows its error.
    T Get() {
        auto& promise = _handle.promise();
        promise.Observed = true;
        if (promise.Error) std::rethrow_exception(promise.Error);
        if constexpr (!std::is_void_v<T>) {
            // Only a task read before it has finished has neither value nor error.
            if (!promise.Value) throw std::logic_error("a task was read before it finished");
            return std::move(*promise.Value);
        }
    }

    bool await_ready() const noexcept { return IsDone(); }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept { _handle.promise().Continuation = awaiting; }
    T await_resume() {
        if constexpr (std::is_void_v<T>) {
            if (_handle) Get();
        } else {
            return Get();
        }
    }

    // Lets the task run on by itself; its error, if any, is logged when it ends.
    void Detach() && { Release(); }

private:
    void Release() {
        if (!_handle) return;
        auto& promise = _handle.promise();
        if (promise.Done) {
            if (promise.Error && !promise.Observed) detail::ReportUnobservedTaskError(promise.Error);
            _handle.destroy();
        } else {
            promise.Detached = true;
        }
        _handle = {};
    }

    Handle _handle;
};

template <class T>
Task<T> detail::Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}

inline Task<void> detail::Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

// A finished task, for interfaces whose implementation has nothing to wait for.
inline Task<void> CompletedTask() { co_return; }

template <class T>
Task<T> FromResult(T value) {
    co_return value;
}

// Detaches a task explicitly; the spelling says that nothing waits for it.
template <class T>
void Detach(Task<T> task) {
    std::move(task).Detach();
}

}  // namespace plumerin
