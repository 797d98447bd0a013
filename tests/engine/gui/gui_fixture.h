// A world with an interface scene, templates from strings, and pointer helpers in design pixels.
#pragma once

#include "engine/gui/canvas.h"
#include "engine/gui/gui_components.h"
#include "engine/gui/ui_input.h"
#include "engine/scene/world.h"

#include "support/template_files.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace plumerin {

class GuiTest : public ::testing::Test {
protected:
    GuiTest() : world(scheduler), scene(world.AddScene("Ui", container)) {
        RegisterGuiComponents(registry);
        library = std::make_unique<TemplateLibrary>(FromFiles(files), theme);
    }

    // Instantiates `xml` under the scene; its root should carry the Canvas.
    Canvas& Build(const std::string& xml) {
        files["Test"] = xml;
        // Clears out the template of an earlier Build, so that a test calling Build twice gets the
        // new text under the same name.
        library->Clear();
        auto tree = registry.Instantiate(library->Get("Test"));
        // The scene keeps the tree alive once the local pointer goes. An earlier tree stays in the
        // scene too, while root and input move on to the new one.
        root = tree.get();
        scene.Root().AddChild(tree);
        auto* canvas = root->GetComponent<Canvas>();
        EXPECT_NE(canvas, nullptr);
        canvas->Refresh();
        input = std::make_unique<UiInput>(*canvas);
        return *canvas;
    }
    UiRect RectOf(std::string_view path) { return RequireNode(*root, path).GetComponent<RectTransform>()->Rect(); }
    // The one place where the clock moves, so a Tap's press and release carry the same time.
    void Frame(float seconds = 1.0f / 60.0f) {
        now += seconds;
        scheduler.Tick(seconds);
        world.Update(seconds);
    }
    bool Pointer(PointerPhase phase, glm::vec2 design) {
        const glm::vec2 window = root->GetComponent<Canvas>()->ToWindow(design);
        return input->Handle(PointerEvent{phase, 0, window, {}, now});
    }
    // Down, moves in `steps` frames, up.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 6) {
        Pointer(PointerPhase::Down, from);
        // The moves are one frame apart and the last lands on `to`: 380 pixels in 4 steps is 95 a
        // frame.
        for (int i = 1; i <= steps; ++i) {
            Frame();
            Pointer(PointerPhase::Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        Pointer(PointerPhase::Up, to);
    }
    void Tap(glm::vec2 at) {
        Pointer(PointerPhase::Down, at);
        Pointer(PointerPhase::Up, at);
    }

    // Members are built in this order: the scheduler and the container must stand before the world
    // and the scene that are made from them.
    FrameScheduler scheduler;
    Container container;
    World world;
    Scene& scene;
    ComponentRegistry registry;
    std::shared_ptr<Theme> theme = std::make_shared<Theme>();
    std::map<std::string, std::string> files;
    std::unique_ptr<TemplateLibrary> library;
    SceneObject* root = nullptr;
    std::unique_ptr<UiInput> input;
    double now = 0.0;
};

}  // namespace plumerin
