/*
 * Runs a season of stages filled one level at a time. TryInitializeBattlePass settles leftover
 * payouts, retires a completed season, then resumes the active one or starts another if the
 * configured period includes the present. TryIncreaseResourceCount fills the current stage; a full
 * one joins the ready list and the index moves on. Prizes are recorded as a pending payout, with a
 * save started before they are settled. Timers announce finish and completion, and completion
 * hands unclaimed prizes to the missed rewards handler. TryApplyRemoteConfig has to come first,
 * since without a configuration no season starts.
 */
#include "progression/battle_pass/battle_pass_handler.h"

#include "core/analytics/feature_analytics_services.h"
#include "core/configs/on_demand_config_loader.h"
#include "core/configs/remote/remote_configs_loader.h"
#include "core/time/real_time_provider.h"
#include "economy/inventory/inventory_controller.h"
#include "economy/profile/current_level.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "progression/battle_pass/battle_pass_settings.h"

#include <algorithm>
#include <stdexcept>

namespace plumerin {
namespace {

constexpr std::string_view ConfigName = "BattlePassConfig";
constexpr std::string_view PackedFolder = "Game/BattlePass/";

DateTime DateAt(const SimplifiedDateInfo& date, int hour, int minute, int second) {
    return DateTime(date.Year, date.Month, date.Day, hour, minute, second);
}

// The result points into the stage's own list, so it must not outlive that configuration; it is
// null when the stage lacks the type.
const BattlePassVariationInfo* VariationOf(const BattlePassConfigItem& stage, BattlePassVariationTypes type) {
    const auto found = std::ranges::find(stage.Variations, type, &BattlePassVariationInfo::Type);
    return found == stage.Variations.end() ? nullptr : &*found;
}

}  // namespace

// A period from 1 to 10 March starts on the 1st at 00:00:00, finishes on the 10th at 09:30:00 and
// completes that day at 23:59:59. Dates that DateTime rejects are logged and give nullopt, which
// callers treat as no season.
std::optional<BattlePassMoments> SeasonMoments(const BattlePassActivePeriodInfo& period) {
    try {
        return BattlePassMoments{.Start = DateAt(period.Start, 0, 0, 0),
                                 .Finish = DateAt(period.End, 9, 30, 0),
                                 .Completion = DateAt(period.End, 23, 59, 59)};
    } catch (const std::exception& fault) {
        LogError(std::string("BattlePassConfig: the season dates are not calendar dates: ") + fault.what());
        return std::nullopt;
    }
}

Task<void> BattlePassConfigsProvider::TryApplyRemoteConfig() {
    // The packed configuration is loaded only while none is held. A remote one replaces it whole,
    // and a later call that gets no remote value keeps whatever is already there.
    if (!_config)
        _config =
            co_await _packed.LoadConfigOfType<BattlePassConfig>(std::string(ConfigName), std::string(PackedFolder));
    // A value that does not read is logged by the loader, which falls back to the packed default of the key.
    auto remote = co_await _remote.GetConfigByBuildConfiguration<BattlePassConfig>(std::string(ConfigName));
    if (remote) _config = std::make_shared<BattlePassConfig>(std::move(*remote));
}

std::optional<DateTime> BattlePassConfigsProvider::GetBattlePassStartDate() const {
    if (!_config) return std::nullopt;
    const auto moments = SeasonMoments(_config->ActivePeriod);
    if (!moments) return std::nullopt;
    return moments->Start;
}

BattlePassMissedRewardsSavedInfo BattlePassMissedRewardsHandler::InitializeInfoIfEmpty() {
    return {.Rewards = std::vector<BattlePassVariationRewardInfo>{}};
}

void BattlePassMissedRewardsHandler::SaveUnclaimedRewards(const std::vector<BattlePassVariationInfo>& variations) {
    // One batch at a time: a later season's leftovers wait for nothing while an earlier batch is unclaimed.
    if (!_savedInfo.Rewards || !_savedInfo.Rewards->empty()) return;
    auto& stored = *_savedInfo.Rewards;
    for (const auto& variation : variations) {
        for (const auto& reward : variation.Rewards) {
            // Counts of one type are merged: 5 from one stage and 10 from another are stored as a
            // single 15. Zero counts leave no entry.
            if (reward.Count == 0) continue;
            const auto same = std::ranges::find(stored, reward.Type, &BattlePassVariationRewardInfo::Type);
            if (same != stored.end())
                same->Count += reward.Count;
            else
                stored.push_back(reward);
        }
    }
    CommitSave().Detach();
}

// The batch leaves the record in the same write that puts it up for payment.
void BattlePassMissedRewardsHandler::ClaimMissedRewards() {
    if (!_savedInfo.Rewards) return;
    // The batch number is raised before it is formatted, so a record at 0 yields
    // MissedBattlePassRewards/1 and the next batch gets a receipt of its own.
    PendingPayout payout{.Receipt = Format("MissedBattlePassRewards/{0}", ++_savedInfo.ClaimedBatches), .Items = {}};
    for (const auto& reward : *_savedInfo.Rewards)
        payout.Items.push_back({.Type = reward.Type, .Amount = reward.Count});
    _savedInfo.Payout = std::move(payout);
    // The payout must be set before this call, because the save made inside carries both the
    // emptied list and the payout.
    RemoveSavedUnclaimedRewards();
    SettleClaimedRewards();
}

void BattlePassMissedRewardsHandler::SettleClaimedRewards() {
    if (plumerin::SettlePayout(_inventory, _savedInfo.Payout)) CommitSave().Detach();
}

void BattlePassMissedRewardsHandler::RemoveSavedUnclaimedRewards() {
    _savedInfo.Rewards = std::vector<BattlePassVariationRewardInfo>{};
    CommitSave().Detach();
}

void BattlePassHandler::OnDeserialize(BattlePassSavedInfo record) {
    _savedInfo = std::make_shared<BattlePassSavedInfo>(std::move(record));
}

DateTime BattlePassHandler::Now() const { return _services.RealTime.GetRealDateTime(); }

std::int32_t BattlePassHandler::StageCount() const {
    const auto& config = _services.Configs.Config();
    // With no configuration the count is 0, so stage lookups give null and AreAllStagesPassed is
    // true even at index 0, which stops levels from being counted.
    return config ? static_cast<std::int32_t>(config->Info.size()) : 0;
}

void BattlePassHandler::Write() { CommitSave().Detach(); }

bool BattlePassHandler::IsBattlePassAvailable() const {
    return _services.Availability.IsFunctionalityAvailable() && _savedInfo->IsBattlePassActive;
}

const BattlePassConfigItem* BattlePassHandler::GetConfigInfoForStage(std::int32_t stageIndex) const {
    // Null is an ordinary answer: after the last stage is passed, the current index equals the
    // stage count.
    if (stageIndex < 0 || stageIndex >= StageCount()) return nullptr;
    return &_services.Configs.Config()->Info[static_cast<std::size_t>(stageIndex)];
}

bool BattlePassHandler::IsStageReady(std::int32_t index) const {
    return std::ranges::find(_savedInfo->ReadyStageIndices, index) != _savedInfo->ReadyStageIndices.end();
}

void BattlePassHandler::RemoveReadyStage(std::int32_t index) {
    std::erase(_savedInfo->ReadyStageIndices, index);
    Write();
}

void BattlePassHandler::TryIncreaseResourceCount() {
    if (AreAllStagesPassed() || IsBattlePassFinished()) return;
    if (!_savedInfo->IsBattlePassActive) return;
    // For a stage that needs 3 levels, a count of 2 becomes 3 here, the stage is marked ready, and
    // MoveToNextStage sets the count back to 0. Below the need, just the new count is saved.
    ++_savedInfo->CurrentResourceLevelsCount;
    if (TrySetStageAsReady(_savedInfo->CurrentStageIndex))
        MoveToNextStage();
    else
        Write();
}

float BattlePassHandler::CalculateCurrentStageProgress() const {
    const auto* stage = GetConfigInfoForStage(_savedInfo->CurrentStageIndex);
    // Past the last stage there is nothing left to fill, so progress reads as full.
    if (!stage) return 1.0f;
    // A stage of no levels completes with the next win; until then it shows empty rather than 0/0.
    if (stage->Resources <= 0) return 0.0f;
    return static_cast<float>(_savedInfo->CurrentResourceLevelsCount) / static_cast<float>(stage->Resources);
}

void BattlePassHandler::MarkAnnouncementWindowAsShown() {
    _savedInfo->HasAnnouncementWindowBeenShown = true;
    Write();
}

// Prizes a kill cut short are paid first, before a completed season's record goes.
void BattlePassHandler::TryInitializeBattlePass() {
    SettlePayout();
    _services.MissedRewards.SettleClaimedRewards();
    // The reset swaps _savedInfo for a new record, so the check that follows must come after it.
    if (IsBattlePassCompleted()) ResetBattlePass();
    if (_savedInfo->IsBattlePassActive) {
        // A configuration that grew during the season gets claim records for its new stages.
        auto& claims = _savedInfo->StagesClaimedRewardsInfos;
        if (!claims) claims.emplace();
        // The list grows but never shrinks here: if the configuration lost stages, their claim
        // records stay, and indexes keep matching.
        if (static_cast<std::int32_t>(claims->size()) < StageCount())
            claims->resize(static_cast<std::size_t>(StageCount()));
        StartTimers();
        return;
    }
    if (InitializeNewBattlePassIfAvailable(false)) StartTimers();
}

bool BattlePassHandler::InitializeNewBattlePassIfAvailable(bool save) {
    const auto& config = _services.Configs.Config();
    if (!config) return false;
    const auto moments = SeasonMoments(config->ActivePeriod);
    if (!moments) return false;
    const DateTime now = Now();
    // Both bounds are inclusive, and the later one is the finish, so no season begins between
    // 09:30 and midnight on the last day.
    if (now < moments->Start || now > moments->Finish) return false;
    auto& record = *_savedInfo;
    record.CurrentResourceLevelsCount = 0;
    record.FinalChestOpened = false;
    record.IsBattlePassActive = true;
    record.ReadyStageIndices.clear();
    record.StartTime = moments->Start;
    record.FinishTime = moments->Finish;
    record.CompletionTime = moments->Completion;
    // Claim records line up with the configured stages by index, which ClaimsOf relies on.
    record.StagesClaimedRewardsInfos = std::vector<StageClaimedRewardsInfo>(config->Info.size());
    // A first stage that needs 0 levels is ready at once. The stage after it is not tested here,
    // so another of 0 levels waits for the next counted level.
    if (TrySetStageAsReady(0)) MoveToNextStage();
    if (save) Write();
    LogInfo("Generated a new battle pass!");
    return true;
}

bool BattlePassHandler::TrySetStageAsReady(std::int32_t index) {
    const auto* stage = GetConfigInfoForStage(index);
    if (!stage) {
        LogError("Config incorrectly set up! Please fix it.");
        return false;
    }
    // The second test keeps an index from entering the ready list twice; a false result also tells
    // the caller not to advance.
    if (_savedInfo->CurrentResourceLevelsCount < stage->Resources || IsStageReady(index)) return false;
    _savedInfo->ReadyStageIndices.push_back(index);
    Write();
    return true;
}

void BattlePassHandler::MoveToNextStage() {
    // The count belongs to the current stage, so it restarts with each move. After the last of 10
    // stages the index becomes 10, which AreAllStagesPassed reads as the end.
    ++_savedInfo->CurrentStageIndex;
    _savedInfo->CurrentResourceLevelsCount = 0;
    Write();
}

// Gives null when the record has no claim list or the index lies outside it. The pointer is good
// until the list is resized or the record replaced.
const StageClaimedRewardsInfo* BattlePassHandler::ClaimsOf(std::int32_t index) const {
    const auto& claims = _savedInfo->StagesClaimedRewardsInfos;
    if (!claims || index < 0 || index >= static_cast<std::int32_t>(claims->size())) return nullptr;
    return &(*claims)[static_cast<std::size_t>(index)];
}

bool BattlePassHandler::AreStageVariationRewardsClaimed(std::int32_t index,
                                                        BattlePassVariationTypes variationType) const {
    const auto* claims = ClaimsOf(index);
    return claims &&
           std::ranges::find(claims->ClaimedRewardsVariations, variationType) != claims->ClaimedRewardsVariations.end();
}

// Without a season (the completion may reset it under an open window) nothing can be claimed.
bool BattlePassHandler::CanStageVariationRewardsBeClaimed(std::int32_t index,
                                                          BattlePassVariationTypes variationType) const {
    // The stage must be behind the current one: at current index 3, stages 0 to 2 qualify and
    // stage 3 does not.
    return ClaimsOf(index) && !AreStageVariationRewardsClaimed(index, variationType) &&
           index < _savedInfo->CurrentStageIndex;
}

void BattlePassHandler::ClaimStageVariationRewards(std::int32_t index, BattlePassVariationTypes variationType) {
    if (!ClaimsOf(index) || AreStageVariationRewardsClaimed(index, variationType)) return;
    const auto* stage = GetConfigInfoForStage(index);
    const auto* variation = stage ? VariationOf(*stage, variationType) : nullptr;
    if (!variation) return;
    std::vector<PayoutItem> payout;
    for (const auto& reward : variation->Rewards)
        if (reward.Count > 0) payout.push_back({.Type = reward.Type, .Amount = reward.Count});
    (*_savedInfo->StagesClaimedRewardsInfos)[static_cast<std::size_t>(index)].ClaimedRewardsVariations.push_back(
        variationType);
    // The claim mark is already in the record, so the save in WriteAndPay stores it together with
    // the prize. A variation with nothing but zero counts is still marked, with an empty payout.
    WriteAndPay(Format("{0}/{1}", index, EnumName(variationType)), std::move(payout));
    _services.Analytics.PushRewardCollect(index);
}

// A season is known by its start, so a receipt names the season and the prize in it.
void BattlePassHandler::WriteAndPay(std::string_view what, std::vector<PayoutItem> payout) {
    _savedInfo->Payout = PendingPayout{.Receipt = Format("BattlePass/{0}/{1}", ToText(_savedInfo->StartTime), what),
                                       .Items = std::move(payout)};
    Write();
    SettlePayout();
}

void BattlePassHandler::SettlePayout() {
    // The qualified name picks the free function; a plain call would find this method. A save
    // follows only when it returns true.
    if (plumerin::SettlePayout(_services.Inventory, _savedInfo->Payout)) Write();
}

std::vector<BattlePassVariationInfo> BattlePassHandler::GetAllVariationsWithUnclaimedRewards() const {
    std::vector<BattlePassVariationInfo> unclaimed;
    // Stages the configuration no longer has are skipped, so a shorter season never reads past its end.
    const std::int32_t passed = std::min(_savedInfo->CurrentStageIndex, StageCount());
    // The current stage is left out because its rewards cannot be claimed yet. With index 4 and 3
    // configured stages, the loop visits 0 to 2.
    for (std::int32_t index = 0; index < passed; ++index) {
        for (const auto& variation : GetConfigInfoForStage(index)->Variations)
            if (!AreStageVariationRewardsClaimed(index, variation.Type)) unclaimed.push_back(variation);
    }
    return unclaimed;
}

bool BattlePassHandler::CanOpenFinalChest() const { return AreAllStagesPassed() && !_savedInfo->FinalChestOpened; }

std::int32_t BattlePassHandler::CalculateFinalChestCoinsCount() const {
    std::int64_t resources = 0;
    if (const auto& config = _services.Configs.Config())
        for (const auto& stage : config->Info) resources += stage.Resources;
    // The product is formed in 64 bits and then clamped to the 32-bit range. Stages needing 3, 5
    // and 7 levels at 10 coins each give 150.
    const std::int64_t coins = resources * _services.Settings.FinalChestCoinsPerResource;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(coins, 0, INT32_MAX));
}

