// Which shop promotion, if any, opens on coming home: gated by level, play days, levels since the last promotion
// and, after a level, the boosters it used; the offers on show take turns in priority order, and an offer may be
// forced on given levels.
#pragma once

#include "core/saves/base_save_wrapper.h"
#include "economy/shop/shop_config.h"
#include "economy/shop/shop_elements_config.h"
#include "engine/async/task.h"
#include "engine/base/record.h"
#include "engine/di/container.h"

#include <optional>
#include <string>
#include <vector>

namespace plumerin {

class IAppSessionsHandler;
class ILastLevelStateInfoHandler;
class ILevelDataHandler;
class IRemoteConfigsLoader;
class ShopHandler;

struct ShopOfferStaticInfo {
    ShopProductType Kind = ShopProductType::Unknown;
    // The type name of the offer's promotion window, which is also its name in the configuration and the save.
    std::string PromotionWindowType;
    // Lower comes first.
    int Priority = 0;
};

// The promotable offers with their built-in priorities.
std::vector<ShopOfferStaticInfo> BuiltInShopOfferInfos();

struct ShopOffersSmartConfigurationSavedInfo {
    // The window last chosen in turn; forced choices leave it.
    std::optional<std::string> LastShownWindowName;
    std::int32_t LastShowLevelIndexOnStart = 0;
    std::int32_t LastShowLevelIndexOnHomecoming = 0;
    PLUMERIN_RECORD(ShopOffersSmartConfigurationSavedInfo, LastShownWindowName, LastShowLevelIndexOnStart,
                    LastShowLevelIndexOnHomecoming)
};

class IShopOffersSmartConfigurationHandler {
public:
    virtual ~IShopOffersSmartConfigurationHandler() = default;
    // The type name of the promotion window to open now, already recorded as shown; none when nothing is due.
    // `firstStart`: the home pop-ups run at the start of the application rather than on a return from a level.
    // Throws when the configuration is missing, does not read, or matches an offer ambiguously.
    virtual Task<std::optional<std::string>> GetEventWindowToShow(bool firstStart) = 0;
};

class ShopOffersSmartConfigurationHandler final
    : public InitializableSaveWrapper<ShopOffersSmartConfigurationSavedInfo>,
      public IShopOffersSmartConfigurationHandler {
public:
    ShopOffersSmartConfigurationHandler(ShopHandler& shop, IAppSessionsHandler& sessions, IRemoteConfigsLoader& remote,
                                        Lazy<ILastLevelStateInfoHandler> lastLevel, const ILevelDataHandler& levels)
        : _shop(shop), _sessions(sessions), _remote(remote), _lastLevel(std::move(lastLevel)), _levels(levels) {}

    Task<std::optional<std::string>> GetEventWindowToShow(bool firstStart) override;

    const ShopOffersSmartConfigurationSavedInfo& SavedInfo() const { return _saved; }
    // In the order of the last choice; the priorities are the configuration's once it has loaded.
    const std::vector<ShopOfferStaticInfo>& ShopOfferInfos() const { return _offers; }

protected:
    ShopOffersSmartConfigurationSavedInfo Serialize() override { return _saved; }
    void OnDeserialize(ShopOffersSmartConfigurationSavedInfo record) override { _saved = std::move(record); }

private:
    Task<void> LoadConfig();
    // The one entry whose window name the offer's window type name contains; none when no entry matches. Throws
    // for two matches, an entry without a window name or a configuration without priorities.
    static const ShopOfferPriorityConfigInfo* FindPriorityEntry(const ShopElementsConfig& config,
                                                                const ShopOfferStaticInfo& offer);
    bool PassesGates(const ShopElementsConfig& config, bool firstStart) const;
    bool IsAvailable(const ShopOfferStaticInfo& offer);
    void RecordChoice(bool firstStart);
    int CurrentLevelIndex() const;

    ShopHandler& _shop;
    IAppSessionsHandler& _sessions;
    IRemoteConfigsLoader& _remote;
    // Level play records it; it is read only on a return from a level.
    Lazy<ILastLevelStateInfoHandler> _lastLevel;
    const ILevelDataHandler& _levels;
    ShopOffersSmartConfigurationSavedInfo _saved;
    std::optional<ShopElementsConfig> _config;
    std::vector<ShopOfferStaticInfo> _offers = BuiltInShopOfferInfos();
};

}  // namespace plumerin
