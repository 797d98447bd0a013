/*
 * Runs the reward for cleared tiles as one coroutine: wait for the pile to be Idle, play the
 * flight, then pay the coins. The effect, when initialized, turns the pile's world position into a
 * point on screen.
 */
#include "board/tiles/tile_stack_disappear.h"

#include "board/grid/board_raycaster.h"
#include "board/tiles/tile_color_config.h"
#include "board/tiles/tile_stack.h"
#include "contracts/economy/location_coins.h"
#include "engine/async/scheduler.h"
#include "engine/gui/ui_particles.h"
#include "engine/scene/scene_object.h"
#include "ui/effects/particle_view_options.h"
#include "ui/effects/ui_effects_provider.h"

namespace plumerin {

Task<void> TileStackDisappearController::DisappearStack(TileStack& pile, int stackSize, int colorID) {
    // Copies before the first wait: the pile may be pooled, and its colour change, while the flight is on.
    const auto keep = std::static_pointer_cast<TileStack>(pile.shared_from_this());
    const glm::vec4 color = _colors->GetColorById(colorID);
    co_await _scheduler.WaitUntil([keep] { return keep->CurrentStackState() == StackState::Idle; },
                                  keep->DestroyToken());
    // The position is read after the wait, so the flight starts from where the pile stands by
    // then.
    auto options = std::make_shared<ParticleViewOptions>(keep->GetTransform().Position(), false, false);
    options->Color = color;
    co_await _effects.PlayEffect(std::string(TileStackDisappearEffect::Id), options);
    // Paid only once the awaited effect is over; 5 tiles give 5 coins.
    _coins.IncreaseLocationCoins(static_cast<float>(stackSize));
}

void TileStackDisappearEffect::Initialize(const ParticleViewOptions& options) {
    ParticleViewOptions onScreen = options;
    // A position already on screen, or an effect without a raycaster, goes through unconverted.
    if (!options.IsScreenPoint() && _raycaster)
        onScreen.Position = glm::vec3(_raycaster->WorldToDesignPoint(options.Position), 0.0f);
    UIEffectParticleView::Initialize(onScreen);
    if (auto* particles = Object().GetComponent<UiParticles>()) particles->Color = options.Color;
}

}  // namespace plumerin
