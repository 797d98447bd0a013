#include "economy/shop/shop_fixture.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

using testing::Shop;

const std::string SantasId(SpecialOfferId(ShopProductType::SantasOffer));
const std::string NoAdsId(SpecialOfferId(ShopProductType::NoAds));

// Starter pack from level 5 for 72 hours, no ads from level 8, Santa's from level 10 in a December window.
class ShopScheduleTest : public ::testing::Test {
protected:
    ShopScheduleTest() { Launch(); }

    void Launch() { shop.Launch(); }
    void SetLevel(int level) { shop.Level.Saved.currentLevelIndex = level; }
    void SetNow(DateTime now) { shop.Wallet.Clock->Now = now; }
    ShopHandler& Schedule() { return *shop.Schedule; }

    Shop shop;
};

TEST_F(ShopScheduleTest, AFirstRunFixesTheStarterPacksEndAndDrawsTheDailyBundle) {
    const auto data = Schedule().Data();
    EXPECT_EQ(data.StarterPackExpireTime, shop.Wallet.Clock->Now + TimeSpan::FromHours(72));
    ASSERT_EQ(data.StarterPackPromotionLevelInfos.size(), 1u);
    EXPECT_EQ(data.StarterPackPromotionLevelInfos[0].LevelIndex, 5);
    EXPECT_TRUE(data.SpecialOfferPromotionDatas.empty());

    // The draw is kept for the life of the record.
    const auto daily = Schedule().GetCurrentDailyBundleType();
    shop.Wallet.Clock->Advance(TimeSpan::FromDays(30));
    Launch();
    EXPECT_EQ(Schedule().GetCurrentDailyBundleType(), daily);
    EXPECT_EQ(Schedule().Data().StarterPackExpireTime, data.StarterPackExpireTime);
}

// The daily bundle stands in for the starter pack while that is hidden or over, and for any open date window.
TEST_F(ShopScheduleTest, TheDailyBundleShowsWhileNeitherTheStarterPackNorADateWindowDoes) {
    const auto start = shop.Wallet.Clock->Now;
    struct Case {
        const char* Name;
        int Level;
        DateTime Now;
        bool StarterPack;
        bool Daily;
    };
    const Case cases[] = {
        {"below its level", 4, start, false, true},
        {"on its level", 5, start, true, false},
        {"just before its end", 9, start + TimeSpan::FromHours(72) - TimeSpan::FromSeconds(1), true, false},
        {"at its end", 9, start + TimeSpan::FromHours(72), false, true},
        {"December window, level too low for Santa's", 2, DateTime(2026, 12, 10, 0, 0, 0), false, false},
    };
    for (const auto& c : cases) {
        SetLevel(c.Level);
        SetNow(c.Now);
        EXPECT_EQ(Schedule().IsStarterPackAvailable(), c.StarterPack) << c.Name;
        EXPECT_EQ(Schedule().IsDailyBundleAvailable(), c.Daily) << c.Name;
    }
    EXPECT_FALSE(Schedule().IsSpecialOfferAvailable(SantasId));
}

// Santa's window opens after 12/1/2026 00:00 and closes at 12/25/2026 23:59:59, both bounds outside; an offer
// without a window follows its level alone; a date that does not parse keeps the window shut.
TEST_F(ShopScheduleTest, SpecialOffersFollowTheirLevelAndTheirDateWindow) {
    SetLevel(10);
    const DateTime opens(2026, 12, 1, 0, 0, 0);
    const DateTime closes(2026, 12, 25, 23, 59, 59);
    const std::pair<DateTime, bool> moments[] = {
        {opens, false},
        {opens + TimeSpan::FromSeconds(1), true},
        {closes - TimeSpan::FromSeconds(1), true},
        {closes, false},
    };
    for (const auto& [now, open] : moments) {
        SetNow(now);
        EXPECT_EQ(Schedule().IsSpecialOfferAvailable(SantasId), open) << now;
    }
    SetNow(DateTime(2026, 12, 20, 23, 59, 59));
    EXPECT_EQ(Schedule().GetSpecialOfferTimeLeft(SantasId), TimeSpan::FromDays(5));

    SetLevel(7);
    EXPECT_FALSE(Schedule().IsSpecialOfferAvailable(NoAdsId));
    SetLevel(8);
    EXPECT_TRUE(Schedule().IsSpecialOfferAvailable(NoAdsId));
    EXPECT_TRUE(Schedule().IsSafetyNetBundleAvailable());

    for (auto& product : shop.Config->ShopProducts)
        if (product.ProductType == ShopProductType::SantasOffer) product.AvailableFromDate = "sometime in winter";
    SetLevel(10);
    EXPECT_FALSE(Schedule().IsSpecialOfferAvailable(SantasId));
    EXPECT_FALSE(Schedule().IsSpecialOfferAvailable("NoSuchOffer"));
    EXPECT_EQ(Schedule().GetSpecialOfferTimeLeft("NoSuchOffer"), TimeSpan::Zero());
}

