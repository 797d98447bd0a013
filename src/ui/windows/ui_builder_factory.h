// Makes window instances from their templates, under a parent whose world injects their components.
#pragma once

#include <memory>

namespace plumerin {

class ComponentRegistry;
class SceneObject;
struct TemplateNode;
class UIWindow;

class UIBuilderFactory {
public:
    explicit UIBuilderFactory(ComponentRegistry& registry) : _registry(registry) {}

    // The window component on the new instance's root; a template without one is a template fault.
    std::shared_ptr<UIWindow> Create(const TemplateNode& windowTemplate, SceneObject& parent);

private:
    ComponentRegistry& _registry;
};

}  // namespace plumerin
