#include "economy/shop/shop_fixture.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

using testing::Shop;
using testing::ShopElements;

constexpr const char* Rotation =
    R"({"Type": "Coins", "Count": 100}, {"Type": "BoosterHammer", "Count": 1}, {"Type": "InfinityLives", "Count": 30})";

std::vector<std::string> Types(const FreeShopItemsSavedInfo& saved) {
    std::vector<std::string> types;
    for (const auto& item : saved.Items) types.push_back(EnumName(item.Type));
    return types;
}

class FreeShopItemsTest : public ::testing::Test {
protected:
    FreeShopItemsTest() { Prepare(Rotation); }

    void Prepare(const std::string& items, double countdown = 240) {
        shop.Remote.Values["ShopElementsConfig"] = ShopElements(items, countdown);
        shop.Launch();
        shop.FreeItems->MakePreparationsIfNecessary().Get();
    }
    bool Claim() {
        auto claim = shop.FreeItems->TryClaimFreeShopItem();
        EXPECT_TRUE(claim.IsDone());
        return claim.Get();
    }
    int Count(InventoryType type) const { return shop.Wallet.Inventory->GetInventoryMemberCount(type); }

    Shop shop;
};

// A new record takes the rotation in configured order, ready at once; each watched ad pays the current item, moves
// on and starts the countdown; the end of the list appends the rotation again without shuffling.
TEST_F(FreeShopItemsTest, TheRotationIsClaimedForWatchedAdsAndGrowsAtItsEnd) {
    const auto& saved = shop.FreeItems->SavedInfo();
    EXPECT_EQ(Types(saved), (std::vector<std::string>{"Coins", "BoosterHammer", "InfinityLives"}));
    EXPECT_TRUE(shop.FreeItems->IsClaimAvailable());
    EXPECT_EQ(shop.FreeItems->GetCurrentFreeShopItemInfo()->CountCaption, "100");

    ASSERT_TRUE(Claim());
    EXPECT_EQ(Count(InventoryType::Coins), 100);
    EXPECT_EQ(saved.LastWatchIndex, 1);
    EXPECT_EQ(saved.LastClaimTime, shop.Wallet.Clock->Now);
    EXPECT_EQ(shop.FreeItems->RemainingTimeToClaim(), TimeSpan::FromMinutes(240));
    EXPECT_FALSE(shop.FreeItems->IsClaimAvailable());
    EXPECT_EQ(shop.Ads.Waits, std::vector<float>{7.0f});
    EXPECT_EQ(shop.Analytics.Rewards, std::vector<std::string>{"Coins"});
    EXPECT_EQ(shop.Effects.Played, std::vector<std::string>{"Coins"});

    const auto before = shop.Wallet.Lives->LivesData().InfiniteLivesEndTime;
    for (int i = 0; i < 2; ++i) {
        shop.Wallet.Clock->Advance(TimeSpan::FromMinutes(241));
        ASSERT_TRUE(Claim());
    }
    EXPECT_EQ(Count(InventoryType::BoosterHammer), 1);
    EXPECT_FALSE(before.has_value());
    EXPECT_EQ(shop.Wallet.Lives->LivesData().InfiniteLivesEndTime, shop.Wallet.Clock->Now + TimeSpan::FromMinutes(30));
    EXPECT_EQ(shop.Effects.Played.back(), "InfinityLives");
    EXPECT_EQ(Types(saved), (std::vector<std::string>{"Coins", "BoosterHammer", "InfinityLives", "Coins",
                                                      "BoosterHammer", "InfinityLives"}));
    EXPECT_EQ(saved.LastWatchIndex, 0);

    // The record survives a relaunch as it was.
    shop.Launch();
    shop.FreeItems->MakePreparationsIfNecessary().Get();
    EXPECT_EQ(shop.FreeItems->SavedInfo().Items.size(), 6u);
    EXPECT_EQ(shop.FreeItems->SavedInfo().LastClaimTime, shop.Wallet.Clock->Now);
}

// A rotation that starts with the type the last list ended with is shuffled until it does not; a one-item rotation
// is left as it is, every entry having that type.
TEST_F(FreeShopItemsTest, ANewListNeverStartsWithTheTypeTheLastOneEndedWith) {
    Prepare(R"({"Type": "Coins", "Count": 10}, {"Type": "BoosterHammer", "Count": 1}, {"Type": "Coins", "Count": 20})");
    for (int pass = 0; pass < 3; ++pass) {
        while (shop.FreeItems->SavedInfo().LastWatchIndex + 1 <
               static_cast<int>(shop.FreeItems->SavedInfo().Items.size())) {
            shop.Wallet.Clock->Advance(TimeSpan::FromMinutes(241));
            ASSERT_TRUE(Claim());
        }
        const auto last = shop.FreeItems->SavedInfo().Items.back().Type;
        shop.Wallet.Clock->Advance(TimeSpan::FromMinutes(241));
        ASSERT_TRUE(Claim());
        EXPECT_NE(shop.FreeItems->SavedInfo().Items.front().Type, last) << "pass " << pass;
    }

    Shop single;
    single.Remote.Values["ShopElementsConfig"] = ShopElements(R"({"Type": "BoosterHammer", "Count": 2})");
    single.Launch();
    single.FreeItems->MakePreparationsIfNecessary().Get();
    for (int i = 0; i < 3; ++i) {
        single.Wallet.Clock->Advance(TimeSpan::FromMinutes(241));
        ASSERT_TRUE(single.FreeItems->TryClaimFreeShopItem().Get());
    }
    EXPECT_EQ(Types(single.FreeItems->SavedInfo()),
              (std::vector<std::string>{"BoosterHammer", "BoosterHammer", "BoosterHammer"}));
    EXPECT_EQ(single.Wallet.Inventory->GetInventoryMemberCount(InventoryType::BoosterHammer), 6);
}

