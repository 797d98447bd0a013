#include "core/sessions/app_sessions_handler.h"
#include "economy/shop/shop_fixture.h"
#include "home/shop/shop_offers_smart_configuration_handler.h"
#include "level/state/last_level_state.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

using testing::Shop;
using testing::ShopElements;

class SetSessions final : public IAppSessionsHandler {
public:
    const SessionsByDayInfo* CurrentDaySessionsInfo() const override { return nullptr; }
    int SessionDaysCount() const override { return Days; }
    int SessionCountForToday() const override { return Today; }
    void InitializeSessionsForDay() override {}
    void IncreaseLevelCompletionCount() override {}
    int GetLevelCompletionCountForDate(const SimplifiedDateInfo&) const override { return 0; }

    int Days = 2;
    int Today = 1;
};

class SetLastLevel final : public ILastLevelStateInfoHandler {
public:
    const ::plumerin::LastLevelStateSavedInfo& LastLevelStateSavedInfo() const override { return Saved; }
    void ResetState() override {}
    void SetDrawState() override {}
    void SetFailureState() override {}
    void SetVictoryState() override {}

    ::plumerin::LastLevelStateSavedInfo Saved;
};

// Gates: level 1 and up, two launches on the first day, three levels between promotions at a start and none on a
// return, and a return only after a level that used more than one booster.
constexpr const char* Gates = R"("StartSessionIndex": 2, "StartLevelIndex": 1, "BoosterUsageCountThreshold": 1,
    "AppStartPromoLevelsToSkip": 3, "OnHomecomingPromoLevelsToSkip": 0)";

class PromotionChoiceTest : public ::testing::Test {
protected:
    PromotionChoiceTest() { Configure(R"("Priorities": [])"); }

    void Configure(const std::string& priorities) {
        shop.Remote.Values["ShopElementsConfig"] = ShopElements("", 240, std::string(Gates) + ", " + priorities);
        Launch();
    }
    void Launch() {
        shop.Launch();
        choice = std::make_shared<ShopOffersSmartConfigurationHandler>(
            *shop.Schedule, sessions, shop.Remote,
            Lazy<ILastLevelStateInfoHandler>([this]() -> ILastLevelStateInfoHandler& { return lastLevel; }),
            shop.Level);
        shop.Wallet.Folder.Attach(*choice);
        choice->Initialize();
    }
    // Level 10 in December, within the starter pack's 72 hours: it, no ads and Santa's are on show.
    void OpenEverything() { SetLevel(10); }
    void SetLevel(int level) { shop.Level.Saved.currentLevelIndex = level; }
    std::string Choose(bool firstStart) {
        auto chosen = choice->GetEventWindowToShow(firstStart);
        EXPECT_TRUE(chosen.IsDone());
        return chosen.Get().value_or("none");
    }

    Shop shop{DateTime(2026, 12, 10, 12, 0, 0)};
    SetSessions sessions;
    SetLastLevel lastLevel;
    std::shared_ptr<ShopOffersSmartConfigurationHandler> choice;
};

// The offers on show take turns in priority order; one that leaves drops out, and the turn starts again from the
// first when the last one shown is no longer among them.
TEST_F(PromotionChoiceTest, TheOffersOnShowTakeTurnsInPriorityOrder) {
    OpenEverything();
    lastLevel.Saved.BoosterUsedCount = 2;
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) shown.push_back(Choose(false));
    EXPECT_EQ(shown, (std::vector<std::string>{"NoAdsPromotionWindow", "SantasOfferPromotionWindow",
                                               "StarterPackPromotionWindow", "NoAdsPromotionWindow"}));
    // Twenty days on, Santa's and the starter pack are over and the New Year window is open.
    shop.Wallet.Clock->Advance(TimeSpan::FromDays(20));
    EXPECT_EQ(Choose(false), "NewYearPromotionWindow");
    EXPECT_EQ(Choose(false), "NoAdsPromotionWindow");
    EXPECT_EQ(choice->SavedInfo().LastShowLevelIndexOnHomecoming, 10);

    // The record is read back as written.
    Launch();
    EXPECT_EQ(choice->SavedInfo().LastShownWindowName, "NoAdsPromotionWindow");
}

TEST_F(PromotionChoiceTest, GatesHoldPromotionsBackByLaunchesLevelsAndBoosters) {
    OpenEverything();
    sessions.Days = 1;
    sessions.Today = 1;
    EXPECT_EQ(Choose(true), "none");
    sessions.Today = 2;
    EXPECT_EQ(Choose(true), "NoAdsPromotionWindow");
    EXPECT_EQ(choice->SavedInfo().LastShowLevelIndexOnStart, 10);
    sessions.Days = 3;
    sessions.Today = 1;
    for (int level : {10, 11, 12}) {
        SetLevel(level);
        EXPECT_EQ(Choose(true), "none") << level;
    }
    SetLevel(13);
    EXPECT_NE(Choose(true), "none");

    lastLevel.Saved.BoosterUsedCount = 1;
    EXPECT_EQ(Choose(false), "none");
    lastLevel.Saved.BoosterUsedCount = 2;
    EXPECT_NE(Choose(false), "none");
}

