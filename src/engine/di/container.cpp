/*
 * Finds bindings by contract through the chain of parent scopes, creates their instances and
 * drives their lifecycle. Start makes the eager instances and then initializes them, the tick
 * calls visit what is live, and Dispose takes everything down in reverse binding order. All these
 * passes share `_bindings`, whose order decides who goes first, and they skip a binding that holds
 * no Instance.
 */
#include "engine/di/container.h"

#include <algorithm>

namespace plumerin {
namespace detail {

bool BindingCore::Accepts(TypeId consumer) const {
    return Targets.empty() || std::find(Targets.begin(), Targets.end(), consumer) != Targets.end();
}

std::shared_ptr<void> BindingCore::Get(InjectionContext& context) {
    // Checked before Building, so a finished single is returned at once. Without Single, every
    // call runs Make again and the result is not kept here.
    if (Single && Instance) return Instance;
    if (!Make) throw InjectionError("The binding of " + context.ChainText(ImplType.Name()) + " has no source");
    if (Building) throw InjectionError("Circular dependency: " + context.ChainText(ImplType.Name()));
    Building = true;
    // Clears the flag on every way out, including a throw from Make, so a failed build can be
    // tried again instead of being reported as circular.
    struct Reset {
        bool& Flag;
        ~Reset() { Flag = false; }
    } reset{Building};
    auto made = Make(context);
    if (Single) Instance = made;
    return made;
}

// With links "A" and "B" and `last` "C" this gives "A -> B -> C"; an empty chain gives just "C".
std::string InjectionContext::ChainText(std::string_view last) const {
    std::string text;
    for (const auto& link : Chain) {
        text += link;
        text += " -> ";
    }
    text += last;
    return text;
}

}  // namespace detail

Container::~Container() { Dispose(); }

void Container::AddRegistration(TypeId contract, detail::Registration registration) {
    _registrations[contract].push_back(std::move(registration));
}

// The nearest scope with a usable binding wins, so a general one here hides even a targeted one in
// a parent. Within a scope the first match in registration order is taken. Null means that no
// scope fits.
const detail::Registration* Container::Find(TypeId contract, TypeId consumer) const {
    for (const Container* scope = this; scope; scope = scope->_parent) {
        const auto it = scope->_registrations.find(contract);
        if (it == scope->_registrations.end()) continue;
        // A binding made for this consumer wins over a general one.
        const detail::Registration* general = nullptr;
        for (const auto& registration : it->second) {
            if (!registration.Core->Targets.empty() && registration.Core->Accepts(consumer)) return &registration;
            if (!general && registration.Core->Targets.empty()) general = &registration;
        }
        if (general) return general;
    }
    return nullptr;
}

// Ignores Targets: the first registration in the nearest scope that has one is returned, whoever
// it was made for.
const detail::Registration* Container::FindAny(TypeId contract) const {
    for (const Container* scope = this; scope; scope = scope->_parent) {
        const auto it = scope->_registrations.find(contract);
        if (it != scope->_registrations.end() && !it->second.empty()) return &it->second.front();
    }
    return nullptr;
}

void Container::Start() {
    if (_started) return;
    _started = true;
    std::vector<std::string_view> chain;
    detail::InjectionContext context(*this, nullptr, chain, TypeId::Of<void>());
    // A copy, because Make or Initialize may bind more and reallocate the list. What is added
    // meanwhile is not started by these loops.
    const auto bindings = _bindings;
    for (const auto& core : bindings) {
        // Singles with a lifecycle are made even when not NonLazy, since the ticks pass over a
        // binding without an Instance.
        if (core->NonLazy || (core->Single && core->HasLifecycle())) core->Get(context);
    }
    // A second pass, so that the first has built every eager instance before any Initialize runs.
    for (const auto& core : bindings) {
        if (core->Instance && core->AsInitializable) core->AsInitializable(core->Instance.get())->Initialize();
    }
}

template <class Visit>
void Container::ForEachLive(Visit visit, bool reverse) {
    const auto bindings = _bindings;
    if (reverse) {
        for (auto it = bindings.rbegin(); it != bindings.rend(); ++it)
            if ((*it)->Instance) visit(**it);
    } else {
        for (const auto& core : bindings)
            if (core->Instance) visit(*core);
    }
}

namespace {

// The live instances that have `hook`, oldest first. This runs twice a frame, so the list is not copied: it only
// grows until Dispose, and what is bound during the visit waits for the next one. Each visited binding is held.
template <class Hook, class Visit>
void ForEachLiveWith(const std::vector<std::shared_ptr<detail::BindingCore>>& bindings,
                     Hook detail::BindingCore::* hook, Visit visit) {
    const std::size_t count = bindings.size();
    // The size is read again each time because a visit may call Dispose, which empties the list
    // and must end the loop.
    for (std::size_t i = 0; i < count && i < bindings.size(); ++i) {
        if (!bindings[i]->Instance || !((*bindings[i]).*hook)) continue;
        const auto core = bindings[i];
        visit(*core);
    }
}

}  // namespace

void Container::Tick() {
    ForEachLiveWith(_bindings, &detail::BindingCore::AsTickable,
                    [](detail::BindingCore& core) { core.AsTickable(core.Instance.get())->Tick(); });
}

void Container::LateTick() {
    ForEachLiveWith(_bindings, &detail::BindingCore::AsLateTickable,
                    [](detail::BindingCore& core) { core.AsLateTickable(core.Instance.get())->LateTick(); });
}

void Container::Dispose() {
    if (_disposed) return;
    // Set before any work, so a call from within a service's Dispose, or the later one from the
    // destructor, returns at once.
    _disposed = true;
    // Every Dispose runs while all instances are still held; they are released only afterwards, so
    // a service can still reach the others here.
    ForEachLive(
        [](detail::BindingCore& core) {
            if (core.AsDisposable) core.AsDisposable(core.Instance.get())->Dispose();
        },
        true);
    // Drop instances newest first, so a service goes before what it was built from.
    for (auto it = _bindings.rbegin(); it != _bindings.rend(); ++it) (*it)->Instance.reset();
    _registrations.clear();
    _bindings.clear();
}

}  // namespace plumerin
