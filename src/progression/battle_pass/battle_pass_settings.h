// The battle pass's tuning: the level it opens at, the final chest's pay and timing, the claim-all threshold and
// the tooltips' texts.
#pragma once

#include "engine/base/enum.h"
#include "engine/base/record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {

PLUMERIN_ENUM(BattlePassTooltipMessageTypes, std::int32_t, Unknown = 0, NotReachedYet = 1, AlreadyCollectedReward = 2,
              FinalChest = 3, StageAlreadyPassed = 5)

struct TooltipMessageInfo {
    BattlePassTooltipMessageTypes Type = BattlePassTooltipMessageTypes::Unknown;
    std::string Message;
    PLUMERIN_RECORD(TooltipMessageInfo, Type, Message)
};

struct BattlePassSettings {
    // Read on every call: the unlock levels from remote configuration write into it at start-up.
    std::int32_t StartLevelIndex = 8;
    std::int32_t FinalChestCoinsPerResource = 5;
    float FinalChestOpenDelay = 1.0f;
    float DelayBeforeFinalChestClose = 3.0f;
    float DelayAfterFinalChestClose = 1.0f;
    std::int32_t ClaimAllButtonActivityCount = 5;
    std::vector<TooltipMessageInfo> TooltipMessages;
    PLUMERIN_RECORD(BattlePassSettings, StartLevelIndex, FinalChestCoinsPerResource, FinalChestOpenDelay,
                    DelayBeforeFinalChestClose, DelayAfterFinalChestClose, ClaimAllButtonActivityCount, TooltipMessages)

    // The text of a kind; none when the settings hold no entry for it.
    std::optional<std::string> MessageOf(BattlePassTooltipMessageTypes type) const;
};

}  // namespace plumerin
