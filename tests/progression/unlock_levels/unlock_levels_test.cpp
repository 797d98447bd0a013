/*
 * Checks how unlock levels are settled at start-up and which locks are then announced to the
 * player. In the first part a remote record is read by the initializer, a level is chosen for each
 * entry from the local, the remote and the player's own level, and the result is written into
 * settings objects that the test also holds. In the second part a handler is given fixed notifiers
 * and picks among them by level and date. The fixture's objects live for one test, so changed
 * settings do not reach the next one.
 */
#include "economy/economy_fixture.h"
#include "economy/leagues/tournament_configs.h"
#include "level/boosters/boosters_config.h"
#include "progression/battle_pass/battle_pass_settings.h"
#include "progression/content_unlock/content_unlock_notifiers.h"
#include "progression/daily_rewards/daily_rewards_configs.h"
#include "progression/progression_fixture.h"
#include "progression/unlock_levels/unlock_levels_initializer.h"
#include "progression/weekly_quests/weekly_quests_records.h"
#include "support/log_capture.h"
#include "support/packed_records.h"
#include "support/scripted_real_time.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

// What must lie below the local level is the player, not the remote value. With local 10 and
// remote 5, a player at 7 gets 5, while one at 12 keeps 10. A player at exactly 10 has reached the
// local level and keeps it too. A remote 15 is taken at level 3, so the record can raise a level
// as well as lower it.
TEST(UnlockLevels, TheRemoteLevelHoldsOnlyBelowTheLocalOne) {
    struct Case {
        int Local, Remote, Current, Chosen;
    };
    for (const auto& [local, remote, current, chosen] :
         std::vector<Case>{{10, 5, 7, 5}, {10, 5, 12, 10}, {10, 15, 3, 15}, {10, 5, 10, 10}})
        EXPECT_EQ(ChooseUnlockLevel(local, remote, current), chosen) << local << " " << remote << " " << current;
}

// The packed settings with a remote record the test writes, applied as start-up applies it.
class UnlockLevelsTest : public ::testing::Test {
protected:
    // Level 2 is below the local levels, such as 4 for the daily rewards, so a remote value is
    // taken unless a test moves the player.
    UnlockLevelsTest() { level.Saved.currentLevelIndex = 2; }

    // Makes a new initializer for each run, so the applied flag starts afresh, while the settings,
    // the holder and the log carry over from an earlier run in the same test.
    UnlockLevelsFromRemoteConfigInitializer& Initializer() {
        initializer = std::make_unique<UnlockLevelsFromRemoteConfigInitializer>(holder, *configs, remote, level, shop,
                                                                                daily, weekly, pass, boosters);
        return *initializer;
    }
    void Apply() {
        auto run = Initializer().Init();
        // The run must be finished with no frame in between. A failed fatal assertion leaves only
        // this function, so the test's own checks still go on after it.
        ASSERT_TRUE(run.IsDone());
        run.Get();
    }
    // The kind must be in the packed shop, because the search result is used without a check. The
    // reference leads into the shared configuration, so a call after Apply sees the changed
    // product.
    const ShopProduct& Offer(ShopProductType kind) const {
        return *std::ranges::find_if(shop->ShopProducts, [&](const auto& item) { return item.ProductType == kind; });
    }
    // Reads through the same loader the initializer was given, because the changed level lives in
    // that loader's cached object; another loader would give the packed level.
    int LeaguesLevel() { return configs->LoadConfigOfType<TournamentsConfig>("TournamentsConfig").Get()->UnlockLevel; }

    testing::LogCapture log;
    testing::SettableLevel level;
    testing::KeyedRemoteConfigs remote;
    // A loader of its own for each test. The static one from PackedConfigs would carry a changed
    // leagues level, such as 18, into whatever test runs next in the process.
    std::shared_ptr<OnDemandConfigLoader> configs = testing::FreshPackedConfigs();
    std::shared_ptr<AutoLoadableConfigsContainer> holder = std::make_shared<AutoLoadableConfigsContainer>();
    std::shared_ptr<ShopConfig> shop = testing::ReadPackedShared<ShopConfig>("Settings/ShopConfig.json");
    std::shared_ptr<DailyRewardsSettings> daily =
        testing::ReadPackedShared<DailyRewardsSettings>("Settings/DailyRewardsSettings.json");
    std::shared_ptr<WeeklyQuestsSettings> weekly =
        testing::ReadPackedShared<WeeklyQuestsSettings>("Settings/WeeklyQuestsSettings.json");
    std::shared_ptr<BattlePassSettings> pass =
        testing::ReadPackedShared<BattlePassSettings>("Settings/BattlePassSettings.json");
    std::shared_ptr<BoostersConfig> boosters =
        testing::ReadPackedShared<BoostersConfig>("Settings/BoostersConfig.json");
    // Declared last, so it is destroyed first, while the settings, the level and the remote values
    // it was built on still exist.
    std::unique_ptr<UnlockLevelsFromRemoteConfigInitializer> initializer;
};

