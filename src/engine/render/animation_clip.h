// Keyframed clips of an object and its children: transforms, activity, fill and colour, with named triggers.
#pragma once

#include "engine/base/enum.h"
#include "engine/scene/template.h"

#include <glm/vec4.hpp>

#include <string>
#include <utility>
#include <vector>

namespace plumerin {

// Rotation keys are Euler degrees, applied Y, X, Z; Fill and Color go to the target's MeshRenderer.
PLUMERIN_ENUM(AnimatedProperty, std::uint8_t, Position, Rotation, Scale, Active, Fill, Color)
// How the value runs from a key to the next.
PLUMERIN_ENUM(KeyEase, std::uint8_t, Linear, Smooth)

struct ClipKey {
    float Time = 0.0f;
    glm::vec4 Value{0.0f};
    KeyEase Ease = KeyEase::Linear;
};

struct AnimationTrack {
    // A path of names from the player's object; empty for the object itself.
    std::string Target;
    AnimatedProperty Property = AnimatedProperty::Position;
    // In time order.
    std::vector<ClipKey> Keys;

    // Held at the first and last key outside them.
    glm::vec4 Sample(float time) const;
};

struct AnimationTrigger {
    float Time = 0.0f;
    std::string Name;
};

struct AnimationClip {
    std::string Name;
    float Length = 1.0f;
    bool Loop = false;
    std::vector<AnimationTrack> Tracks;
    // In time order.
    std::vector<AnimationTrigger> Triggers;
    // The flags that pick this clip, each with the value it needs; a clip without any is only played by name.
    std::vector<std::pair<std::string, bool>> When;
};

// <clip name length loop when="Open !Locked"><track target property><key time value ease/></track>
// <trigger time name/></clip>; keys and triggers are sorted by time. Throws TemplateError.
AnimationClip LoadAnimationClip(const TemplateElement& element);

}  // namespace plumerin
