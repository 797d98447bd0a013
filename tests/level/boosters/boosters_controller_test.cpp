// The booster service's rules: when a booster is usable, offered, bought and unlocked, and what every run does
// around the booster: booster mode, the save, the report and the signal, in that order.
#include "level/boosters/boosters_controller.h"

#include "core/analytics/level_analytics_services.h"
#include "economy/economy_fixture.h"
#include "level/boosters/boosters_config.h"

#include <gtest/gtest.h>

namespace plumerin::testing {
namespace {

// Waits until the test answers it, and records how it was asked to stop.
class ScriptedBooster final : public IBooster {
public:
    Task<bool> Use(CancellationToken abort) override {
        ++Uses;
        Answer.emplace();
        auto answer = *Answer;
        _aborted = abort.Register([this] { ++Aborts; });
        co_return co_await answer.Wait();
    }
    void Cancel() override {
        ++Cancels;
        if (Answer) Answer->TrySetResult(false);
    }

    std::optional<CompletionSource<bool>> Answer;
    int Uses = 0;
    int Cancels = 0;
    int Aborts = 0;

private:
    CancellationRegistration _aborted;
};

class ScriptedFactory final : public IBoosterFactory {
public:
    std::shared_ptr<IBooster> Create(BoosterType type) override {
        return Boosters.emplace(type, std::make_shared<ScriptedBooster>()).first->second;
    }
    std::map<BoosterType, std::shared_ptr<ScriptedBooster>> Boosters;
};

class RecordingAnalytics final : public IGameFieldAnalyticsService {
public:
    void PushLevelStarted(bool) override {}
    void PushLevelCompleted(LevelCompleteStatus) override {}
    void PushLevelRestart(bool, int) override {}
    void PushLevelRevive(ReviveType) override {}
    void PushBoosterUse(BoosterType type, bool result) override {
        Log->push_back("report " + EnumName(type) + (result ? " True" : " False"));
    }
    std::vector<std::string>* Log = nullptr;
};

class CountingSaver final : public ILevelProgressSaver {
public:
    void SaveLevelProgress() override { Log->push_back("save"); }
    std::vector<std::string>* Log = nullptr;
};

BoostersConfig TestConfig() {
    BoostersConfig config;
    config.BoosterSettingsByType = {{BoosterType::SwapPiles, InventoryType::BoosterSwapPiles, 4, 120},
                                    {BoosterType::Hammer, InventoryType::BoosterHammer, 2, 90}};
    config.ExceptionBoostersToNotEnterBoosterMode = {BoosterType::SwitchHand};
    return config;
}

class BoostersControllerTest : public ::testing::Test {
protected:
    BoostersControllerTest() {
        wallet.Inventory->Initialize({});
        analytics.Log = &log;
        saver.Log = &log;
        bus.Declare<AnyBoosterUsedSignal>();
        _used = bus.Subscribe<AnyBoosterUsedSignal>(
            [this](const AnyBoosterUsedSignal& used) { log.push_back("signal " + EnumName(used.Type)); });
        Relaunch();
    }

    void Relaunch() {
        controller =
            std::make_shared<BoostersController>(config, level, *wallet.Inventory, analytics, bus, saver, factory);
        wallet.Folder.Attach(*controller);
        controller->Initialize();
        _modes.Clear();
        _modes.Add(controller->BoosterModeEntered().Connect(
            [this](BoosterType type) { log.push_back("mode on " + EnumName(type)); }));
        _modes.Add(controller->BoosterModeExited().Connect([this] { log.push_back("mode off"); }));
    }
    int Count(InventoryType type) const { return wallet.Inventory->GetInventoryMemberCount(type); }
    ScriptedBooster& Booster(BoosterType type) { return *factory.Boosters.at(type); }

