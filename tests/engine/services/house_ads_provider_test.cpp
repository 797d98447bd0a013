#include "engine/services/ads/house_ads_provider.h"

#include "engine/gui/button.h"
#include "engine/gui/label.h"

#include "engine/gui/gui_fixture.h"

namespace plumerin {
namespace {

// The house panels in miniature: the node names the provider binds to, on a canvas.
class HouseAdsTest : public GuiTest {
protected:
    HouseAdsTest() {
        const std::string panel = R"(<RectTransform stretch="true"/>
            <object name="Popup"><RectTransform stretch="true"/><object name="Frame"><RectTransform size="300 300"/>
              <object name="Close"><RectTransform size="64 64"/><Image/><Button/></object></object></object>
            <object name="Countdown"><RectTransform size="100 40"/><Label text=""/></object>)";
        files["Ads/HouseRewarded"] = "<object name=\"HouseRewarded\">" + panel + "</object>";
        files["Ads/HouseInterstitial"] = "<object name=\"HouseInterstitial\">" + panel + "</object>";
        files["Ads/HouseBanner"] = R"(<object name="HouseBanner"><RectTransform size="540 76"/></object>)";
        Build(R"(<object name="Screen"><Canvas/><RectTransform stretch="true"/></object>)");
    }

    HouseAdsProvider Provider(HouseAdsSettings::Mode mode) {
        return HouseAdsProvider(HouseAdsSettings{.Fill = mode}, scheduler, *library, registry, [this] { return root; });
    }
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) Frame();
    }
    Button& CloseButton() { return Require<Button>(*root, "HouseRewarded/Popup/Frame/Close"); }
};

TEST_F(HouseAdsTest, ARewardedAdPaysOnlyWhenItsCountdownEnds) {
    auto ads = Provider(HouseAdsSettings::Mode::Fill);
    std::vector<AdRevenue> revenues;
    auto paid = ads.RevenuePaid.Connect([&](const AdRevenue& revenue) { revenues.push_back(revenue); });

    ads.Load(AdKind::Rewarded);
    auto early = ads.Show(AdKind::Rewarded, "revive");
    EXPECT_EQ(Require<Label>(*root, "HouseRewarded/Countdown").Text(), "5");
    Seconds(2.0f);
    EXPECT_EQ(Require<Label>(*root, "HouseRewarded/Countdown").Text(), "3");
    CloseButton().Click();
    Frame();
    ASSERT_TRUE(early.IsDone());
    EXPECT_EQ(early.Get(), AdShowResult::Closed);

    EXPECT_EQ(ads.Show(AdKind::Rewarded, "revive").Get(), AdShowResult::Failed) << "the shown ad is used up";
    ads.Load(AdKind::Rewarded);
    auto watched = ads.Show(AdKind::Rewarded, "revive");
    Seconds(5.1f);
    ASSERT_TRUE(watched.IsDone());
    EXPECT_EQ(watched.Get(), AdShowResult::Finished);
    ASSERT_EQ(revenues.size(), 2u);
    EXPECT_EQ(revenues[0].AdType, "Rewarded");
    EXPECT_EQ(revenues[0].Placement, "revive");
    Frame();
    EXPECT_EQ(root->FindChild("HouseRewarded"), nullptr) << "the panel goes with the ad";
}

TEST_F(HouseAdsTest, WithoutFillOrWhenFailingNothingShows) {
    for (const auto mode : {HouseAdsSettings::Mode::NoFill, HouseAdsSettings::Mode::Fail}) {
        auto ads = Provider(mode);
        ads.Load(AdKind::Interstitial);
        EXPECT_EQ(ads.IsLoaded(AdKind::Interstitial), mode == HouseAdsSettings::Mode::Fail);
        EXPECT_EQ(ads.Show(AdKind::Interstitial, "level_end").Get(), AdShowResult::Failed);
        ads.ShowBanner("level");
        EXPECT_FALSE(ads.IsBannerShown());
    }
}

TEST_F(HouseAdsTest, TheBannerShowsOnceUntilHidden) {
    auto ads = Provider(HouseAdsSettings::Mode::Fill);
    ads.ShowBanner("level");
    ads.ShowBanner("level");
    EXPECT_TRUE(ads.IsBannerShown());
    Frame();
    int banners = 0;
    for (const auto& child : root->Children()) banners += child->Name() == "HouseBanner";
    EXPECT_EQ(banners, 1);
    ads.HideBanner();
    EXPECT_FALSE(ads.IsBannerShown());
}

}  // namespace
}  // namespace plumerin
