/*
 * Runs the steps that close a level: clearing the hand, giving rewards and playing the win
 * animation. The animation stops merges, turns the end camera and empties the cells, then adds
 * confetti, vibration and sound. It waits only for its configured duration; the spin, the sound
 * and the confetti's removal run on their own.
 */
#include "level/state/completion/level_completion_commands.h"

#include "board/grid/grid_generator.h"
#include "board/grid/ground_tile.h"
#include "board/hand/hand_controller.h"
#include "board/level_view/template_game_level_view.h"
#include "board/stacking/stacking_controller.h"
#include "board/tiles/tile_stack.h"
#include "contracts/level/level_complete_animation_config.h"
#include "core/haptics/vibrations_player.h"
#include "core/sounds/sounds_player.h"
#include "economy/rewards/level_rewards_controller.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/tween/tween_runner.h"
#include "ui/controls/ui_effects_holder.h"

namespace plumerin {
namespace {

constexpr const char* WinSound = "TL_Level_win_2.11.ogg";

// The confetti goes after its life, or with the interface if that goes first.
Task<void> RemoveAfter(std::shared_ptr<SceneObject> confetti, FrameScheduler* scheduler, double seconds) {
    // The confetti is taken by shared pointer value because this coroutine outlives the function
    // that created it; a reference to that local would dangle.
    co_await scheduler->Delay(seconds, confetti->DestroyToken());
    confetti->Destroy();
}

}  // namespace

Task<void> RemoveHandCommand::Execute() {
    if (auto* view = _levels.GetLevelView()) view->Hand().ClearCellHolder();
    return CompletedTask();
}

Task<void> GiveLevelRewardsCommand::Execute() {
    _rewards.SetupAndGiveRewards();
    return CompletedTask();
}

Task<void> PlayLevelCompleteAnimationCommand::Execute() {
    // Without a level view only the board part is skipped; the confetti, sound and wait still
    // happen.
    if (auto* view = _levels.GetLevelView()) {
        // Before any pile goes: a merge left running would move tiles of piles that are being taken away.
        view->Stacking().StopSettling();
        SpinEndCamera(view->EndCameraTarget());
        for (const auto& cell : view->Grid().GroundTiles()) cell->Stack().RemoveAllStack(false);
    }
    ThrowConfetti();
    _vibrations.TripleFeedback();
    // Detached, so the length of the command follows AnimationDuration and not the length of the
    // sound.
    Detach(_sounds.PlayAudio(WinSound));
    co_await _scheduler.Delay(_config->AnimationDuration);
}

// Endless, in turns that add up; the tween dies with the scene's camera target.
void PlayLevelCompleteAnimationCommand::SpinEndCamera(SceneObject& target) {
    // Each loop starts where the last one ended: 0 to 360 degrees about y, then 360 to 720. With a
    // RotateDuration of 4 seconds that is a steady 90 degrees a second.
    _tweens.RotateEuler(target, glm::vec3(0.0f, 360.0f, 0.0f), _config->RotateDuration)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental)
        .SetTarget(target);
}

void PlayLevelCompleteAnimationCommand::ThrowConfetti() {
    // A missing template costs only the confetti; the rest of the win animation goes on.
    if (!_templates.Exists(_config->ConfettiEffects)) {
        LogError("LevelCompleteAnimationConfig: no confetti template at " + _config->ConfettiEffects);
        return;
    }
    auto confetti = _components.Instantiate(_templates.Get(_config->ConfettiEffects));
    _effects.EffectsParent().AddChild(confetti);
    // The confetti's life is PanelAnimDuration, set apart from the AnimationDuration the command
    // waits for, so either may end first.
    Detach(RemoveAfter(confetti, &_scheduler, _config->PanelAnimDuration));
}

}  // namespace plumerin
