/*
 * Runs the start-up steps that bring the saved current location and the list in force back into
 * agreement. A remote list passes through the config processor, then one command sorts completed
 * locations to the front, another moves the current one up, and the last verifies that it is still
 * listed. The steps work on one shared config and the same saved progress, so each sees what the
 * one before left behind. The tests read the resulting order of IDs, the current location and the
 * number of caption refreshes.
 */
#include "coloring/flow/coloring_commands.h"
#include "coloring/flow/locations_exploration.h"
#include "coloring/scene/colorable_location_view.h"

#include "coloring/coloring_fixture.h"
#include "engine/tween/tween_runner.h"
#include "support/log_capture.h"
#include "ui/assets/assets_loader.h"

#include <gtest/gtest.h>

#include <set>

namespace plumerin {
namespace {

using testing::Coloring;

// Templates that exist by address; nothing is ever loaded.
class KnownTemplates final : public IAssetsLoader {
public:
    // Both addresses used by the small list are known. A test makes an entry unusable by pointing
    // it at any other address.
    std::set<std::string> Known{"Locations/Orchard", "Locations/ComingSoon"};
    bool TryRelease(const std::string&) override { return true; }
    bool CheckAssetExistence(const std::string& key) const override { return Known.contains(key); }
    Task<void> DownloadDependenciesAsync(LoadCompletion) override { co_return; }
    Task<bool> IsAssetCached(std::string) override { co_return true; }

protected:
    Task<std::shared_ptr<const std::string>> LoadTextAsync(std::string) override { co_return nullptr; }
    Task<std::shared_ptr<const std::vector<std::uint8_t>>> LoadBytesAsync(std::string) override { co_return nullptr; }
    Task<std::shared_ptr<const TemplateNode>> LoadTemplateAsync(std::string) override { co_return nullptr; }
};

// Counts the home caption's refreshes.
struct CountedCaption final : IHomeLocationCaption {
    // Tells a test whether verification had to replace the current location, since that is when
    // the caption is refreshed.
    int Refreshed = 0;
    void RefreshLocationCaption() override { ++Refreshed; }
};

// The start-up steps over the small list (Farm, Port, ComingSoon) on one folder.
struct StartUp {
    StartUp() : exploration(run.Bus, *run.Lookups, *run.Current, views, run.Config, run.Settings, tweens) {}

    template <class C, class... Args>
    bool Step(Args&&... args) {
        // The command lives only for this call and its result is read right after Detach, so a
        // step must run to its end without waiting. True means the start-up may go on; false means
        // the command cancelled itself.
        C command(std::forward<Args>(args)...);
        command.ExecuteCommand({}).Detach();
        return !command.HasBeenCancelled();
    }
    bool Order() { return Step<TryOrderCompleteIncompleteLocationsIfNecessary>(run.Config, *run.Completion); }
    bool MoveForward() {
        return Step<MoveCurrentLocationForwardIfNecessaryCommand>(run.Config, *run.Completion, *run.Lookups,
                                                                  *run.Current);
    }
    bool Verify() {
        return Step<LocationExistenceVerificationCommand>(run.Config, *run.Completion, *run.Current, exploration,
                                                          caption);
    }
    void Remote(const ColorableLocationsSettingsWrapper& list) {
        // A new processor is built for each list. What lasts between calls is the config and the
        // progress, so successive lists are applied on top of each other.
        LocationColoringRemoteConfigProcessor(*run.Completion, *run.Current, run.Config, assets, *run.Progress)
            .ProcessConfig(list);
    }
    // The placeholder is included, so a comparison also shows that it stays at the end.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& entry : run.Config->Info.ColorableLocationConfigurations) ids.push_back(entry.ID);
        return ids;
    }

