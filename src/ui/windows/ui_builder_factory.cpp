/*
 * Instantiates a window template and attaches it only once its root proves to hold a window.
 */
#include "ui/windows/ui_builder_factory.h"

#include "engine/scene/component_registry.h"
#include "ui/windows/ui_window.h"

namespace plumerin {

std::shared_ptr<UIWindow> UIBuilderFactory::Create(const TemplateNode& windowTemplate, SceneObject& parent) {
    auto instance = _registry.Instantiate(windowTemplate);
    auto* window = instance->GetComponent<UIWindow>();
    // Thrown before AddChild, so a faulty template leaves nothing under the parent.
    if (!window) throw TemplateError(windowTemplate.Where + ": the root of a window template has no window component");
    parent.AddChild(instance);
    // The static cast is enough: GetComponent already found a UIWindow.
    return std::static_pointer_cast<UIWindow>(window->shared_from_this());
}

}  // namespace plumerin
