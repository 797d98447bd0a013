/*
 * Pins down how many coins one spending tick takes and that none are lost on the way into the
 * object. Spender opens a run on a given balance, and its Tick joins the two halves of a payment:
 * SpendCoins lowers the balance, then the amount is recorded as progress, which the next tick's
 * price cap reads. The case table calls SpendCoins directly on a balance and paid amount it sets
 * itself, so each row is a single tick.
 */
#include "coloring/coloring_fixture.h"
#include "coloring/flow/coloring_signals.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

using testing::Coloring;

// A run on the small list, colouring Farm's Barn (price 100), with the window opened on `balance` coins.
struct Spender {
    explicit Spender(float balance, bool spikes = false) : run(Coloring::Small()) {
        run.Settings->ColoringWithSpikedValuesEnabled = spikes;
        // Each step reads start, end, multiplier at the start, multiplier at the end. The first
        // half leaves a tick as it is and the second climbs from 1 to 2, so progress 0.75 gives
        // 1.5.
        run.Settings->ColoringProgressSpikesConfigurations.StepInfos = {{0.0f, 0.5f, 1.0f, 1.0f},
                                                                        {0.5f, 1.0f, 1.0f, 2.0f}};
        // Set before the cache is made, because the base of a tick is a third of the opening
        // balance: 90 gives 30.
        run.Coins.Balance = balance;
        run.Lookups->CacheCurrentColorableObjectInfo("Farm");
        run.Spending->CreateCache();
        run.Spending->SetCanSpendCoinsNow(true);
    }
    // One tick, paid into the object as the window pays it.
    float Tick() {
        const float spent = run.Spending->SpendCoins();
        // The 100 passed below is the Barn's price, so this holds only while the Barn is the
        // current object.
        if (spent > 0.0f)
            run.Progress->SetColorableObjectProgress("Farm", run.Lookups->ColorableObjectID(), spent, 100.0f, {});
        return spent;
    }
    Coloring run;
};

TEST(CoinsSpendingTest, ABalanceIsSharedOverThreeTicksAndTheLastEndsTheColouring) {
    Spender spender(90.0f);
    const auto finished = spender.run.Count<FinishCurrentColorableLocationEditionSignal>();
    EXPECT_EQ(spender.Tick(), 30.0f);
    EXPECT_EQ(spender.Tick(), 30.0f);
    EXPECT_EQ(*finished, 0);
    EXPECT_EQ(spender.Tick(), 30.0f);
    EXPECT_EQ(*finished, 1);
    EXPECT_EQ(spender.Tick(), 0.0f) << "balance 0 spends nothing and fires nothing";
    EXPECT_EQ(*finished, 1);
}

TEST(CoinsSpendingTest, TickCases) {
    struct Case {
        const char* Name;
        float Opened;  // the balance the window opened with
        float Balance;
        float Paid;  // already in the Barn
        bool Spikes;
        bool Debug;
        bool CanSpend;
        float Expected;
    };
    const std::vector<Case> cases = {
        {"remaining price caps the tick", 900.0f, 900.0f, 90.0f, false, false, true, 10.0f},
        {"spending switched off", 900.0f, 900.0f, 0.0f, false, false, false, 0.0f},
        {"spiked at progress 0.5", 90.0f, 90.0f, 50.0f, true, false, true, 30.0f},  // base 30 x 1.0
        {"spiked at progress 0.75, capped by the price", 150.0f, 150.0f, 75.0f, true, false, true, 25.0f},
        {"spiked over the balance falls back to the base", 60.0f, 21.0f, 60.0f, true, false, true, 20.0f},
        {"the base over the balance spends the balance", 60.0f, 15.0f, 0.0f, false, false, true, 15.0f},
        {"debug speed overpays", 900.0f, 900.0f, 95.0f, false, true, true, 10.0f},
    };
    for (const auto& c : cases) {
        Spender spender(c.Opened, c.Spikes);
        // Replaced after the opening, so the base stays a third of Opened. The row opened on 60
        // and cut to 21 has a base of 20, not 7; at progress 0.6 the spike makes it 24, which 21
        // coins can't cover, so 20 is paid.
        spender.run.Coins.Balance = c.Balance;
        spender.run.Progress->GetColorableObjectProgress("Farm", "Barn")->CurrentPaidAmount = c.Paid;
        spender.run.Spending->EnableColoringDebugSpeed(c.Debug);
        spender.run.Spending->SetCanSpendCoinsNow(c.CanSpend);
        EXPECT_EQ(spender.run.Spending->SpendCoins(), c.Expected) << c.Name;
        EXPECT_EQ(spender.run.Coins.Balance, c.Balance - c.Expected) << c.Name;
    }
}

TEST(CoinsSpendingTest, SpikesLookUp) {
    const std::vector<ColoringProgressSpikesStepInfo> steps = {{0.0f, 0.5f, 1.0f, 1.0f}, {0.5f, 1.0f, 1.0f, 2.0f}};
    EXPECT_EQ(CalculateModifiedIncrement(0.75f, 300.0f, steps), 450.0f);
    EXPECT_EQ(CalculateModifiedIncrement(0.0f, 300.0f, steps), 300.0f);
    // A step holds its start but not its end, so 0.5 falls in the second step alone and 1.0 in
    // neither.
    EXPECT_FALSE(CalculateModifiedIncrement(1.0f, 300.0f, steps)) << "outside every step";
    EXPECT_FALSE(CalculateModifiedIncrement(0.2f, 300.0f, {{0.0f, 0.5f, 1.0f, 1.0f}, {0.1f, 1.0f, 1.0f, 1.0f}}))
        << "inside two steps";
}

TEST(CoinsSpendingTest, CoinsAreConservedOverAWholeLocation) {
    Spender spender(70.0f);
    float paid = 0.0f;
    // The 70 coins run out within a few ticks and the remaining ones must add nothing. They stay
    // below the Barn's 100, so recaching keeps finding the Barn.
    for (int tick = 0; tick < 20; ++tick) {
        paid += spender.Tick();
        spender.run.Lookups->CacheCurrentColorableObjectInfo("Farm");
    }
    const auto [inObjects, total] = spender.run.Progress->GetLocationOverallProgress("Farm");
    EXPECT_FLOAT_EQ(paid, 70.0f);
    EXPECT_EQ(inObjects, paid);
    EXPECT_EQ(spender.run.Coins.Balance, 0.0f);
    EXPECT_EQ(total, 150.0f);
}

}  // namespace
}  // namespace plumerin
