/*
 * Opens the week's chests and pays their prizes. The pickup walks the window's rows, turns pending
 * progress into picked progress and asks the chests handler which chests the completed stars now
 * reach. Marking a chest as opened fires a signal with a receipt; the handout handler answers it
 * by passing each prize to the processor whose key matches. The receipt ties these steps together,
 * so the running count of openings it is built from must keep growing across weeks.
 */
#include "progression/weekly_quests/weekly_quests_chests.h"

#include "contracts/progression/chest_opening.h"
#include "core/analytics/feature_analytics_services.h"
#include "economy/inventory/inventory_controller.h"
#include "economy/lives/lives_data_handler.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

#include <algorithm>

namespace plumerin {

WeeklyQuestsChestsHandler::WeeklyQuestsChestsHandler(SignalBus& bus, IWeeklyQuestsConfigsProvider& configs,
                                                     IWeeklyQuestsProgressHandler& progress)
    : _bus(bus), _configs(configs), _progress(progress) {
    _newWeek = _bus.Subscribe<WeeklyQuestsUpdatedSignal>([this](const WeeklyQuestsUpdatedSignal&) {
        // A new week forgets which chests were opened but keeps the count of openings. Starting
        // the count over would repeat old receipt names, and the prizes of the new week's chests
        // would be turned away as already paid.
        _saved = {.ChestsOpenInfo = {}, .OpenedChestsCount = _saved.OpenedChestsCount};
        CommitSave().Detach();
    });
}

bool WeeklyQuestsChestsHandler::IsChestOpened(std::int32_t id) const {
    return std::ranges::find(_saved.ChestsOpenInfo.OpenedChestsIDs, id) != _saved.ChestsOpenInfo.OpenedChestsIDs.end();
}

const WeeklyQuestsChestInfo* WeeklyQuestsChestsHandler::GetChestInfo(std::int32_t id) const {
    return _configs.WeeklyQuestsChestsConfig().Find(id);
}

std::vector<WeeklyQuestsChestInfo> WeeklyQuestsChestsHandler::GetChestsAvailableForOpening() const {
    const auto [completed, total] = _progress.GetOverallQuestsProgress();
    std::vector<WeeklyQuestsChestInfo> available;
    for (const auto& chest : _configs.WeeklyQuestsChestsConfig().Chests)
        if (ReachesPercentage(completed, total, chest.ProgressPercentage) && !IsChestOpened(chest.ID))
            available.push_back(chest);
    return available;
}

void WeeklyQuestsChestsHandler::MarkChestAsOpened(std::int32_t id) {
    if (IsChestOpened(id)) {
        LogError(
            "You are trying to open a chest which has already been opened! Please make an appointment with your "
            "psychologist!");
        return;
    }
    // The prizes are paid before the opening is written: a kill in between leaves the chest to open again, and
    // its receipts, named after the opening that was not counted, turn the second payment away.
    const auto receipt = Format("WeeklyQuestsChest/{0}", _saved.OpenedChestsCount + 1);
    // The ID goes in before the signal is fired, so whoever handles the signal already sees the
    // chest as opened, and a nested call for the same chest stops at the check above.
    _saved.ChestsOpenInfo.OpenedChestsIDs.push_back(id);
    _bus.Fire(WeeklyQuestsChestOpenedSignal{.ChestID = id, .Receipt = receipt});
    // Raised only after the signal, as the receipt was built from count + 1: with 7 openings
    // behind it, this one pays under "WeeklyQuestsChest/8" and the count then becomes 8.
    ++_saved.OpenedChestsCount;
    CommitSave().Detach();
}

std::string WeeklyQuestsInfiniteLivesRewardItemProcessor::RewardTypeKey() const {
    return EnumName(InventoryType::InfinityLives);
}

void WeeklyQuestsInfiniteLivesRewardItemProcessor::ProcessReward(const std::string& receipt, std::int32_t count) {
    _lives.AddInfiniteLivesOnce(receipt, TimeSpan::FromMinutes(count));
}

void WeeklyQuestsChestInventoryRewardHandler::ProcessReward(const std::string& receipt, std::int32_t count) {
    const auto key = RewardTypeKey();
    const auto type = ParseEnum<InventoryType>(key);
    if (!type) {
        LogError("Failed to give out the reward of this type: " + key);
        return;
    }
    _inventory.IncreaseInventoryMembersOnce({.Receipt = receipt, .Items = {{.Type = *type, .Amount = count}}});
}

void WeeklyQuestsChestsRewardsHandoutHandler::Initialize() {
    _opened = _bus.Subscribe<WeeklyQuestsChestOpenedSignal>(
        [this](const WeeklyQuestsChestOpenedSignal& opened) { HandOut(opened.ChestID, opened.Receipt); });
}

void WeeklyQuestsChestsRewardsHandoutHandler::HandOut(std::int32_t chestId, const std::string& receipt) {
    const auto* chest = _configs.WeeklyQuestsChestsConfig().Find(chestId);
    // A chest the configuration lacks pays nothing and sends no analytics.
    if (!chest) return;
    std::size_t index = 0;
    for (const auto& prize : chest->Prizes) {
        // The index moves on even for a prize that finds no processor, so a prize's receipt
        // depends only on its place in the list. Under "WeeklyQuestsChest/8" the first two prizes
        // get "WeeklyQuestsChest/8/0" and "WeeklyQuestsChest/8/1". Reordering a chest's prizes
        // changes which receipt each one gets.
        const auto prizeReceipt = Format("{0}/{1}", receipt, index++);
        const auto processor = std::ranges::find_if(
            _processors.All, [&prize](const auto& candidate) { return candidate->RewardTypeKey() == prize.Type; });
        if (processor == _processors.All.end()) {
            LogError("Failed to find the responsible reward processor!");
            continue;
        }
        (*processor)->ProcessReward(prizeReceipt, prize.Count);
    }
    _analytics.PushWeeklyRewardReceived(Format("{0}", chestId));
}

namespace {

// Blocks the interface for as long as it lives, whichever way the pickup ends.
class BlockedWhileAlive {
public:
    explicit BlockedWhileAlive(std::function<void(bool)> set) : _set(std::move(set)) {
        if (_set) _set(true);
    }
    // A copy would release the blocker a second time when it is destroyed.
    BlockedWhileAlive(const BlockedWhileAlive&) = delete;
    BlockedWhileAlive& operator=(const BlockedWhileAlive&) = delete;
    ~BlockedWhileAlive() {
        if (_set) _set(false);
    }
    void Set(bool blocked) const {
        if (_set) _set(blocked);
    }

private:
    std::function<void(bool)> _set;
};

}  // namespace

bool WeeklyQuestsPickup::AllQuestsCompleted() const {
    const auto quests = _quests.GetAllQuestsInfo();
    // all_of is true for an empty list, so without the first test a week with no quests would
    // count as completed.
    return !quests.empty() && std::ranges::all_of(quests, [this](const WeeklyQuestItemFullInfo& quest) {
        return _progress.IsWeeklyQuestCompleted(*quest.Saved);
    });
}

Task<void> WeeklyQuestsPickup::Run(std::shared_ptr<WeeklyQuestsPickup> pickup, WeeklyQuestsPickupViews views,
                                   CancellationToken token) {
    // The pointer is a by-value parameter, so the coroutine's own frame holds it until the awaited
    // pickup has ended.
    co_await pickup->PickQuestsProgressIfAvailable(std::move(views), std::move(token));
}

Task<void> WeeklyQuestsPickup::PickQuestsProgressIfAvailable(WeeklyQuestsPickupViews views, CancellationToken token) {
    const RolloverHold hold(_quests);
    // Locals are destroyed in reverse order, so the blocker is released before the rollover hold.
    const BlockedWhileAlive blocked(views.SetBlocked);
    if (AllQuestsCompleted()) {
        co_await OpenChestsIfAvailable(views, token);
        co_return;
    }
    for (const auto questId : views.RowQuestIds()) {
        if (token.IsCancelled()) co_return;
        if (!co_await views.AnimateRow(questId)) continue;
        // The window may close during any await, so the token is read again before the views are
        // used. Stopping here leaves the row's progress pending, since it has not been picked yet.
        if (token.IsCancelled()) co_return;
        _progress.PickWeeklyQuestPendingProgress(questId);
        // Completion is asked only after the pick, because the picked progress is what can
        // complete the quest.
        if (_progress.IsWeeklyQuestCompleted(questId)) co_await views.ShowCompletion(questId);
        if (token.IsCancelled()) co_return;
        co_await OpenChestsIfAvailable(views, token);
    }
}

// The blocker is off while a chest waits for its tap, so the chest window can take it. A chest the player has
// seen is recorded and paid even when the weekly window went away meanwhile.
Task<void> WeeklyQuestsPickup::OpenChestsIfAvailable(const WeeklyQuestsPickupViews& views, CancellationToken token) {
    // The list is a copy taken once, so marking chests as opened in the loop does not disturb the
    // walk.
    const auto chests = _chests.GetChestsAvailableForOpening();
    if (chests.empty()) co_return;
    // Copies of the two callbacks stay in this coroutine's frame across the waits for the player.
    const auto setBlocked = views.SetBlocked;
    const auto chestOpened = views.ChestOpened;
    co_await _chestWindow->ShowChestAnimationView();
    for (const auto& chest : chests) {
        if (setBlocked) setBlocked(false);
        co_await _chestWindow->PlayChestAnim(chest.Prizes);
        if (setBlocked) setBlocked(true);
        _chests.MarkChestAsOpened(chest.ID);
        // The check mark belongs to the window, so it is skipped once the token is cancelled,
        // while the loop still goes on to the remaining chests.
        if (!token.IsCancelled() && chestOpened) chestOpened(chest.ID);
    }
    co_await _chestWindow->HideChestAnimationView();
}

}  // namespace plumerin
