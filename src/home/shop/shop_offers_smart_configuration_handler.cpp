/*
 * Chooses the promotion window to show and remembers the choice. A request loads the remote
 * configuration if none is held, checks the gates, sorts the offers by priority, and then either
 * returns an offer forced on this level or takes the next available one after the window shown
 * last. The level and, for a choice made in turn, the window name go into the save, which the next
 * request reads for its gap and its turn.
 */
#include "home/shop/shop_offers_smart_configuration_handler.h"

#include "contracts/level/level_data.h"
#include "core/configs/remote/remote_configs_loader.h"
#include "core/sessions/app_sessions_handler.h"
#include "economy/shop/shop_handler.h"
#include "engine/base/log.h"
#include "level/state/last_level_state.h"

#include <algorithm>
#include <stdexcept>

namespace plumerin {

// These priorities stand until the configuration loads, and afterwards for an offer that no entry
// matches.
std::vector<ShopOfferStaticInfo> BuiltInShopOfferInfos() {
    return {
        {ShopProductType::NoAds, "NoAdsPromotionWindow", 1},
        {ShopProductType::CupidsOffer, "CupidsPromotionWindow", 2},
        {ShopProductType::NewYearOffer, "NewYearPromotionWindow", 3},
        {ShopProductType::SantasOffer, "SantasOfferPromotionWindow", 4},
        {ShopProductType::StarterPack, "StarterPackPromotionWindow", 5},
    };
}

int ShopOffersSmartConfigurationHandler::CurrentLevelIndex() const {
    const auto* saved = _levels.SavedInfo();
    // Without saved level data the player counts as being on level 1.
    return saved ? saved->currentLevelIndex : 1;
}

Task<void> ShopOffersSmartConfigurationHandler::LoadConfig() {
    auto config = co_await _remote.GetConfigByBuildConfiguration<ShopElementsConfig>("ShopElementsConfig");
    if (!config) throw std::runtime_error("ShopOffersPromotionConfig is null");
    for (auto& offer : _offers)
        if (const auto* entry = FindPriorityEntry(*config, offer)) offer.Priority = entry->Priority;
    // Stored last, so that a throw above leaves no configuration held and the next request loads
    // it again.
    _config = std::move(config);
}

const ShopOfferPriorityConfigInfo* ShopOffersSmartConfigurationHandler::FindPriorityEntry(
    const ShopElementsConfig& config, const ShopOfferStaticInfo& offer) {
    if (!config.Priorities) throw std::runtime_error("ShopElementsConfig has no Priorities");
    const ShopOfferPriorityConfigInfo* found = nullptr;
    for (const auto& entry : *config.Priorities) {
        if (!entry.WindowName) throw std::runtime_error("A ShopElementsConfig priority has no WindowName");
        // A substring test: an entry named "NoAds" matches "NoAdsPromotionWindow". The loop goes
        // on after a match so that a second one is noticed and throws.
        if (offer.PromotionWindowType.find(*entry.WindowName) == std::string::npos) continue;
        if (found) throw std::runtime_error("Two ShopElementsConfig priorities match " + offer.PromotionWindowType);
        found = &entry;
    }
    return found;
}

bool ShopOffersSmartConfigurationHandler::PassesGates(const ShopElementsConfig& config, bool firstStart) const {
    const int level = CurrentLevelIndex();
    // The session minimum applies on the first play day alone. With StartSessionIndex 3, the
    // second session of day one fails, while the first session of day two passes.
    const bool general =
        level >= config.StartLevelIndex &&
        (_sessions.SessionDaysCount() != 1 || _sessions.SessionCountForToday() >= config.StartSessionIndex);
    if (firstStart) {
        // The start and homecoming gaps are measured from separate levels. With a last show on
        // level 10 and 3 levels to skip, level 12 fails (2 < 3) and level 13 passes.
        if (general && level - _saved.LastShowLevelIndexOnStart >= config.AppStartPromoLevelsToSkip) return true;
        LogInfo(
            "=============Not showing promotion window on first start, because some levels need to be skipped at "
            "this point");
        return false;
    }
    // The booster count must exceed the threshold: 2 needs at least 3 used. It stands last so that
    // the last level's state is fetched only once the other gates hold.
    if (general && level - _saved.LastShowLevelIndexOnHomecoming >= config.OnHomecomingPromoLevelsToSkip &&
        _lastLevel.Get().LastLevelStateSavedInfo().BoosterUsedCount > config.BoosterUsageCountThreshold)
        return true;
    LogInfo(
        "=============Not showing promotion window on homecoming, because some levels need to be skipped at this "
        "point");
    return false;
}

bool ShopOffersSmartConfigurationHandler::IsAvailable(const ShopOfferStaticInfo& offer) {
    if (offer.Kind == ShopProductType::StarterPack) return _shop.IsStarterPackAvailable();
    return _shop.IsSpecialOfferAvailable(SpecialOfferId(offer.Kind));
}

void ShopOffersSmartConfigurationHandler::RecordChoice(bool firstStart) {
    (firstStart ? _saved.LastShowLevelIndexOnStart : _saved.LastShowLevelIndexOnHomecoming) = CurrentLevelIndex();
    // The save is not awaited, so the choice is returned without waiting for the write.
    CommitSave().Detach();
}

Task<std::optional<std::string>> ShopOffersSmartConfigurationHandler::GetEventWindowToShow(bool firstStart) {
    if (!_config) co_await LoadConfig();
    if (!_config) co_return std::nullopt;
    const auto& config = *_config;
    if (!PassesGates(config, firstStart)) co_return std::nullopt;

    // Stable by insertion: an offer moves only past offers of a greater priority.
    for (std::size_t i = 1; i < _offers.size(); ++i)
        for (std::size_t j = i; j > 0 && _offers[j].Priority < _offers[j - 1].Priority; --j)
            std::swap(_offers[j], _offers[j - 1]);
    const int level = CurrentLevelIndex();
    // Pointers into _offers, taken after the sort because a later swap would change the offers
    // beneath them.
    std::vector<const ShopOfferStaticInfo*> available;
    for (const auto& offer : _offers) {
        const auto* entry = FindPriorityEntry(config, offer);
        // An entry that lists levels takes its offer out of the turns altogether; the offer then
        // shows on those levels only.
        const bool forcedOnly = entry && !entry->ForceShowLevels.empty();
        if (!forcedOnly && IsAvailable(offer)) {
            available.push_back(&offer);
            continue;
        }
        // Forcing does not ask whether the offer is available. It returns at once, ahead of offers
        // already collected, and the first forced offer in priority order wins.
        if (entry && std::ranges::find(entry->ForceShowLevels, level) != entry->ForceShowLevels.end()) {
            LogInfo("===========Promotion window is being force-shown: " + offer.PromotionWindowType);
            RecordChoice(firstStart);
            co_return offer.PromotionWindowType;
        }
    }
    LogInfo("=============Currently available promotion count: " + std::to_string(available.size()));
    if (available.empty()) {
        LogInfo("===========No promotion window available to show at this point");
        co_return std::nullopt;
    }
    std::size_t next = 0;
    const auto last = std::find_if(available.begin(), available.end(), [this](const ShopOfferStaticInfo* offer) {
        return offer->PromotionWindowType == _saved.LastShownWindowName;
    });
    // The turn moves one past the last shown window and wraps. With three available, index 1 leads
    // to 2, and index 2 to (2 + 1) % 3 = 0. If the last window is unset or no longer available,
    // the turn starts at 0.
    if (last != available.end()) next = (static_cast<std::size_t>(last - available.begin()) + 1) % available.size();
    const auto chosen = available[next]->PromotionWindowType;
    _saved.LastShownWindowName = chosen;
    RecordChoice(firstStart);
    LogInfo("===========Promotion window to show: " + chosen);
    co_return chosen;
}

}  // namespace plumerin
