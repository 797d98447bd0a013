// The colouring services of one run on a data folder, wired as the container wires them, over the shipped list or a
// small list of the test's own.
#pragma once

#include "coloring/config/coloring_config.h"
#include "coloring/flow/coloring_signals.h"
#include "coloring/progress/coloring_progress.h"
#include "coloring/spending/coins_spending.h"
#include "contracts/economy/location_coins.h"
#include "economy/economy_fixture.h"
#include "engine/di/signal_bus.h"
#include "support/packed_records.h"

#include <memory>
#include <string>
#include <vector>

namespace plumerin::testing {

// Holds the coins in one public number, so a test can set or read the balance directly while the
// spending handler works through the interface.
class Purse final : public ILocationCoinsHandler {
public:
    float LocationCoins() const override { return Balance; }
    void IncreaseLocationCoins(float amount) override { Balance += amount; }
    // A spend above the balance empties the purse and leaves no debt: with 30 coins, spending 50
    // gives 0.
    void SpendLocationCoins(float amount) override { Balance = std::max(0.0f, Balance - amount); }
    void ResetLocationCoins() override { Balance = 0.0f; }
    ScopedConnection LocationCoinsIncreased(std::function<void(float)> handler) override {
        return _increased.Connect(std::move(handler));
    }
    ScopedConnection LocationCoinsReset(std::function<void()> handler) override {
        return _reset.Connect(std::move(handler));
    }

    float Balance = 0.0f;

private:
    Event<float> _increased;
    Event<> _reset;
};

// Two locations of two and three objects and the placeholder.
inline ColorableLocationsSettingsWrapper SmallList() {
    // Farm costs 150 in all and Port 90. Tests reach the entries by position (0 Farm, 1 Port, 2
    // placeholder), so reordering this list changes what they edit.
    ColorableLocationsSettingsWrapper list;
    list.ColorableLocationConfigurations = {
        {.ID = "Farm",
         .Name = "Farm",
         .FullPrefabPath = "Locations/Orchard",
         .ColorableObjectsConfigurations = {{"Barn", "Barn", 100.0f}, {"Silo", "Silo", 50.0f}}},
        {.ID = "Port",
         .Name = "Port",
         .FullPrefabPath = "Locations/Orchard",
         .ColorableObjectsConfigurations = {{"Boat", "Boat", 30.0f},
                                            {"Crane", "Crane", 30.0f},
                                            {"Dock", "Dock", 30.0f}}},
        {.IsPlaceholder = true, .ID = "ComingSoon", .Name = "Coming Soon", .FullPrefabPath = "Locations/ComingSoon"},
    };
    return list;
}

struct Coloring {
    // Without a list the run reads the shipped one from the packed records. A list passed in is
    // shared, so edits through Config reach the services as well.
    explicit Coloring(std::shared_ptr<ColorableLocationsConfig> list = nullptr)
        : Config(list ? std::move(list)
                      : ReadPackedShared<ColorableLocationsConfig>("Settings/ColorableLocationsConfig.json")),
          Settings(ReadPackedShared<LocationColoringSettings>("Settings/LocationColoringSettings.json")) {
        // The signals are declared before Relaunch builds the handlers that take the bus.
        DeclareColoringSignals(Bus);
        Relaunch();
    }
    static std::shared_ptr<ColorableLocationsConfig> Small() {
        auto config = std::make_shared<ColorableLocationsConfig>();
        config->Info = SmallList();
        return config;
    }
    // A fresh run on the same folder: the services load what the last one saved.
    void Relaunch() {
        // Each service takes references to the ones built before it, so this order is fixed.
        // Config, Settings, Bus and Coins are kept, so edits to the list, the balance and running
        // signal counts carry over a relaunch.
        Progress = std::make_shared<LocationColoringProgressInfoHandler>(Config);
        Completion = std::make_shared<ColorableLocationCompletionProvider>(Config, *Progress);
        Current = std::make_shared<CurrentColorableLocationInfoHandler>(Bus, Config, *Completion);
        Lookups = std::make_shared<ColorableLocationLookups>(Config, *Current, *Progress);
        Spending = std::make_shared<LocationColoringCoinsSpendingHandler>(Bus, *Lookups, Settings, Coins);
        // The handlers are attached to the folder before Initialize, which is where they load
        // their saved state.
        Folder.Attach(*Progress);
        Folder.Attach(*Current);
        Folder.Attach(*Spending);
        Progress->Initialize();
        Current->Initialize();
        Spending->Initialize();
    }
    // Counts the fires of a signal.
    template <class S>
    std::shared_ptr<int> Count() {
        // The handler and the caller share the counter, and the stored connection keeps the
        // subscription alive as long as the fixture, so one count spans several relaunches.
        auto count = std::make_shared<int>(0);
        _connections.push_back(Bus.Subscribe<S>([count](const S&) { ++*count; }));
        return count;
    }

    // Members are destroyed in reverse order: the connections go before the bus, each service
    // before those it refers to, and the folder last.
    SaveFolder Folder;
    SignalBus Bus;
    Purse Coins;
    std::shared_ptr<ColorableLocationsConfig> Config;
    std::shared_ptr<LocationColoringSettings> Settings;
    std::shared_ptr<LocationColoringProgressInfoHandler> Progress;
    std::shared_ptr<ColorableLocationCompletionProvider> Completion;
    std::shared_ptr<CurrentColorableLocationInfoHandler> Current;
    std::shared_ptr<ColorableLocationLookups> Lookups;
    std::shared_ptr<LocationColoringCoinsSpendingHandler> Spending;

private:
    std::vector<ScopedConnection> _connections;
};

}  // namespace plumerin::testing
