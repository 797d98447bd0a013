/*
 * Checks the colouring data from the list of locations up to the choice of the current one. The
 * first tests feed good and broken lists and spike tables to the validators. The later ones pay
 * for objects through the progress handler, then ask the completion provider, the lookups and the
 * current location handler what follows from the stored records. All of these share one config, so
 * a test can change the list under running services, and Relaunch shows what was really saved.
 */
#include "coloring/coloring_fixture.h"
#include "coloring/flow/coloring_signals.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

using testing::Coloring;

TEST(ColoringConfigTest, ShippedListAndSettingsPassTheirChecks) {
    const Coloring run;
    // Initialize is where the checks run, and it reports a fault by throwing.
    EXPECT_NO_THROW(run.Config->Initialize());
    EXPECT_NO_THROW(run.Settings->Initialize());
    const auto remote =
        testing::ReadPacked<ColorableLocationsSettingsWrapper>("Configs/Remote/ColorableLocationsConfig_RELEASE.json");
    EXPECT_EQ(ToJson(remote), ToJson(run.Config->Info)) << "the remote default equals the packed list";
}

TEST(ColoringConfigTest, ListFaultsAreNamed) {
    struct Case {
        const char* Name;
        std::function<void(ColorableLocationsSettingsWrapper&)> Break;
        const char* Fault;
    };
    // Each entry makes one change to a valid small list and gives a fragment the fault text must
    // hold. The swap, for example, yields placeholder, Port, Farm, which breaks the rule about the
    // first location.
    const std::vector<Case> cases = {
        {"placeholder first",
         [](auto& l) { std::swap(l.ColorableLocationConfigurations[0], l.ColorableLocationConfigurations[2]); },
         "first location"},
        {"first disabled", [](auto& l) { l.ColorableLocationConfigurations[0].Disabled = true; }, "first location"},
        {"duplicate id", [](auto& l) { l.ColorableLocationConfigurations[1].ID = "Farm"; }, "two locations"},
        {"no placeholder", [](auto& l) { l.ColorableLocationConfigurations.pop_back(); }, "exactly one placeholder"},
        {"free object",
         [](auto& l) {
             l.ColorableLocationConfigurations[1].ColorableObjectsConfigurations[0].CompletionPaymentAmount = 0;
         },
         "more than 0"},
        {"no objects", [](auto& l) { l.ColorableLocationConfigurations[1].ColorableObjectsConfigurations.clear(); },
         "no objects"},
        {"object twice",
         [](auto& l) { l.ColorableLocationConfigurations[0].ColorableObjectsConfigurations[1].ID = "Barn"; }, "twice"},
    };
    // The unbroken list has no fault, so every fault found below comes from the change its case
    // makes.
    EXPECT_FALSE(FindLocationListFault(testing::SmallList()));
    for (const auto& c : cases) {
        // A new list for each case keeps the changes from adding up.
        auto list = testing::SmallList();
        c.Break(list);
        const auto fault = FindLocationListFault(list);
        ASSERT_TRUE(fault) << c.Name;
        EXPECT_NE(fault->find(c.Fault), std::string::npos) << c.Name << ": " << *fault;
    }
}

TEST(ColoringConfigTest, SpikeTablesMustCoverProgressOnce) {
    LocationColoringSettings settings;
    EXPECT_THROW(settings.Initialize(), std::runtime_error) << "no table";
    // The first two numbers of a step bound the progress it covers. These steps leave 0.5 to 0.6
    // uncovered.
    settings.ColoringProgressSpikesConfigurations.StepInfos = {{0.0f, 0.5f, 1.0f, 1.0f}, {0.6f, 1.0f, 1.0f, 1.0f}};
    EXPECT_THROW(settings.Initialize(), std::runtime_error) << "a gap";
    settings.ColoringProgressSpikesConfigurations.StepInfos = {{0.0f, 1.0f, 1.0f, 0.0f}};
    EXPECT_THROW(settings.Initialize(), std::runtime_error) << "a modifier of 0";
    // Steps may share a bound: the first ends at 0.5 where the second starts, and that counts as
    // neither a gap nor an overlap.
    settings.ColoringProgressSpikesConfigurations.StepInfos = {{0.0f, 0.5f, 1.0f, 1.0f}, {0.5f, 1.0f, 1.0f, 2.0f}};
    EXPECT_NO_THROW(settings.Initialize());
}

