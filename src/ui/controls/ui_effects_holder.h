// The interface canvas's place for effects over the windows: the parent that effects are spawned under, and the
// glow that frames the screen while a booster is in use.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace plumerin {

class Image;
class SceneObject;

class UIEffectsHolder : public Component {
public:
    // `effectsParent`, `boosterModeEffect`: node paths below this object.
    void Load(const TemplateAttributes& attributes);

    SceneObject& EffectsParent() const;
    // The visible screen of the canvas in design pixels, where effects that start at its centre take it from; the
    // design size while the canvas has not been given its window.
    glm::vec2 ScreenSize() const;
    // Switched on and off by activating its object.
    Image& BoosterModeUIEffect() const;

private:
    std::string _effectsParent;
    std::string _boosterModeUIEffect;
};

// The middle of the canvas's screen in whole design pixels, where reward flights that belong to no button start;
// the design size stands in while the canvas has not been given its window.
glm::vec3 ScreenCentre(const UIEffectsHolder& canvasPart);

}  // namespace plumerin