TEST_F(ShopScheduleTest, TheDailyBundleRefreshesAtUniversalMidnight) {
    SetNow(DateTime(2026, 3, 10, 23, 59, 30));
    EXPECT_EQ(Schedule().GetDailyBundleNextRefreshTime(), TimeSpan::FromSeconds(30));
    SetNow(DateTime(2026, 3, 11, 0, 0, 0));
    EXPECT_EQ(Schedule().GetDailyBundleNextRefreshTime(), TimeSpan::FromHours(24));
}

// Once on its unlock level and once in its last 12 hours, each counted as it is answered.
TEST_F(ShopScheduleTest, TheStarterPackIsPromotedOnItsLevelAndOnceMoreNearItsEnd) {
    SetLevel(4);
    EXPECT_FALSE(Schedule().CanStarterPackBePromoted());
    SetLevel(5);
    EXPECT_TRUE(Schedule().CanStarterPackBePromoted());
    EXPECT_FALSE(Schedule().CanStarterPackBePromoted());
    SetLevel(6);
    shop.Wallet.Clock->Advance(TimeSpan::FromHours(60));
    EXPECT_FALSE(Schedule().CanStarterPackBePromoted());
    shop.Wallet.Clock->Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(Schedule().CanStarterPackBePromoted());
    EXPECT_FALSE(Schedule().CanStarterPackBePromoted());
    Launch();
    EXPECT_TRUE(Schedule().Data().StarterPackPromotedWhenLessThan12hLeft);
    EXPECT_TRUE(Schedule().Data().StarterPackPromotionLevelInfos[0].Promoted);
}

// The first question while the offer is on show, then once a day; exactly a day is not enough.
TEST_F(ShopScheduleTest, ASpecialOfferIsPromotedAtMostOnceADay) {
    SetLevel(8);
    EXPECT_TRUE(Schedule().CanSpecialOfferBePromoted(NoAdsId));
    EXPECT_FALSE(Schedule().CanSpecialOfferBePromoted(NoAdsId));
    shop.Wallet.Clock->Advance(TimeSpan::FromHours(24));
    EXPECT_FALSE(Schedule().CanSpecialOfferBePromoted(NoAdsId));
    shop.Wallet.Clock->Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(Schedule().CanSpecialOfferBePromoted(NoAdsId));
    EXPECT_FALSE(Schedule().CanSpecialOfferBePromoted(SantasId));
    Launch();
    ASSERT_EQ(Schedule().Data().SpecialOfferPromotionDatas.size(), 1u);
    EXPECT_EQ(Schedule().Data().SpecialOfferPromotionDatas[0].LastPromotionTime, shop.Wallet.Clock->Now);
}

// The end is raised once, in game time, only for a starter pack on show when the run starts.
TEST_F(ShopScheduleTest, TheStarterPacksEndIsRaisedOnceForARunThatStartedWithIt) {
    SetLevel(5);
    int ended = 0;
    auto listen = Schedule().StarterPackExpired([&] { ++ended; });
    Schedule().PrepareShop();
    Schedule().PrepareShop();
    shop.Pass(TimeSpan::FromHours(72) - TimeSpan::FromSeconds(2), 60.0);
    EXPECT_EQ(ended, 0);
    shop.Pass(TimeSpan::FromSeconds(4));
    EXPECT_EQ(ended, 1);

    Launch();
    auto later = Schedule().StarterPackExpired([&] { ++ended; });
    Schedule().PrepareShop();
    shop.Pass(TimeSpan::FromHours(80), 600.0);
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace plumerin
