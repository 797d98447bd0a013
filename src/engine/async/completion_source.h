// A one-shot answer that coroutines wait for. The first answer wins; when the last copy of the source
// is dropped unanswered, its waiters end as cancelled.
#pragma once

#include "engine/async/task.h"
#include "engine/async/wait_list.h"

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

namespace plumerin {

namespace detail {

// The answer shared by producers and waiters. At most one of value, error and cancellation is set,
// because the setters and the owner check IsDone first.
template <class T>
struct CompletionState {
    using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;
    // An answer without a value is stored as a bool, so that an engaged optional means "answered"
    // for void too.
    std::optional<Stored> Value;
    std::exception_ptr Error;
    bool Cancelled = false;
    WaitList Waiters;

    bool IsDone() const { return Value.has_value() || Error || Cancelled; }
};

// Counts the producer copies; the last one to go cancels an unanswered state.
template <class T>
struct CompletionOwner {
    // Waiters hold this state without holding the owner, so they do not delay the destructor
    // below.
    std::shared_ptr<CompletionState<T>> State = std::make_shared<CompletionState<T>>();
    ~CompletionOwner() {
        if (State->IsDone()) return;
        State->Cancelled = true;
        // Holds the state while the waiters finish, independently of this owner's member.
        auto keep = State;
        keep->Waiters.FinishAll(WaitOutcome::Cancelled);
    }
};

}  // namespace detail

// Copies share one owner, so an answer given through one copy is seen by all of them.
template <class T = void>
class CompletionSource {
    using State = detail::CompletionState<T>;

public:
    CompletionSource() : _owner(std::make_shared<detail::CompletionOwner<T>>()) {}

    bool IsDone() const { return State_().IsDone(); }
    // Tells about the answer itself; a waiter that gave up through its own token does not change
    // it.
    bool IsCancelled() const { return State_().Cancelled; }

    // Returns false and leaves the first answer alone if there is one already. The arguments
    // construct the value in place; for void they are ignored.
    template <class... Args>
    bool TrySetResult(Args&&... args) {
        // A local copy, because a waiter resumed by FinishAll may destroy this source.
        auto state = _owner->State;
        if (state->IsDone()) return false;
        if constexpr (std::is_void_v<T>)
            state->Value.emplace(true);
        else
            state->Value.emplace(std::forward<Args>(args)...);
        // Comes after the value is stored, since a resumed waiter reads it straight away.
        state->Waiters.FinishAll(WaitOutcome::Completed);
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        auto state = _owner->State;
        if (state->IsDone()) return false;
        state->Error = std::move(error);
        // An error also counts as completed: the outcome only says that an answer is there, and
        // await_resume rethrows the error.
        state->Waiters.FinishAll(WaitOutcome::Completed);
        return true;
    }
    bool TrySetCanceled() {
        auto state = _owner->State;
        if (state->IsDone()) return false;
        // Set before the waiters finish, so await_resume finds it and throws OperationCancelled.
        state->Cancelled = true;
        state->Waiters.FinishAll(WaitOutcome::Cancelled);
        return true;
    }

    // Waits for the answer. The waiter holds the state, not the source, so dropping every source ends it.
    class Awaiter {
    public:
        Awaiter(std::shared_ptr<State> state, CancellationToken token)
            : _state(std::move(state)), _token(std::move(token)) {}
        // An answer that is already there is taken without suspending.
        bool await_ready() const { return _state->IsDone(); }
        bool await_suspend(std::coroutine_handle<> awaiting) {
            return _node.Suspend(_state->Waiters, awaiting, _token);
        }
        // The waiter's own cancellation is checked first, then that of the source, then the error;
        // past those checks the value is present.
        T await_resume() {
            _node.ThrowIfCancelled();
            if (_state->Cancelled) throw OperationCancelled();
            if (_state->Error) std::rethrow_exception(_state->Error);
            // Copies the value out, so several waiters can each receive it; T must therefore be
            // copyable.
            if constexpr (!std::is_void_v<T>) return *_state->Value;
        }

    private:
        std::shared_ptr<State> _state;
        CancellationToken _token;
        WaitNode _node;
    };

    Awaiter Wait(CancellationToken token = {}) const { return Awaiter(_owner->State, std::move(token)); }
    // The same wait as a Task, for callers that need to store it or pass it on.
    Task<T> AsTask(CancellationToken token = {}) const { return AwaitState(_owner->State, std::move(token)); }

private:
    // Static and given only the state: a coroutine frame that held the source would keep the owner
    // alive, and dropping the other copies would no longer cancel the wait.
    static Task<T> AwaitState(std::shared_ptr<State> state, CancellationToken token) {
        co_return co_await Awaiter(std::move(state), std::move(token));
    }
    const State& State_() const { return *_owner->State; }

    std::shared_ptr<detail::CompletionOwner<T>> _owner;
};

}  // namespace plumerin
