// The season screen: a scrolling list of stage rows, each with its number, its bar and a reward cell per track; a
// bar with the current stage's levels between the completed stages and the rest; the time left; the final chest;
// and a button that claims everything at once when much is waiting.
#pragma once

#include "contracts/progression/battle_pass.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "ui/animators/tutorial_step_by_step_animator.h"
#include "ui/windows/ui_window.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plumerin {

inline constexpr std::string_view BattlePassTutorialId = "BattlePass";

class ComponentRegistry;
class RenderTexture;
class Container;
class FrameScheduler;
class IChestWithRewardsOpeningHandler;
class IRealTimeProvider;
class TemplateLibrary;
class TweenRunner;
struct BattlePassSettings;
struct GeneralRewardsSettings;

// One track of one stage: its one reward, or a chest for several; its claim button once the stage is complete;
// the checkmark once claimed. A tap on the card asks for its tooltip.
class BattlePassRewardInfoView final : public Component {
public:
    // `icon`, `caption`, `checkmark`, `chest`, `claim`, `animatedIcon`, `card` (the tap target): paths;
    // `skipChest`: the claim button's flag; `appearDisappearDuration`, `movementDuration`,
    // `awaitBeforeDisappearance`, `verticalOffset`.
    void Load(const TemplateAttributes& attributes);
    void Construct(SignalBus& bus, IChestWithRewardsOpeningHandler& chests, IBattlePassRewardsHandler& rewards,
                   GeneralRewardsSettings& icons, TweenRunner& tweens, FrameScheduler& scheduler);

    void Init(const BattlePassVariationInfo& variation, std::int32_t stageIndex);
    bool ViewReadyToClaim() const;
    void OnButtonClick(bool skipChestAnimation);
    void OnCellClicked();

protected:
    void OnCreated() override;
    void OnDestroyed() override {
        _claim.Disconnect();
        _tap.Disconnect();
    }

private:
    Task<void> PlaySingleRewardAnimation();
    Task<void> PlaySeveralRewardsAnimation(std::vector<BattlePassVariationRewardInfo> rewards);

    std::string _iconPath;
    std::string _captionPath;
    std::string _checkmarkPath;
    std::string _chestPath;
    std::string _claimPath;
    std::string _animatedIconPath;
    std::string _cardPath;
    bool _skipChest = false;
    float _appearDisappearDuration = 0.2f;
    float _movementDuration = 0.5f;
    float _awaitBeforeDisappearance = 0.6f;
    float _verticalOffset = 100.0f;
    BattlePassVariationInfo _battlePassVariationInfo;
    std::int32_t _stageIndex = 0;
    int _rewardsCount = 0;
    SignalBus* _bus = nullptr;
    IChestWithRewardsOpeningHandler* _chests = nullptr;
    IBattlePassRewardsHandler* _rewards = nullptr;
    GeneralRewardsSettings* _icons = nullptr;
    TweenRunner* _tweens = nullptr;
    FrameScheduler* _scheduler = nullptr;
    ScopedConnection _claim;
    ScopedConnection _tap;
};

// One stage row. A tap on its number asks for the stage's tooltip.
class BattlePassStageView final : public Component {
public:
    // `lamps` (paths), `lampIcons` (two sprites: even and odd rows), `slider`, `number`, `star`, `cells` (paths,
    // free track first), `numberButton` and `tooltipCenter` (paths), `progressFillDuration`.
    void Load(const TemplateAttributes& attributes);
    void Construct(SignalBus& bus, IBattlePassHandler& battlePass, IBattlePassProgressHandler& progress,
                   TweenRunner& tweens);

    void Init(std::int32_t stageIndex, const BattlePassConfigItem& item);
    void TryClaimAllStageRewards();
    bool StageViewHasRewardsToClaim() const;
    std::vector<BattlePassRewardInfoView*> Cells() const;
    void OnStageNumberClicked();

protected:
    void OnCreated() override;
    void OnDestroyed() override { _tap.Disconnect(); }

private:
    std::vector<std::string> _lampPaths;
    std::vector<std::string> _lampIcons;
    std::string _sliderPath;
    std::string _numberPath;
    std::string _starPath;
    std::vector<std::string> _cellPaths;
    std::string _numberButtonPath;
    std::string _tooltipCenterPath;
    float _progressFillDuration = 0.5f;
    std::int32_t _stageIndex = 0;
    SignalBus* _bus = nullptr;
    IBattlePassHandler* _battlePass = nullptr;
    IBattlePassProgressHandler* _progress = nullptr;
    TweenRunner* _tweens = nullptr;
    ScopedConnection _tap;
};

// Makes the stage rows from their template, injected. The rows belong to the window they are put in and die with
// it, so the pool keeps none of them.
class BattlePassStageViewPool {
public:
    BattlePassStageViewPool(TemplateLibrary& templates, ComponentRegistry& components)
        : _templates(templates), _components(components) {}

    // A row not yet in any window; the caller parents it.
    std::shared_ptr<SceneObject> Spawn(const std::string& address);

private:
    TemplateLibrary& _templates;
    ComponentRegistry& _components;
};