void BattlePassHandler::MarkFinalChestAsOpened() {
    // Set before WriteAndPay, so one save holds both the opened chest and its coins.
    _savedInfo->FinalChestOpened = true;
    WriteAndPay("FinalChest", {{.Type = InventoryType::Coins, .Amount = CalculateFinalChestCoinsCount()}});
}

bool BattlePassHandler::IsStagePassed(std::int32_t stageIndex) const {
    return stageIndex < _savedInfo->CurrentStageIndex;
}

bool BattlePassHandler::AreAllStagesPassed() const { return _savedInfo->CurrentStageIndex > StageCount() - 1; }

float BattlePassHandler::CalculateBattlePassProgress() const {
    const std::int32_t count = StageCount();
    if (count == 0) return 0.0f;
    // Whole stages alone count: index 3 of 10 gives 0.3, however full the current stage is.
    return static_cast<float>(_savedInfo->CurrentStageIndex) / static_cast<float>(count);
}

bool BattlePassHandler::IsBattlePassFinished() const {
    const DateTime now = Now();
    // True only in the gap between play and completion. At exactly 09:30:00 on the last day it is
    // still false, one second later it is true, and after 23:59:59 it is false again while
    // IsBattlePassCompleted takes over.
    return now > _savedInfo->FinishTime && now <= _savedInfo->CompletionTime;
}

