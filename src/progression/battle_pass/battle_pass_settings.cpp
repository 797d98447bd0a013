/*
 * Looks up a tooltip's text by its kind; the first matching entry wins, and no match gives none,
 * not empty text.
 */
#include "progression/battle_pass/battle_pass_settings.h"

#include <algorithm>

namespace plumerin {

std::optional<std::string> BattlePassSettings::MessageOf(BattlePassTooltipMessageTypes type) const {
    const auto found = std::ranges::find(TooltipMessages, type, &TooltipMessageInfo::Type);
    if (found == TooltipMessages.end()) return std::nullopt;
    return found->Message;
}

}  // namespace plumerin