// The explanation inside the pass window: a panel, hidden until the information button unfolds it, whose header
// slides in, then its steps pop in one after another, then its close button fades in; its close button hides it.
class BattlePassTutorialWithUnfoldingStepsView final : public TutorialStepByStepAnimator {
public:
    TutorialWindowsType WindowsType() const override { return TutorialWindowsType::BattlePass; }
    void Hide();

protected:
    void OnCreated() override;
    void OnDestroyed() override { _close.Disconnect(); }

private:
    ScopedConnection _close;
};

// The final chest under the stages: locked until every stage is complete, paid when the window opens then. A tap
// on its row asks for its tooltip, a tap on the chest for its coins.
class BattlePassFinalChestView final : public Component {
public:
    // `animator` (the opening presentation, hidden), `checkmark`, `locked`, `coins`, `icon` (the chest's button),
    // `tooltipCenter1`, `tooltipCenter2`: paths. The row's own button is the background.
    void Load(const TemplateAttributes& attributes);
    void Construct(SignalBus& bus, IBattlePassHandler& battlePass, IBattlePassFinalChestHandler& chest,
                   BattlePassSettings& settings, FrameScheduler& scheduler, TweenRunner& tweens);

    void Refresh();
    // Waits, shows the chest opening, pays, and lets it close on its own.
    Task<void> OpenFinalChest();
    void OnBackgroundClicked();
    void OnIconClicked();

protected:
    void OnCreated() override;
    void OnDestroyed() override { _taps.Clear(); }

private:
    Task<void> CloseAfterDelay();

    std::string _animatorPath;
    std::string _checkmarkPath;
    std::string _lockedPath;
    std::string _coinsPath;
    std::string _iconPath;
    std::string _tooltipCenter1Path;
    std::string _tooltipCenter2Path;
    SignalBus* _bus = nullptr;
    IBattlePassHandler* _battlePass = nullptr;
    IBattlePassFinalChestHandler* _chest = nullptr;
    BattlePassSettings* _settings = nullptr;
    FrameScheduler* _scheduler = nullptr;
    TweenRunner* _tweens = nullptr;
    ConnectionGroup _taps;
};

// A small scene of the window's own, drawn by its camera into a picture the size of an element of the window and
// shown there; the picture is let go with the view.
class BattlePassAnimatedView final : public Component {
public:
    // `camera` (an object with a GameCamera and a RenderTexture), `rawImage`, `targetSize`: paths.
    void Load(const TemplateAttributes& attributes);

    // The picture the camera draws into; none once the view has gone.
    RenderTexture* Texture() const;

protected:
    void OnCreated() override;
    // A rectangle that changes size (another screen) gets a picture of its new size.
    void OnLateUpdate(float deltaSeconds) override;
    void OnDestroyed() override;

private:
    glm::ivec2 TargetSize() const;

    std::string _cameraPath;
    std::string _rawImagePath;
    std::string _targetSizePath;
    // Held so that the picture is let go however the window's objects go, this view's before or after.
    std::shared_ptr<RenderTexture> _texture;
};

class BattlePassWindow final : public UIWindow {
public:
    // `stagesRoot`, `scroll`, `progressView` (with `Bar` and `Bar/Caption`), `timer`, `finalChest`, `claimAll`
    // (with an appear scale and a disappear fade animator), `info` (the information button), `unfoldingSteps`:
    // paths; `stageRow`: the row's template.
    void Load(const TemplateAttributes& attributes);
    void Construct(IRealTimeProvider& realTime, IBattlePassHandler& battlePass, BattlePassSettings& settings,
                   IBattlePassFinalChestHandler& finalChest, IBattlePassProgressHandler& progress,
                   IBattlePassConfigsProvider& configs, FrameScheduler& scheduler, BattlePassStageViewPool& pool,
                   Container& container);
    TypeId WindowType() const override { return TypeId::Of<BattlePassWindow>(); }

    void OnClaimAllButtonClick();
    void StartTutorial();
    const std::vector<BattlePassStageView*>& StageViews() const { return _stageViews; }

protected:
    void OnCreated() override;
    Task<void> OnWindowOpened() override;
    void OnOpenAnimationFinished() override;
    void OnDestroyed() override;

private:
    void PopulateStages();
    void ShowStageProgressView();
    void FocusScrollView();
    void TryShowClaimAllButton();
    Task<void> HideClaimAllButton();

    std::string _stagesRootPath;
    std::string _scrollPath;
    std::string _progressViewPath;
    std::string _timerPath;
    std::string _finalChestPath;
    std::string _claimAllPath;
    std::string _infoPath;
    std::string _unfoldingStepsPath;
    std::string _stageRowAddress;
    IRealTimeProvider* _realTime = nullptr;
    IBattlePassHandler* _battlePass = nullptr;
    BattlePassSettings* _settings = nullptr;
    IBattlePassFinalChestHandler* _finalChest = nullptr;
    IBattlePassProgressHandler* _progress = nullptr;
    IBattlePassConfigsProvider* _configs = nullptr;
    FrameScheduler* _scheduler = nullptr;
    BattlePassStageViewPool* _pool = nullptr;
    Container* _container = nullptr;
    std::vector<BattlePassStageView*> _stageViews;
    ScopedConnection _claimAll;
    ScopedConnection _info;
};

}  // namespace plumerin
