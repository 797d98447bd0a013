/*
 * Finds configuration entries by ID and turns saved counts and star percentages into yes-or-no
 * states and whole numbers. Nothing here keeps state: a lookup returns a pointer into the
 * configuration's own vector, so it holds only while that vector stays unchanged.
 */
#include "progression/weekly_quests/weekly_quests_records.h"

#include "engine/base/text.h"

#include <stdexcept>

namespace plumerin {

const WeeklyQuestInfo* WeeklyQuestsConfig::Find(std::int32_t id) const {
    for (const auto& quest : Quests)
        if (quest.ID == id) return &quest;
    return nullptr;
}

const WeeklyQuestsChestInfo* WeeklyQuestsChestsConfig::Find(std::int32_t id) const {
    for (const auto& chest : Chests)
        if (chest.ID == id) return &chest;
    return nullptr;
}

const WeeklyQuestsIconSettings* WeeklyQuestsSettings::IconOf(std::int32_t questId) const {
    for (const auto& entry : IconSettings)
        if (entry.ID == questId) return &entry;
    return nullptr;
}

bool IsCompleted(const WeeklyQuestProgressInfo& progress, std::int32_t completionCount) {
    return progress.LastSeenProgress >= completionCount;
}

bool IsReady(const WeeklyQuestProgressInfo& progress, std::int32_t completionCount) {
    // Summed in 64 bits, since two large 32-bit counts could overflow.
    const auto total = static_cast<std::int64_t>(progress.LastSeenProgress) + progress.PendingProgress;
    // Needing 10, seen 7 with pending 3 is ready; seen 10 with pending 0 is completed but no
    // longer ready.
    return total >= completionCount && progress.PendingProgress > 0;
}

std::string FormatQuestText(const std::string& format, std::int32_t count) {
    try {
        return Format(format, count);
    } catch (const std::invalid_argument&) {
        return format;
    }
}

bool ReachesPercentage(std::int32_t completed, std::int32_t total, float percentage) {
    if (total <= 0) return false;
    // Multiplying across avoids a rounded quotient: 7 of 10 at 70 compares 700 with 700.
    return static_cast<double>(completed) * 100.0 >= static_cast<double>(percentage) * static_cast<double>(total);
}

std::int32_t StarsForPercentage(float percentage, std::int32_t total) {
    return static_cast<std::int32_t>(static_cast<double>(percentage) * static_cast<double>(total) / 100.0);
}

}  // namespace plumerin
