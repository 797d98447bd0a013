/*
 * Turns game signals into progress reports for the weekly quests. Init stores the threshold and
 * lets the kind's OnInit subscribe on the signal bus; from then on a matching signal ends in a
 * notify call, which raises the progressed or failed event with the quest ID. DeInit drops the
 * subscriptions, and a later Init makes them anew.
 */
#include "progression/weekly_quests/weekly_quest_kinds.h"

#include "board/stacking/board_signals.h"
#include "contracts/level/boosters.h"
#include "contracts/level/level_flow.h"
#include "economy/rewards/level_rewards_controller.h"
#include "engine/di/signal_bus.h"

namespace plumerin {

void WeeklyQuestCompletionHandler::Init(std::int32_t threshold) {
    _threshold = threshold;
    _active = true;
    // Clearing before OnInit keeps a second Init without a DeInit between them from doubling the
    // subscriptions, which would count each signal twice.
    _subscriptions.Clear();
    OnInit();
}

void WeeklyQuestCompletionHandler::DeInit() {
    _active = false;
    _subscriptions.Clear();
}

void WeeklyQuestCompletionHandler::NotifyOfWeeklyQuestProgress(std::int32_t count) {
    if (_active && _progressed.HasHandlers()) _progressed.Raise(QuestConfigID(), count);
}

void WeeklyQuestCompletionHandler::NotifyOfWeeklyQuestFailure() {
    if (_active && _failed.HasHandlers()) _failed.Raise(QuestConfigID());
}

void Merge15HexTilesWeeklyQuest::OnInit() {
    Subscriptions().Add(Bus().Subscribe<StacksMergedSignal>([this](const StacksMergedSignal& merged) {
        // The threshold here is a merge size, not a number of merges: with 15, a merge of 14
        // reports nothing, while merges of 15 and 22 report 1 each.
        if (merged.MergeSize >= Threshold()) NotifyOfWeeklyQuestProgress(1);
    }));
}

void BaseCollectHexTilesOfColorWeeklyQuest::OnInit() {
    Subscriptions().Add(Bus().Subscribe<TopStackRemovedSignal>([this](const TopStackRemovedSignal& removed) {
        if (removed.ColorID == ColorID()) NotifyOfWeeklyQuestProgress(removed.StackSize);
    }));
}

void CollectAnyHexTilesWeeklyQuest::OnInit() {
    Subscriptions().Add(Bus().Subscribe<TopStackRemovedSignal>(
        [this](const TopStackRemovedSignal& removed) { NotifyOfWeeklyQuestProgress(removed.StackSize); }));
}

void CompleteLevelsConsecutivelyWeeklyQuest::OnInit() {
    Subscriptions().Add(Bus().Subscribe<LevelCompletingSignal>(
        [this](const LevelCompletingSignal&) { NotifyOfWeeklyQuestProgress(1); }));
}

void ReachLevelWinStreakWeeklyQuest::OnInit() {
    Subscriptions().Add(Bus().Subscribe<LevelCompletingSignal>(
        [this](const LevelCompletingSignal&) { NotifyOfWeeklyQuestProgress(1); }));
    // Both subscriptions sit in the same group, so DeInit ends the progress and the failure
    // reports together.
    Subscriptions().Add(
        Bus().Subscribe<LevelFailingSignal>([this](const LevelFailingSignal&) { NotifyOfWeeklyQuestFailure(); }));
}

void BaseInventoryItemCountWeeklyQuest::OnInit() {
    Subscriptions().Add(Bus().Subscribe<AnyBoosterUsedSignal>([this](const AnyBoosterUsedSignal& used) {
        if (used.Type == BoosterType()) NotifyOfWeeklyQuestProgress(1);
    }));
}

void CollectCoinsThroughGamePlayWeeklyQuest::OnInit() {
    Subscriptions().Add(Bus().Subscribe<LevelRewardsGivenSignal>([this](const LevelRewardsGivenSignal& given) {
        for (const auto& entry : given.LevelRewardsInfos) {
            if (entry.Type != InventoryType::Coins) continue;
            // Only the first coins entry of a signal counts: entries of 20 and then 5 coins report
            // 20. Without a coins entry nothing is reported.
            NotifyOfWeeklyQuestProgress(entry.Count);
            return;
        }
    }));
}

}  // namespace plumerin
