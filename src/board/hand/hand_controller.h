// The hand below the board: deals a hand into its slots with slide-ins, restores a saved one, takes placed piles
// back, deals the next hand when the last pile is placed, and swaps the whole hand for the switch-hand booster.
#pragma once

#include "board/hand/hand_generator.h"
#include "board/records/grid_data.h"
#include "board/tiles/scene_pool.h"
#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/ease.h"

#include <map>
#include <memory>
#include <vector>

namespace plumerin {

class BoardRaycaster;
class FrameScheduler;
class HandHolder;
class IGameCamerasController;
class IGameStatsProvider;
class ISoundsPlayer;
class IStackMovementController;
class TemplateAttributes;
class TileStack;
class TweenRunner;

struct HandServices {
    ScenePool<TileStack>& Piles;
    IHandGenerator& Generator;
    ITutorialHandProvider& Tutorial;
    IGameStatsProvider& Stats;
    ISoundsPlayer& Sounds;
    IGameCamerasController& Cameras;
    BoardRaycaster& Screen;
    IStackMovementController& Movement;
    TweenRunner& Tweens;
    FrameScheduler& Scheduler;
};

class HandController final : public Component {
public:
    // screenOffsetFromCenterPercent appearDelay appearDuration disappearDelay disappearDuration
    // punchScaleDuration punchScalePower
    void Load(const TemplateAttributes& attributes);
    void Construct(ScenePool<TileStack>& piles, IHandGenerator& generator, ITutorialHandProvider& tutorial,
                   IGameStatsProvider& stats, ISoundsPlayer& sounds, IGameCamerasController& cameras,
                   BoardRaycaster& screen, IStackMovementController& movement, TweenRunner& tweens,
                   FrameScheduler& scheduler);

    void Setup(std::optional<HandGenerationSettings> settings);
    void GenerateHand();
    // A saved hand with no pile of tiles left in it counts as none, and a new hand is dealt instead.
    void GenerateHandFromData(std::shared_ptr<HandData> handData);
    // Slides the hand out and a new one in; nothing can be picked up meanwhile.
    Task<void> RefreshHand(bool simplified);
    void ClearCellHolder();
    void ReleaseStack(TileStack& pile, HandHolder* slot);

    const std::shared_ptr<HandData>& Data() const { return _handData; }
    const std::vector<std::shared_ptr<TileStack>>& TileStackList() const { return _tileStackList; }
    const std::vector<Handle<HandHolder>>& Slots() const { return _handHolders; }

protected:
    void OnCreated() override;

private:
    void CreateHand(bool simplified);
    std::shared_ptr<TileStack> CreateTileStack(HandHolder& slot, std::shared_ptr<TileStackData> data);
    Task<void> ColumnAppear(std::shared_ptr<TileStack> pile, int index);
    Task<void> ColumnDisappear(std::shared_ptr<TileStack> pile, int index);
    float ViewWidth() const;

    std::unique_ptr<HandServices> _services;
    std::vector<Handle<HandHolder>> _handHolders;
    std::vector<std::shared_ptr<TileStack>> _tileStackList;
    std::map<const TileStack*, ScopedConnection> _released;
    std::shared_ptr<HandData> _handData = std::make_shared<HandData>();
    float _screenOffsetFromCenterPercent = 0.66f;
    float _appearDelay = 0.15f;
    float _appearDuration = 0.15f;
    float _disappearDelay = 0.3f;
    float _disappearDuration = 0.3f;
    float _punchScaleDuration = 0.15f;
    float _punchScalePower = 0.1f;
    Ease _animationEase = Ease::Linear;
};

}  // namespace plumerin