// Every key moves its setting in the shared objects, boosters by name, the leagues through the loader's cached
// configuration; a blank date keeps the local one, a given date is copied.
TEST_F(UnlockLevelsTest, TheRemoteRecordMovesEverySharedSetting) {
    // The entries differ on purpose: a date may be left out, empty, a single space or real, and a
    // booster may be named by its text or by its number.
    remote.Values["RemoteFunctionalityUnlockInfoConfig"] = R"({
        "UnlockInfo": [
          {"Type": "DailyRewards", "Level": 3},
          {"Type": "WeeklyQuests", "Level": 14},
          {"Type": "BattlePass", "Level": 11},
          {"Type": "QuindleLeagues", "Level": 18},
          {"Type": "StarterPackProductKey", "Level": 9, "AvailableFromDate": " ", "ExpirationDate": ""},
          {"Type": "SantasOfferProductKey", "Level": 11, "AvailableFromDate": "11/20/2026", "ExpirationDate": ""},
          {"Type": "NewYearOfferProductKey", "Level": 12},
          {"Type": "CupidsOfferProductKey", "Level": 13}],
        "Boosters": [{"Type": "SwapPiles", "Level": 9}, {"Type": 0, "Level": 2}]})";
    // These are copies taken before the run. References would follow the shared product and
    // compare it with itself.
    const auto santasEnd = Offer(ShopProductType::SantasOffer).ExpirationDate;
    const auto starterFrom = Offer(ShopProductType::StarterPack).AvailableFromDate;
    Apply();
    EXPECT_TRUE(initializer->RemoteValuesApplied());
    EXPECT_EQ(daily->DailyRewardsUnlockLevel, 3);
    EXPECT_EQ(weekly->UnlockLevel, 14);
    EXPECT_EQ(pass->StartLevelIndex, 11);
    EXPECT_EQ(LeaguesLevel(), 18);
    EXPECT_EQ(boosters->GetUnlockLevel(BoosterType::SwapPiles), 9);
    // The record gives this booster as the number 0, which is read as the enum's value.
    EXPECT_EQ(boosters->GetUnlockLevel(BoosterType::Hammer), 2);
    EXPECT_EQ(Offer(ShopProductType::StarterPack).AvailableFromLevel, 9);
    EXPECT_EQ(Offer(ShopProductType::StarterPack).AvailableFromDate, starterFrom) << "blank keeps the local date";
    EXPECT_EQ(Offer(ShopProductType::SantasOffer).AvailableFromDate, "11/20/2026");
    EXPECT_EQ(Offer(ShopProductType::SantasOffer).ExpirationDate, santasEnd);
    EXPECT_EQ(Offer(ShopProductType::CupidsOffer).AvailableFromLevel, 13);
    ASSERT_TRUE(holder->RemoteFunctionalityUnlockInfoConfig);
    // The holder keeps the record whole, with all eight entries, and not only those that changed a
    // setting.
    EXPECT_EQ(holder->RemoteFunctionalityUnlockInfoConfig->UnlockInfo.size(), 8u);
    EXPECT_TRUE(log.Lines(LogLevel::Error).empty());
}

// A player past a feature's local level keeps it; one below it takes the remote level.
TEST_F(UnlockLevelsTest, APlayerPastTheLocalLevelKeepsIt) {
    // Against a player at 30, the daily rewards stay at their local 4 and the remote 40 is passed
    // over, so a feature already open does not close again.
    level.Saved.currentLevelIndex = 30;
    remote.Values["RemoteFunctionalityUnlockInfoConfig"] = R"({"UnlockInfo": [{"Type": "DailyRewards", "Level": 40},
        {"Type": "WeeklyQuests", "Level": 2}, {"Type": "BattlePass", "Level": 3}]})";
    // The local levels are changed before the run, since the initializer compares the player with
    // what the settings hold at that time.
    weekly->UnlockLevel = 35;
    pass->StartLevelIndex = 20;
    Apply();
    EXPECT_EQ(daily->DailyRewardsUnlockLevel, 4);
    EXPECT_EQ(weekly->UnlockLevel, 2) << "below its local 35";
    EXPECT_EQ(pass->StartLevelIndex, 20) << "past its local 20";
}

