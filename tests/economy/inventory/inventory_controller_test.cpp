/*
 * Drives the inventory through a Wallet, which holds the controller together with its save folder,
 * signal bus, lives and clock. A typical test sets the counts up from JSON, pays in or spends,
 * then compares the counts in memory, the callbacks heard and the text of InventoryData.json.
 * Relaunch stands for a new run on the same folder, and Initialize has to follow it before counts
 * are read or spent. The receipt limit and the shipped configurations are checked without a
 * controller.
 */
#include "economy/inventory/inventory_controller.h"

#include "economy/economy_fixture.h"
#include "support/log_capture.h"
#include "support/packed_records.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace plumerin {
namespace {

using testing::Wallet;

InventoryInitialConfig ConfigFrom(const std::string& json) {
    auto config = FromJson<InventoryInitialConfig>(json);
    // A value-returning function can't use ASSERT_TRUE, which returns void on failure, so a bad
    // text is reported here and the next line still has to return something. The streamed Error()
    // is evaluated only when the check fails.
    EXPECT_TRUE(config.HasValue()) << config.Error();
    return config ? std::move(config).Get() : InventoryInitialConfig{};
}

TEST(Inventory, AFirstRunTakesTheConfiguredCountsAndZeroForEveryOtherKind) {
    testing::LogCapture log;
    Wallet wallet;
    // Kinds by number or by name; a kind listed twice keeps its first count.
    wallet.Inventory->Initialize(ConfigFrom(
        R"({"InventoryInitialData": [{"InventoryType": 0, "InitialCount": 100},
                                     {"InventoryType": "BoosterSwapPiles", "InitialCount": 2},
                                     {"InventoryType": "Coins", "InitialCount": 5}]})"));
    // Number 0 and the name "Coins" are the same kind, so the list holds it twice: 100 stays, 5 is
    // dropped, and the log gets an error rather than the set-up failing.
    EXPECT_EQ(wallet.Inventory->GetInventoryMemberCount(InventoryType::Coins), 100);
    EXPECT_EQ(wallet.Inventory->GetInventoryMemberCount(InventoryType::BoosterSwapPiles), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "InventoryInitialConfig lists Coins more than once"));
    for (const auto type : {InventoryType::PiggyBankCoins, InventoryType::BoosterHammer,
                            InventoryType::BoosterSwitchHand, InventoryType::InfinityLives})
        EXPECT_EQ(wallet.Inventory->GetInventoryMemberCount(type), 0) << EnumName(type);
    // Nothing has been paid or spent yet, so this file comes from Initialize itself. The text is
    // compared exactly: kinds are written by name even when configured by number, zero counts are
    // included, and a change of key order fails here.
    EXPECT_EQ(wallet.Folder.Read("InventoryData.json"),
              R"({"Inventory":{"Coins":100,"PiggyBankCoins":0,"BoosterHammer":0,"BoosterSwapPiles":2,)"
              R"("BoosterSwitchHand":0,"InfinityLives":0},"PaidReceipts":[]})");

    // A later run keeps its own counts whatever the configuration now says.
    wallet.Relaunch();
    wallet.Inventory->Initialize(ConfigFrom(R"({"InventoryInitialData": [{"InventoryType": 0, "InitialCount": 9}]})"));
    EXPECT_EQ(wallet.Inventory->GetInventoryMemberCount(InventoryType::Coins), 100);
}

TEST(Inventory, ASavedFileGainsTheKindsItLacksAndKeepsItsCounts) {
    Wallet wallet;
    // Keys may be names or numbers: "4" is read as BoosterSwitchHand. "Gems" names no kind and
    // PaidReceipts is absent, yet the remaining counts still load.
    wallet.Folder.Write("InventoryData.json", R"({"Inventory": {"Coins": 7, "4": 3, "Gems": 40}})");
    wallet.Relaunch();
    // The configuration is empty, so the 7 and the 3 below can come only from the file.
    wallet.Inventory->Initialize({});
    EXPECT_EQ(wallet.Inventory->GetInventoryMemberCount(InventoryType::Coins), 7);
    EXPECT_EQ(wallet.Inventory->GetInventoryMemberCount(InventoryType::BoosterSwitchHand), 3);
    EXPECT_EQ(wallet.Inventory->GetInventoryMemberCount(InventoryType::BoosterHammer), 0);
    EXPECT_EQ(wallet.Inventory->GetInventoryMemberCount(InventoryType::InfinityLives), 0);
}

