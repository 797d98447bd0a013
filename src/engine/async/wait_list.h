// The one way a coroutine waits on something: a node linked into its owner's list until resumed.
#pragma once

#include "engine/async/cancellation.h"

#include <coroutine>

namespace plumerin {

enum class WaitOutcome { Pending, Completed, Cancelled };

class WaitList;

// Lives inside the awaiter, hence inside the suspended frame. Finishing it resumes the frame inline,
// so nothing may touch the node after Finish.
class WaitNode {
public:
    WaitNode() = default;
    WaitNode(const WaitNode&) = delete;
    WaitNode& operator=(const WaitNode&) = delete;
    ~WaitNode();

    // Suspends `awaiting` on `list`; a cancelled token finishes the wait as cancelled, at once if it has fired.
    // Returns false when the wait ended before suspending (the caller then does not suspend).
    // With `sorted` the node joins the list in SortKey order.
    bool Suspend(WaitList& list, std::coroutine_handle<> awaiting, const CancellationToken& token, bool sorted = false);
    void Finish(WaitOutcome outcome);
    WaitOutcome Outcome() const { return _outcome; }
    bool IsLinked() const { return _list != nullptr; }
    // Throws OperationCancelled for a cancelled wait.
    void ThrowIfCancelled() const;

    double SortKey = 0.0;

private:
    friend class WaitList;
    void Unlink();

    std::coroutine_handle<> _continuation;
    WaitOutcome _outcome = WaitOutcome::Pending;
    CancellationRegistration _registration;
    WaitList* _list = nullptr;
    WaitNode* _previous = nullptr;
    WaitNode* _next = nullptr;
};

// An intrusive list of waiters. Destroying it cancels whoever still waits, so nothing is left suspended.
class WaitList {
public:
    WaitList() = default;
    WaitList(const WaitList&) = delete;
    WaitList& operator=(const WaitList&) = delete;
    ~WaitList() { FinishAll(WaitOutcome::Cancelled); }

    bool Empty() const { return _first == nullptr; }
    WaitNode* Front() const { return _first; }
    void PushBack(WaitNode& node);
    // Keeps the list ordered by SortKey; equal keys keep insertion order.
    void InsertSorted(WaitNode& node);
    // Finishes waiters one at a time from the front, including ones added meanwhile.
    void FinishAll(WaitOutcome outcome);
    // Moves every waiter of `other` to the end of this list.
    void Splice(WaitList& other);
    // Moves the front waiter to the end of `other`.
    void MoveFrontTo(WaitList& other);

private:
    friend class WaitNode;
    void Remove(WaitNode& node);

    WaitNode* _first = nullptr;
    WaitNode* _last = nullptr;
};

}  // namespace plumerin
