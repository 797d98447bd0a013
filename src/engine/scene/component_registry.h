// Turns template nodes into scene objects: each component element names a registered component type.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace plumerin {

class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>(const TemplateAttributes&)>;

    // A component of type T for elements named `type`; T's `Load(const TemplateAttributes&)` reads its attributes.
    template <class T>
    void Register(std::string type) {
        _factories[std::move(type)] = [](const TemplateAttributes& attributes) -> std::shared_ptr<Component> {
            auto component = std::make_shared<T>();
            component->template SetInjector<T>();
            if constexpr (requires { component->Load(attributes); }) component->Load(attributes);
            return component;
        };
    }
    bool IsRegistered(std::string_view type) const { return _factories.contains(type); }

    // A detached tree; it comes alive (injected, created, enabled) when parented into a world.
    std::shared_ptr<SceneObject> Instantiate(const TemplateNode& node) const;

private:
    std::map<std::string, Factory, std::less<>> _factories;
};

// The component T on the node at `path` below `root`; a missing node or component is a template fault.
template <class T>
T& Require(SceneObject& root, std::string_view path) {
    auto* node = path.empty() ? &root : root.Find(path);
    if (!node) throw TemplateError(root.Path() + ": no node '" + std::string(path) + "'");
    auto* component = node->GetComponent<T>();
    if (!component) throw TemplateError(node->Path() + ": no " + std::string(TypeName<T>()) + " component");
    return *component;
}

inline SceneObject& RequireNode(SceneObject& root, std::string_view path) {
    auto* node = root.Find(path);
    if (!node) throw TemplateError(root.Path() + ": no node '" + std::string(path) + "'");
    return *node;
}

}  // namespace plumerin
