// Enumerations whose member names are sent as event values; declared here, the lowest layer that names them.
#pragma once

#include "engine/base/enum.h"

namespace plumerin {

PLUMERIN_ENUM(LevelCompleteStatus, int, Skipped = 0, Completed = 1)
PLUMERIN_ENUM(ReviveType, int, ForCoins = 0, ForAds = 1)
PLUMERIN_ENUM(BoosterType, int, Hammer = 0, SwapPiles = 1, SwitchHand = 2)
PLUMERIN_ENUM(SettingsType, int, Sound = 0, Haptic = 1, Notification = 2)
PLUMERIN_ENUM(TutorialWindowsType, int, WeeklyQuests = 0, QuindleLeagues = 1, Ranking = 2, QuindleBlazeStreak = 3,
              QuindleGranPrix = 4, BattlePass = 5)
PLUMERIN_ENUM(InventoryType, int, Coins = 0, PiggyBankCoins = 1, BoosterHammer = 2, BoosterSwapPiles = 3,
              BoosterSwitchHand = 4, InfinityLives = 5)

}  // namespace plumerin
