// The save files: the first byte picks a record, the rest is the file's text. Any text reads or is refused, and
// a record that reads writes a text that reads back the same, so no launch turns a good save into a refused one.
#include "board/records/grid_data.h"
#include "coloring/progress/coloring_progress.h"
#include "coloring/spending/coins_spending.h"
#include "contracts/level/game_stats.h"
#include "contracts/level/level_data.h"
#include "contracts/progression/battle_pass.h"
#include "core/configs/remote/remote_config_suffix_handler.h"
#include "core/notifications/notifications_manager.h"
#include "core/sessions/app_sessions_handler.h"
#include "core/time/real_time_provider.h"
#include "economy/ads/ad_break_handler.h"
#include "economy/inventory/inventory_data.h"
#include "economy/leagues/tournament_configs.h"
#include "economy/lives/lives_data_handler.h"
#include "economy/profile/user_avatar_frame_handler.h"
#include "economy/profile/user_avatar_handler.h"
#include "economy/shop/free_shop_items_handler.h"
#include "economy/shop/shop_handler.h"
#include "economy/user_data/user_data_handler.h"
#include "fuzz_check.h"
#include "home/shop/shop_offers_smart_configuration_handler.h"
#include "home/tutorials/tutorial_service.h"
#include "level/boosters/boosters_controller.h"
#include "level/state/last_level_state.h"
#include "level/state/restart/level_restart_controller.h"
#include "level/state/revive/level_revival_ability_provider.h"
#include "progression/daily_rewards/daily_rewards_configs.h"
#include "progression/weekly_quests/weekly_quests_records.h"
#include "progression/welcome_back/welcome_back.h"

#include <array>

using namespace plumerin;

namespace {

using Reader = void (*)(std::string_view);

template <class... Records>
constexpr std::array<Reader, sizeof...(Records)> Readers() {
    return {[](std::string_view text) { fuzz::RequireRoundTrip<Records>(text); }...};
}

// Every record the game keeps in a file of its own; a seed's first byte is its index here.
constexpr auto SaveReaders =
    Readers<AdBreakSavedInfo, AppSessionsSavedInfo, BattlePassMissedRewardsSavedInfo, BattlePassSavedInfo, BoostersData,
            ColorableLocationsProgressInfo, CurrentColorableLocationInfo, DailyRewardsSavedInfo, FreeShopItemsSavedInfo,
            GameStateSaveData, GameStats, InventoryData, LastLevelStateSavedInfo, LivesData,
            LocationCoinsSpendingSavedInfo, NotificationData, OfflineSaveData, RealTimeSavedInfo,
            RemoteConfigLoadingPreferencesInfo, RestartData, ReviveData, SavedLevelProgressInfo, ShopData,
            ShopOffersSmartConfigurationSavedInfo, TournamentSave, TutorialsSaveData, UserAvatarFrameSavedInfo,
            UserAvatarSavedInfo, UserDataSavedInfo, WeeklyQuestsChestsSavedInfo, WeeklyQuestsSavedInfo,
            WelcomeBackSave>();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    SaveReaders[data[0] % SaveReaders.size()](fuzz::Text(data + 1, size - 1));
    return 0;
}
