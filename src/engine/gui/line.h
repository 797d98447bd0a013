// A polyline of some width, as tutorial pointers draw; points are design pixels from the rect's top left.
#pragma once

#include "engine/gui/graphic.h"
#include "engine/gui/image.h"

#include <string>
#include <vector>

namespace plumerin {

class Line : public Graphic, public SpriteUser {
public:
    void Load(const TemplateAttributes& attributes);
    void Draw(UiPainter& painter, const UiPlacement& placement, const UiServices& services) override;
    std::vector<std::string> SpriteNames() const override;

    std::vector<glm::vec2> Points;
    float Width = 6.0f;
    std::string Sprite;  // stretched along each segment; none draws flat colour
};

}  // namespace plumerin
