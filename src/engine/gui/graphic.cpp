/*
 * Reads the colour and pointer flag; "alpha" multiplies the colour's own, so 0.5 on 0.8 gives 0.4.
 */
#include "engine/gui/graphic.h"

namespace plumerin {

void Graphic::LoadGraphic(const TemplateAttributes& attributes, bool raycastByDefault) {
    Color = attributes.Color("color", Color);
    Color.a *= attributes.Float("alpha", 1.0f);
    RaycastTarget = attributes.Bool("raycast", raycastByDefault);
}

}  // namespace plumerin
