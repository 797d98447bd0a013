/*
 * Turns template attributes into the light and sky values that the scene renderer reads through
 * Settings() and Gradient(). Light attributes fall back to the values already held, so a template
 * need only name what differs.
 */
#include "engine/render/scene_lighting.h"

#include "engine/scene/transform.h"

namespace plumerin {

void Light::Load(const TemplateAttributes& attributes) {
    // Color works with four channels, so the fallback gets an alpha of 1 and the result drops its
    // alpha.
    const auto rgb = [&](std::string_view name, const glm::vec3& fallback) {
        return glm::vec3(attributes.Color(name, glm::vec4(fallback, 1.0f)));
    };
    _lighting.TowardsLight = attributes.Vec3("towards", _lighting.TowardsLight);
    _lighting.LightColor = rgb("color", _lighting.LightColor);
    _lighting.SkyAmbient = rgb("sky", _lighting.SkyAmbient);
    _lighting.GroundAmbient = rgb("ground", _lighting.GroundAmbient);
    _lighting.Ink = rgb("ink", _lighting.Ink);
    _lighting.ShadeDepth = attributes.Float("shadeDepth", _lighting.ShadeDepth);
    _lighting.Highlight = attributes.Float("highlight", _lighting.Highlight);
    _fromTransform = attributes.Bool("fromTransform", false);
}

Lighting Light::Settings() const {
    // Changing a copy keeps the loaded direction in _lighting, and working it out at each call
    // lets the light follow a turning object. A forward of (0, 0, 1) gives (0, 0, -1).
    Lighting lighting = _lighting;
    // The light shines along forward, so the way towards it is backwards.
    if (_fromTransform) lighting.TowardsLight = -GetTransform().Forward();
    return lighting;
}

void Light::SetSettings(const Lighting& lighting) {
    _lighting = lighting;
    // Otherwise the next Settings() call would replace the given TowardsLight with the transform's
    // direction.
    _fromTransform = false;
}

void SkyBackground::Load(const TemplateAttributes& attributes) {
    // Either colour is enough to take this path, and `gradient` is then not read. With only `top`
    // given, the bottom colour comes from the level gradient.
    if (attributes.Has("top") || attributes.Has("bottom")) {
        const SkyGradient level = SkyGradient::Level();
        _gradient = SkyGradient{glm::vec3(attributes.Color("top", glm::vec4(level.Top, 1.0f))),
                                glm::vec3(attributes.Color("bottom", glm::vec4(level.Bottom, 1.0f)))};
        return;
    }
    const auto name = attributes.String("gradient", "level");
    if (name == "level")
        _gradient = SkyGradient::Level();
    else if (name == "home")
        _gradient = SkyGradient::Home();
    else if (name == "none")
        _gradient.reset();
    else
        attributes.Fail("gradient", "'" + name + "' is none of level, home, none");
}

void SkyBackground::SetGradient(std::optional<SkyGradient> gradient) { _gradient = gradient; }

}  // namespace plumerin