TEST(ColoringProgressTest, FreshRecordsHoldEveryConfiguredObjectAndSurviveARelaunch) {
    Coloring run(Coloring::Small());
    EXPECT_EQ(run.Current->CurrentColorableLocationInfo().ID, "Farm");
    const auto barn = run.Progress->GetColorableObjectProgress("Farm", "Barn");
    ASSERT_TRUE(barn);
    EXPECT_EQ(barn->CompletionAmount, 100.0f);
    int completed = 0;
    // The amount is added to what was paid before, not stored in its place: 99.5 leaves Barn half
    // a coin short of 100, and the next 0.5 completes it and runs the callback.
    run.Progress->SetColorableObjectProgress("Farm", "Barn", 99.5f, 100.0f, [&] { ++completed; });
    EXPECT_EQ(completed, 0);
    run.Progress->SetColorableObjectProgress("Farm", "Barn", 0.5f, 100.0f, [&] { ++completed; });
    EXPECT_EQ(completed, 1) << "reaching the price exactly completes";
    EXPECT_EQ(barn->CurrentPaidAmount, 100.0f) << "the record handed out is the live one";
    run.Relaunch();
    // The record is fetched again because Relaunch built a new progress handler; barn still
    // belongs to the old one.
    EXPECT_EQ(run.Progress->GetColorableObjectProgress("Farm", "Barn")->CurrentPaidAmount, 100.0f);
    EXPECT_EQ(run.Lookups->GetCompletedObjectsInfo("Farm"), std::vector<std::string>{"Barn"});
    // Caching picks the first object of Farm that is not yet paid for. Barn is complete, so Silo
    // follows.
    run.Lookups->CacheCurrentColorableObjectInfo("Farm");
    EXPECT_EQ(run.Lookups->ColorableObjectID(), "Silo");
}

TEST(ColoringProgressTest, ALocationCompletesBySumsOfTheObjectsItListsNow) {
    Coloring run(Coloring::Small());
    // An unknown location gives zero sums instead of failing. Comparing paid with total alone
    // would call 0 of 0 complete, so completion also needs some coins paid.
    const auto [paid, total] = run.Progress->GetLocationOverallProgress("Nowhere");
    EXPECT_EQ(paid, 0.0f);
    EXPECT_EQ(total, 0.0f);
    EXPECT_FALSE(run.Completion->IsLocationCompleted("Nowhere")) << "no coins paid is never complete";

    // A record of an object the list has dropped: it stays in the file but is not owed.
    run.Progress->SetColorableObjectProgress("Farm", "OldMill", 10.0f, 500.0f, {});
    // With its price set, the old record would spoil the sums if it counted: 160 paid of 650. Over
    // Barn and Silo alone it is 150 of 150, so Farm is complete.
    run.Progress->GetColorableObjectProgress("Farm", "OldMill")->CompletionAmount = 500.0f;
    run.Progress->SetColorableObjectProgress("Farm", "Barn", 100.0f, 100.0f, {});
    run.Progress->SetColorableObjectProgress("Farm", "Silo", 50.0f, 50.0f, {});
    EXPECT_TRUE(run.Completion->IsLocationCompleted("Farm"));
    EXPECT_NE(run.Folder.Read("ColorableLocationsProgressInfo.json").find("OldMill"), std::string::npos);
}

TEST(ColoringProgressTest, CachedPricesFollowTheListInForce) {
    Coloring run(Coloring::Small());
    auto changed = testing::SmallList();
    changed.ColorableLocationConfigurations[1].ColorableObjectsConfigurations[0].CompletionPaymentAmount = 80.0f;
    run.Config->ApplyRemoteConfig(changed);
    // Each record carries its own copy of the price, so Boat stays at 30 after the new list is
    // applied until this refresh copies the 80 over.
    run.Progress->RefreshCachedCompletionAmounts();
    EXPECT_EQ(run.Progress->GetColorableObjectProgress("Port", "Boat")->CompletionAmount, 80.0f);
}

TEST(ColoringProgressTest, MovingOnWalksToTheFirstIncompleteRealLocationAndStopsAtTheLast) {
    Coloring run(Coloring::Small());
    const auto switched = run.Count<SwitchedToNextColoringLocationSignal>();
    const auto none = run.Count<NotifyOfNoMoreLocationsAvailableSignal>();
    run.Progress->CompleteWholeLocation("Farm");
    // Completing a location does not change the current one; the move is a separate call, which
    // raises one of the two counted signals.
    run.Current->TryMoveToNextColorableLocationAfterColoring();
    EXPECT_EQ(run.Current->CurrentColorableLocationInfo().ID, "Port");
    EXPECT_EQ(*switched, 1);
    EXPECT_TRUE(run.Completion->IncompleteLocationsExist());
    run.Progress->CompleteWholeLocation("Port");
    EXPECT_FALSE(run.Completion->IncompleteLocationsExist()) << "the placeholder never counts";
    run.Current->TryMoveToNextColorableLocationAfterColoring();
    EXPECT_EQ(run.Current->CurrentColorableLocationInfo().ID, "Port") << "the last location stays current";
    EXPECT_EQ(*none, 1);
    // Port comes back as the current location although no incomplete one is left to choose.
    run.Relaunch();
    EXPECT_EQ(run.Current->CurrentColorableLocationInfo().ID, "Port");
}

TEST(ColoringProgressTest, LookUpsOfTwoEntriesWithOneIdFail) {
    Coloring run(Coloring::Small());
    // The ID is changed in the config directly, without the list check that would report two
    // locations with one ID.
    run.Config->Info.ColorableLocationConfigurations[1].ID = "Farm";
    EXPECT_THROW((void)run.Lookups->GetColorableLocationSettings("Farm"), std::logic_error);
    // An unknown ID is milder than a duplicate: the index falls back to 0 and one error is logged.
    // The capture starts here so that it holds only the lines of this call.
    const testing::LogCapture log;
    EXPECT_EQ(run.Lookups->GetLocationIndex("Nowhere"), 0);
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace plumerin
