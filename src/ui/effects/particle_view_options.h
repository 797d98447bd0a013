// One reward flight: where it starts, where it flies and the floating amount label it shows.
#pragma once

#include "engine/gui/rect_transform.h"
#include "engine/scene/handle.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace plumerin {

class UIEffectsCounterView;

// Shared: the collector view fills it in and the observers read it after the request has ended.
class ParticleViewOptions {
public:
    explicit ParticleViewOptions(glm::vec3 position, bool isScreenPoint = true, bool useOutOfScreenAttractor = false)
        : Position(position), _isScreenPoint(isScreenPoint), _useOutOfScreenAttractor(useOutOfScreenAttractor) {}

    bool IsScreenPoint() const { return _isScreenPoint; }
    bool UseOutOfScreenAttractor() const { return _useOutOfScreenAttractor; }

    // A tint for views that use one.
    glm::vec4 Color{1.0f};
    // In design pixels of the interface when IsScreenPoint, else a world position.
    glm::vec3 Position;
    Handle<RectTransform> AttractorTarget;
    Handle<UIEffectsCounterView> CounterView;

private:
    bool _isScreenPoint;
    bool _useOutOfScreenAttractor;
};

}  // namespace plumerin
