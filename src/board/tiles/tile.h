// One coloured tile of a pile, taken from the tile pool and coloured from the tile colour table.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <memory>

namespace plumerin {

struct TileColorConfig;
class TweenRunner;

class Tile final : public Component {
public:
    void Construct(std::shared_ptr<TileColorConfig> colors, TweenRunner& tweens) {
        _colors = std::move(colors);
        _tweens = &tweens;
    }

    // Its colour, and scale 1: a recycled tile may have been shrunk away.
    void Init(int colorId);
    int ColorId() const { return _colorId; }
    // When it comes back to the pool: a shrink or a jump still running on it ends there.
    void Clear();
    MeshRenderer& Renderer() const;

private:
    std::shared_ptr<TileColorConfig> _colors;
    TweenRunner* _tweens = nullptr;
    int _colorId = -1;
};

}  // namespace plumerin
