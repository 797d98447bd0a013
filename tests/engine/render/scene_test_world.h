// A world with one scene, stepped a frame at a time, and templates from strings.
#pragma once

#include "engine/render/render_components.h"
#include "engine/scene/world.h"

#include <map>
#include <memory>
#include <string>

namespace plumerin {

struct SceneTestWorld {
    SceneTestWorld() : world(scheduler), scene(world.AddScene("Main", container)) {
        RegisterRenderComponents(registry);
    }

    void Frame(float seconds = 1.0f / 60.0f) {
        scheduler.Tick(seconds);
        world.Update(seconds);
    }
    SceneObject& Add(std::shared_ptr<SceneObject> object) {
        scene.Root().AddChild(object);
        return *object;
    }
    SceneObject& Add(std::string name, glm::vec3 position = glm::vec3(0.0f)) {
        auto object = SceneObject::Create(std::move(name));
        object->GetTransform().SetLocalPosition(position);
        return Add(object);
    }
    // Instantiates `xml` as the template "Test" into the scene.
    SceneObject& Instantiate(std::string xml) {
        TemplateLibrary library([xml](std::string_view) { return std::optional<std::string>(xml); },
                                std::make_shared<Theme>());
        return Add(registry.Instantiate(library.Get("Test")));
    }

    FrameScheduler scheduler;
    Container container;
    World world;
    Scene& scene;
    ComponentRegistry registry;
};

}  // namespace plumerin
