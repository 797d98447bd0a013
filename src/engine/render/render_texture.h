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
    // size="w h" samples depth="true" seeThrough="false"
    void Load(const TemplateAttributes& attributes);

    glm::ivec2 Size() const { return _options.Size; }
    // Each change lets the old target go; the next draw makes a new one.
    void SetSize(glm::ivec2 size);
    bool HasDepth() const { return _options.Depth; }
    void SetDepth(bool depth);
    // Cleared to transparent, with no sky, so that only what the camera sees covers what lies under the picture.
    bool IsSeeThrough() const { return _options.Format == ColorFormat::Rgba8; }
    void SetSeeThrough(bool seeThrough);
    // The target, made at the first call; needs a current GL context.
    const RenderTarget& Target();
    // Nothing until the scene renderer first drew into it.
    bool HasPicture() const { return _target != nullptr; }
    // Frees the target now (with a current GL context); the next draw would make a new one.
    void Release() { _target.reset(); }
    // The GL name of the picture's colour texture; 0 without one.
    unsigned PictureName() const;
    // The picture upright in `destination` (design pixels); GL keeps rows bottom up, so it is drawn flipped.
    void DrawPicture(SpriteBatch& batch, const Rect& destination, const glm::vec4& tint = glm::vec4(1.0f)) const;

protected:
    // The target goes with the component, not whenever the last reference to it lets go.
    void OnDestroyed() override { _target.reset(); }

private:
    RenderTargetOptions _options{{256, 256}, ColorFormat::Rgb8, 1, true};
    std::unique_ptr<RenderTarget> _target;
};

}  // namespace plumerin
