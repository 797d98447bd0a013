// Pays a cleared group: once the pile has finished shrinking, the "Score" flight leaves it for the score counter
// and the coins are paid, one a tile. And the flight's particles, tinted in the cleared colour.
#pragma once

#include "engine/async/task.h"
#include "ui/effects/ui_effect_particle_view.h"

#include <memory>
#include <vector>

namespace plumerin {

class BoardRaycaster;
class FrameScheduler;
class ILocationCoinsHandler;
class IUIEffectsProvider;
struct TileColorConfig;
class TileStack;

class ITileStackDisappearController {
public:
    virtual ~ITileStackDisappearController() = default;
    virtual Task<void> DisappearStack(TileStack& pile, int stackSize, int colorID) = 0;
};

class TileStackDisappearController final : public ITileStackDisappearController,
                                           public std::enable_shared_from_this<TileStackDisappearController> {
public:
    TileStackDisappearController(std::shared_ptr<TileColorConfig> colors, ILocationCoinsHandler& coins,
                                 IUIEffectsProvider& effects, FrameScheduler& scheduler)
        : _colors(std::move(colors)), _coins(coins), _effects(effects), _scheduler(scheduler) {}

    Task<void> DisappearStack(TileStack& pile, int stackSize, int colorID) override;

private:
    std::shared_ptr<TileColorConfig> _colors;
    ILocationCoinsHandler& _coins;
    IUIEffectsProvider& _effects;
    FrameScheduler& _scheduler;
};

// The "Score" flight: starts where the pile stands on screen, in the cleared colour.
class TileStackDisappearEffect final : public UIEffectParticleView {
public:
    static constexpr std::string_view Id = "Score";

    void Construct(BoardRaycaster& raycaster) { _raycaster = &raycaster; }
    void Initialize(const ParticleViewOptions& options) override;

private:
    BoardRaycaster* _raycaster = nullptr;
};

}  // namespace plumerin
