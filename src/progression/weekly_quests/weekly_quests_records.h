// Weekly quests' vocabulary: the three packed configurations (the catalogue, the build rules of a week, the chests
// along the star bar), the two saved records, the records handed to the screens, the settings, and the quest kinds.
#pragma once

#include "board/tiles/tile_color_config.h"
#include "core/configs/loaded_configs_cache_holder.h"
#include "core/sessions/date_infos.h"
#include "engine/base/date_time.h"
#include "engine/base/record.h"
#include "ui/controls/chest_reward_cell_view.h"

#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumerin {

// The quest kinds the game counts, by the ID a catalogue entry carries.
enum class WeeklyQuestKindId : std::int32_t {
    MergeTiles = 1,
    CollectBlue = 2,
    CollectYellow = 3,
    CollectPurple = 4,
    CollectGreen = 5,
    CollectRed = 6,
    CollectTurquoise = 7,
    CollectAny = 8,
    CompleteLevels = 9,
    BreakPinghatas = 10,
    WinGranPrix = 11,
    WinStreak = 12,
    SpinWheel = 13,
    HammerUses = 14,
    SwapUses = 15,
    SwitchHandUses = 16,
    LevelCoins = 17,
};

inline constexpr std::int32_t WeeklyQuestKindCount = 17;

struct WeeklyQuestVariationInfo {
    std::int32_t ID = 0;
    // The progress that completes the quest.
    std::int32_t CompletionCount = 0;
    std::int32_t StarsCount = 0;
    PLUMERIN_RECORD(WeeklyQuestVariationInfo, ID, CompletionCount, StarsCount)
};

struct WeeklyQuestInfo {
    // The kind's ID, unique in the catalogue.
    std::int32_t ID = 0;
    // Never chosen for a new week.
    bool Disabled = false;
    // "{0}" is the chosen variation's completion count.
    std::string Caption;
    // The group for generation and for the level screen's choice.
    std::int32_t Category = 0;
    // Only the merge kind reads it: the smallest merge that counts.
    std::int32_t Threshold = 0;
    std::vector<WeeklyQuestVariationInfo> Variations;
    PLUMERIN_RECORD(WeeklyQuestInfo, ID, Disabled, Caption, Category, Threshold, Variations)
};

struct WeeklyQuestsConfig : ITextConfig {
    std::vector<WeeklyQuestInfo> Quests;
    PLUMERIN_RECORD(WeeklyQuestsConfig, Quests)

    // The first entry with that ID; none when the catalogue lacks it.
    const WeeklyQuestInfo* Find(std::int32_t id) const;
};

struct WeeklyQuestsBuildCategoryInfo {
    std::int32_t Category = 0;
    // Above 0: a mandatory category giving between the minimum and the maximum; 0: voluntary, filling the rest.
    std::int32_t MinimumQuantity = 0;
    // For a voluntary category -1 means no limit.
    std::int32_t MaximumQuantity = 0;
    PLUMERIN_RECORD(WeeklyQuestsBuildCategoryInfo, Category, MinimumQuantity, MaximumQuantity)
};

struct WeeklyQuestsBuildConfig : ITextConfig {
    // The star totals a generated week may have; the very first week takes only the first.
    std::vector<std::int32_t> ProgressLength;
    std::int32_t MaximumQuestsQuantity = 0;
    std::vector<WeeklyQuestsBuildCategoryInfo> QuantitiesByCategory;
    PLUMERIN_RECORD(WeeklyQuestsBuildConfig, ProgressLength, MaximumQuestsQuantity, QuantitiesByCategory)
};

struct WeeklyQuestsChestInfo {
    std::int32_t ID = 0;
    // 0 to 100: the share of the week's stars that opens the chest.
    float ProgressPercentage = 0.0f;
    std::vector<ChestPrizeInfo> Prizes;
    PLUMERIN_RECORD(WeeklyQuestsChestInfo, ID, ProgressPercentage, Prizes)
};

struct WeeklyQuestsChestsConfig : ITextConfig {
    // In the order they open.
    std::vector<WeeklyQuestsChestInfo> Chests;
    PLUMERIN_RECORD(WeeklyQuestsChestsConfig, Chests)

    // The first chest with that ID; none when there is no such chest.
    const WeeklyQuestsChestInfo* Find(std::int32_t id) const;
};

struct WeeklyQuestProgressInfo {
    // Progress the player has already watched arrive in the weekly quests window.
    std::int32_t LastSeenProgress = 0;
    // Counted since, not yet shown.
    std::int32_t PendingProgress = 0;
    PLUMERIN_RECORD(WeeklyQuestProgressInfo, LastSeenProgress, PendingProgress)
};

