// The board's input handlers: the base they share, tile taps, and the highlight of the cell a dragged pile would
// land on.
#pragma once

#include "engine/base/event.h"
#include "engine/di/lifecycle.h"
#include "engine/scene/handle.h"

#include <glm/vec2.hpp>

#include <memory>

namespace plumerin {

class BoardRaycaster;
class GroundTile;
class IInputProvider;
class IStackMovementController;
class SceneObject;
class TileStack;
struct LayersConfig;

// The cell among an object and its parents, if any.
GroundTile* FindGroundTile(SceneObject& object);
// The root of the object's scene: a lifted pile leaves its slot or cell but stays in its scene.
SceneObject& SceneRootOf(SceneObject& object);

class BaseTileInteractionController : public IDisposable {
public:
    BaseTileInteractionController(IInputProvider& input, std::shared_ptr<LayersConfig> layers,
                                  BoardRaycaster& raycaster)
        : _inputProvider(input), _layersConfig(std::move(layers)), _raycaster(raycaster) {}

    void Dispose() override { UnSubscribe(); }

protected:
    virtual void Subscribe() = 0;
    virtual void UnSubscribe() = 0;

    IInputProvider& _inputProvider;
    std::shared_ptr<LayersConfig> _layersConfig;
    BoardRaycaster& _raycaster;
};

class IGroundTileTapObserver {
public:
    virtual ~IGroundTileTapObserver() = default;
    virtual Event<GroundTile&>& GroundTileTapped() = 0;
};

class ITileStackTapObserver {
public:
    virtual ~ITileStackTapObserver() = default;
    virtual Event<TileStack&>& TileStackTapped() = 0;
};

class ITileTapController {
public:
    virtual ~ITileTapController() = default;
    // Switches: a second call changes nothing.
    virtual void EnableTapping() = 0;
    virtual void DisableTapping() = 0;
};

class TileTapController final : public BaseTileInteractionController,
                                public ITileTapController,
                                public IGroundTileTapObserver,
                                public ITileStackTapObserver {
public:
    using BaseTileInteractionController::BaseTileInteractionController;

    void EnableTapping() override { Subscribe(); }
    void DisableTapping() override { UnSubscribe(); }
    Event<GroundTile&>& GroundTileTapped() override { return _groundTileTapped; }
    Event<TileStack&>& TileStackTapped() override { return _tileStackTapped; }

protected:
    void Subscribe() override;
    void UnSubscribe() override { _tap.Disconnect(); }

private:
    void OnTap(glm::vec2 position);

    ScopedConnection _tap;
    Event<GroundTile&> _groundTileTapped;
    Event<TileStack&> _tileStackTapped;
};

// Lights the cell a dragged pile would land on, for the whole run.
class StackPlacementHighlighter final : public IDisposable {
public:
    StackPlacementHighlighter(IInputProvider& input, std::shared_ptr<LayersConfig> layers, BoardRaycaster& raycaster,
                              IStackMovementController& movement);

    void Dispose() override { _connections.Clear(); }

private:
    void HighlightAt(glm::vec2 position);
    // Unlights the remembered cell and forgets it, so coming back to it lights it again.
    void Forget();

    std::shared_ptr<LayersConfig> _layers;
    BoardRaycaster& _raycaster;
    IStackMovementController& _movement;
    Handle<GroundTile> _highlighted;
    ConnectionGroup _connections;
};

}  // namespace plumerin
