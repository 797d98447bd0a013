// Components that draw sprites in world space over the 3D frame, such as labels and particles.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite_batch.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace plumerin {

// What the scene renderer lends to every world sprite: its camera and a soft round dot for particles.
struct WorldSpriteContext {
    const Camera& View;
    TextureRef Dot;
    Rect DotSource;
};

class WorldSprites : public Component {
public:
    // The batch is already in the camera's world space.
    virtual void DrawSprites(SpriteBatch& batch, const WorldSpriteContext& context) = 0;
    // True while it changes by itself from frame to frame, like particles in flight.
    virtual bool IsAnimating() const { return false; }
    // Rises with every change of what is drawn, apart from the transform, which has its own version.
    std::uint64_t Revision() const { return _revision; }

protected:
    void Touch() { ++_revision; }

private:
    std::uint64_t _revision = 1;
};

}  // namespace plumerin