// The configuration's priority takes the place of the built-in one; an offer with force levels shows on those
// levels alone, whether on show or not, and leaves the turn as it was.
TEST_F(PromotionChoiceTest, TheConfigurationReordersAndForcesOffers) {
    Configure(R"("Priorities": [{"WindowName": "StarterPack", "Priority": 0},
                                {"WindowName": "NewYear", "Priority": 9, "ForceShowLevels": [7]}])");
    lastLevel.Saved.BoosterUsedCount = 2;
    SetLevel(7);
    EXPECT_EQ(Choose(false), "NewYearPromotionWindow");
    EXPECT_FALSE(choice->SavedInfo().LastShownWindowName.has_value());
    OpenEverything();
    EXPECT_EQ(Choose(false), "StarterPackPromotionWindow");
    EXPECT_EQ(choice->ShopOfferInfos().front().PromotionWindowType, "StarterPackPromotionWindow");
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) shown.push_back(Choose(false));
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "NewYearPromotionWindow"), 0);
}

TEST_F(PromotionChoiceTest, NothingOnShowAnswersNoneAndWritesNothing) {
    lastLevel.Saved.BoosterUsedCount = 2;
    const auto writes = shop.Wallet.Folder.Converter->Writes("ShopOffersSmartConfigurationSavedInfo.json");
    EXPECT_EQ(Choose(false), "none");
    EXPECT_EQ(shop.Wallet.Folder.Converter->Writes("ShopOffersSmartConfigurationSavedInfo.json"), writes);
}

// A missing or ambiguous configuration fails the choice, and the next choice tries again.
TEST_F(PromotionChoiceTest, AFaultyConfigurationFailsTheChoice) {
    const std::pair<const char*, std::string> faults[] = {
        {"blank", ""},
        {"no priorities", ShopElements("", 240, Gates)},
        {"two matches", ShopElements("", 240, std::string(Gates) + R"(, "Priorities": [{"WindowName": "Promotion"},
                                                                                        {"WindowName": "NoAds"}])")},
        {"no window name", ShopElements("", 240, std::string(Gates) + R"(, "Priorities": [{"Priority": 3}])")},
    };
    for (const auto& [name, value] : faults) {
        shop.Remote.Values["ShopElementsConfig"] = value;
        Launch();
        EXPECT_THROW(choice->GetEventWindowToShow(true).Get(), std::runtime_error) << name;
    }
    shop.Remote.Values["ShopElementsConfig"] = ShopElements("", 240, std::string(Gates) + R"(, "Priorities": [])");
    EXPECT_NO_THROW(choice->GetEventWindowToShow(true).Get());
}

// The shipped settings hold a product of every kind with dates that parse, and both remote defaults read, with
// their priorities unambiguous and no promotion before level 2.
TEST(ShippedShopSettings, EveryOfferAndBothRemoteDefaultsAreComplete) {
    const auto config = testing::ReadPacked<ShopConfig>("Settings/ShopConfig.json");
    for (const auto type : EnumValues<ShopProductType>()) {
        if (type == ShopProductType::Unknown) continue;
        const auto* product = config.Find(type);
        ASSERT_NE(product, nullptr) << EnumName(type);
        if (!product->LimitedTimeOffer) continue;
        EXPECT_TRUE(ParseOfferDate(product->AvailableFromDate)) << EnumName(type);
        EXPECT_TRUE(ParseOfferDate(product->ExpirationDate)) << EnumName(type);
    }
    const auto offers = BuiltInShopOfferInfos();
    for (const char* variant : {"RELEASE", "DEBUG"}) {
        const auto elements = testing::ReadPacked<ShopElementsConfig>(
            std::string("Configs/Remote/ShopElementsConfig_") + variant + ".json");
        EXPECT_GE(elements.StartLevelIndex, 2) << variant;
        ASSERT_TRUE(elements.Priorities.has_value()) << variant;
        for (const auto& offer : offers) {
            int matches = 0;
            for (const auto& entry : *elements.Priorities) {
                ASSERT_TRUE(entry.WindowName.has_value()) << variant;
                matches += offer.PromotionWindowType.find(*entry.WindowName) != std::string::npos ? 1 : 0;
            }
            EXPECT_LE(matches, 1) << variant << " " << offer.PromotionWindowType;
        }
        EXPECT_FALSE(elements.FreeShopSettings.Items.empty()) << variant;
    }
}

}  // namespace
}  // namespace plumerin
