// A pool of board objects made from a template: spawned active wherever the user parents them, returned
// inactive under the pool's own holder, so a returning object never dies with the parent it had.
#pragma once

#include "engine/di/pool.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/handle.h"
#include "engine/scene/template.h"

#include <memory>
#include <string>

namespace plumerin {

template <class T>
class ScenePool {
public:
    // T is the component on the template's root; `holder` keeps the returned objects.
    ScenePool(TemplateLibrary& templates, const ComponentRegistry& components, std::shared_ptr<SceneObject> holder,
              std::string address)
        : _holder(std::move(holder)),
          _pool(
              [&templates, &components, holder = _holder, address = std::move(address)] {
                  auto object = components.Instantiate(templates.Get(address));
                  auto& component = Require<T>(*object, "");
                  object->SetActive(false);
                  holder->AddChild(object);
                  return std::static_pointer_cast<T>(component.shared_from_this());
              },
              [](T& item) {
                  if constexpr (requires { item.ClearAllElements(); })
                      item.ClearAllElements();
                  else
                      item.Clear();
              }) {}

    std::shared_ptr<T> Spawn() {
        auto item = _pool.Spawn();
        item->Object().SetActive(true);
        return item;
    }
    // Deactivates the object, takes it back under the holder (keeping its pose) and then lets it clear itself
    // (a pile returns its tiles too).
    void Despawn(const std::shared_ptr<T>& item) {
        auto& object = item->Object();
        object.SetActive(false);
        if (object.Parent() != _holder.get()) _holder->AddChild(object.shared_from_this(), true);
        _pool.Despawn(item);
    }
    void Despawn(T& item) { Despawn(std::static_pointer_cast<T>(item.shared_from_this())); }
    void Prewarm(std::size_t count) { _pool.Prewarm(count); }
    std::size_t ActiveCount() const { return _pool.ActiveCount(); }

private:
    std::shared_ptr<SceneObject> _holder;
    MemoryPool<T> _pool;
};

}  // namespace plumerin