bool BattlePassHandler::IsBattlePassCompleted() const { return Now() > _savedInfo->CompletionTime; }

void BattlePassHandler::ResetBattlePass() {
    // Gathered before the record is replaced, since the passed stages and claim marks are read
    // from the old one. The list holds copies, so it survives the swap.
    const auto unclaimed = GetAllVariationsWithUnclaimedRewards();
    if (!unclaimed.empty()) _services.MissedRewards.SaveUnclaimedRewards(unclaimed);
    // A new record, not a cleared one: whoever holds the old one keeps reading what it held.
    _savedInfo = std::make_shared<BattlePassSavedInfo>();
    Write();
}

void BattlePassHandler::StartTimers() {
    // Earlier waits are cancelled first, so starting again does not fire the signals twice; the
    // new source gives the new waits their own token.
    _timers.Cancel();
    _timers = CancellationSource();
    Detach(AwaitBattlePassFinish(_timers.Token()));
    Detach(AwaitBattlePassCompletion(_timers.Token()));
}

Task<void> BattlePassHandler::AwaitBattlePassFinish(CancellationToken token) {
    const TimeSpan span = _savedInfo->FinishTime - Now();
    // A finish already in the past sends no signal: a season resumed at noon on its last day waits
    // just for completion.
    if (span <= TimeSpan::Zero()) co_return;
    try {
        co_await _services.Scheduler.Delay(span.TotalSeconds(), token);
    } catch (const OperationCancelled&) {
        co_return;
    }
    _services.Bus.Fire(BattlePassFinishedSignal{});
}

Task<void> BattlePassHandler::AwaitBattlePassCompletion(CancellationToken token) {
    const TimeSpan span = _savedInfo->CompletionTime - Now();
    if (span <= TimeSpan::Zero()) co_return;
    try {
        co_await _services.Scheduler.Delay(span.TotalSeconds(), token);
    } catch (const OperationCancelled&) {
        // A cancelled wait ends quietly, with neither a reset nor a signal.
        co_return;
    }
    // The reset comes before the signal, so listeners find the new record in place and the
    // unclaimed prizes already offered to the missed rewards handler.
    ResetBattlePass();
    _services.Bus.Fire(BattlePassCompletedSignal{});
}

}  // namespace plumerin
