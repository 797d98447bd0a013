/*
 * Builds a detached object tree from a template node, recursing into children after the node's own
 * components are attached.
 */
#include "engine/scene/component_registry.h"

namespace plumerin {

std::shared_ptr<SceneObject> ComponentRegistry::Instantiate(const TemplateNode& node) const {
    auto object = SceneObject::Create(node.Name);
    const TemplateAttributes own(node.Attributes, node.Where);
    auto& transform = object->GetTransform();
    transform.SetLocalPosition(own.Vec3("position", glm::vec3(0.0f)));
    transform.SetLocalEulerAngles(own.Vec3("rotation", glm::vec3(0.0f)));
    // A scale without a space is uniform: "2" gives (2, 2, 2), while "1 2 1" is read per axis.
    transform.SetLocalScale(own.Has("scale") && own.String("scale").find(' ') == std::string::npos
                                ? glm::vec3(own.Float("scale", 1.0f))
                                : own.Vec3("scale", glm::vec3(1.0f)));
    object->SetLayer(own.Int("layer", 0));
    for (const auto& element : node.Components) {
        const auto factory = _factories.find(element.Type);
        if (factory == _factories.end())
            throw TemplateError(element.Where + ": unknown component '" + element.Type + "'");
        object->AddComponent(factory->second(TemplateAttributes(element.Attributes, element.Where, element.Children)));
    }
    // The tree has no world yet, so attaching components and children activates nothing.
    for (const auto& child : node.Children) object->AddChild(Instantiate(child));
    object->SetActive(own.Bool("active", true));
    return object;
}

}  // namespace plumerin
