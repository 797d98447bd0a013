#include "progression/daily_rewards/daily_rewards_handler.h"

#include "contracts/level/level_data.h"
#include "core/analytics/feature_analytics_services.h"
#include "core/configs/on_demand_config_loader.h"
#include "core/time/real_time_provider.h"
#include "engine/base/log.h"
#include "progression/daily_rewards/daily_rewards_window.h"
#include "ui/windows/ui_handler.h"

#include <algorithm>
#include <exception>

namespace plumerin {
namespace {

constexpr std::string_view ConfigsFolder = "Game/DailyRewards/";

int CurrentLevelIndex(const ILevelDataHandler& levels) {
    const auto* saved = levels.SavedInfo();
    return saved ? saved->currentLevelIndex : 1;
}

template <class T>
const T* FindById(const std::vector<T>& items, std::string_view id) {
    const auto found = std::ranges::find_if(items, [&](const T& item) { return item.Id == id; });
    return found == items.end() ? nullptr : &*found;
}

// Packed files are read at once; a file that does not read is logged with its name and tried again next time.
template <class T>
std::shared_ptr<T> LoadNow(OnDemandConfigLoader& configs, const std::string& name) {
    try {
        auto loading = configs.LoadConfigOfType<T>(name, std::string(ConfigsFolder));
        if (loading.IsDone()) return loading.Get();
        LogError(name + " did not load at once");
    } catch (const std::exception& fault) {
        LogError(fault.what());
    }
    return nullptr;
}

}  // namespace

bool DailyRewardsAvailabilityProvider::IsFunctionalityAvailable() const {
    return !_blocked && CurrentLevelIndex(_levels) >= _settings->DailyRewardsUnlockLevel;
}

void DailyRewardsHandler::LoadConfigs() {
    if (!_free) _free = LoadNow<FreeDailyRewardsConfig>(_configs, "FreeDailyRewardsConfig");
    if (!_paid) _paid = LoadNow<PaidDailyRewardsConfig>(_configs, "PaidDailyRewardsConfig");
}

const FreeDailyRewardsConfig& DailyRewardsHandler::GetFreeDailyRewardsInfo() {
    static const FreeDailyRewardsConfig none;
    LoadConfigs();
    return _free ? *_free : none;
}

const PaidDailyRewardsConfig& DailyRewardsHandler::GetPaidDailyRewardsInfo() {
    static const PaidDailyRewardsConfig none;
    LoadConfigs();
    return _paid ? *_paid : none;
}

void DailyRewardsHandler::Mark(std::vector<DailyRewardItemCollectionInfo>& history, const std::string& id) {
    auto found = std::ranges::find_if(history, [&](const auto& entry) { return entry.Id == id; });
    if (found == history.end()) found = history.insert(history.end(), DailyRewardItemCollectionInfo{.Id = id});
    found->LastPickedTime = _realTime.GetRealDateTime();
    ++_info.Collections;
    CommitSave().Detach();
}

// The sequence is the number of distinct free ids ever collected, not a count of collections.
void DailyRewardsHandler::MarkFreeDailyRewardItemAsCollected(const std::string& id) {
    Mark(_info.FreeItemCollectionHistory, id);
    _analytics.PushDailyRewardCollected(std::to_string(_info.FreeItemCollectionHistory.size()));
    _bus.Fire<FreeDailyRewardClaimedSignal>();
}

void DailyRewardsHandler::MarkPaidDailyRewardItemAsCollected(const std::string& id) {
    Mark(_info.PaidItemCollectionHistory, id);
    _bus.Fire<PaidDailyRewardClaimedSignal>();
}

DateTime DailyRewardsHandler::GetResetTime() { return _realTime.GetRealDateTime().Date().AddDays(1); }

void DailyRewardsHandler::EnableDailyRewardsWindowAutoOpening(bool enable) {
    _info.DailyRewardsWindowShouldOpenAutomatically = enable;
    CommitSave().Detach();
}

// A collection time ahead of a corrected clock keeps the item waiting until the clock passes its reset point.
bool DailyRewardsInfoProvider::FreeDailyRewardWithIDIsAvailable(std::string_view id) {
    const auto* item = FindById(_handler.GetFreeDailyRewardsInfo().Info.Rewards, id);
    if (!item) return false;
    const auto* entry = FindById(_handler.SavedInfo().FreeItemCollectionHistory, id);
    if (!entry) return true;
    return _realTime.GetRealDateTime() > entry->LastPickedTime.AddMinutes(item->ResetDuration);
}

int DailyRewardsInfoProvider::AvailableFreeDailyRewardsCount() {
    const auto& rewards = _handler.GetFreeDailyRewardsInfo().Info.Rewards;
    return static_cast<int>(
        std::ranges::count_if(rewards, [&](const auto& item) { return FreeDailyRewardWithIDIsAvailable(item.Id); }));
}

// Any other calendar day counts, also one ahead of a clock that was corrected backwards.
bool DailyRewardsInfoProvider::PaidDailyRewardWithIDIsAvailable(std::string_view id) {
    const auto* entry = FindById(_handler.SavedInfo().PaidItemCollectionHistory, id);
    return !entry || entry->LastPickedTime.Date() != _realTime.GetRealDateTime().Date();
}

bool DailyRewardsInfoProvider::PaidDailyRewardWithIDIsClaimed(std::string_view id) {
    const auto* entry = FindById(_handler.SavedInfo().PaidItemCollectionHistory, id);
    return entry && entry->LastPickedTime.Date() == _realTime.GetRealDateTime().Date();
}

int DailyRewardsInfoProvider::AvailablePaidDailyRewardsCount() {
    const auto& rewards = _handler.GetPaidDailyRewardsInfo().Info.Rewards;
    return static_cast<int>(
        std::ranges::count_if(rewards, [&](const auto& item) { return PaidDailyRewardWithIDIsAvailable(item.Id); }));
}

bool OpenDailyRewardsActionByPriority::CanBeTriggered() {
    return _handler.AreDailyRewardsAvailable() && CurrentLevelIndex(_levels) >= _settings->DailyRewardsPopupShowLevel &&
           _handler.SavedInfo().DailyRewardsWindowShouldOpenAutomatically &&
           (_free.AnyFreeDailyRewardAvailable() || _paid.AnyPaidDailyRewardAvailable());
}

Task<void> OpenDailyRewardsActionByPriority::TriggerAction(bool) {
    const auto window = co_await _windows.CreateWindow<DailyRewardsWindow>();
    co_await window->AwaitWindowClosed();
}

}  // namespace plumerin
