// The full-screen chest: it shakes and bursts open with light and a chime, throws its prizes into a hovering row,
// waits for the player's tap and closes, the row dropping to its place as the chest goes.
#pragma once

#include "engine/async/completion_source.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "ui/controls/chest_reward_cell_view.h"
#include "ui/windows/ui_window.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plumerin {

class ComponentRegistry;
class FrameScheduler;
class ISoundsPlayer;
class TemplateLibrary;
class TweenRunner;
struct ChestOpeningSettings;

// The chest's two animations by trigger: "ShowChest" shakes the closed chest and bursts it open, "HideChest"
// shrinks it away with its glow. Other names do nothing.
class ChestAnimator final : public Component {
public:
    // `closed`, `open`: the two pictures' paths; `glow`: the light behind them (a canvas group); `shake`: seconds.
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }
    void SetTrigger(std::string_view trigger);

private:
    void Show();
    void Hide();
    void SetGlow(float alpha) const;

    std::string _closedPath;
    std::string _openPath;
    std::string _glowPath;
    float _shakeDuration = 0.45f;
    TweenRunner* _tweens = nullptr;
};

class ChestOpenAnimationWindow final : public UIWindow {
public:
    void Load(const TemplateAttributes& attributes);
    void Construct(ChestOpeningSettings& settings, ISoundsPlayer& sounds, TweenRunner& tweens,
                   FrameScheduler& scheduler, TemplateLibrary& templates, ComponentRegistry& components);
    TypeId WindowType() const override { return TypeId::Of<ChestOpenAnimationWindow>(); }

    // Opens the chest; ends once the player has tapped it closed and the closing has played. A second call ends
    // the first one's wait.
    Task<void> PlayChestAnim();
    // Throws the prizes into the row after the settings' delay; nobody waits for it.
    void ShowChestRewards(std::vector<ChestPrizeInfo> prizes);

    // The prize slots and cells made so far, in order; they are reused and only ever grow in number.
    const std::vector<std::shared_ptr<SceneObject>>& Slots() const { return _slots; }
    const std::vector<std::shared_ptr<SceneObject>>& Cells() const { return _cells; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    Task<void> OnWindowOpened() override;
    Task<void> OnWindowClosed() override;

private:
    Task<void> PlayChest(CompletionSource<> completion);
    Task<void> ThrowRewards(std::vector<ChestPrizeInfo> prizes);
    void StartHover();
    void FillPools(std::size_t count);
    void OnCloseClicked();
    Task<void> CloseChest();
    void SetParticles(std::string_view path, bool active);
    SceneObject& Node(std::string_view path) const;

    std::string _rewardsRootScaleAnimatorPath;
    float _chestAnimationDuration = 1.5f;
    std::string _chestAnimatorPath;
    float _chestHideDuration = 1.0f;
    std::string _closeButtonPath;
    std::string _closeButtonOnBackgroundPath;
    std::string _chestOpenParticlesPath;
    std::string _rewardCellsRootPath;
    std::string _rewardCellPlaceholderAddress;
    std::string _chestRewardCellViewTemplateAddress;
    std::string _rewardCellsInstantiationPositionPath;
    float _rewardCellsFlySpeed = 0.3f;
    float _rewardsRootHoverDuration = 0.75f;
    float _rewardsRootMovementDistance = 30.0f;
    std::string _rewardsRootDestinationParticlesPath;
    std::string _rewardsRootDestinationTargetPath;
    float _rewardsRootDownwardsMovementDuration = 0.3f;

    ChestOpeningSettings* _settings = nullptr;
    ISoundsPlayer* _sounds = nullptr;
    TweenRunner* _tweens = nullptr;
    FrameScheduler* _scheduler = nullptr;
    TemplateLibrary* _templates = nullptr;
    ComponentRegistry* _components = nullptr;
    std::vector<std::shared_ptr<SceneObject>> _slots;
    std::vector<std::shared_ptr<SceneObject>> _cells;
    Tween _hover;
    CompletionSource<> _completion;
    // Where the row stands when the window is made: each opening starts it there again.
    glm::vec3 _rewardCellsRootPosition{0.0f};
    ConnectionGroup _closeClicks;
};

}  // namespace plumerin
