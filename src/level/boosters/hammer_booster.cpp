#include "level/boosters/hammer_booster.h"

#include "board/grid/ground_tile.h"
#include "board/movement/stack_movement_controller.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_interaction.h"
#include "board/tiles/tile_stack.h"
#include "economy/inventory/inventory_controller.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace plumerin {

void HammerBoosterAnimation::Load(const TemplateAttributes& attributes) {
    _animationDuration = attributes.Float("animationDuration", _animationDuration);
    _finishAnimationDuration = attributes.Float("finishAnimationDuration", _finishAnimationDuration);
}

Task<void> HammerBoosterAnimation::Play(CancellationToken token) {
    co_await _scheduler->Delay(_animationDuration, token);
}

Task<void> HammerBoosterAnimation::Finish() {
    co_await _scheduler->Delay(_finishAnimationDuration, DestroyToken());
    Object().Destroy();
}

HammerBoosterAnimation& HammerBoosterAnimationFactory::Create(SceneObject& parent) {
    auto object = _components.Instantiate(_templates.Get(Template));
    parent.AddChild(object);
    return Require<HammerBoosterAnimation>(*object, "");
}

Task<bool> HammerBooster::Use(CancellationToken abort) {
    _movement.DisableMovement();
    _hammering = false;
    _abort = abort;
    _wait.emplace();
    auto wait = *_wait;
    _tap = _taps.TileStackTapped().Connect([this](TileStack& pile) { OnTap(pile); });
    // The level ending under a waiting hammer: nothing was touched, and the drag is the level's to set.
    const auto aborted = abort.Register([this, wait]() mutable {
        if (_hammering || wait.IsDone()) return;
        _tap.Disconnect();
        wait.TrySetResult(false);
    });
    co_return co_await wait.Wait();
}

void HammerBooster::Cancel() {
    if (_hammering || !_wait || _wait->IsDone()) return;
    _tap.Disconnect();
    _movement.EnableMovement();
    _wait->TrySetResult(false);
}

void HammerBooster::OnTap(TileStack& pile) {
    auto* cell = pile.CurrentGroundTile();
    if (!cell) {
        // A pile of the hand is not on the board: the hammer refuses it as it refuses a locked one, and a player's
        // tap on the hand is no fault. A board pile without its cell is.
        if (!pile.CurrentHandHolder()) LogError("GroundTile is null. Please check this issue!");
        return;
    }
    if (cell->IsLocked() || pile.TilesList().empty() || cell->IsUnlocking()) return;
    // A pile that is merging, being cleared or held by a swap belongs to that; hammering it too would pay it
    // twice or leave the merge with an emptied group list.
    if (pile.CurrentStackState() != StackState::Idle || !cell->StackSortingAllowed()) return;
    if (!_wait) return;
    _tap.Disconnect();
    _hammering = true;
    Detach(Hammer(std::static_pointer_cast<TileStack>(pile.shared_from_this()), *_wait, _abort));
}

Task<void> HammerBooster::Hammer(std::shared_ptr<TileStack> pile, CompletionSource<bool> wait,
                                 CancellationToken abort) {
    pile->SetStateMoving();
    auto& effect = _effects.Create(pile->TilesList().back()->Object());
    const auto strike = CancellationSource::Linked(abort, pile->DestroyToken());
    try {
        co_await effect.Play(strike.Token());
    } catch (const OperationCancelled&) {
        // The level ended before the strike: the pile stays, idle again for whatever the level does next.
        effect.Object().Destroy();
        if (!pile->IsDestroyed()) pile->MoveBack(true);
        _hammering = false;
        wait.TrySetResult(false);
        co_return;
    }
    // The top tile goes back to its pool with the pile; the effect stays in the scene to play out.
    SceneRootOf(pile->Object()).AddChild(effect.Object().shared_from_this(), true);
    Detach(effect.Finish());
    pile->RemoveAllStack(true);
    _inventory.SpendInventoryMember(InventoryType::BoosterHammer, 1);
    // The pile's record empties only when its last tile has gone; the save after this use must see it empty.
    try {
        co_await _scheduler.WaitUntil([pile] { return pile->CurrentStackState() == StackState::Idle; },
                                      pile->DestroyToken());
    } catch (const OperationCancelled&) {
        // The board went away with the pile; the unit was spent on it all the same.
        _hammering = false;
        wait.TrySetResult(true);
        co_return;
    }
    if (!abort.IsCancelled()) _movement.EnableMovement();
    _hammering = false;
    wait.TrySetResult(true);
}

}  // namespace plumerin
