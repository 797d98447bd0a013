// The battle pass's home pop-ups: the new season's announcement, which leads into the pass, and the rewards an
// ended season left unclaimed, which the player collects with one press.
#pragma once

#include "contracts/progression/battle_pass.h"
#include "engine/tween/tween.h"
#include "ui/automatic_actions/automatic_sequence_action.h"
#include "ui/windows/ui_window.h"

#include <string>
#include <vector>

namespace plumerin {

class FrameScheduler;
class IRealTimeProvider;
class TweenRunner;
class UIHandler;
struct GeneralRewardsSettings;

class BattlePassAnnouncementWindow final : public UIWindow {
public:
    // `timer`: the countdown to the season's finish; `continue`: the button that leads into the pass.
    void Load(const TemplateAttributes& attributes);
    void Construct(UIHandler& windows, IRealTimeProvider& realTime, IBattlePassHandler& battlePass);
    TypeId WindowType() const override { return TypeId::Of<BattlePassAnnouncementWindow>(); }

    // Into the pass, unless it is open already.
    void Continue();

protected:
    Task<void> OnWindowOpened() override;

private:
    std::string _timerPath;
    std::string _continuePath;
    UIHandler* _windows = nullptr;
    IRealTimeProvider* _realTime = nullptr;
    IBattlePassHandler* _battlePass = nullptr;
    ScopedConnection _continue;
};

class BattlePassUnclaimedRewardsWindow final : public UIWindow {
public:
    // `cells`: the reward cells' paths; `layouts`: the layout groups that hold them; `continue`, `rewardsRoot`,
    // `target`, `targetParticles`: paths; `rewardsRootHoverDuration`, `rewardsRootMovementDistance`,
    // `moveToTargetDuration`.
    void Load(const TemplateAttributes& attributes);
    void Construct(GeneralRewardsSettings& icons, IBattlePassMissedRewardsHandler& missed, TweenRunner& tweens,
                   FrameScheduler& scheduler);
    TypeId WindowType() const override { return TypeId::Of<BattlePassUnclaimedRewardsWindow>(); }

protected:
    Task<void> OnWindowOpened() override;
    void OnDestroyed() override;

private:
    Task<void> ClaimAndFinish();

    std::vector<std::string> _cellPaths;
    std::vector<std::string> _layoutPaths;
    std::string _continuePath;
    std::string _rewardsRootPath;
    std::string _targetPath;
    std::string _targetParticlesPath;
    float _rewardsRootHoverDuration = 0.75f;
    float _rewardsRootMovementDistance = 30.0f;
    float _moveToTargetDuration = 0.5f;
    GeneralRewardsSettings* _icons = nullptr;
    IBattlePassMissedRewardsHandler* _missed = nullptr;
    TweenRunner* _tweens = nullptr;
    FrameScheduler* _scheduler = nullptr;
    Tween _hover;
    ScopedConnection _continue;
};

class OpenBattlePassAnnouncementWindowActionByPriority final : public IAutomaticSequenceActionByPriority {
public:
    OpenBattlePassAnnouncementWindowActionByPriority(UIHandler& windows, IBattlePassHandler& battlePass)
        : _windows(windows), _battlePass(battlePass) {}

    int Priority() const override { return 5; }
    bool CanBeTriggered() override;
    Task<void> TriggerAction(bool isFirstStart) override;

private:
    UIHandler& _windows;
    IBattlePassHandler& _battlePass;
};

class OpenBattlePassUnclaimedRewardsWindowActionByPriority final : public IAutomaticSequenceActionByPriority {
public:
    OpenBattlePassUnclaimedRewardsWindowActionByPriority(UIHandler& windows, IBattlePassMissedRewardsHandler& missed)
        : _windows(windows), _missed(missed) {}

    int Priority() const override { return 4; }
    bool CanBeTriggered() override;
    Task<void> TriggerAction(bool isFirstStart) override;

private:
    UIHandler& _windows;
    IBattlePassMissedRewardsHandler& _missed;
};

}  // namespace plumerin