TEST(Inventory, SpendingTakesOnlyWhatTheCountCovers) {
    // An exact match is covered (50 - 50 = 0), one short is refused and leaves 49, and a spend of
    // zero succeeds even with nothing held. A negative spend adds: 10 - (-5) = 15.
    struct Case {
        std::int32_t Held, Spend;
        bool Spent;
        std::int32_t Left;
    };
    for (const auto& [held, spend, spent, left] :
         {Case{50, 50, true, 0}, Case{49, 50, false, 49}, Case{0, 0, true, 0}, Case{10, -5, true, 15}}) {
        Wallet wallet;
        wallet.Inventory->Initialize(ConfigFrom(R"({"InventoryInitialData": [{"InventoryType": 0, "InitialCount": )" +
                                                std::to_string(held) + "}]}"));
        std::vector<std::int32_t> heard;
        // The connection is declared after the vector its callback fills, so it is destroyed first
        // and can't write to a dead vector.
        auto listening = wallet.Inventory->AddInventoryMemberCountChangeListener(
            InventoryType::Coins, [&heard](std::int32_t count) { heard.push_back(count); });
        // Initialize has already written the file, so the writes of the spend are counted as a
        // difference.
        const int writesBefore = wallet.Folder.Converter->Writes("InventoryData.json");
        EXPECT_EQ(wallet.Inventory->SpendInventoryMember(InventoryType::Coins, spend), spent) << held << " " << spend;
        EXPECT_EQ(wallet.Inventory->GetInventoryMemberCount(InventoryType::Coins), left);
        // Success decides whether listeners run and the file is written, not whether the count
        // changed: spending 0 of 0 still reports 0 and saves once, while a refusal does neither.
        EXPECT_EQ(heard, spent ? std::vector<std::int32_t>{left} : std::vector<std::int32_t>{});
        EXPECT_EQ(wallet.Folder.Converter->Writes("InventoryData.json") - writesBefore, spent ? 1 : 0);
    }
}

TEST(Inventory, AnIncreaseTellsListenersThenFiresItsSignalThenSaves) {
    Wallet wallet;
    wallet.Inventory->Initialize(ConfigFrom(R"({"InventoryInitialData": [{"InventoryType": 0, "InitialCount": 10}]})"));
    std::vector<std::string> order;
    // Whether the file already holds the count in memory.
    const auto savedCoins = [&wallet] {
        const auto count = wallet.Inventory->GetInventoryMemberCount(InventoryType::Coins);
        return wallet.Folder.Read("InventoryData.json").find("\"Coins\":" + std::to_string(count) + ",");
    };
    auto first = wallet.Inventory->AddInventoryMemberCountChangeListener(InventoryType::Coins, [&](std::int32_t count) {
        order.push_back("listener " + std::to_string(count) + (savedCoins() == std::string::npos ? "" : " saved"));
    });
    // The same callback twice runs twice; one listener leaving during the raise stops only itself.
    ScopedConnection second;
    // The connection is declared before this assignment because the callback captures it by
    // reference and disconnects itself from inside the raise.
    second = wallet.Inventory->AddInventoryMemberCountChangeListener(InventoryType::Coins, [&](std::int32_t) {
        order.push_back("second");
        second.Disconnect();
    });
    auto signal = wallet.Bus.Subscribe<InventoryItemIncreasedSignal>([&](const InventoryItemIncreasedSignal& fired) {
        // The signal carries the amount added, 5, whereas the listener receives the new total, 15.
        order.push_back("signal " + EnumName(fired.Type) + " " + std::to_string(fired.count) +
                        (savedCoins() == std::string::npos ? "" : " saved"));
    });
    wallet.Inventory->IncreaseInventoryMember(InventoryType::Coins, 5);
    // No entry ends in " saved", which proves that the listener and the signal both run before the
    // write. The check after it shows the file up to date once the call returns.
    EXPECT_EQ(order, (std::vector<std::string>{"listener 15", "second", "signal Coins 5"}));
    EXPECT_NE(savedCoins(), std::string::npos);

    order.clear();
    first.Disconnect();
    wallet.Inventory->IncreaseInventoryMember(InventoryType::Coins, 1);
    // The second listener removed itself during the first raise and the first was disconnected
    // just above, so only the signal is left.
    EXPECT_EQ(order, (std::vector<std::string>{"signal Coins 1"}));
}