struct SavedWeeklyQuestInfo {
    std::int32_t QuestID = 0;
    std::int32_t VariationID = 0;
    WeeklyQuestProgressInfo ProgressInfo;
    PLUMERIN_RECORD(SavedWeeklyQuestInfo, QuestID, VariationID, ProgressInfo)
};

// Quests are shared pointers, so a row or the level screen may keep one across a rollover that drops it.
struct WeeklyQuestsResettableSavedInfo {
    // In generation order, which is the display order everywhere.
    std::vector<std::shared_ptr<SavedWeeklyQuestInfo>> SavedWeeklyQuestInfos;
    // Universal time; the minimum date in a new record, so the first check rolls over at once.
    DateTime NextUpdateTime = DateTime::MinValue();
    bool SeenByUser = false;
    PLUMERIN_RECORD(WeeklyQuestsResettableSavedInfo, SavedWeeklyQuestInfos, NextUpdateTime, SeenByUser)
};

struct WeeklyQuestsSavedInfo {
    WeeklyQuestsResettableSavedInfo ResettableSavedInfo;
    // Weeks generated so far: 0 in a new record, 1 during the first week.
    std::int32_t CurrentWeek = 0;
    PLUMERIN_RECORD(WeeklyQuestsSavedInfo, ResettableSavedInfo, CurrentWeek)
};

struct WeeklyQuestsChestsOpenInfo {
    // Opened this week, in opening order.
    std::vector<std::int32_t> OpenedChestsIDs;
    PLUMERIN_RECORD(WeeklyQuestsChestsOpenInfo, OpenedChestsIDs)
};

struct WeeklyQuestsChestsSavedInfo {
    WeeklyQuestsChestsOpenInfo ChestsOpenInfo;
    // Chests opened over all weeks; kept across a new week.
    std::int32_t OpenedChestsCount = 0;
    PLUMERIN_RECORD(WeeklyQuestsChestsSavedInfo, ChestsOpenInfo, OpenedChestsCount)
};

// A quest of the week as the catalogue describes it, with its chosen variation.
struct ExtractedWeeklyQuestInfo {
    std::int32_t ID = 0;
    std::string Caption;
    std::int32_t Threshold = 0;
    WeeklyQuestVariationInfo Variation;
};

// What the home button, the level screen and the window show of one quest.
struct WeeklyQuestItemFullInfo {
    ExtractedWeeklyQuestInfo Extracted;
    std::shared_ptr<SavedWeeklyQuestInfo> Saved;
};

struct WeeklyQuestsIconSettings {
    std::int32_t ID = 0;
    // A sprite name.
    std::string Icon;
    glm::vec4 Color{1.0f};
    PLUMERIN_RECORD(WeeklyQuestsIconSettings, ID, Icon, Color)
    PLUMERIN_RECORD_CONVERTER(Color, HexColorJson)
};

// The unlock level is a plain field read on every call: the remote unlock levels write into it at start-up.
struct WeeklyQuestsSettings {
    // 1-based level index from which the quests run.
    std::int32_t UnlockLevel = 0;
    // Level indexes on which the level screen shows no quest.
    std::vector<std::int32_t> GameWindowQuestsViewHideLevels;
    // The length of a week, from the moment it is generated.
    SerializableTimeSpan QuestsTimeSpan;
    std::vector<WeeklyQuestsIconSettings> IconSettings;
    PLUMERIN_RECORD(WeeklyQuestsSettings, UnlockLevel, GameWindowQuestsViewHideLevels, QuestsTimeSpan, IconSettings)

    // The first entry for the quest; none when there is none.
    const WeeklyQuestsIconSettings* IconOf(std::int32_t questId) const;
};

// The quest states, from the saved progress and the completion count.
bool IsCompleted(const WeeklyQuestProgressInfo& progress, std::int32_t completionCount);
bool IsReady(const WeeklyQuestProgressInfo& progress, std::int32_t completionCount);

// A caption format with the count written in; a caption that is not a valid format is shown as written.
std::string FormatQuestText(const std::string& format, std::int32_t count);

// Whether `completed` of `total` stars reach a chest's percentage, in whole numbers so that 70 % of 10 is 7. No
// star total opens nothing.
bool ReachesPercentage(std::int32_t completed, std::int32_t total, float percentage);

// The stars a chest needs, shown beside it: its share of the total, truncated toward zero.
std::int32_t StarsForPercentage(float percentage, std::int32_t total);

}  // namespace plumerin