    // The controller is built from references to run, views and tweens, so these are declared
    // before it and outlive it.
    Coloring run{Coloring::Small()};
    KnownTemplates assets;
    ColorableLocationViewProvider views;
    TweenRunner tweens;
    LocationsExplorationController exploration;
    CountedCaption caption;
};

TEST(ColoringStartUpTest, CompletedLocationsComeFirstAndTheCurrentOneMovesUpToTheFirstIncompletePlace) {
    StartUp start;
    // A remote list put two new locations before the current, incomplete Farm.
    auto list = testing::SmallList();
    // Moon is a copy of Port with its own ID, which gives it valid objects and a known template.
    // Inserting it gives Moon, Farm, Port, and the swap then puts Port before Farm.
    auto fresh = list.ColorableLocationConfigurations[1];
    fresh.ID = "Moon";
    list.ColorableLocationConfigurations.insert(list.ColorableLocationConfigurations.begin(), fresh);
    std::swap(list.ColorableLocationConfigurations[1], list.ColorableLocationConfigurations[2]);
    start.Remote(list);
    ASSERT_EQ(start.Ids(), (std::vector<std::string>{"Moon", "Port", "Farm", "ComingSoon"}));
    start.run.Progress->CompleteWholeLocation("Port");
    // Port is the only completed location, so it goes first. Moon and Farm are both incomplete and
    // keep their order, with the placeholder behind them.
    EXPECT_TRUE(start.Order());
    EXPECT_EQ(start.Ids(), (std::vector<std::string>{"Port", "Moon", "Farm", "ComingSoon"})) << "stable by groups";
    // Farm is current, so it takes the first incomplete place, index 1, and pushes Moon back by
    // one.
    EXPECT_TRUE(start.MoveForward());
    EXPECT_EQ(start.Ids(), (std::vector<std::string>{"Port", "Farm", "Moon", "ComingSoon"}));
    EXPECT_TRUE(start.Verify());
    EXPECT_EQ(start.run.Current->CurrentColorableLocationInfo().ID, "Farm");
    EXPECT_EQ(start.caption.Refreshed, 0) << "a location still listed leaves home's caption alone";
}

TEST(ColoringStartUpTest, ASavedLocationTheListDropsIsReplacedOrTheRunCancels) {
    struct Case {
        const char* Name;
        std::vector<std::string> Completed;
        const char* Expected;  // none: cancelled
    };
    const std::vector<Case> cases = {
        {"the first incomplete location", {}, "Port"},
        {"else the last completed one", {"Port"}, "Port"},
    };
    for (const auto& c : cases) {
        StartUp start;
        // The saved ID matches no entry, as if a newer list had dropped the location the player
        // was colouring.
        start.run.Current->SetColorableLocationExplicitly("Gone");
        for (const auto& id : c.Completed) start.run.Progress->CompleteWholeLocation(id);
        // Erasing Farm leaves Port as the only real location, so both cases end on Port by
        // different rules: once as the first incomplete location, once as the last completed one.
        start.run.Config->Info.ColorableLocationConfigurations.erase(
            start.run.Config->Info.ColorableLocationConfigurations.begin());
        // A target other than -1 is set first, so the check below shows that verification clears
        // it.
        start.exploration.ExplicitlySetMoveToIndex(1);
        EXPECT_TRUE(start.Verify()) << c.Name;
        EXPECT_EQ(start.run.Current->CurrentColorableLocationInfo().ID, c.Expected) << c.Name;
        EXPECT_EQ(start.exploration.MoveToIndex(), -1) << c.Name;
        EXPECT_EQ(start.caption.Refreshed, 1) << c.Name << ": home names the new current location";
    }
    StartUp start;
    start.run.Current->SetColorableLocationExplicitly("Gone");
    // Only Farm's entry is kept and it is marked as the placeholder. With no real location to fall
    // back on, the step cancels and leaves the caption alone.
    start.run.Config->Info.ColorableLocationConfigurations.resize(1);
    start.run.Config->Info.ColorableLocationConfigurations[0].IsPlaceholder = true;
    EXPECT_FALSE(start.Verify()) << "only the placeholder left";
    EXPECT_EQ(start.caption.Refreshed, 0);
}

TEST(ColoringStartUpTest, RemoteListsKeepTheCurrentLocationAndAreRefusedWhenUnplayable) {
    StartUp start;
    const testing::LogCapture log;
    auto list = testing::SmallList();
    // Farm is the current location, so its new price of 999 must not take effect, while Port's 80
    // must, both in the list and in the cached record.
    list.ColorableLocationConfigurations[0].ColorableObjectsConfigurations[0].CompletionPaymentAmount = 999.0f;
    list.ColorableLocationConfigurations[1].ColorableObjectsConfigurations[0].CompletionPaymentAmount = 80.0f;
    list.LocationsDistanceInExploreMode = 9.0f;
    start.Remote(list);
    EXPECT_EQ(start.run.Config->FindLocation("Farm")->ColorableObjectsConfigurations[0].CompletionPaymentAmount, 100.0f)
        << "the current location keeps its packed prices";
    EXPECT_EQ(start.run.Progress->GetColorableObjectProgress("Port", "Boat")->CompletionAmount, 80.0f)
        << "the cached price follows the applied list";
    // The remote distance of 9 is not taken over.
    EXPECT_EQ(start.run.Config->Info.LocationsDistanceInExploreMode, 5.0f);

    auto twice = testing::SmallList();
    twice.ColorableLocationConfigurations[1].ID = "Farm";
    // A list that fails the check is refused whole: the IDs in force stay and an error is logged.
    start.Remote(twice);
    EXPECT_EQ(start.Ids(), (std::vector<std::string>{"Farm", "Port", "ComingSoon"})) << "a duplicate ID is refused";
    EXPECT_FALSE(log.Lines(LogLevel::Error).empty());

    auto missing = testing::SmallList();
    // None of the entries has a template the loader knows, so the list in force stays.
    for (auto& entry : missing.ColorableLocationConfigurations) entry.FullPrefabPath = "Locations/Nowhere";
    start.Remote(missing);
    EXPECT_EQ(start.Ids(), (std::vector<std::string>{"Farm", "Port", "ComingSoon"}));

    auto disabled = testing::SmallList();
    // Port has no progress, so disabling it removes it from the list; Farm stays as the current
    // location.
    disabled.ColorableLocationConfigurations[1].Disabled = true;
    start.Remote(disabled);
    EXPECT_EQ(start.Ids(), (std::vector<std::string>{"Farm", "ComingSoon"})) << "an incomplete disabled entry goes";
}

}  // namespace
}  // namespace plumerin
