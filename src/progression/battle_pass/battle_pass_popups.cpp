/*
 * Fills and runs the two home pop-ups and tells the automatic sequence when each is due. An
 * action's CanBeTriggered reads saved state, and its TriggerAction opens the window and waits
 * until it has closed. The announcement marks itself as shown and leads on to the pass, while the
 * other window draws the missed rewards and has them claimed after one press. Load and Construct
 * must both have run before a window opens, because OnWindowOpened uses the paths and pointers
 * they set.
 */
#include "progression/battle_pass/battle_pass_popups.h"

#include "core/time/real_time_provider.h"
#include "economy/rewards/general_rewards_settings.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/gui/button.h"
#include "engine/gui/layout.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween_runner.h"
#include "progression/battle_pass/battle_pass_window.h"
#include "ui/controls/chest_reward_cell_view.h"
#include "ui/timers/text_timer.h"
#include "ui/windows/ui_handler.h"

namespace plumerin {

void BattlePassAnnouncementWindow::Load(const TemplateAttributes& attributes) {
    UIWindow::Load(attributes);
    _timerPath = attributes.Required("timer");
    _continuePath = attributes.Required("continue");
}

void BattlePassAnnouncementWindow::Construct(UIHandler& windows, IRealTimeProvider& realTime,
                                             IBattlePassHandler& battlePass) {
    _windows = &windows;
    _realTime = &realTime;
    _battlePass = &battlePass;
}

Task<void> BattlePassAnnouncementWindow::OnWindowOpened() {
    // Marked on opening, not on the press, so a player who leaves without pressing does not get
    // the announcement again for this record.
    _battlePass->MarkAnnouncementWindowAsShown();
    // The timer takes the time left, not the end date: a finish at 12:00 seen at 09:30 gives two
    // and a half hours.
    Require<TextTimer>(Object(), _timerPath)
        .SetTime(_battlePass->SavedInfo()->FinishTime - _realTime->GetRealDateTime());
    _continue = Require<Button>(Object(), _continuePath).Clicked.Connect([this] { Continue(); });
    return UIWindow::OnWindowOpened();
}

void BattlePassAnnouncementWindow::Continue() {
    if (_windows->WindowExists<BattlePassWindow>()) return;
    // Disconnected before the close, so a second press cannot ask for a second pass window.
    _continue.Disconnect();
    InnerClose();
    Detach(_windows->CreateWindow<BattlePassWindow>());
}

void BattlePassUnclaimedRewardsWindow::Load(const TemplateAttributes& attributes) {
    UIWindow::Load(attributes);
    _cellPaths = attributes.Paths("cells");
    _layoutPaths = attributes.Paths("layouts");
    _continuePath = attributes.Required("continue");
    _rewardsRootPath = attributes.Required("rewardsRoot");
    _targetPath = attributes.Required("target");
    _targetParticlesPath = attributes.Required("targetParticles");
    // These three are optional; without the attribute the header's defaults of 0.75, 30 and 0.5
    // stay.
    _rewardsRootHoverDuration = attributes.Float("rewardsRootHoverDuration", _rewardsRootHoverDuration);
    _rewardsRootMovementDistance = attributes.Float("rewardsRootMovementDistance", _rewardsRootMovementDistance);
    _moveToTargetDuration = attributes.Float("moveToTargetDuration", _moveToTargetDuration);
}

void BattlePassUnclaimedRewardsWindow::Construct(GeneralRewardsSettings& icons, IBattlePassMissedRewardsHandler& missed,
                                                 TweenRunner& tweens, FrameScheduler& scheduler) {
    _icons = &icons;
    _missed = &missed;
    _tweens = &tweens;
    _scheduler = &scheduler;
}

Task<void> BattlePassUnclaimedRewardsWindow::OnWindowOpened() {
    // All cells start hidden. Those that get no reward stay so, and ClaimAndFinish passes over
    // them.
    for (const auto& path : _cellPaths) RequireNode(Object(), path).SetActive(false);
    const auto& rewards = _missed->SavedInfo().Rewards;
    // With nothing to collect the window closes itself before the hover or the button is set up.
    if (!rewards || rewards->empty()) {
        InnerClose();
        return UIWindow::OnWindowOpened();
    }
    // Beyond the cells the template has, entries are still paid by the claim, only not shown.
    for (std::size_t i = 0; i < rewards->size() && i < _cellPaths.size(); ++i) {
        const auto& reward = (*rewards)[i];
        const auto* entry = _icons->Find(reward.Type);
        if (!entry) {
            LogError("Reward settings of the needed type are missing! Please check the scriptable asset settings.");
            // The cell at this index stays hidden and later rewards keep their own cells; the
            // entry itself remains in the record for the claim.
            continue;
        }
        Require<ChestRewardCellView>(Object(), _cellPaths[i])
            .Init({EnumName(reward.Type), entry->CaptionFormat, reward.Count}, entry->Icon);
    }
    auto& root = RequireNode(Object(), _rewardsRootPath);
    // With the defaults the root sinks 30 units in 0.75 seconds and rises again in the next 0.75.
    // The loop count of -1 never ends by itself, which is why OnDestroyed kills it.
    _hover = _tweens
                 ->Move(root, root.GetTransform().LocalPosition() - glm::vec3(0.0f, _rewardsRootMovementDistance, 0.0f),
                        _rewardsRootHoverDuration)
                 .SetEase(Ease::InOutSine)
                 .SetLoops(-1, LoopType::Yoyo);
    // The press drops its own connection first, so a quick second press cannot start a second
    // claim.
    _continue = Require<Button>(Object(), _continuePath).Clicked.Connect([this] {
        _continue.Disconnect();
        Detach(ClaimAndFinish());
    });
    return UIWindow::OnWindowOpened();
}

void BattlePassUnclaimedRewardsWindow::OnDestroyed() {
    _hover.Kill();
    UIWindow::OnDestroyed();
}

// The cells fly into the target and vanish; the rewards are paid as they land, then the window goes.
Task<void> BattlePassUnclaimedRewardsWindow::ClaimAndFinish() {
    // The layout groups place the cells themselves and would work against the move tweens, so they
    // are switched off before the flight.
    for (const auto& path : _layoutPaths) Require<LayoutGroup>(Object(), path).SetEnabled(false);
    auto& target = Require<RectTransform>(Object(), _targetPath);
    for (const auto& path : _cellPaths) {
        auto& cell = RequireNode(Object(), path);
        if (!cell.IsActiveSelf()) continue;
        // The way from the cell's centre to the target's: from (200, 400) to (500, 900) it is
        // (300, 500), added to the cell's local position.
        const glm::vec2 delta = target.Rect().Center() - Require<RectTransform>(cell, "").Rect().Center();
        _tweens->Move(cell, cell.GetTransform().LocalPosition() + glm::vec3(delta, 0.0f), _moveToTargetDuration)
            .SetTarget(cell);
        _tweens->Scale(cell, 0.0f, _moveToTargetDuration).SetTarget(cell);
    }
    // This wait is as long as the tweens, and a second one shows the particles, so by default the
    // claim comes one second after the press. Both take the destroy token, so a window destroyed
    // meanwhile does not go on to the claim.
    co_await _scheduler->Delay(_moveToTargetDuration, DestroyToken());
    RequireNode(Object(), _targetParticlesPath).SetActive(true);
    co_await _scheduler->Delay(_moveToTargetDuration, DestroyToken());
    // Pays from the saved record, not from the cells, so what was drawn has no effect on what is
    // paid.
    _missed->ClaimMissedRewards();
    InnerClose();
}

bool OpenBattlePassAnnouncementWindowActionByPriority::CanBeTriggered() {
    return _battlePass.IsBattlePassAvailable() && !_battlePass.SavedInfo()->HasAnnouncementWindowBeenShown;
}

Task<void> OpenBattlePassAnnouncementWindowActionByPriority::TriggerAction(bool) {
    // The sequence gets control back after the window has closed, so its next action does not open
    // on top of this one.
    const auto window = co_await _windows.CreateWindow<BattlePassAnnouncementWindow>();
    co_await window->AwaitWindowClosed();
}

bool OpenBattlePassUnclaimedRewardsWindowActionByPriority::CanBeTriggered() {
    const auto& rewards = _missed.SavedInfo().Rewards;
    return rewards && !rewards->empty();
}

Task<void> OpenBattlePassUnclaimedRewardsWindowActionByPriority::TriggerAction(bool) {
    const auto window = co_await _windows.CreateWindow<BattlePassUnclaimedRewardsWindow>();
    co_await window->AwaitWindowClosed();
}

}  // namespace plumerin
