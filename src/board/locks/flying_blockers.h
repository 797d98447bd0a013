// The blockers that send something across the board: rocket pads, whose rockets strike a chosen cell, and gem
// baskets, whose gems fall onto a free neighbour. A launched rocket or dropped gem belongs to the level scene, not
// to its pad or basket, so it lands even when the pad or basket has opened and gone meanwhile.
#pragma once

#include "board/locks/locked_view.h"
#include "board/locks/rocket_targets.h"
#include "engine/base/event.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {

class FrameScheduler;
class IGroundTile;
class ILevelViewProvider;
class ILockedTilesController;
class IObjectivesHandler;
class Random;
class SignalBus;

// The points of a hop from `from` to `to`: `sections` points at fractions k / `last` of a parabola `height` high.
std::vector<glm::vec3> HopPoints(glm::vec3 from, glm::vec3 to, float sections, float last, float tolerance,
                                 float height);

// Moves an object under the topmost object of its scene, where it stands, so it outlives the view it came from.
void DetachToScene(SceneObject& object);

class IRocketTilesHandler {
public:
    virtual ~IRocketTilesHandler() = default;
    // At every level start.
    virtual void Reset() = 0;
    // The cell the next rocket strikes; none when the board has no target left, after telling every pad so.
    virtual GroundTile* GetTargetToHit() = 0;
};

class RocketTilesHandler final : public IRocketTilesHandler {
public:
    RocketTilesHandler(SignalBus& bus, ILevelViewProvider& levels, std::shared_ptr<Random> random)
        : _bus(bus), _levels(levels), _random(std::move(random)) {}

    void Reset() override { _targets.Reset(); }
    GroundTile* GetTargetToHit() override;

private:
    SignalBus& _bus;
    ILevelViewProvider& _levels;
    std::shared_ptr<Random> _random;
    RocketTargets _targets;
};

// One rocket: it stands on its pad until launched, then flies on its own.
class FlyingRocketView final : public Component {
public:
    // flyingEffects="paths" reachEffect reachEffectOffset trajectorySections jumpTrajectoryPosition
    // positionTolerance jumpHeight
    void Load(const TemplateAttributes& attributes);
    void Construct(ISoundsPlayer& sounds, TweenRunner& tweens) {
        _soundsPlayer = &sounds;
        _tweens = &tweens;
    }

    void StartFlyingEffects();
    // Ends once the rocket has struck; cancelled only when the rocket itself goes (its level closed).
    Task<void> FlyTowardsTargetPosition(glm::vec3 target, float jumpDuration, std::optional<glm::vec3> effectPosition);
    Task<void> FlyUpwards(float maximumHeight, float duration);

private:
    ISoundsPlayer* _soundsPlayer = nullptr;
    TweenRunner* _tweens = nullptr;
    std::vector<std::string> _flyingEffects;
    std::string _rocketReachEffect = "ReachEffect";
    std::string _body = "Body";
    float _rocketReachEffectOffset = 0.5f;
    float _trajectorySectionsCount = 10.0f;
    float _jumpTrajectoryPosition = 9.0f;
    float _positionDifferenceTolerance = 0.1f;
    float _jumpHeight = 5.0f;
};

// A rocket pad: every hit launches one of its rockets at the target the handler picks.
class RocketTileView final : public BaseLockedView {
public:
    static constexpr std::size_t ObligatoryRocketCount = 4;

    // rockets="paths" flyUpHeight flyDuration
    void Load(const TemplateAttributes& attributes);
    void Construct(ISoundsPlayer& sounds, TweenRunner& tweens, SignalBus& bus, ILockedTilesController& locks,
                   IRocketTilesHandler& rockets, FrameScheduler& scheduler, std::shared_ptr<Random> random);
    void Initialize(std::shared_ptr<LockedTileData> data, GroundTile& tile) override;
    void Reduce(int amount) override;
    Task<void> Unlock(bool immediate = false) override;

    std::size_t RocketsLeft() const { return _flyingRocketViews.size(); }

private:
    Task<void> Launch(int amount);
    void SendAllAway();

    SignalBus* _signalBus = nullptr;
    ILockedTilesController* _lockedTilesController = nullptr;
    IRocketTilesHandler* _rocketTilesHandler = nullptr;
    FrameScheduler* _scheduler = nullptr;
    std::shared_ptr<Random> _random;
    std::vector<std::string> _rocketPaths;
    std::vector<Handle<FlyingRocketView>> _flyingRocketViews;
    float _rocketViewFlyUpMaximumHeight = 20.0f;
    float _rocketViewFlyDuration = 2.0f;
    ScopedConnection _noTargets;
};

// One gem of a basket: it falls in a hop onto its cell.
class GemView final : public Component {
public:
    // trajectorySections jumpTrajectoryPosition positionTolerance jumpHeight
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }
    // Cancelled only when the gem itself goes (its level closed).
    Task<void> DropOutToPosition(glm::vec3 target, float jumpDuration);

private:
    TweenRunner* _tweens = nullptr;
    float _trajectorySectionsCount = 10.0f;
    float _jumpTrajectoryPosition = 9.0f;
    float _positionDifferenceTolerance = 0.1f;
    float _jumpHeight = 5.0f;
};

// A gem lying on a cell: the next clear beside it collects it.
class GemTileView final : public BaseLockedView {
public:
    // gem
    void Load(const TemplateAttributes& attributes);
    void Construct(ISoundsPlayer& sounds, TweenRunner& tweens, FrameScheduler& scheduler) {
        BaseLockedView::Construct(sounds, tweens);
        _scheduler = &scheduler;
    }
    void HideGem();
    void HitByFallingGem();
    bool ShowsGem() const;
    Task<void> Unlock(bool immediate = false) override;

private:
    FrameScheduler* _scheduler = nullptr;
    std::string _gemView = "Gem";
};

// A gem basket: every hit drops one gem onto a free neighbour, or counts it at once when none is free.
class GemBasketTileView final : public BaseLockedView {
public:
    static constexpr std::size_t ObligatoryGemCount = 4;

    // gems="paths"
    void Load(const TemplateAttributes& attributes);
    void Construct(ISoundsPlayer& sounds, TweenRunner& tweens, std::shared_ptr<LockedTilesConfig> config,
                   IObjectivesHandler& objectives, ILevelViewProvider& levels, FrameScheduler& scheduler,
                   std::shared_ptr<Random> random);
    void Initialize(std::shared_ptr<LockedTileData> data, GroundTile& tile) override;
    void Reduce(int amount) override;
    Task<void> Unlock(bool immediate = false) override;

    std::size_t GemsLeft() const { return _gemViews.size(); }

private:
    Task<void> DropGem();
    Handle<GemView> TakeRandomGem();

    std::shared_ptr<LockedTilesConfig> _lockedTilesConfig;
    IObjectivesHandler* _objectivesHandler = nullptr;
    ILevelViewProvider* _levels = nullptr;
    FrameScheduler* _scheduler = nullptr;
    std::shared_ptr<Random> _random;
    std::vector<std::string> _gemPaths;
    std::vector<Handle<GemView>> _gemViews;
};

}  // namespace plumerin
