// A pile of coloured tiles on a cell or in a hand slot: builds its tiles from its record, hands its top group
// over in a merge, clears its top group or all of it with the clear animation, and flies back to its place.
#pragma once

#include "board/records/grid_data.h"
#include "board/tiles/scene_pool.h"
#include "engine/async/task.h"
#include "engine/base/enum.h"
#include "engine/base/event.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

#include <memory>
#include <optional>
#include <vector>

namespace plumerin {

class FrameScheduler;
class GroundTile;
class HandHolder;
class ISoundsPlayer;
class ITileStackDisappearController;
class ReadyToCheckFlag;
class SignalBus;
class TemplateAttributes;
class Tile;
class TweenRunner;

// Only idle piles are dragged, merged or cleared.
PLUMERIN_ENUM(StackState, std::int32_t, Idle = 0, Moving = 1)

class TileStack final : public Component {
public:
    // colliderHeight localSpacingY removeTopDuration removeTopDelay movingBackDuration moveSoundPitchAddAmount
    void Load(const TemplateAttributes& attributes);
    void Construct(SignalBus& bus, ScenePool<Tile>& tiles, ITileStackDisappearController& disappear,
                   ISoundsPlayer& sounds, TweenRunner& tweens, FrameScheduler& scheduler, ReadyToCheckFlag& ready);

    void Init();
    void SetHandHolder(HandHolder& slot);
    void CreateStack(std::shared_ptr<TileStackData> record);
    // Appends copies of the record's groups (the pile keeps its own record) and builds their tiles on top.
    void Insert(const std::shared_ptr<TileStackData>& record);
    // The receiver's side of a merge: the giver's top tiles are already standing on this pile.
    void Insert(TileStack& giver);
    // The giver's side of a merge: its top group and those tiles now belong to the receiver.
    void TakeOut();
    void TakeOutOne();
    void RemoveTopTile();
    void MoveBack(bool immediate);
    // Back to an empty pile: the tiles are forgotten (ClearAllElements returns them first).
    void Clear();
    void ClearAllElements();
    // Clears the top group: tiles shrink from the top with rising pitch, then the group leaves the record.
    Task<void> RemoveTopStack();
    void RemoveAllStack(bool withStackDisappearAnimation);
    // The clear's burst at a tile of the group, in the tile's colour.
    void PlayRemoveTopVFX(const Tile& tile);
    void SetStateMoving() { _state = StackState::Moving; }
    void Release();
    // A hand pile at rest.
    bool PickUpAvailable() const;

    const std::vector<std::shared_ptr<Tile>>& TilesList() const { return _tilesList; }
    const std::vector<int>& TileColorList() const { return _tileColorList; }
    int TopColorID() const { return _topColorID; }
    StackState CurrentStackState() const { return _state; }
    const std::shared_ptr<TileStackData>& CurrentTileStackData() const { return _record; }
    float LocalSpacingY() const { return _localSpacingY; }
    int TopGroupSize() const;
    int GroupCount() const;
    GroundTile* CurrentGroundTile() const;
    void SetCurrentGroundTile(GroundTile& cell);
    HandHolder* CurrentHandHolder() const;

    Event<>& StackEmpty() { return _stackEmpty; }
    Event<TileStack&, HandHolder*>& StackReleased() { return _stackReleased; }

protected:
    void OnCreated() override;
    void OnLateUpdate(float deltaSeconds) override;

private:
    void SpawnTiles(const TileStackData& record);
    void UpdateStack();
    void UpdateColliderHeight();
    void UpdateShadow();
    void SpreadShadow(SceneObject& shadow, float lift);
    void RemoveElementInTop(const std::shared_ptr<Tile>& tile, int queue, int last, bool full);
    void FinishRemoval(bool full);
    void ReturnTopTiles(int count);

    float _colliderHeight = 0.26f;
    float _localSpacingY = 0.25f;
    float _removeTopDuration = 0.08f;
    float _removeTopDelay = 0.08f;
    float _movingBackDuration = 0.2f;
    float _moveSoundPitchAddAmount = 0.2f;

    SignalBus* _bus = nullptr;
    ScenePool<Tile>* _tiles = nullptr;
    ITileStackDisappearController* _disappear = nullptr;
    ISoundsPlayer* _sounds = nullptr;
    TweenRunner* _tweens = nullptr;
    FrameScheduler* _scheduler = nullptr;
    ReadyToCheckFlag* _ready = nullptr;

    // The shadow as the template gives it, for a pile on its cell; a lifted pile's blob spreads out from it.
    std::optional<ShadowSettings> _restingShadow;
    float _shownLift = 0.0f;

    std::vector<std::shared_ptr<Tile>> _tilesList;
    std::vector<int> _tileColorList;
    int _topColorID = -1;
    StackState _state = StackState::Idle;
    std::shared_ptr<TileStackData> _record;
    Handle<GroundTile> _groundTile;
    Handle<HandHolder> _handHolder;
    Event<> _stackEmpty;
    Event<TileStack&, HandHolder*> _stackReleased;
};

}  // namespace plumerin
