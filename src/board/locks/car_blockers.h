// Cars: the car cell's view with its model, the model that drives and vanishes, and the handler that drives every
// car of the level after each board event. The driven model belongs to the level scene once it first moves, so it
// drives on when the view of the cell it left is gone.
#pragma once

#include "board/locks/car_lanes.h"
#include "board/locks/locked_view.h"
#include "engine/base/event.h"
#include "engine/di/lifecycle.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace plumerin {

class FrameScheduler;
class ILevelViewProvider;
class ILockedTilesController;
class SignalBus;
class TemplateGameLevelView;

// A burst of every particle emitter below it, played once; the object then removes itself. A car leaves one
// where it vanishes, and the colouring scene one where an object or a location is completed.
class OneShotBurstEffect final : public Component {
public:
    // count lifetime
    void Load(const TemplateAttributes& attributes);
    void Construct(FrameScheduler& scheduler) { _scheduler = &scheduler; }

protected:
    void OnStart() override;

private:
    FrameScheduler* _scheduler = nullptr;
    int _count = 36;
    float _lifetime = 1.5f;
};

// The car model.
class CarView final : public Component {
public:
    static constexpr const char* EngineSound = "Car_engine_2.1.ogg";

    // body="path of the part that rocks while driving"
    void Load(const TemplateAttributes& attributes);
    void Construct(std::shared_ptr<LockedTilesConfig> config, ISoundsPlayer& sounds, TweenRunner& tweens,
                   ComponentRegistry& components, TemplateLibrary& templates);

    bool IsCurrentlyDriving() const { return _driving; }
    // The engine runs for the drive and stops at its end, also when the drive is cut short.
    Task<void> DriveCarToPosition(glm::vec3 position);
    Task<void> Disappear();

protected:
    void OnDestroyed() override;

private:
    void SetDriving(bool driving);

    std::shared_ptr<LockedTilesConfig> _lockedTilesConfig;
    ISoundsPlayer* _soundsPlayer = nullptr;
    TweenRunner* _tweens = nullptr;
    ComponentRegistry* _components = nullptr;
    TemplateLibrary* _templates = nullptr;
    std::string _body = "Body";
    bool _driving = false;
};

class CarTileView final : public BaseLockedView {
public:
    // car="path of the car model"
    void Load(const TemplateAttributes& attributes);
    void Construct(ISoundsPlayer& sounds, TweenRunner& tweens, FrameScheduler& scheduler) {
        BaseLockedView::Construct(sounds, tweens);
        _scheduler = &scheduler;
    }
    void Initialize(std::shared_ptr<LockedTileData> data, GroundTile& tile) override;
    Task<void> Unlock(bool immediate = false) override;

    CarView& Car() const;
    std::optional<CarDriveDirections> CarDriveDirection() const;

private:
    FrameScheduler* _scheduler = nullptr;
    std::string _car = "Car";
};

class ICarTilesHandler {
public:
    virtual ~ICarTilesHandler() = default;
    // At every level start, once the board is built.
    virtual void CacheCurrentCarsInfo() = 0;
    // Whether a save writes this cell as unlocked although its lock still shows: its car has already parked
    // on another cell, and keeping both would store two cars.
    virtual bool SavesAsUnlocked(const GroundTile& cell) const = 0;
};

class CarTilesHandler final : public ICarTilesHandler, public IInitializable, public IDisposable {
public:
    CarTilesHandler(SignalBus& bus, ILockedTilesController& locks, ILevelViewProvider& levels,
                    std::shared_ptr<LockedTilesConfig> config)
        : _bus(bus), _locks(locks), _levels(levels), _config(std::move(config)) {}

    void Initialize() override;
    void Dispose() override { _connections.Clear(); }
    void CacheCurrentCarsInfo() override;
    bool SavesAsUnlocked(const GroundTile& cell) const override;

    // Drives every car that can move, one after another; a request during a pass is dropped.
    Task<void> TryMoveCars();
    bool IsHandlingCarsNow() const { return _isHandlingCarsNow; }

private:
    // The cells of the level the cars were cached for; empty once that level has gone.
    const std::vector<std::shared_ptr<GroundTile>>* Cells() const;
    Task<void> TryMoveCarAlongPath(std::size_t lane);

    SignalBus& _bus;
    ILockedTilesController& _locks;
    ILevelViewProvider& _levels;
    std::shared_ptr<LockedTilesConfig> _config;
    ConnectionGroup _connections;
    Handle<TemplateGameLevelView> _level;
    CarFleet _fleet;
    // By lane id: the model each car drives and where it drives to when it leaves the board.
    std::vector<Handle<CarView>> _models;
    std::vector<glm::vec3> _driveOutPositions;
    bool _isHandlingCarsNow = false;
};

}  // namespace plumerin
