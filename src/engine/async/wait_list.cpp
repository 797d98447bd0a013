/*
 * Waiting coroutines are held in a doubly linked list whose nodes live in the coroutine frames, so
 * linking allocates nothing. Suspend links a node and registers with the token; a list owner or
 * the token then calls Finish, which unlinks the node and resumes its coroutine. A node is in at
 * most one list and knows which, so it can leave from any position.
 */
#include "engine/async/wait_list.h"

#include "engine/async/task.h"

#include <cassert>

namespace plumerin {

WaitNode::~WaitNode() {
    // A frame is only destroyed after it resumed, so a linked node here is a bug; unlink rather than dangle.
    assert(!IsLinked());
    Unlink();
}

bool WaitNode::Suspend(WaitList& list, std::coroutine_handle<> awaiting, const CancellationToken& token, bool sorted) {
    if (token.IsCancelled()) {
        _outcome = WaitOutcome::Cancelled;
        return false;
    }
    _continuation = awaiting;
    if (sorted)
        list.InsertSorted(*this);
    else
        list.PushBack(*this);
    if (token.CanBeCancelled()) _registration = token.Register([this] { Finish(WaitOutcome::Cancelled); });
    return true;
}

void WaitNode::Finish(WaitOutcome outcome) {
    // The first outcome wins; a later completion or cancellation does nothing.
    if (_outcome != WaitOutcome::Pending) return;
    Unlink();
    _registration.Reset();
    _outcome = outcome;
    // Copied out and cleared first, because resume may destroy the frame that holds this node.
    const auto continuation = _continuation;
    _continuation = {};
    if (continuation) continuation.resume();
}

void WaitNode::ThrowIfCancelled() const {
    if (_outcome == WaitOutcome::Cancelled) throw OperationCancelled();
}

void WaitNode::Unlink() {
    if (_list) _list->Remove(*this);
}

void WaitList::PushBack(WaitNode& node) {
    assert(!node.IsLinked());
    node._list = this;
    node._previous = _last;
    node._next = nullptr;
    if (_last)
        _last->_next = &node;
    else
        _first = &node;
    _last = &node;
}

void WaitList::InsertSorted(WaitNode& node) {
    assert(!node.IsLinked());
    // Searches from the back, past larger keys only: inserting 2 into 1, 2, 5 passes 5 and stops
    // at the existing 2, so the new node follows it.
    WaitNode* after = _last;
    while (after && after->SortKey > node.SortKey) after = after->_previous;
    node._list = this;
    node._previous = after;
    node._next = after ? after->_next : _first;
    if (node._next)
        node._next->_previous = &node;
    else
        _last = &node;
    if (after)
        after->_next = &node;
    else
        _first = &node;
}

// Reads _first afresh each round, since resumed code may add or remove nodes. Linked nodes must
// still be Pending, or Finish would return without unlinking and the loop would not end.
void WaitList::FinishAll(WaitOutcome outcome) {
    while (_first) _first->Finish(outcome);
}

void WaitList::Splice(WaitList& other) {
    // Nodes move singly because each one's _list must name its new list for Unlink to work.
    while (auto* node = other._first) {
        other.Remove(*node);
        PushBack(*node);
    }
}

void WaitList::MoveFrontTo(WaitList& other) {
    auto* node = _first;
    if (!node) return;
    Remove(*node);
    other.PushBack(*node);
}

void WaitList::Remove(WaitNode& node) {
    if (node._previous)
        node._previous->_next = node._next;
    else
        _first = node._next;
    if (node._next)
        node._next->_previous = node._previous;
    else
        _last = node._previous;
    node._list = nullptr;
    node._previous = node._next = nullptr;
}

}  // namespace plumerin
