// The season screen: a scrolling list of stage rows, each with its number, its bar and a reward cell per track; a
// bar with the current stage's levels between the completed stages and the rest; the time left; the final chest;
// and a button that claims everything at once when much is waiting.
#pragma once

#include "contracts/progression/battle_pass.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "ui/windows/ui_window.h"

#include <memory>
#include <string>
#include <vector>

namespace plumerin {

class ComponentRegistry;
class FrameScheduler;
class IChestWithRewardsOpeningHandler;
class IRealTimeProvider;
class TemplateLibrary;
class TweenRunner;
struct BattlePassSettings;
struct GeneralRewardsSettings;

// One track of one stage: its one reward, or a chest for several; its claim button once the stage is complete;
// the checkmark once claimed.
class BattlePassRewardInfoView final : public Component {
public:
    // `icon`, `caption`, `checkmark`, `chest`, `claim`, `animatedIcon`: paths; `skipChest`: the claim button's
    // flag; `appearDisappearDuration`, `movementDuration`, `awaitBeforeDisappearance`, `verticalOffset`.
    void Load(const TemplateAttributes& attributes);
    void Construct(IChestWithRewardsOpeningHandler& chests, IBattlePassRewardsHandler& rewards,
                   GeneralRewardsSettings& icons, TweenRunner& tweens, FrameScheduler& scheduler);

    void Init(const BattlePassVariationInfo& variation, std::int32_t stageIndex);
    bool ViewReadyToClaim() const;
    void OnButtonClick(bool skipChestAnimation);

protected:
    void OnDestroyed() override { _claim.Disconnect(); }

private:
    Task<void> PlaySingleRewardAnimation();
    Task<void> PlaySeveralRewardsAnimation(std::vector<BattlePassVariationRewardInfo> rewards);

    std::string _iconPath;
    std::string _captionPath;
    std::string _checkmarkPath;
    std::string _chestPath;
    std::string _claimPath;
    std::string _animatedIconPath;
    bool _skipChest = false;
    float _appearDisappearDuration = 0.2f;
    float _movementDuration = 0.5f;
    float _awaitBeforeDisappearance = 0.6f;
    float _verticalOffset = 100.0f;
    BattlePassVariationInfo _battlePassVariationInfo;
    std::int32_t _stageIndex = 0;
    int _rewardsCount = 0;
    IChestWithRewardsOpeningHandler* _chests = nullptr;
    IBattlePassRewardsHandler* _rewards = nullptr;
    GeneralRewardsSettings* _icons = nullptr;
    TweenRunner* _tweens = nullptr;
    FrameScheduler* _scheduler = nullptr;
    ScopedConnection _claim;
};

// One stage row.
class BattlePassStageView final : public Component {
public:
    // `lamps` (paths), `lampIcons` (two sprites: even and odd rows), `slider`, `number`, `star`, `cells` (paths,
    // free track first), `progressFillDuration`.
    void Load(const TemplateAttributes& attributes);
    void Construct(IBattlePassHandler& battlePass, IBattlePassProgressHandler& progress, TweenRunner& tweens);

    void Init(std::int32_t stageIndex, const BattlePassConfigItem& item);
    void TryClaimAllStageRewards();
    bool StageViewHasRewardsToClaim() const;
    std::vector<BattlePassRewardInfoView*> Cells() const;

private:
    std::vector<std::string> _lampPaths;
    std::vector<std::string> _lampIcons;
    std::string _sliderPath;
    std::string _numberPath;
    std::string _starPath;
    std::vector<std::string> _cellPaths;
    float _progressFillDuration = 0.5f;
    std::int32_t _stageIndex = 0;
    IBattlePassHandler* _battlePass = nullptr;
    IBattlePassProgressHandler* _progress = nullptr;
    TweenRunner* _tweens = nullptr;
};

// The final chest under the stages: locked until every stage is complete, paid when the window opens then.
class BattlePassFinalChestView final : public Component {
public:
    // `animator` (the opening presentation, hidden), `checkmark`, `locked`, `coins`: paths.
    void Load(const TemplateAttributes& attributes);
    void Construct(IBattlePassHandler& battlePass, IBattlePassFinalChestHandler& chest, BattlePassSettings& settings,
                   FrameScheduler& scheduler, TweenRunner& tweens);

    void Refresh();
    // Waits, shows the chest opening, pays, and lets it close on its own.
    Task<void> OpenFinalChest();

private:
    Task<void> CloseAfterDelay();

    std::string _animatorPath;
    std::string _checkmarkPath;
    std::string _lockedPath;
    std::string _coinsPath;
    IBattlePassHandler* _battlePass = nullptr;
    IBattlePassFinalChestHandler* _chest = nullptr;
    BattlePassSettings* _settings = nullptr;
    FrameScheduler* _scheduler = nullptr;
    TweenRunner* _tweens = nullptr;
};

class BattlePassWindow final : public UIWindow {
public:
    // `stagesRoot`, `scroll`, `progressView` (with `Bar` and `Bar/Caption`), `timer`, `finalChest`, `claimAll`:
    // paths; `stageRow`: the row's template.
    void Load(const TemplateAttributes& attributes);
    void Construct(IRealTimeProvider& realTime, IBattlePassHandler& battlePass, BattlePassSettings& settings,
                   IBattlePassFinalChestHandler& finalChest, IBattlePassProgressHandler& progress,
                   IBattlePassConfigsProvider& configs, FrameScheduler& scheduler, TemplateLibrary& templates,
                   ComponentRegistry& components);
    TypeId WindowType() const override { return TypeId::Of<BattlePassWindow>(); }

    void OnClaimAllButtonClick();
    const std::vector<BattlePassStageView*>& StageViews() const { return _stageViews; }

protected:
    void OnCreated() override;
    Task<void> OnWindowOpened() override;

private:
    void PopulateStages();
    void ShowStageProgressView();
    void FocusScrollView();
    void TryShowClaimAllButton();

    std::string _stagesRootPath;
    std::string _scrollPath;
    std::string _progressViewPath;
    std::string _timerPath;
    std::string _finalChestPath;
    std::string _claimAllPath;
    std::string _stageRowAddress;
    IRealTimeProvider* _realTime = nullptr;
    IBattlePassHandler* _battlePass = nullptr;
    BattlePassSettings* _settings = nullptr;
    IBattlePassFinalChestHandler* _finalChest = nullptr;
    IBattlePassProgressHandler* _progress = nullptr;
    IBattlePassConfigsProvider* _configs = nullptr;
    FrameScheduler* _scheduler = nullptr;
    TemplateLibrary* _templates = nullptr;
    ComponentRegistry* _components = nullptr;
    std::vector<BattlePassStageView*> _stageViews;
    ScopedConnection _claimAll;
};

}  // namespace plumerin
