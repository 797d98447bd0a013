// Draws the game camera beside it into an off-screen target that the interface shows as a picture, such as a
// preview of a location. The scene renderer fills it each frame it draws.
#pragma once

#include "engine/render/render_target.h"
#include "engine/render/sprite_batch.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <memory>

namespace plumerin {

class RenderTexture : public Component {
public:
    // size="w h" samples
    void Load(const TemplateAttributes& attributes);

    glm::ivec2 Size() const { return _options.Size; }
    void SetSize(glm::ivec2 size);
    // The target, made at the first call; needs a current GL context.
    const RenderTarget& Target();
    // Nothing until the scene renderer first drew into it.
    bool HasPicture() const { return _target != nullptr; }
    // The picture upright in `destination` (design pixels); GL keeps rows bottom up, so it is drawn flipped.
    void DrawPicture(SpriteBatch& batch, const Rect& destination, const glm::vec4& tint = glm::vec4(1.0f)) const;

private:
    RenderTargetOptions _options{{256, 256}, ColorFormat::Rgb8, 1, true};
    std::unique_ptr<RenderTarget> _target;
};

}  // namespace plumerin
