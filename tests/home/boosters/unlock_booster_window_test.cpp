/*
 * Tests the pop-up that offers a newly reached booster, from the decision to show it to the unlock
 * after the claim. ListedBoosters stands in for the unlock record: the action asks it which
 * booster to offer, the window shows that booster's description, and a claim comes back as
 * UnlockBooster. The reward flight stays in the air until the test lands it, which lets the state
 * between the tap and the unlock be checked.
 */
#include "contracts/level/home_screen.h"
#include "engine/gui/image.h"
#include "home/home_fixture.h"

namespace plumerin {
namespace {

// The boosters' unlock record as the settings order it: each reachable at a level, unlocked once claimed.
class ListedBoosters final : public IBoosterUnlocks {
public:
    struct Entry {
        BoosterType Type;
        int UnlockLevel;
        bool Unlocked;
    };
    explicit ListedBoosters(const testing::SettableLevel& level) : _level(level) {}

    // The first entry that is both reached and unclaimed wins, whatever its level: at level 12,
    // SwitchHand (10) listed before Hammer (5) gives SwitchHand. At level 4, Hammer (5) is not
    // reached and the result is empty.
    std::optional<BoosterType> GetBoosterToUnlocked() const override {
        for (const auto& entry : Entries)
            if (!entry.Unlocked && _level.Saved.currentLevelIndex >= entry.UnlockLevel) return entry.Type;
        return std::nullopt;
    }
    // Each call is recorded, even for a type already unlocked or not listed, so a double claim
    // would show up as two elements in Unlocks.
    void UnlockBooster(BoosterType type) override {
        Unlocks.push_back(type);
        for (auto& entry : Entries)
            if (entry.Type == type) entry.Unlocked = true;
    }

    std::vector<Entry> Entries;
    std::vector<BoosterType> Unlocks;

private:
    // Read afresh at each query, so a test can change the level after the action is built. The
    // level must outlive this object.
    const testing::SettableLevel& _level;
};

class UnlockBoosterTest : public HomeTest {
protected:
    UnlockBoosterTest() { container.Bind<IBoosterUnlocks>().FromInstance(boosters); }

    // Declared before action, whose initializer dereferences it; swapping the two would read a
    // pointer not yet constructed. Both are ready before the constructor body binds the record.
    std::shared_ptr<ListedBoosters> boosters = std::make_shared<ListedBoosters>(level);
    UnlockBoosterActionByPriority action{*boosters, Handler()};
};

// The settings' order decides, not the enumeration's; nothing reached or all claimed means no pop-up.
TEST_F(UnlockBoosterTest, TheActionOffersTheFirstBoosterReachedAndNotYetClaimed) {
    struct Case {
        const char* Name;
        int Level;
        std::vector<ListedBoosters::Entry> Entries;
        std::optional<BoosterType> Offered;
    };
    const Case cases[] = {
        {"none reached", 4, {{BoosterType::Hammer, 5, false}}, std::nullopt},
        {"reached at its level", 5, {{BoosterType::Hammer, 5, false}}, BoosterType::Hammer},
        {"already claimed", 9, {{BoosterType::Hammer, 5, true}}, std::nullopt},
        {"two reached: the first listed",
         12,
         {{BoosterType::SwitchHand, 10, false}, {BoosterType::Hammer, 5, false}},
         BoosterType::SwitchHand},
    };
    EXPECT_EQ(action.Priority(), 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        level.Saved.currentLevelIndex = c.Level;
        boosters->Entries = c.Entries;
        EXPECT_EQ(action.CanBeTriggered(), c.Offered.has_value());
        // Triggered even when nothing is on offer: the run must then finish without opening a
        // window.
        auto run = action.TriggerAction(false);
        Frames(0.5f);
        std::shared_ptr<UnlockBoosterWindow> window;
        EXPECT_EQ(Handler().WindowExists(window), c.Offered.has_value());
        if (c.Offered) {
            const auto* info = container.Resolve<BoosterDescriptionConfig>().GetBoosterInfoData(*c.Offered);
            EXPECT_EQ(TextIn(*window, "SafeArea/Content/Title"), info->Title);
            EXPECT_EQ(TextIn(*window, "SafeArea/Content/Card/Description"), info->Description);
            EXPECT_EQ(Require<Image>(window->Object(), "SafeArea/Content/Card/Icon").Sprite(), info->Icon);
            // The cases share one handler, so a window left open would be found by the next case.
            Detach(Handler().CloseAllWindows(true));
            Frames(0.1f);
        }
        EXPECT_TRUE(run.IsDone()) << "the action ends when its window has closed";
        EXPECT_TRUE(boosters->Unlocks.empty()) << "closing without the claim unlocks nothing";
    }
}

// The booster counts as unlocked only once its picture has landed; the window closes right after.
TEST_F(UnlockBoosterTest, ClaimingFliesTheBoosterHomeThenUnlocksItAndCloses) {
    level.Saved.currentLevelIndex = 7;
    boosters->Entries = {{BoosterType::SwapPiles, 7, false}};
    auto run = action.TriggerAction(false);
    Frames(0.5f);
    std::shared_ptr<UnlockBoosterWindow> window;
    ASSERT_TRUE(Handler().WindowExists(window));
    Tap(WindowPath(*window, "SafeArea/Content/Claim"));
    // Tapped again with no frames advanced in the test, so the window must refuse a second claim
    // before the flight has landed.
    Tap(WindowPath(*window, "SafeArea/Content/Claim"));
    Frames(0.6f);
    EXPECT_EQ(flights->Requested, std::vector<std::string>{"BoosterSwapPiles"}) << "a second tap claims nothing more";
    EXPECT_FALSE(ShownIn(*window, "SafeArea/Content"));
    EXPECT_TRUE(boosters->Unlocks.empty());
    EXPECT_FALSE(run.IsDone());
    flights->Land();
    Frames(0.4f);
    EXPECT_EQ(boosters->Unlocks, std::vector<BoosterType>{BoosterType::SwapPiles});
    EXPECT_FALSE(Handler().WindowExists<UnlockBoosterWindow>());
    EXPECT_TRUE(run.IsDone());
    // UnlockBooster has marked the single entry as unlocked, so the record has nothing left to
    // offer.
    EXPECT_FALSE(action.CanBeTriggered());
}

}  // namespace
}  // namespace plumerin
