// Swap piles: the player lifts the pile of one cell, carries it over the board and drops it on another unlocked
// cell; the two cells trade piles and the board settles from the cell that received the lifted one.
#pragma once

#include "board/tiles/tile_interaction.h"
#include "engine/async/completion_source.h"
#include "engine/scene/handle.h"
#include "level/boosters/boosters_controller.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>

namespace plumerin {

class IInventoryController;
class IVibrationsPlayer;
class SignalBus;
class TweenRunner;
struct StackMovementConfig;

class SwapPilesBooster final : public BaseTileInteractionController,
                               public IBooster,
                               public std::enable_shared_from_this<SwapPilesBooster> {
public:
    SwapPilesBooster(IInputProvider& input, std::shared_ptr<LayersConfig> layers, BoardRaycaster& raycaster,
                     IInventoryController& inventory, IStackMovementController& movement,
                     std::shared_ptr<StackMovementConfig> config, IVibrationsPlayer& vibrations, SignalBus& bus,
                     TweenRunner& tweens);

    Task<bool> Use(CancellationToken abort) override;
    // The lifted pile goes back to its cell and the drag works again.
    void Cancel() override;

    TileStack* PickedPile() const;

protected:
    void Subscribe() override;
    void UnSubscribe() override { _connections.Clear(); }

private:
    void PickUp(glm::vec2 position);
    void DragTo(glm::vec2 position);
    void Drop(glm::vec2 position);
    void MoveTowards(glm::vec2 position, float depthOffset);
    GroundTile* CellAt(glm::vec2 position) const;
    // A cell whose pile may take part: unlocked, open to placing, and its pile neither merging nor being cleared.
    static bool Swappable(const GroundTile& cell);
    void Swap(TileStack& picked, GroundTile& target);
    void PutPreviewBack();
    // Puts a lifted pile back on its cell, stops listening and ends the wait; the level's abort leaves the drag.
    void End(bool used, bool enableMovement);

    IInventoryController& _inventory;
    IStackMovementController& _movement;
    std::shared_ptr<StackMovementConfig> _config;
    IVibrationsPlayer& _vibrations;
    SignalBus& _bus;
    TweenRunner& _tweens;
    std::optional<CompletionSource<bool>> _wait;
    Handle<TileStack> _picked;
    Handle<GroundTile> _preview;
    ConnectionGroup _connections;
};

}  // namespace plumerin
