// The blocker views that stand on one cell: the advertisement lock, the coin lock, the barrel and the ice with
// their stages, the photo camera and the grass over a pile.
#pragma once

#include "board/locks/locked_view.h"
#include "board/records/grid_data.h"
#include "engine/base/event.h"

#include <optional>
#include <string>
#include <vector>

namespace plumerin {

class FrameScheduler;
class ILocationCoinsHandler;
class IMoveObserver;
class IStackingController;
class IUIEffectsProvider;
class ParticleEmitter;
class TileStack;
struct TileStackPair;

// The gloss over a pile that stands under a lock: shown while the cell holds tiles.
void ShowGloss(SceneObject& view, const std::string& path, bool shown);

// An advertisement lock: a screen with a play mark; a tap plays a rewarded ad, a placed pile opens it at once.
class AdLockedView final : public BaseLockedView {
public:
    // gloss
    void Load(const TemplateAttributes& attributes);
    void Lock() override;
    Task<void> Unlock(bool immediate = false) override;
    // The cell's floor never hid under it, so there is nothing to give back.
    void Clear() override;

private:
    std::string _glossEffect = "Gloss";
};

// A coin lock: a padlock with the score that opens it. The number stays what the lock asks for while the balance
// grows towards it, so the player reads the goal, not a count.
class ScoreLockedView final : public BaseLockedView {
public:
    // gloss label
    void Load(const TemplateAttributes& attributes);
    void Initialize(std::shared_ptr<LockedTileData> data, GroundTile& tile) override;
    void Lock() override;
    Task<void> Unlock(bool immediate = false) override;
    // The cell's floor never hid under it.
    void Clear() override;

    int CoinsShown() const { return _shown; }

private:
    std::string _glossEffect = "Gloss";
    std::string _label = "Label";
    int _shown = 0;
};

// A lock shown as stages, one per hit left: each hit cracks the topmost whole stage away. A stage whose crack
// is playing is passed over, so two hits in one frame crack two stages.
class StagedLockedView : public BaseLockedView {
public:
    // stages="paths, first to last" crackDuration crackSound crackEffect
    void Load(const TemplateAttributes& attributes);
    void Initialize(std::shared_ptr<LockedTileData> data, GroundTile& tile) override;
    void Reduce(int amount) override;
    // Waits out the last crack, which the same hit started just before, so the display hides after it.
    Task<void> Unlock(bool immediate = false) override;
    // The cell's floor shows under the blocker.
    void Clear() override;

    std::size_t StageCount() const { return _stages.size(); }
    bool IsStageActive(std::size_t stage) const;
    bool IsCracking(std::size_t stage) const { return _cracking.at(stage); }

protected:
    SceneObject& Stage(std::size_t index) const;

private:
    Task<void> Crack(std::size_t stage);

    std::vector<std::string> _stagePaths;
    std::vector<Handle<SceneObject>> _stages;
    std::vector<bool> _cracking;
    float _crackDuration = 0.45f;
    std::string _crackSound;
    std::string _crackEffect = "CrackEffect";
};

// A barrel sitting on the pile: its hoops come off one per hit.
class StackLockedView final : public StagedLockedView {
public:
    void Lock() override;
};

// Ice round the pile: each stage a cap over the top and a wall as tall as the pile.
class IceLockedView final : public StagedLockedView {
public:
    // gloss; each stage holds a "Top" cap and a "Wall" renderer of unit height
    void Load(const TemplateAttributes& attributes);
    void Lock() override;
    Task<void> Unlock(bool immediate = false) override;

private:
    std::string _glossEffect = "Gloss";
};

// A photo camera: every hit takes one photo that flies to its objective; photos of quick hits queue up.
class CameraTileLockedView final : public BaseLockedView {
public:
    // animDuration flash body
    void Load(const TemplateAttributes& attributes);
    void Construct(ISoundsPlayer& sounds, TweenRunner& tweens, IUIEffectsProvider& effects, FrameScheduler& scheduler) {
        BaseLockedView::Construct(sounds, tweens);
        _effectsProvider = &effects;
        _scheduler = &scheduler;
    }
    void Initialize(std::shared_ptr<LockedTileData> data, GroundTile& tile) override;
    void Reduce(int amount) override;
    // Opens without a show: the photos already told the story.
    Task<void> Unlock(bool immediate = false) override;

    int PhotosTaken() const { return _photosTaken; }

private:
    Task<void> TakePhotos();
    void TakePhoto();

    IUIEffectsProvider* _effectsProvider = nullptr;
    FrameScheduler* _scheduler = nullptr;
    float _animDuration = 1.0f;
    std::string _flash = "Flash";
    std::string _body = "Body";
    std::optional<ObjectiveType> _objectiveType;
    // Photos waiting their turn; one sequence takes them all, one every animDuration.
    int _queued = 0;
    bool _taking = false;
    int _photosTaken = 0;
};

// The grass lying on the top tile of the cell's pile: it leaves while tiles fly onto or off the pile and lies on
// the new top afterwards.
class GrassTileTopObjectView final : public Component {
public:
    void Construct(IStackingController& stacking, IMoveObserver& moves) {
        _stackingController = &stacking;
        _moveObserver = &moves;
    }
    void Initialize(GroundTile& tile);
    void Unlock();
    void UpdateView();
    void Dispose() { _connections.Clear(); }

protected:
    void OnStart() override { UpdateView(); }
    void OnDestroyed() override { Dispose(); }

private:
    bool Concerns(const TileStackPair& pair) const;
    void Show(bool shown);

    IStackingController* _stackingController = nullptr;
    IMoveObserver* _moveObserver = nullptr;
    Handle<GroundTile> _groundTile;
    bool _unlocked = false;
    ConnectionGroup _connections;
};

// Grass over a pile: the pile's own top-group clear mows it.
class GrassTileLockedView final : public BaseLockedView {
public:
    // delayForStack top="path of the top object" burst
    void Load(const TemplateAttributes& attributes);
    void Construct(ISoundsPlayer& sounds, TweenRunner& tweens, FrameScheduler& scheduler) {
        BaseLockedView::Construct(sounds, tweens);
        _scheduler = &scheduler;
    }
    void Initialize(std::shared_ptr<LockedTileData> data, GroundTile& tile) override;
    Task<void> Unlock(bool immediate = false) override;

private:
    GrassTileTopObjectView& Top() const;

    FrameScheduler* _scheduler = nullptr;
    float _delayForStack = 0.08f;
    std::string _topLayerObject = "Top";
    std::string _burst = "Burst";
};

}  // namespace plumerin
