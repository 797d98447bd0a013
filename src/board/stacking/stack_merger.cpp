/*
 * Plays one merge as a set of tweens and moves the pile records only when it ends. MergeTileStacks
 * starts a jump and a flip for each tile of the giver's top group, then waits on a Running state
 * shared with the callbacks. The last tile's landing or DropRunningMerge finishes that state,
 * whichever comes first. Until then the tile objects already hang under the receiver, while both
 * records still read as before the merge.
 */
#include "board/stacking/stack_merger.h"

#include "board/grid/ground_tile.h"
#include "board/merging/stack_merging_config.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_stack.h"
#include "core/sounds/sounds_player.h"
#include "core/tools/parabola_builder.h"
#include "engine/async/scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"

#include <cmath>
#include <vector>

namespace plumerin {

// The state one merge shares with its tweens' callbacks, so a callback after the merger moved on is harmless.
struct StackMerger::Running {
    Handle<GroundTile> Receiver;
    Handle<GroundTile> Giver;
    std::vector<Handle<SceneObject>> Tiles;
    bool Finished = false;

    // Hands the records over once: from the last landing, or from a drop.
    void Transfer() {
        if (Finished) return;
        // Set before the cells are looked up, so the waiting merge ends even when one of them is
        // gone and no records move.
        Finished = true;
        auto receiver = Receiver.Lock();
        auto giver = Giver.Lock();
        if (!receiver || !giver) return;
        receiver->Stack().Insert(giver->Stack());
        giver->Stack().TakeOut();
    }
};

namespace {

// +-180 about x when the cells share a column (towards greater z or back), else about z (towards greater x).
glm::vec3 FlipOf(const GroundTile& receiver, const GroundTile& giver, float tolerance) {
    const glm::vec3 to = receiver.GetTransform().LocalPosition();
    const glm::vec3 from = giver.GetTransform().LocalPosition();
    if (std::abs(to.x - from.x) < tolerance) return {to.z > from.z ? 180.0f : -180.0f, 0.0f, 0.0f};
    // A giver at x 0 and a receiver at x 1.7 give -180 about z; with the places swapped it is
    // +180.
    return {0.0f, 0.0f, to.x > from.x ? -180.0f : 180.0f};
}

}  // namespace

Task<void> StackMerger::MergeTileStacks(GroundTile& receiverCell, GroundTile& giverCell) {
    const auto& config = *_config;
    auto running = std::make_shared<Running>();
    running->Receiver = Handle<GroundTile>(&receiverCell);
    running->Giver = Handle<GroundTile>(&giverCell);
    _running = running;
    receiverCell.SetStackSortingAllowed(false);
    giverCell.SetStackSortingAllowed(false);
    auto& receiver = receiverCell.Stack();
    auto& giver = giverCell.Stack();
    const int size = giver.TopGroupSize();
    const auto received = static_cast<int>(receiver.TilesList().size());
    const auto& tiles = giver.TilesList();
    const glm::vec3 flip = FlipOf(receiverCell, giverCell, config.PositionComparisonTolerance);
    for (int q = 0; q < size; ++q) {
        // Counts from the end of the list, so the top tile leaves first: with 5 tiles and q = 1
        // this is index 3.
        const auto& tile = tiles[tiles.size() - 1 - static_cast<std::size_t>(q)];
        receiver.Object().AddChild(tile->Object().shared_from_this(), true);
        running->Tiles.emplace_back(&tile->Object());
        // Read after the re-parenting, so the start is in the receiver pile's space, like the
        // target.
        const glm::vec3 start = tile->GetTransform().LocalPosition();
        // On a receiver of 3 tiles the first tile lands at height 1.0 and the next at 1.25.
        const glm::vec3 target{0.0f, static_cast<float>(received + q + 1) * 0.25f, 0.0f};
        std::vector<glm::vec3> path;
        for (int i = 0; static_cast<float>(i) < config.JumpTrajectorySamplePosition; ++i) {
            path.push_back(ParabolaBuilder::GetPositionOnParabola(
                start, target, static_cast<float>(i) / config.JumpTrajectoryPosition,
                config.PositionComparisonTolerance, config.JumpHeight));
        }
        const float pitch = 1.0f + config.MergeSoundPitchAddAmount * static_cast<float>(q);
        auto jump = _tweens.MovePath(*tile, std::move(path), config.JumpDuration, PathOptions{PathType::Linear})
                        .SetDelay(config.JumpDelay * static_cast<float>(q))
                        .SetEase(Ease::Linear)
                        .OnStart([sounds = &_sounds, pitch] {
                            Detach(sounds->PlayShort("Single_tile_merge_3.11.ogg",
                                                     AudioSourceOptions(AudioMixerType::SFX, false, pitch, 1.0f)));
                        });
        // Jumps last equally long and the delay grows with q, so the last tile started is also the
        // last to land.
        if (q == size - 1) jump.OnComplete([running] { running->Transfer(); });
        const Handle<SceneObject> object(&tile->Object());
        _tweens.RotateEuler(*tile, flip, config.RotateDuration)
            .SetRelative()
            .SetDelay(config.RotateDelay * static_cast<float>(q))
            .SetEase(Ease::OutCubic)
            .OnComplete([object] {
                // The flip is relative, so each one must begin from the same unrotated pose.
                if (auto live = object.Lock()) live->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            });
    }
    // With no tiles there is no landing to set Finished, and the wait below needs it.
    if (size == 0) running->Transfer();
    co_await _scheduler.WaitUntil([running] { return running->Finished; }, receiverCell.DestroyToken());
    if (auto cell = running->Receiver.Lock()) cell->SetStackSortingAllowed(true);
    if (auto cell = running->Giver.Lock()) cell->SetStackSortingAllowed(true);
    // A drop has already emptied _running, and a newer merge may have stored its own state there,
    // which must stay.
    if (_running == running) _running.reset();
}

void StackMerger::DropRunningMerge() {
    auto running = std::exchange(_running, nullptr);
    if (!running) return;
    for (const auto& tile : running->Tiles) {
        if (auto live = tile.Lock()) {
            _tweens.KillTweensOf(live.get());
            // A flip cut off halfway would otherwise leave the tile tilted.
            live->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
    }
    // Also sets Finished, which lets the MergeTileStacks call waiting on this state go on.
    running->Transfer();
}

}  // namespace plumerin
