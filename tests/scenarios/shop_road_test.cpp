// The shop's free gift is paid for a watched ad and then counts down; with no ad to show, or one that fails,
// nothing is paid and the gift waits.
#include "economy/inventory/inventory_controller.h"
#include "economy/shop/free_shop_items_handler.h"
#include "engine/di/container.h"
#include "scenarios/playtest_fixture.h"

#include <string>
#include <vector>

namespace plumerin {
namespace {

class ShopRoadTest : public PlaytestTest {
protected:
    int Coins() { return Game().Resolve<IInventoryController>().GetInventoryMemberCount(InventoryType::Coins); }
    IFreeShopItemsHandler& FreeItems() { return Game().Resolve<IFreeShopItemsHandler>(); }
};

TEST_F(ShopRoadTest, TheFreeGiftIsPaidOnlyForAWatchedAd) {
    struct Case {
        const char* Name;
        HouseAdsSettings::Mode Ads;
        int Paid;
    };
    const Case cases[] = {
        {"fill", HouseAdsSettings::Mode::Fill, 50},
        {"none", HouseAdsSettings::Mode::NoFill, 0},
        {"fail", HouseAdsSettings::Mode::Fail, 0},
    };
    for (const auto& c : cases) {
        auto options = Options();
        options.Ads = c.Ads;
        Start(options);
        ASSERT_TRUE(Send("rest")["ok"]) << c.Name;
        const int coins = Coins();
        std::vector<nlohmann::ordered_json> answers{SendInOrder("open ShopWindow")};
        answers.push_back(SendInOrder("await ShopWindow"));
        ASSERT_TRUE(answers.back()["ok"]) << c.Name << answers.back().dump();
        ASSERT_TRUE(FreeItems().IsClaimAvailable()) << c.Name;
        answers.push_back(SendInOrder("tap ShopWindow/Claim"));
        ASSERT_TRUE(answers.back()["ok"]) << c.Name << answers.back().dump();
        // The ad plays its seconds, or the wait for one that never loads runs out.
        answers.push_back(SendInOrder("wait 12"));
        answers.push_back(SendInOrder("await ShopWindow"));
        ASSERT_TRUE(answers.back()["ok"]) << c.Name << answers.back().dump();

        EXPECT_EQ(Coins(), coins + c.Paid) << c.Name;
        EXPECT_EQ(OrderedEvents(answers, "shop_reward").size(), c.Paid > 0 ? 1u : 0u) << c.Name;
        EXPECT_EQ(FreeItems().IsClaimAvailable(), c.Paid == 0) << c.Name;
        const auto state = Send("state");
        EXPECT_TRUE(state["errors"].empty()) << c.Name << state.dump();
        const auto texts = state["texts"].dump();
        if (c.Paid > 0)
            EXPECT_NE(texts.find("Next gift in"), std::string::npos) << c.Name << texts;
        else
            EXPECT_NE(texts.find("Claim"), std::string::npos) << c.Name << texts;

        // Out of the shop by its cross, back into the level that was in play.
        ASSERT_TRUE(Send("tap ShopWindow/Close")["ok"]) << c.Name;
        ASSERT_TRUE(Send("await GameWindow")["ok"]) << c.Name;
        Uninstall();
    }
}

}  // namespace
}  // namespace plumerin
