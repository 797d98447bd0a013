/*
 * Turns each feature operation into a named event with text parameters and passes it to the shared
 * outlet. Most operations format their arguments and send at once, keeping nothing afterwards. The
 * loading service remembers a start time between calls, and the window service reacts to focus
 * reports once initialized. The level-related services read the current level at the moment of
 * sending, so the order of a call and a change to the level decides which values go out.
 */
#include "core/analytics/feature_analytics_services.h"

#include "core/analytics/level_analytics_services.h"
#include "core/tools/string_log.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/wall_clock.h"

namespace plumerin {
namespace {

// These helpers return optional texts, the same type that other operations pass straight through,
// so both kinds can sit in one parameter list.
std::optional<std::string> Number(int value) { return std::to_string(value); }
std::optional<std::string> Truth(bool value) { return std::string(BoolText(value)); }
template <class E>
std::optional<std::string> Name(E value) {
    // The member's name becomes the event value, for example "ForAds" for ReviveType::ForAds.
    // Renaming an enumerator therefore changes what is reported.
    return EnumName(value);
}

}  // namespace

void AppLoadingAnalyticsService::PushSplashScreenEnd(double splashScreenDuration) {
    Analytics().Send("splashscreen_end", {{"splashscreen_duration", DoubleText(splashScreenDuration)}});
}

void AppLoadingAnalyticsService::PushLoadingStart() {
    // The start is recorded before the event goes out, so the time spent in the senders counts
    // towards the loading duration.
    UpdateLoadingStartedTime();
    Analytics().Send("loading_start");
}

void AppLoadingAnalyticsService::PushLoadingEnd() {
    // No start has been recorded, so there is no duration to work out; the event is still sent to
    // mark the end.
    if (!_loadingStartedTime) {
        Analytics().Send("loading_end");
        return;
    }
    // The start is kept afterwards, so a second end without a new start measures from the same
    // moment. A start at 10:00:00 and an end at 10:00:02.5 give 2.5 seconds.
    const auto duration = (_clock.UtcNow() - *_loadingStartedTime).TotalSeconds();
    Analytics().Send("loading_end", {{"loading_duration", DoubleText(duration)}});
}

// Also usable alone to move the start without sending "loading_start". If loading began at
// 10:00:00 and this runs at 10:00:01, an end at 10:00:03 reports 2 seconds.
void AppLoadingAnalyticsService::UpdateLoadingStartedTime() { _loadingStartedTime = _clock.UtcNow(); }

void BattlePassAnalyticsService::PushRewardCollect(int stageIndex) {
    // The stage index goes out as given, with no shift between zero-based and one-based counting.
    Analytics().Send("reward_collect", {{"reward_level", Number(stageIndex)}});
}

void DailyRewardsAnalyticsService::PushDailyRewardCollected(std::optional<std::string> rewardsSequence) {
    // A missing sequence is handed on as a missing value, not replaced by an empty text.
    Analytics().Send("daily_collect", {{"reward_sequence", std::move(rewardsSequence)}});
}

void LocationsAnalyticsService::PushObjectFinished(std::optional<std::string> locationName,
                                                   std::optional<std::string> objectId) {
    Analytics().Send("object_finished",
                     {{"location_name", std::move(locationName)}, {"object_id", std::move(objectId)}});
}

void LocationsAnalyticsService::PushLocationFinished(std::optional<std::string> locationName) {
    Analytics().Send("location_finished", {{"location_name", std::move(locationName)}});
}

void SettingsAnalyticsService::PushSettingChange(SettingsType type, bool changeValue) {
    Analytics().Send("setting_change", {{"setting_type", Name(type)}, {"change_value", Truth(changeValue)}});
}

void SettingsAnalyticsService::PushDeleteAccount(bool deleteResult) {
    Analytics().Send("delete_account", {{"delete_result", Truth(deleteResult)}});
}

void TutorialAnalyticsService::PushInfoOpen(TutorialWindowsType type) {
    Analytics().Send("info_open", {{"screen_name", Name(type)}});
}

void WeeklyQuestAnalyticsService::PushQuestProgress(std::optional<std::string> questId,
                                                    std::optional<std::string> progressAmount) {
    // The progress amount arrives as text already, so its number format is the caller's choice.
    Analytics().Send("quest_progress",
                     {{"quest_id", std::move(questId)}, {"progress_amount", std::move(progressAmount)}});
}

void WeeklyQuestAnalyticsService::PushQuestCompletion(std::optional<std::string> questId) {
    Analytics().Send("quest_completion", {{"quest_id", std::move(questId)}});
}

void WeeklyQuestAnalyticsService::PushWeeklyRewardReceived(std::optional<std::string> rewardId) {
    Analytics().Send("weekly_reward_received", {{"reward_id", std::move(rewardId)}});
}

void WelcomeBackAnalyticsService::PushRewardReceived(DateTime date, int streak) {
    // The date is formatted as given, with no conversion between time zones here.
    Analytics().Send("gift_taken", {{"gift_date", date.ToGeneralText()}, {"gift_streak", Number(streak)}});
}

void ShopAnalyticsService::PushRewardCollect(InventoryType type) {
    // The shop sends "shop_reward", while the battle pass operation of the same name sends
    // "reward_collect".
    Analytics().Send("shop_reward", {{"reward_type", Name(type)}});
}

void AdBreakAnalyticsService::PushAdBreakStatus(std::optional<std::string> status) {
    Analytics().Send("adbreak_trigger", {{"adbreak_status", std::move(status)}});
}

void ABTestAnalyticsService::PushABTestGroupEvent(const std::string& abTestGroupName) {
    // Two events go out for one group: the first uses the group name itself as the event name, the
    // second has a fixed name and carries the group as a parameter.
    Analytics().Send(abTestGroupName);
    Analytics().Send("AB_Test_Group", {{"TestGroupName", abTestGroupName}});
    LogInfo("=============== The AB test group names is: " + abTestGroupName);
}

void UISystemAnalyticsService::Initialize() {
    // Nothing is reported for windows focused before this subscription. The handler captures this,
    // so it must be disconnected before the service goes away.
    _focus = _windows.SubscribeFocused([this](const std::optional<std::string>& previous, const std::string& current) {
        ReportFocused(previous, current);
    });
}

void UISystemAnalyticsService::PushWindowTransition(const std::optional<std::string>& previousWindowName,
                                                    const std::string& currentWindowName) {
    Analytics().Send("screen_view", {{"screen_from_name", previousWindowName}, {"screen_to_name", currentWindowName}});
}

void UISystemAnalyticsService::PushCurrentWindow(const std::string& currentWindowName) {
    Analytics().Send("window_opened", {{"screen_name", currentWindowName}});
}

void UISystemAnalyticsService::ReportFocused(const std::optional<std::string>& previousWindowName,
                                             const std::string& currentWindowName) {
    // The empty replacement serves the log line only; the transition event below receives the
    // optional unchanged, so a missing previous window stays missing there.
    LogInfo("=============== Window " + currentWindowName + " Opened. " +
            StringLog::ToGreen("The previous window was " + previousWindowName.value_or("")));
    // The transition goes first, then the opening. Moving from "Menu" to "Shop" sends
    // "screen_view" with both names, followed by "window_opened" with "Shop".
    PushWindowTransition(previousWindowName, currentWindowName);
    PushCurrentWindow(currentWindowName);
}

void AdsAnalyticsService::PushReviveAd() {
    Analytics().Send("revive_ad", {{"level_number", Number(_level.LevelNumber())}});
}

void AdsAnalyticsService::PushCollectX2() {
    Analytics().Send("collect_x2", {{"level_number", Number(_level.LevelNumber())}});
}

void AdsAnalyticsService::PushDailyAd(int rewardNumber) {
    // Unlike the two operations above, this one does not read the level and sends just the
    // reward's number.
    Analytics().Send("daily_ad", {{"reward_number", Number(rewardNumber)}});
}

AnalyticsTexts GameFieldAnalyticsService::LevelState() const {
    // The common snapshot for restart and revive, built anew on each call so that additions by one
    // caller never reach the other. The location's coins are sent as "current_score" here but as
    // "level_score" on completion.
    return {{"level_number", Number(_level.LevelNumber())},
            {"current_score", FloatText(_level.LocationCoins())},
            {"moves_count", Number(_level.MoveCount())},
            {"remaining_lives", Number(_level.RemainingLives())}};
}

void GameFieldAnalyticsService::PushLevelStarted(bool isFirstStart) {
    Analytics().Send("level_start",
                     {{"level_number", Number(_level.LevelNumber())}, {"is_firststart", Truth(isFirstStart)}});
}

void GameFieldAnalyticsService::PushLevelCompleted(LevelCompleteStatus status) {
    // Every figure is read from the level now, so this has to be called before the level's moves,
    // time or coins are reset.
    Analytics().Send("level_completed", {{"level_number", Number(_level.LevelNumber())},
                                         {"level_time", DoubleText(_level.LevelPlayTime().TotalSeconds())},
                                         {"level_score", FloatText(_level.LocationCoins())},
                                         {"moves_count", Number(_level.MoveCount())},
                                         {"completion_status", Name(status)}});
}

void GameFieldAnalyticsService::PushLevelRestart(bool adReviveAvailable, int coinReviveCost) {
    // Starts from the shared snapshot and adds the two offers, giving six parameters in all.
    auto parameters = LevelState();
    parameters.Set("adrevive_available", Truth(adReviveAvailable));
    parameters.Set("coinrevive_cost", Number(coinReviveCost));
    Analytics().Send("level_restart", parameters);
}

void GameFieldAnalyticsService::PushLevelRevive(ReviveType type) {
    auto parameters = LevelState();
    parameters.Set("revive_type", Name(type));
    Analytics().Send("level_revive", parameters);
}

void GameFieldAnalyticsService::PushBoosterUse(BoosterType type, bool useResult) {
    // The result is sent for failed uses too, as a false value, so the event counts attempts and
    // not only successes.
    Analytics().Send("booster_use", {{"level_number", Number(_level.LevelNumber())},
                                     {"booster_type", Name(type)},
                                     {"use_result", Truth(useResult)}});
}

void TournamentAnalyticsService::StartLeague(std::optional<std::string> previous, std::optional<std::string> next) {
    Analytics().Send("enter_next", {{"level_number", Number(_level.LevelNumber())},
                                    {"previous_rank", previous.value_or("")},
                                    {"next_rank", next.value_or("")}});
}

void TournamentAnalyticsService::CommitProgress(int prevRank, int nextRank) {
    // Both places go out unchanged, and no difference is computed; equal places still produce an
    // event.
    Analytics().Send("leagues_progress", {{"level_number", Number(_level.LevelNumber())},
                                          {"previous_place", Number(prevRank)},
                                          {"next_place", Number(nextRank)}});
}

}  // namespace plumerin