TEST(Inventory, InfiniteLivesGoToTheLivesTimerAndLeaveTheInventoryAlone) {
    Wallet wallet;
    wallet.Inventory->Initialize({});
    bool heard = false;
    auto listening = wallet.Inventory->AddInventoryMemberCountChangeListener(InventoryType::InfinityLives,
                                                                             [&heard](std::int32_t) { heard = true; });
    int signals = 0;
    auto signal = wallet.Bus.Subscribe<InventoryItemIncreasedSignal>([&](const auto&) { ++signals; });
    // The file text is kept to show that the payment leaves the saved inventory as it was.
    const auto file = wallet.Folder.Read("InventoryData.json");
    wallet.Inventory->IncreaseInventoryMember(InventoryType::InfinityLives, 30);
    // For this kind the amount is in minutes: 30 moves the end of infinite lives to half an hour
    // from now, and the count stays 0.
    EXPECT_EQ(wallet.Lives->LivesData().InfiniteLivesEndTime, wallet.Clock->Now + TimeSpan::FromMinutes(30));
    EXPECT_EQ(wallet.Inventory->GetInventoryMemberCount(InventoryType::InfinityLives), 0);
    EXPECT_FALSE(heard);
    EXPECT_EQ(signals, 0);
    EXPECT_EQ(wallet.Folder.Read("InventoryData.json"), file);
}

// A payment with a receipt is written with its receipt in one save, its infinite lives in the lives' own; a kill
// after either write and the same payment made again after a relaunch leave each half paid once.
TEST(Inventory, APaymentWithAReceiptIsMadeOnceWhereverAKillCutsIt) {
    const PendingPayout gift{.Receipt = "Gift/1",
                             .Items = {{.Type = InventoryType::InfinityLives, .Amount = 60},
                                       {.Type = InventoryType::Coins, .Amount = 150},
                                       {.Type = InventoryType::BoosterHammer, .Amount = 2}}};
    // With 0 writes nothing was kept and the repeat pays both halves; with 1 it pays the half that
    // is still missing; with 2 both are on disk and the repeat returns false.
    for (int writes = 0; writes <= 2; ++writes) {
        SCOPED_TRACE(writes);
        Wallet wallet;
        wallet.Inventory->Initialize({});
        wallet.Folder.Converter->KillAfterWrites(writes);
        wallet.Inventory->IncreaseInventoryMembersOnce(gift);
        wallet.Folder.Converter->Revive();
        wallet.Relaunch();
        wallet.Inventory->Initialize({});
        EXPECT_EQ(wallet.Inventory->IncreaseInventoryMembersOnce(gift), writes < 2);
        // Within the same run the receipt is already known, so another attempt pays nothing.
        EXPECT_FALSE(wallet.Inventory->IncreaseInventoryMembersOnce(gift));
        EXPECT_EQ(wallet.Inventory->GetInventoryMemberCount(InventoryType::Coins), 150);
        EXPECT_EQ(wallet.Inventory->GetInventoryMemberCount(InventoryType::BoosterHammer), 2);
        // The clock never moves in this test, so the end must be exactly one payment of 60 minutes
        // away.
        EXPECT_EQ(wallet.Lives->LivesData().InfiniteLivesEndTime, wallet.Clock->Now + TimeSpan::FromMinutes(60));
    }
}

// Only the latest receipts are kept, so the record stays small over years of prizes.
TEST(Inventory, OnlyTheLatestReceiptsAreKept) {
    std::vector<std::string> receipts;
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(RecordReceipt(receipts, std::to_string(i)));
    EXPECT_FALSE(RecordReceipt(receipts, "99"));
    // The limit is 64: after receipts 0 to 99 the oldest one left is 100 - 64 = 36, at the front.
    EXPECT_EQ(receipts.size(), 64U);
    EXPECT_EQ(receipts.front(), "36");
    // A receipt pushed out of the list counts as new again, so the protection against paying twice
    // reaches back 64 receipts and no further.
    EXPECT_TRUE(RecordReceipt(receipts, "0")) << "long forgotten";
}