    Wallet wallet;
    SettableLevel level;
    RecordingAnalytics analytics;
    CountingSaver saver;
    SignalBus bus;
    ScriptedFactory factory;
    std::shared_ptr<BoostersConfig> config = std::make_shared<BoostersConfig>(TestConfig());
    std::shared_ptr<BoostersController> controller;
    std::vector<std::string> log;

private:
    ScopedConnection _used;
    ConnectionGroup _modes;
};

TEST_F(BoostersControllerTest, AvailabilityFollowsTheUnlockLevelOfTheFirstEntryOfEachType) {
    config->BoosterSettingsByType.push_back({BoosterType::Hammer, InventoryType::BoosterHammer, 9, 1});
    struct Case {
        BoosterType Type;
        int Level;
        bool Available;
    };
    const Case cases[] = {
        {BoosterType::Hammer, 2, true},      // at the unlock level; the later entry of 9 is never read
        {BoosterType::Hammer, 1, false},     // one below
        {BoosterType::Hammer, 0, false},     // a level 0 reads as the first
        {BoosterType::SwapPiles, 3, false},  //
        {BoosterType::SwapPiles, 5, true},   //
        {BoosterType::SwitchHand, 1, true},  // no entry: level -1, usable anywhere
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(EnumName(test.Type) + " at level " + std::to_string(test.Level));
        level.Saved.currentLevelIndex = test.Level;
        EXPECT_EQ(controller->IsBoosterAvailable(test.Type), test.Available);
    }
    EXPECT_EQ(controller->GetUnlockLevel(BoosterType::Hammer), 2);
    EXPECT_EQ(controller->GetUnlockLevel(BoosterType::SwitchHand), -1);
    EXPECT_EQ(controller->GetCost(BoosterType::SwitchHand), -1);
    EXPECT_THROW((void)config->GetInventoryType(BoosterType::SwitchHand), std::invalid_argument);
}

TEST_F(BoostersControllerTest, TheOfferFollowsTheSettingsOrderAndAnUnlockGivesAUnitEachTime) {
    EXPECT_NE(wallet.Folder.Read("BoostersData.json")
                  .find(R"("Boosters":[{"BoosterType":0,"IsUnlocked":false},)"
                        R"({"BoosterType":1,"IsUnlocked":false},)"
                        R"({"BoosterType":2,"IsUnlocked":false}])"),
              std::string::npos)
        << wallet.Folder.Read("BoostersData.json");
    level.Saved.currentLevelIndex = 1;
    EXPECT_EQ(controller->GetBoosterToUnlocked(), std::nullopt);
    level.Saved.currentLevelIndex = 4;
    // Both are reached: the settings list the swap first, whatever the enumeration says.
    EXPECT_EQ(controller->GetBoosterToUnlocked(), BoosterType::SwapPiles);
    controller->UnlockBooster(BoosterType::SwapPiles);
    EXPECT_EQ(controller->GetBoosterToUnlocked(), BoosterType::Hammer);
    controller->UnlockBooster(BoosterType::Hammer);
    controller->UnlockBooster(BoosterType::Hammer);
    EXPECT_EQ(controller->GetBoosterToUnlocked(), std::nullopt) << "switch hand has no settings entry";
    EXPECT_EQ(Count(InventoryType::BoosterHammer), 2);
    EXPECT_EQ(Count(InventoryType::BoosterSwapPiles), 1);

    Relaunch();
    EXPECT_EQ(controller->GetBoosterToUnlocked(), std::nullopt) << "the unlocks were saved";
}

TEST_F(BoostersControllerTest, BuyingSpendsTheCostOnlyWhenTheCoinsCoverIt) {
    wallet.Inventory->IncreaseInventoryMember(InventoryType::Coins, 100);
    EXPECT_TRUE(controller->BuyBooster(BoosterType::Hammer, InventoryType::BoosterHammer));
    EXPECT_EQ(Count(InventoryType::Coins), 10);
    EXPECT_EQ(Count(InventoryType::BoosterHammer), 1);
    EXPECT_FALSE(controller->BuyBooster(BoosterType::Hammer, InventoryType::BoosterHammer));
    EXPECT_EQ(Count(InventoryType::Coins), 10);
    EXPECT_EQ(Count(InventoryType::BoosterHammer), 1);
}

TEST_F(BoostersControllerTest, ARunSavesReportsAndSignalsAfterLeavingBoosterModeWhateverItsResult) {
    for (const bool used : {true, false}) {
        SCOPED_TRACE(used ? "used" : "cancelled");
        log.clear();
        Detach(controller->UseBooster(BoosterType::Hammer));
        EXPECT_TRUE(controller->InBoosterMode());
        // Overlapping uses are ignored: nothing is saved, reported or signalled for them.
        Detach(controller->UseBooster(BoosterType::SwapPiles));
        EXPECT_EQ(factory.Boosters.at(BoosterType::SwapPiles)->Uses, 0);
        if (used)
            Booster(BoosterType::Hammer).Answer->TrySetResult(true);
        else
            controller->CancelBoosterMode();
        EXPECT_EQ(log, (std::vector<std::string>{"mode on Hammer", "save",
                                                 std::string("report Hammer ") + (used ? "True" : "False"), "mode off",
                                                 "signal Hammer"}));
        EXPECT_FALSE(controller->InBoosterMode());
        EXPECT_FALSE(controller->IsActive());
    }
}

TEST_F(BoostersControllerTest, ABoosterOnTheExceptionListRunsWithoutBoosterMode) {
    Detach(controller->UseBooster(BoosterType::SwitchHand));
    EXPECT_FALSE(controller->InBoosterMode());
    EXPECT_TRUE(controller->IsActive());
    Detach(controller->UseBooster(BoosterType::Hammer));
    EXPECT_EQ(Booster(BoosterType::Hammer).Uses, 0) << "one booster at a time";
    Booster(BoosterType::SwitchHand).Answer->TrySetResult(true);
    EXPECT_EQ(log, (std::vector<std::string>{"save", "report SwitchHand True", "signal SwitchHand"}));
}

// A booster still running when the level ends would keep booster mode on into the next level, and a save after the
// level's reset would bring the finished board back.
TEST_F(BoostersControllerTest, TheLevelsCancelEndsTheRunAtOnceWithoutASaveAndIgnoresTheBoostersLateEnd) {
    Detach(controller->UseBooster(BoosterType::Hammer));
    log.clear();
    controller->CancelActiveBooster();
    EXPECT_EQ(Booster(BoosterType::Hammer).Aborts, 1);
    EXPECT_EQ(Booster(BoosterType::Hammer).Cancels, 0) << "the player's cancel would give the drag back";
    EXPECT_EQ(log, (std::vector<std::string>{"report Hammer False", "mode off", "signal Hammer"}));
    EXPECT_FALSE(controller->InBoosterMode());

    // The next level's booster runs, and the old one's late answer ends nothing of it.
    auto oldAnswer = *Booster(BoosterType::Hammer).Answer;
    Detach(controller->UseBooster(BoosterType::SwapPiles));
    log.clear();
    oldAnswer.TrySetResult(true);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(controller->InBoosterMode());
    controller->CancelActiveBooster();
    controller->CancelActiveBooster();
    EXPECT_EQ(log, (std::vector<std::string>{"report SwapPiles False", "mode off", "signal SwapPiles"}));
    Booster(BoosterType::SwapPiles).Answer->TrySetResult(false);
}

}  // namespace
}  // namespace plumerin::testing
