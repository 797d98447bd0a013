// The drag of a hand pile onto the board: lifted on press, following the finger at a fixed height, and on
// release given to the cell under the finger or sent back to its slot.
#pragma once

#include "board/tiles/tile_interaction.h"
#include "engine/base/enum.h"
#include "engine/base/event.h"
#include "engine/base/record.h"
#include "engine/scene/handle.h"

#include <memory>

namespace plumerin {

class GroundTile;
class ISoundsPlayer;
class IVibrationsPlayer;
class TileStack;
class TweenRunner;

struct StackMovementConfig {
    // Height above the board at which a dragged pile travels.
    float HeightOffset = 1.6f;
    // Seconds of each move towards the finger: the longer, the lazier the follow.
    float DragSpeed = 0.08f;
    PLUMERIN_RECORD(StackMovementConfig, HeightOffset, DragSpeed)
};

// Miss: not over a cell. Busy: the cell refused the pile.
PLUMERIN_ENUM(MoveFailReason, std::int32_t, Miss = 0, Busy = 1)

class IMoveObserver {
public:
    virtual ~IMoveObserver() = default;
    // A pile was placed on the cell.
    virtual Event<GroundTile&>& Moved() = 0;
    virtual Event<TileStack&>& PickUp() = 0;
    virtual Event<TileStack&, MoveFailReason>& Returned() = 0;
};

class IStackMovementController {
public:
    virtual ~IStackMovementController() = default;
    virtual bool AnyStackMoving() const = 0;
    // Both are switches: a second enable or disable changes nothing.
    virtual void EnableMovement() = 0;
    // A pile held at that moment goes back to its slot and is forgotten.
    virtual void DisableMovement() = 0;
    virtual bool IsMovementEnabled() const = 0;
    // Sends a pile held now back to its slot and forgets it.
    virtual void ReleaseHeldPile() = 0;
};

class StackMovementController final : public BaseTileInteractionController,
                                      public IStackMovementController,
                                      public IMoveObserver {
public:
    StackMovementController(IInputProvider& input, std::shared_ptr<LayersConfig> layers,
                            std::shared_ptr<StackMovementConfig> config, BoardRaycaster& raycaster,
                            IVibrationsPlayer& vibrations, ISoundsPlayer& sounds, TweenRunner& tweens);

    bool AnyStackMoving() const override;
    void EnableMovement() override { Subscribe(); }
    void DisableMovement() override;
    bool IsMovementEnabled() const override { return _subscribed; }
    void ReleaseHeldPile() override;

    Event<GroundTile&>& Moved() override { return _moved; }
    Event<TileStack&>& PickUp() override { return _pickUp; }
    Event<TileStack&, MoveFailReason>& Returned() override { return _returned; }

protected:
    void Subscribe() override;
    void UnSubscribe() override;

private:
    void PickUpStack(glm::vec2 position);
    void MoveStackToPosition(glm::vec2 position, float depthOffset);
    void EndDrag(glm::vec2 position);

    std::shared_ptr<StackMovementConfig> _config;
    IVibrationsPlayer& _vibrations;
    ISoundsPlayer& _sounds;
    TweenRunner& _tweens;
    Handle<TileStack> _currentTileStack;
    ConnectionGroup _connections;
    bool _subscribed = false;
    Event<GroundTile&> _moved;
    Event<TileStack&> _pickUp;
    Event<TileStack&, MoveFailReason> _returned;
};

}  // namespace plumerin
