/*
 * Keeps callbacks in a state shared by a source and its tokens, and runs them when the source is
 * cancelled. Register hands out a registration that removes its callback again when reset or
 * destroyed. The state has no lock, so it must not be used from several threads at once.
 */
#include "engine/async/cancellation.h"

#include "engine/async/task.h"

namespace plumerin {

CancellationRegistration::CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
    : _state(std::move(state)), _id(id) {}

// The id of the moved-from object becomes 0, which Reset treats as nothing to remove.
CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // Unregisters the callback held so far before taking over the other one.
        Reset();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

CancellationRegistration::~CancellationRegistration() { Reset(); }

void CancellationRegistration::Reset() {
    // Does nothing when the state is gone; erasing an id whose callback has already run is
    // harmless too.
    if (auto state = _state.lock(); state && _id != 0) state->Callbacks.erase(_id);
    _state.reset();
    _id = 0;
}

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled()) throw OperationCancelled();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    // Nothing is stored in this case, so the returned registration is empty.
    if (_state->Cancelled) {
        callback();
        return {};
    }
    // Ids only grow and the map is sorted by them, which is what gives Cancel its registration
    // order.
    const auto id = _state->NextId++;
    _state->Callbacks.emplace(id, std::move(callback));
    return {_state, id};
}

CancellationSource::CancellationSource()
    : _state(std::make_shared<detail::CancellationState>()),
      _links(std::make_shared<std::vector<CancellationRegistration>>()) {}

void CancellationSource::Cancel() {
    if (_state->Cancelled) return;
    // Set before the callbacks run: a nested Cancel then returns at once, and a callback
    // registered meanwhile runs directly instead of joining the map.
    _state->Cancelled = true;
    // A callback may resume a coroutine that registers or drops others, so take one at a time.
    auto keep = _state;
    while (!keep->Callbacks.empty()) {
        auto first = keep->Callbacks.begin();
        auto callback = std::move(first->second);
        // Removed before the call, so a callback that resets its own registration finds nothing
        // left to erase.
        keep->Callbacks.erase(first);
        callback();
    }
    _links->clear();
}

CancellationSource CancellationSource::Linked(const CancellationToken& first, const CancellationToken& second) {
    CancellationSource linked;
    // The parents hold only weak references, so a dropped linked source unregisters from both.
    std::weak_ptr<detail::CancellationState> weakState = linked._state;
    std::weak_ptr<std::vector<CancellationRegistration>> weakLinks = linked._links;
    // Rebuilds a source around the linked state to reuse Cancel. If the linked source has gone, a
    // parent's firing does nothing.
    const auto cancelLinked = [weakState, weakLinks] {
        auto state = weakState.lock();
        auto links = weakLinks.lock();
        if (!state || !links) return;
        CancellationSource source;
        source._state = std::move(state);
        source._links = std::move(links);
        source.Cancel();
    };
    auto registration = first.Register(cancelLinked);
    linked._links->push_back(std::move(registration));
    // If the first parent had already fired, Register has just cancelled the linked source, and
    // there is no need to watch the second.
    if (!linked.IsCancelled()) linked._links->push_back(second.Register(cancelLinked));
    return linked;
}

}  // namespace plumerin
