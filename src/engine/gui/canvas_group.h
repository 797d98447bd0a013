// What an element imposes on everything below it: group alpha and input flags, clipping, and drawing order.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace plumerin {

// Fades a subtree as one and can make it inert (not interactable) or transparent to the pointer.
class CanvasGroup : public Component {
public:
    void Load(const TemplateAttributes& attributes) {
        Alpha = attributes.Float("alpha", Alpha);
        Interactable = attributes.Bool("interactable", Interactable);
        BlocksRaycasts = attributes.Bool("blocksRaycasts", BlocksRaycasts);
    }

    float Alpha = 1.0f;
    bool Interactable = true;
    bool BlocksRaycasts = true;
};

// Clips what its descendants draw, and where the pointer can reach them, to its rect.
class RectMask : public Component {};

// Draws this subtree in its own layer: above everything of a lower order, whatever the sibling order says.
class SortOverride : public Component {
public:
    void Load(const TemplateAttributes& attributes) { Order = attributes.Int("order", Order); }

    int Order = 1;
};

}  // namespace plumerin
