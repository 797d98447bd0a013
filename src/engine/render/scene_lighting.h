// The light and the sky of a scene, as components, so that a scene's template says how it is lit.
#pragma once

#include "engine/render/frame_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <optional>

namespace plumerin {

// One directional light with a sky/ground ambient. The light falls along the object's forward (+z) when
// `fromTransform` is set; otherwise `towards` names the direction towards it.
class Light : public Component {
public:
    // towards="x y z" color sky ground ink="#RRGGBB" shadeDepth highlight fromTransform="false"
    void Load(const TemplateAttributes& attributes);

    Lighting Settings() const;
    void SetSettings(const Lighting& lighting);

private:
    Lighting _lighting;
    bool _fromTransform = false;
};

// The gradient behind everything; none leaves the camera's clear colour.
class SkyBackground : public Component {
public:
    // gradient="level|home|none", or top="#RRGGBB" bottom="#RRGGBB"
    void Load(const TemplateAttributes& attributes);

    const std::optional<SkyGradient>& Gradient() const { return _gradient; }
    void SetGradient(std::optional<SkyGradient> gradient);

private:
    std::optional<SkyGradient> _gradient = SkyGradient::Level();
};

}  // namespace plumerin
