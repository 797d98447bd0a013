// A board cell: its floor and collider, its own pile, its lock and the placement rule.
#pragma once

#include "board/hex/hexagonal_grid.h"
#include "board/locks/lockable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace plumerin {

class ILockedTilesController;
class IRewardedAdsHandler;
class LockedView;
class MeshRenderer;
class SignalBus;
class TemplateAttributes;
class TileStack;
struct GeneralGameSettings;
struct TileStackData;

// The cell as the merge logic sees it.
class IGroundTile {
public:
    virtual ~IGroundTile() = default;
    virtual hex::Offset Coordinate() const = 0;
    virtual const std::vector<IGroundTile*>& Neighbours() const = 0;
    virtual TileStack& Stack() const = 0;
    virtual bool StackSortingAllowed() const = 0;
    // Locked by a kind that a clear next to it hits: barrel, ice, camera, rocket pad, gem basket, gem.
    virtual bool CanBeAffectedByNearMerge() const = 0;
    // Its pile has tiles.
    virtual bool IsUsed() const = 0;
};

class GroundTile final : public Component, public IGroundTile, public ILockable {
public:
    // defaultColor highlightColor lockedColor floor="path of the floor's renderer"
    void Load(const TemplateAttributes& attributes);
    void Construct(SignalBus& bus, ILockedTilesController& locks, IRewardedAdsHandler& ads,
                   std::shared_ptr<GeneralGameSettings> settings);

    // ---- IGroundTile ----
    hex::Offset Coordinate() const override { return _coordinate; }
    const std::vector<IGroundTile*>& Neighbours() const override { return _neighbourViews; }
    TileStack& Stack() const override { return *_tileStack; }
    bool StackSortingAllowed() const override { return _stackSortingAllowed; }
    void SetStackSortingAllowed(bool allowed) { _stackSortingAllowed = allowed; }
    bool CanBeAffectedByNearMerge() const override;
    bool IsUsed() const override;

    // ---- ILockable ----
    bool IsLocked() const override { return _isLocked; }
    bool IsUnlocking() const override { return _unlocking; }
    const std::shared_ptr<struct LockedTileData>& LockedTileData() const override { return _lockedTileData; }
    Task<void> Unlock(bool immediate = false) override;
    Task<void> Hit(int amount = 1) override;

    void Lock(std::shared_ptr<struct LockedTileData> data);
    void ClearLockedState();
    void BlockPlacement(bool blocked) { _placementExplicitlyBlocked = blocked; }
    bool PlacementExplicitlyBlocked() const { return _placementExplicitlyBlocked; }
    void Insert(const std::shared_ptr<TileStackData>& record);
    bool StackPlacingAllowed() const;
    void Highlight();
    void Unhighlight();
    // When the cell goes back to its pool.
    void Clear();

    void SetCoordinate(hex::Offset coordinate) { _coordinate = coordinate; }
    void SetNeighbours(std::vector<Handle<GroundTile>> neighbours);
    const std::vector<Handle<GroundTile>>& NeighbourCells() const { return _neighbours; }
    LockedView& View() const { return *_lockedView; }
    MeshRenderer& Floor() const;

protected:
    void OnCreated() override;

private:
    void SetColor(const glm::vec4& color);
    // The advertisement lock's ad: true once it was watched; false leaves the lock as it was.
    Task<bool> WatchAdToUnlock();

    SignalBus* _bus = nullptr;
    ILockedTilesController* _locks = nullptr;
    IRewardedAdsHandler* _ads = nullptr;
    std::shared_ptr<GeneralGameSettings> _settings;
    std::string _floorPath = "Floor";
    glm::vec4 _defaultColor{1.0f};
    glm::vec4 _highlightColor{1.0f};
    glm::vec4 _lockedColor{1.0f};
    hex::Offset _coordinate;
    std::vector<Handle<GroundTile>> _neighbours;
    std::vector<IGroundTile*> _neighbourViews;
    std::shared_ptr<TileStack> _tileStack;
    LockedView* _lockedView = nullptr;
    std::shared_ptr<struct LockedTileData> _lockedTileData;
    bool _isLocked = false;
    bool _unlocking = false;
    bool _placementExplicitlyBlocked = false;
    bool _stackSortingAllowed = true;
};

}  // namespace plumerin
