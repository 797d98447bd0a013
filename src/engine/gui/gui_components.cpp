/*
 * Ties the interface components to the names that templates use, and lists the sprite names in a
 * tree that a sprite source cannot resolve. The two functions share no state: the first fills the
 * registry it is given, the second only reads the tree.
 */
#include "engine/gui/gui_components.h"

#include "engine/gui/button.h"
#include "engine/gui/canvas.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/dropdown.h"
#include "engine/gui/image.h"
#include "engine/gui/input_field.h"
#include "engine/gui/label.h"
#include "engine/gui/layout.h"
#include "engine/gui/line.h"
#include "engine/gui/rect_transform.h"
#include "engine/gui/scroll_view.h"
#include "engine/gui/slider.h"
#include "engine/gui/toggle.h"
#include "engine/gui/ui_particles.h"
#include "engine/gui/world_text.h"

namespace plumerin {

// The strings are what templates refer to, so renaming one breaks the templates that use it.
// Graphic has no entry because it is abstract and cannot be created by itself.
void RegisterGuiComponents(ComponentRegistry& registry) {
    registry.Register<Canvas>("Canvas");
    registry.Register<RectTransform>("RectTransform");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<RectMask>("RectMask");
    registry.Register<SortOverride>("SortOverride");
    registry.Register<SafeAreaPanel>("SafeAreaPanel");
    registry.Register<LayoutElement>("LayoutElement");
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Register<GridLayoutGroup>("GridLayoutGroup");
    registry.Register<ContentSizeFitter>("ContentSizeFitter");
    registry.Register<Image>("Image");
    registry.Register<Label>("Label");
    registry.Register<Line>("Line");
    registry.Register<UiParticles>("UiParticles");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
    registry.Register<ToggleGroup>("ToggleGroup");
    registry.Register<Slider>("Slider");
    registry.Register<Dropdown>("Dropdown");
    registry.Register<InputField>("InputField");
    registry.Register<ScrollView>("ScrollView");
    registry.Register<WorldText>("WorldText");
}

std::vector<std::string> UnresolvedSprites(SceneObject& root, const UiSpriteSource& sprites) {
    std::vector<std::string> missing;
    for (auto* component : root.GetComponentsInChildren<Component>(true)) {
        // SpriteUser is an interface beside Component, so only a dynamic cast can tell which
        // components name sprites; the others are skipped.
        const auto* user = dynamic_cast<const SpriteUser*>(component);
        if (!user) continue;
        // A name missing in two components is listed twice, once under each path. An image without
        // a sprite returns no names, so flat colour is not reported.
        for (const auto& name : user->SpriteNames())
            if (!sprites.FindSprite(name)) missing.push_back(component->Object().Path() + ": " + name);
    }
    return missing;
}

}  // namespace plumerin
