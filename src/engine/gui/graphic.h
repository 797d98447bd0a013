// The base of everything an element draws; a graphic is also what the pointer hits.
#pragma once

#include "engine/gui/draw_list.h"
#include "engine/gui/ui_services.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <glm/vec4.hpp>

#include <optional>

namespace plumerin {

// Where an element ends up this frame, with what its ancestors impose.
struct UiPlacement {
    UiRect Rect;         // as drawn, in design pixels
    float Scale = 1.0f;  // drawn size per laid-out size
    std::optional<UiRect> Clip;
    float Alpha = 1.0f;  // the product of the canvas groups above
    int Layer = 0;
};

class Graphic : public Component {
public:
    void LoadGraphic(const TemplateAttributes& attributes, bool raycastByDefault);
    virtual void Draw(UiPainter& painter, const UiPlacement& placement, const UiServices& services) = 0;
    // The size the content asks for, if it has one of its own (a sprite's, a text's).
    virtual std::optional<glm::vec2> NaturalSize(const UiServices& /*services*/, float /*width*/) { return {}; }

    glm::vec4 Color{1.0f};
    // Whether the pointer stops at this graphic; decorations let it through.
    bool RaycastTarget = true;
};

}  // namespace plumerin
