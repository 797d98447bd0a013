/*
 * Fetches the remote unlock record at start-up and writes its levels into the settings objects the
 * rest of the game shares. Init stores the record in the holder, then hands it to Apply for
 * features and boosters, to ApplyLeagues and to ApplyOffers, and raises the applied flag last.
 * Every level goes through ChooseUnlockLevel, which weighs the local value against the player's
 * progress. The installer fills the same holder earlier from a packed JSON file, so a failed fetch
 * leaves that packed record in place.
 */
#include "progression/unlock_levels/unlock_levels_initializer.h"

#include "contracts/level/level_data.h"
#include "core/configs/on_demand_config_loader.h"
#include "core/configs/remote/remote_configs_loader.h"
#include "economy/leagues/tournament_configs.h"
#include "engine/assets/asset_store.h"
#include "engine/base/log.h"
#include "engine/di/container.h"
#include "level/boosters/boosters_config.h"
#include "progression/battle_pass/battle_pass_settings.h"
#include "progression/daily_rewards/daily_rewards_configs.h"
#include "progression/weekly_quests/weekly_quests_records.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

namespace plumerin {
namespace {

// Names the remote configuration and, with a folder and extension added, the packed file, so a
// change here moves both lookups.
constexpr std::string_view RecordKey = "RemoteFunctionalityUnlockInfoConfig";

// Gives the first match when a type is listed twice, and null when it is absent. The pointer leads
// into `record`, so it is good only while the record lives and its list is unchanged.
const FunctionalityUnlockInfo* FindEntry(const RemoteFunctionalityUnlockInfoConfig& record, std::string_view key) {
    const auto found = std::ranges::find_if(record.UnlockInfo, [&](const auto& entry) { return entry.Type == key; });
    return found == record.UnlockInfo.end() ? nullptr : &*found;
}

// An empty text counts as blank, since all_of holds for an empty range. The span from tab to
// carriage return also takes in line feed, vertical tab and form feed.
bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

// With local 10 and remote 20, a player at 5 gets 20, while one at 10 keeps 10. A lower remote
// level can open a feature at once: local 10, remote 5 and a player at 7 give 5.
std::int32_t ChooseUnlockLevel(std::int32_t local, std::int32_t remote, std::int32_t current) {
    return current < local ? remote : local;
}

UnlockLevelsFromRemoteConfigInitializer::UnlockLevelsFromRemoteConfigInitializer(
    std::shared_ptr<AutoLoadableConfigsContainer> holder, OnDemandConfigLoader& configs, IRemoteConfigsLoader& remote,
    ILevelDataHandler& levels, std::shared_ptr<ShopConfig> shop, std::shared_ptr<DailyRewardsSettings> dailyRewards,
    std::shared_ptr<WeeklyQuestsSettings> weeklyQuests, std::shared_ptr<BattlePassSettings> battlePass,
    std::shared_ptr<BoostersConfig> boosters)
    : _holder(std::move(holder)),
      _configs(configs),
      _remote(remote),
      _levels(levels),
      _shop(std::move(shop)),
      _boosters(std::move(boosters)) {
    // Each lambda holds its own shared pointer, which keeps the settings object alive as long as
    // the feature list. The key must equal the entry's Type in the remote record.
    _features.push_back({"DailyRewards", "Remote unlock level for daily rewards is null.",
                         [dailyRewards] { return &dailyRewards->DailyRewardsUnlockLevel; }});
    _features.push_back({"WeeklyQuests", "Remote unlock level for weekly quests is null.",
                         [weeklyQuests] { return &weeklyQuests->UnlockLevel; }});
    _features.push_back({"BattlePass", "Remote unlock level for battle pass is null.",
                         [battlePass] { return &battlePass->StartLevelIndex; }});
}

// Without a save the player counts as being at level 1, so local levels of 1 or less are kept even
// for a new player.
int UnlockLevelsFromRemoteConfigInitializer::CurrentLevelIndex() const {
    const auto* saved = _levels.SavedInfo();
    return saved ? saved->currentLevelIndex : 1;
}

// A record that cannot be had leaves every level local, and start-up goes on.
Task<void> UnlockLevelsFromRemoteConfigInitializer::Init() {
    std::optional<RemoteFunctionalityUnlockInfoConfig> record;
    try {
        record =
            co_await _remote.GetConfigByBuildConfiguration<RemoteFunctionalityUnlockInfoConfig>(std::string(RecordKey));
    } catch (const std::exception& fault) {
        // A throw leaves `record` empty and falls into the check below, so it logs two errors: the
        // cause and the missing record.
        LogError(std::string(RecordKey) + ": " + fault.what());
    }
    if (!record) {
        LogError("RemoteFunctionalityUnlockInfoConfig is null. Please check its loading.");
        co_return;
    }
    // The holder gets its own copy. The local record stays in this coroutine's frame, which keeps
    // the references passed below valid while ApplyLeagues is suspended.
    _holder->RemoteFunctionalityUnlockInfoConfig = std::make_shared<RemoteFunctionalityUnlockInfoConfig>(*record);
    Apply(*record);
    co_await ApplyLeagues(*record);
    ApplyOffers(*record);
    // Reached even when single entries or the leagues configuration were missing; it stays false
    // only if no record came or a step threw.
    _applied = true;
}

void UnlockLevelsFromRemoteConfigInitializer::Apply(const RemoteFunctionalityUnlockInfoConfig& record) {
    const int current = CurrentLevelIndex();
    for (const auto& feature : _features) {
        const auto* entry = FindEntry(record, feature.Key);
        if (!entry) {
            // One missing key costs only its own feature; the others are still moved.
            LogError(feature.MissingError);
            continue;
        }
        auto* level = feature.Level();
        *level = ChooseUnlockLevel(*level, entry->Level, current);
    }
    for (const auto& booster : record.Boosters) {
        auto& settings = _boosters->BoosterSettingsByType;
        // Boosters are matched by type, and a type with no local settings is passed over without a
        // log.
        const auto found =
            std::ranges::find_if(settings, [&](const auto& entry) { return entry.BoosterType == booster.Type; });
        if (found != settings.end()) found->UnlockLevel = ChooseUnlockLevel(found->UnlockLevel, booster.Level, current);
    }
}

// The loader caches the packed leagues configuration, so the league service reads the moved level.
Task<void> UnlockLevelsFromRemoteConfigInitializer::ApplyLeagues(const RemoteFunctionalityUnlockInfoConfig& record) {
    std::shared_ptr<TournamentsConfig> leagues;
    try {
        leagues = co_await _configs.LoadConfigOfType<TournamentsConfig>("TournamentsConfig");
    } catch (const std::exception& fault) {
        LogError(fault.what());
    }
    // Covers both a load that threw and one that gave null; the leagues entry is then not looked
    // for.
    if (!leagues) co_return;
    const auto* entry = FindEntry(record, "QuindleLeagues");
    if (!entry) {
        LogError("Remote unlock level for quindle leagues is null.");
        co_return;
    }
    // The player's level is read here, after the load, and not taken from before the wait.
    leagues->UnlockLevel = ChooseUnlockLevel(leagues->UnlockLevel, entry->Level, CurrentLevelIndex());
}

// Dates are copied whenever they are given, at any level.
void UnlockLevelsFromRemoteConfigInitializer::ApplyOffers(const RemoteFunctionalityUnlockInfoConfig& record) {
    // Pairs each record key with the product type it moves. An offer needs both an entry in the
    // record and a product in the shop, but only a missing entry is logged.
    static constexpr std::array<std::pair<std::string_view, ShopProductType>, 4> Offers{{
        {"StarterPackProductKey", ShopProductType::StarterPack},
        {"SantasOfferProductKey", ShopProductType::SantasOffer},
        {"NewYearOfferProductKey", ShopProductType::NewYearOffer},
        {"CupidsOfferProductKey", ShopProductType::CupidsOffer},
    }};
    const int current = CurrentLevelIndex();
    for (const auto& [key, kind] : Offers) {
        const auto* entry = FindEntry(record, key);
        if (!entry) {
            LogError("Remote unlock level for shop item is null.");
            continue;
        }
        auto& products = _shop->ShopProducts;
        // Only the first product of the type is changed.
        const auto product =
            std::ranges::find_if(products, [&](const ShopProduct& item) { return item.ProductType == kind; });
        if (product == products.end()) continue;
        product->AvailableFromLevel = ChooseUnlockLevel(product->AvailableFromLevel, entry->Level, current);
        // The two dates are judged apart, so an entry with only an expiration date replaces that
        // one and leaves the local start date. The text is copied as it stands, without parsing.
        if (!IsBlank(entry->AvailableFromDate)) product->AvailableFromDate = entry->AvailableFromDate;
        if (!IsBlank(entry->ExpirationDate)) product->ExpirationDate = entry->ExpirationDate;
    }
}

// The packed record is read at installation; a fault in it is logged with its file and leaves the holder empty.
void FunctionalityUnlockInstaller::InstallBindings(Container& container) {
    container.Bind<AutoLoadableConfigsContainer>()
        .FromMethod([](Container& scope) {
            auto holder = std::make_shared<AutoLoadableConfigsContainer>();
            const std::string file = "Configs/Remote/" + std::string(RecordKey) + ".json";
            const auto text = scope.Resolve<AssetStore>().ReadText(file);
            // The holder is returned even when the file can't be read, because Init writes through
            // it without a null check.
            if (!text.Ok()) {
                LogError(file + ": " + text.Error());
                return holder;
            }
            auto record = FromJson<RemoteFunctionalityUnlockInfoConfig>(text.Value());
            // Three outcomes: a parse error is logged, a JSON null is passed over silently, and a
            // proper record is moved into the holder.
            if (record.IsError())
                LogError(file + ": " + record.Error());
            else if (!record.IsNull())
                holder->RemoteFunctionalityUnlockInfoConfig =
                    std::make_shared<RemoteFunctionalityUnlockInfoConfig>(std::move(record).Get());
            return holder;
        })
        .AsSingle()
        .NonLazy();
    // The class and the interface have to lead to one object: the start-up command runs Init
    // through the class, and the interface reports the flag that Init sets.
    container.Bind<UnlockLevelsFromRemoteConfigInitializer, IRemoteUnlockValues>()
        .To<UnlockLevelsFromRemoteConfigInitializer>()
        .AsSingle();
}

}  // namespace plumerin