// With no record every setting stays local and the flag stays down; an empty one logs each missing key and still
// counts as applied.
TEST_F(UnlockLevelsTest, MissingKeysAreLoggedAndAMissingRecordChangesNothing) {
    Apply();
    EXPECT_FALSE(initializer->RemoteValuesApplied());
    EXPECT_EQ(log.Lines(LogLevel::Error),
              (std::vector<std::string>{"RemoteFunctionalityUnlockInfoConfig is null. Please check its loading."}));

    remote.Values["RemoteFunctionalityUnlockInfoConfig"] = R"({"UnlockInfo": [], "Boosters": []})";
    // The log still holds the line from the first run, so its size is noted here and only the
    // lines added after it are compared.
    const auto errorsBefore = log.Lines(LogLevel::Error).size();
    Apply();
    // Applied means that a record was there to be read, not that any setting changed.
    EXPECT_TRUE(initializer->RemoteValuesApplied());
    const auto errors = log.Lines(LogLevel::Error);
    const std::vector<std::string> added(errors.begin() + static_cast<std::ptrdiff_t>(errorsBefore), errors.end());
    // The log folds the three repeats of the last line into one.
    EXPECT_EQ(added,
              (std::vector<std::string>{
                  "Remote unlock level for daily rewards is null.", "Remote unlock level for weekly quests is null.",
                  "Remote unlock level for battle pass is null.", "Remote unlock level for quindle leagues is null.",
                  "Remote unlock level for shop item is null."}));
}

// Answers with the values it was built with, so the handler's choice can be tested without real
// settings. Leaving out the date means that only the level locks the feature.
class FixedNotifier final : public ContentUnlockNotifier {
public:
    FixedNotifier(ContentUnlockNotifierTypes type, int level, std::optional<DateTime> date = {})
        : _type(type), _level(level), _date(date) {}
    ContentUnlockNotifierTypes Type() const override { return _type; }
    std::int32_t DetermineUnlockLevelIndex() const override { return _level; }
    std::optional<DateTime> DetermineUnlockDate() const override { return _date; }

private:
    ContentUnlockNotifierTypes _type;
    int _level;
    std::optional<DateTime> _date;
};

// The nearest level-locked feature, then the ones whose level is reached and whose date lies ahead.
TEST(ContentUnlockNotices, TheNearestLevelLockThenTheDateLocks) {
    using enum ContentUnlockNotifierTypes;
    testing::SettableLevel level;
    testing::ScriptedRealTime realTime;
    const auto ahead = realTime.Now + TimeSpan::FromDays(3);
    ContentUnlockNotifiersHandler handler(
        level, realTime,
        {std::make_shared<FixedNotifier>(DailyRewards, 5), std::make_shared<FixedNotifier>(BattlePass, 10, ahead),
         std::make_shared<FixedNotifier>(WeeklyQuests, 8)});
    // StarterPack has no notifier in the handler; asking for it adds nothing and is no error.
    const std::vector all{DailyRewards, BattlePass, WeeklyQuests, StarterPack};
    auto kinds = [&](int current, const std::vector<ContentUnlockNotifierTypes>& asked) {
        // The handler is built once and reads the level anew at each call, so the order of the
        // cases below does not matter.
        level.Saved.currentLevelIndex = current;
        std::string text;
        for (const auto& notifier : handler.GetContentUnlockNotifiers(asked)) text += EnumName(notifier->Type()) + " ";
        return text;
    };
    EXPECT_EQ(kinds(3, all), "DailyRewards ");
    // At 6 the daily rewards are open and have no date, so they drop out; of the remaining levels
    // 8 and 10 the nearer one is given alone.
    EXPECT_EQ(kinds(6, all), "WeeklyQuests ");
    EXPECT_EQ(kinds(9, all), "BattlePass ") << "level-locked only: the date counts once the level is reached";
    EXPECT_EQ(kinds(12, all), "BattlePass ") << "date-locked";
    // The daily rewards at 5 would be nearer, but only the kinds asked for take part.
    EXPECT_EQ(kinds(3, {WeeklyQuests, StarterPack}), "WeeklyQuests ");
    EXPECT_EQ(kinds(3, {}), "");

    // Both stand at level 8, so distance cannot decide, and the one listed first must come first.
    ContentUnlockNotifiersHandler tied(
        level, realTime,
        {std::make_shared<FixedNotifier>(DailyRewards, 8), std::make_shared<FixedNotifier>(WeeklyQuests, 8)});
    level.Saved.currentLevelIndex = 3;
    EXPECT_EQ(tied.GetContentUnlockNotifiers(all).front()->Type(), DailyRewards) << "installed first";
}

}  // namespace
}  // namespace plumerin
