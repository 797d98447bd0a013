// The hammer: the player taps a pile on the board, the hammer strikes it and the whole pile goes, paid in
// location coins as it leaves.
#pragma once

#include "engine/async/completion_source.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "level/boosters/boosters_controller.h"

#include <memory>
#include <optional>

namespace plumerin {

class ComponentRegistry;
class FrameScheduler;
class IInventoryController;
class IStackMovementController;
class ITileStackTapObserver;
class SceneObject;
class TemplateAttributes;
class TemplateLibrary;
class TileStack;

// The strike's effect at the root of its template; its motion is the template's own clip.
class HammerBoosterAnimation final : public Component {
public:
    // animationDuration: seconds from the start to the strike; finishAnimationDuration: how long it stays after.
    void Load(const TemplateAttributes& attributes);
    void Construct(FrameScheduler& scheduler) { _scheduler = &scheduler; }

    // Ends at the strike.
    Task<void> Play(CancellationToken token);
    // Stays a moment after the strike, then destroys itself.
    Task<void> Finish();

private:
    FrameScheduler* _scheduler = nullptr;
    float _animationDuration = 0.5f;
    float _finishAnimationDuration = 0.4f;
};

class HammerBoosterAnimationFactory {
public:
    static constexpr std::string_view Template = "Board/HammerBooster";

    HammerBoosterAnimationFactory(TemplateLibrary& templates, ComponentRegistry& components)
        : _templates(templates), _components(components) {}

    // Under the parent, keeping the template's local place.
    HammerBoosterAnimation& Create(SceneObject& parent);

private:
    TemplateLibrary& _templates;
    ComponentRegistry& _components;
};

class HammerBooster final : public IBooster, public std::enable_shared_from_this<HammerBooster> {
public:
    HammerBooster(IInventoryController& inventory, ITileStackTapObserver& taps, IStackMovementController& movement,
                  HammerBoosterAnimationFactory& effects, FrameScheduler& scheduler)
        : _inventory(inventory), _taps(taps), _movement(movement), _effects(effects), _scheduler(scheduler) {}

    Task<bool> Use(CancellationToken abort) override;
    // Ignored once a pile has been chosen: from then on the pile goes and the unit is spent.
    void Cancel() override;

private:
    void OnTap(TileStack& pile);
    Task<void> Hammer(std::shared_ptr<TileStack> pile, CompletionSource<bool> wait, CancellationToken abort);

    IInventoryController& _inventory;
    ITileStackTapObserver& _taps;
    IStackMovementController& _movement;
    HammerBoosterAnimationFactory& _effects;
    FrameScheduler& _scheduler;
    std::optional<CompletionSource<bool>> _wait;
    CancellationToken _abort;
    ScopedConnection _tap;
    bool _hammering = false;
};

}  // namespace plumerin