// An ad that is not watched to its end changes nothing and lets the player know when the connection is the cause.
TEST_F(FreeShopItemsTest, AnUnwatchedAdPaysNothingAndStartsNoCountdown) {
    shop.Ads.Watched = false;
    EXPECT_FALSE(Claim());
    EXPECT_EQ(Count(InventoryType::Coins), 0);
    EXPECT_TRUE(shop.FreeItems->IsClaimAvailable());
    EXPECT_EQ(shop.FreeItems->SavedInfo().LastWatchIndex, 0);
    EXPECT_TRUE(shop.Analytics.Rewards.empty());
    EXPECT_EQ(shop.NoInternet.Asked, 1);
}

// With no rotation configured there is no current item: nothing to show and no ad to watch.
TEST_F(FreeShopItemsTest, AnEmptyRotationOffersNothingAndShowsNoAd) {
    Shop empty;
    empty.Remote.Values["ShopElementsConfig"] = R"({"Priorities": [], "FreeShopSettings": {"Countdown": 240}})";
    empty.Launch();
    empty.FreeItems->MakePreparationsIfNecessary().Get();
    EXPECT_TRUE(empty.FreeItems->SavedInfo().Items.empty());
    EXPECT_FALSE(empty.FreeItems->GetCurrentFreeShopItemInfo().has_value());
    EXPECT_FALSE(empty.FreeItems->TryClaimFreeShopItem().Get());
    EXPECT_TRUE(empty.Ads.Waits.empty());
}

// Saved entries of a type the settings no longer list are dropped at start-up; the current item stays current.
TEST_F(FreeShopItemsTest, SavedItemsOfTypesNoLongerConfiguredAreDroppedKeepingTheCurrentOne) {
    struct Case {
        const char* Name;
        int Index;
        std::vector<std::string> Types;
        int ExpectedIndex;
    };
    const Case cases[] = {
        {"current kept", 2, {"Coins", "BoosterSwapPiles", "BoosterHammer", "BoosterSwapPiles", "Coins"}, 1},
        {"current dropped", 1, {"Coins", "BoosterSwapPiles", "BoosterHammer", "Coins"}, 1},
    };
    for (const auto& c : cases) {
        Shop saved;
        std::string items;
        for (const auto& type : c.Types)
            items += std::string(items.empty() ? "" : ",") + R"({"Type": ")" + type + R"("})";
        saved.Wallet.Folder.Write("FreeShopItemsSavedInfo.json",
                                  R"({"LastClaimTime": "0001-01-01T00:00:00Z", "LastWatchIndex": )" +
                                      std::to_string(c.Index) + R"(, "Items": [)" + items + "]}");
        saved.Remote.Values["ShopElementsConfig"] =
            ShopElements(R"({"Type": "Coins", "Count": 5}, {"Type": "BoosterHammer", "Count": 1})");
        saved.Launch();
        saved.FreeItems->MakePreparationsIfNecessary().Get();
        const auto& record = saved.FreeItems->SavedInfo();
        EXPECT_EQ(record.LastWatchIndex, c.ExpectedIndex) << c.Name;
        for (const auto& item : record.Items) EXPECT_NE(item.Type, InventoryType::BoosterSwapPiles) << c.Name;
        ASSERT_TRUE(saved.FreeItems->TryClaimFreeShopItem().Get()) << c.Name;
        EXPECT_EQ(saved.Wallet.Inventory->GetInventoryMemberCount(InventoryType::BoosterHammer), 1) << c.Name;
    }
}

// The countdown sleeps in game time and announces the next item once the real clock has run it out.
TEST_F(FreeShopItemsTest, TheNextItemIsAnnouncedWhenTheCountdownRunsOut) {
    Prepare(Rotation, 2);
    int updates = 0;
    auto listen = shop.Wallet.Bus.Subscribe<FreeShopItemUpdatedSignal>([&](const auto&) { ++updates; });
    ASSERT_TRUE(Claim());
    shop.Pass(TimeSpan::FromSeconds(119));
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(shop.FreeItems->IsClaimAvailable());
    shop.Pass(TimeSpan::FromSeconds(2));
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(shop.FreeItems->IsClaimAvailable());

    // A relaunch during a countdown waits for what is left of it.
    ASSERT_TRUE(Claim());
    shop.Pass(TimeSpan::FromSeconds(60));
    shop.Launch();
    shop.FreeItems->MakePreparationsIfNecessary().Get();
    listen = {};
    int later = 0;
    auto relaunched = shop.Wallet.Bus.Subscribe<FreeShopItemUpdatedSignal>([&](const auto&) { ++later; });
    shop.Pass(TimeSpan::FromSeconds(59));
    EXPECT_EQ(later, 0);
    shop.Pass(TimeSpan::FromSeconds(2));
    EXPECT_EQ(later, 1);
}

TEST_F(FreeShopItemsTest, ABlankConfigurationFailsThePreparationWithItsError) {
    testing::LogCapture log;
    Shop blank;
    blank.Launch();
    auto preparing = blank.FreeItems->MakePreparationsIfNecessary();
    EXPECT_THROW(preparing.Get(), std::runtime_error);
    EXPECT_EQ(log.Lines(LogLevel::Error),
              std::vector<std::string>{"Failed to load ShopElementsConfig: ShopElementsConfig is null"});
}

}  // namespace
}  // namespace plumerin