TEST(Inventory, PaymentsBeforeSetUpArriveOnceTheRecordIsIn) {
    testing::LogCapture log;
    Wallet wallet;
    EXPECT_EQ(wallet.Inventory->GetInventoryMemberCount(InventoryType::Coins), 0);
    // Even a spend of 0 is refused before set-up, although it succeeds afterwards with an empty
    // count. That makes it a probe for whether the inventory is set up.
    EXPECT_FALSE(wallet.Inventory->SpendInventoryMember(InventoryType::Coins, 0));
    wallet.Inventory->IncreaseInventoryMember(InventoryType::Coins, 40);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The inventory is not set up yet; 40 Coins will be added once it is"));
    wallet.Inventory->Initialize(ConfigFrom(R"({"InventoryInitialData": [{"InventoryType": 0, "InitialCount": 10}]})"));
    // The early 40 is added on top of the configured 10. After the relaunch the count is still 50,
    // so the sum was saved and the waiting payment isn't applied again.
    EXPECT_EQ(wallet.Inventory->GetInventoryMemberCount(InventoryType::Coins), 50);
    wallet.Relaunch();
    wallet.Inventory->Initialize({});
    EXPECT_EQ(wallet.Inventory->GetInventoryMemberCount(InventoryType::Coins), 50);
}

TEST(Inventory, CountsStayWithinTheirThirtyTwoBits) {
    Wallet wallet;
    wallet.Inventory->Initialize({});
    wallet.Inventory->IncreaseInventoryMember(InventoryType::Coins, std::numeric_limits<std::int32_t>::max());
    // Adding 5 to the largest 32-bit value would overflow; the count stays at 2147483647 instead
    // of wrapping to a negative number.
    wallet.Inventory->IncreaseInventoryMember(InventoryType::Coins, 5);
    EXPECT_EQ(wallet.Inventory->GetInventoryMemberCount(InventoryType::Coins),
              std::numeric_limits<std::int32_t>::max());
}

// The configuration as remote configuration hands it over: a value, a blank one, or one that does not read.
class ScriptedRemoteConfigs final : public IRemoteConfigsLoader {
public:
    std::string Value;

protected:
    std::string ValueText(const std::string&) override { return Value; }
    // Without a packed default to fall back on, a blank Value leaves the step with no
    // configuration at all.
    std::optional<std::string> PackedDefaultText(const std::string&) override { return std::nullopt; }
    std::string KeyByBuildConfiguration(const std::string& configName) override { return configName + "_RELEASE"; }
};

TEST(Inventory, TheStartUpStepSetsTheInventoryUpWithOrWithoutAConfiguration) {
    for (const std::string value : {R"({"InventoryInitialData": [{"InventoryType": 0, "InitialCount": 200}]})", "  "}) {
        testing::LogCapture log;
        Wallet wallet;
        ScriptedRemoteConfigs configs;
        configs.Value = value;
        auto step = std::make_shared<TryToInitializeInventoryController>(configs, *wallet.Inventory);
        // The step finishes within the call, so the checks below need no waiting.
        EXPECT_TRUE(step->ExecuteCommand({}).IsDone());
        const bool configured = value.front() == '{';
        EXPECT_EQ(wallet.Inventory->GetInventoryMemberCount(InventoryType::Coins), configured ? 200 : 0);
        // Spending 0 succeeds only on an inventory that is set up, which shows that the blank
        // configuration didn't stop the set-up.
        EXPECT_TRUE(wallet.Inventory->SpendInventoryMember(InventoryType::Coins, 0));
        EXPECT_EQ(log.Contains(LogLevel::Info, "Inventory remote config loaded successfully."), configured);
        EXPECT_NE(wallet.Folder.Read("InventoryData.json"), "");
    }
}

TEST(Inventory, ShippedFirstRunCountsListEachKindOnce) {
    for (const auto* key : {"InventoryInitialConfig_RELEASE", "InventoryInitialConfig_DEBUG"}) {
        const auto config = testing::ReadPacked<InventoryInitialConfig>(std::string("Configs/Remote/") + key + ".json");
        std::vector<InventoryType> seen;
        for (const auto& entry : config.InventoryInitialData) {
            // A repeated kind would lose its second count at set-up and log an error.
            EXPECT_EQ(std::ranges::count(seen, entry.InventoryType), 0) << key << " " << EnumName(entry.InventoryType);
            EXPECT_GE(entry.InitialCount, 0) << key;
            seen.push_back(entry.InventoryType);
        }
        // Coins have to be listed; another kind may be left out and then starts at 0.
        EXPECT_EQ(std::ranges::count(seen, InventoryType::Coins), 1) << key;
    }
}

}  // namespace
}  // namespace plumerin
