// A picture that a camera draws into, shown in an element's rect: a render texture, where an Image shows a sprite.
#pragma once

#include "engine/gui/graphic.h"
#include "engine/scene/handle.h"

namespace plumerin {

class RenderTexture;

class RawImage final : public Graphic {
public:
    // color alpha raycast
    void Load(const TemplateAttributes& attributes) { LoadGraphic(attributes, true); }
    void Draw(UiPainter& painter, const UiPlacement& placement, const UiServices& services) override;

    // The picture to show; none, or one the scene renderer has not drawn yet, shows nothing.
    void SetTexture(RenderTexture* texture);
    RenderTexture* Texture() const;

private:
    Handle<RenderTexture> _texture;
};

}  // namespace plumerin
