// The tray under the board, shaped to its cells: a wider slab under every cell, merged into one mesh each build.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <glm/vec4.hpp>

namespace plumerin {

class TemplateAttributes;

// On the grid generator's object; rebuilds whenever the board is built.
class BoardTray final : public Component {
public:
    // color rimColor radius height
    void Load(const TemplateAttributes& attributes);

protected:
    void OnCreated() override;

private:
    void Rebuild();

    glm::vec4 _color{1.0f};
    glm::vec4 _rimColor{1.0f};
    float _radius = 1.24f;
    ScopedConnection _built;
};

}  // namespace plumerin
