/*
 * Moves a component through its life with flags that make repeated calls harmless. The owning
 * object calls Inject before Activate, and Destroy passes through Deactivate first.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace plumerin {

Transform& Component::GetTransform() const { return _object->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return _live; }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || _destroyed) return;
    _enabled = enabled;
    // Otherwise only the flag is stored, and Activate reads it later.
    if (!_object || !_object->OwnerWorld() || !_object->IsActiveInHierarchy()) return;
    if (enabled)
        Activate();
    else
        Deactivate();
}

void Component::SetUpdating(bool updating) {
    const bool joined = _updating;
    _updating = updating;
    if (updating && !joined && _object && _object->OwnerWorld()) _object->OwnerWorld()->AddUpdating(*this);
}

void Component::Inject(Container& container) {
    if (_injected) return;
    // Set before the call, so re-entry cannot inject twice.
    _injected = true;
    if (_injector) _injector(*this, container);
}

void Component::Activate() {
    if (_destroyed) return;
    if (!_created) {
        _created = true;
        OnCreated();
    }
    // Tested after OnCreated, which may itself have disabled, enabled or destroyed this component.
    if (!_enabled || _live || _destroyed) return;
    _live = true;
    MarkSceneTreeChanged();
    OnEnabled();
    auto* world = _object->OwnerWorld();
    if (!world) return;
    if (!_started) world->QueueStart(*this);
    if (_updating) world->AddUpdating(*this);
}

void Component::Deactivate() {
    if (!_live) return;
    _live = false;
    MarkSceneTreeChanged();
    OnDisabled();
}

void Component::Destroy() {
    if (_destroyed) return;
    Deactivate();
    if (_created) OnDestroyed();
    // Set after the hooks, so IsDestroyed is still false inside OnDisabled and OnDestroyed.
    _destroyed = true;
    _destroySource.Cancel();
}

}  // namespace plumerin
