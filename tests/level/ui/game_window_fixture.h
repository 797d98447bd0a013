// The in-level window over a real board played headless, with the features it calls kept in memory so a test
// can answer for them and see what the window asked.
#pragma once

#include "board/grid/grid_loader.h"
#include "board/support/board_fixture.h"
#include "contracts/ads/ad_handlers.h"
#include "contracts/level/game_window.h"
#include "contracts/level/level_flow.h"
#include "contracts/level/restart.h"
#include "economy/inventory/inventory_controller.h"
#include "engine/async/completion_source.h"
#include "engine/gui/label.h"
#include "level/level_fakes.h"
#include "level/ui/game_window.h"
#include "ui/input/input_provider.h"
#include "ui/windows/ui_handler.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace plumerin::testing {

// The level record as the announcement loads it, whatever the board has counted since.
class FixedGridLoader final : public IGridLoader {
public:
    std::vector<ObjectiveItem> Objectives;
    // Names in the order they were asked for. They do not influence the answer, which is built
    // from Objectives alone.
    std::vector<std::string> Asked;
    Task<std::shared_ptr<GridData>> Load(std::string levelName) override {
        Asked.push_back(levelName);
        // A new record with copied items on each load, so a caller that changes its goals does not
        // change the next answer.
        auto record = std::make_shared<GridData>();
        for (const auto& item : Objectives) record->Objectives.push_back(std::make_shared<ObjectiveItem>(item));
        return FromResult(record);
    }
};

// One object answers for six interfaces, so a test finds the counters and prepared answers of all
// of them in one place. The defaults refuse: no tutorial starts and no skip is offered until the
// test says so.
class GameWindowFeatures final : public ILevelGridNameProvider,
                                 public ITutorialStarter,
                                 public IGameWindowQuestCell,
                                 public ISkipLevelForAdsController,
                                 public IRestartConfirmation,
                                 public ILevelRestartController {
public:
    std::string CurrentGridDataConfigName() const override { return "Level_7"; }

    std::set<std::string> TutorialsThatStart;
    std::vector<std::string> TutorialsAsked;
    bool TryStartTutorial(const std::string& id, bool) override {
        // Noted before the lookup, so refused tutorials are listed too.
        TutorialsAsked.push_back(id);
        return TutorialsThatStart.contains(id);
    }

    bool ShowQuestIn(SceneObject&) override { return false; }

    bool SkipAllowed = false;
    CompletionSource<bool> AdAnswer;
    int AdsStarted = 0;
    Task<bool> IsSkipLevelForAdsAvailable() override { return FromResult(SkipAllowed); }
    // Stays pending until the test completes AdAnswer. The source is replaced on each start, so an
    // answer set before the start is lost, and one from an earlier ad cannot finish a later one.
    Task<bool> WatchAdsAndSkipLevel() override {
        ++AdsStarted;
        AdAnswer = CompletionSource<bool>();
        co_return co_await AdAnswer.Wait();
    }

    CompletionSource<bool> RestartAnswer;
    int RestartsAsked = 0;
    int Restarts = 0;
    // Works like the ad above: first the window asks, then the test completes RestartAnswer with
    // the player's choice.
    Task<bool> AwaitUserRestartResponse() override {
        ++RestartsAsked;
        RestartAnswer = CompletionSource<bool>();
        co_return co_await RestartAnswer.Wait();
    }
    // Agrees each time and only counts; lives and the level flow are left untouched.
    bool TryToRestart() override {
        ++Restarts;
        return true;
    }
    void RestartAndReturnHome() override {}
    int GetRestartCountForCurrentLevel() const override { return 0; }
    void ResetRestartData() override {}
};

// Holds balances in a plain map, with no saving and no starting amounts, but tells listeners of
// increases.
class MemoryInventory final : public IInventoryController {
public:
    // Looks up without inserting, so asking for an unknown type gives 0 and leaves the map as it
    // was.
    std::int32_t GetInventoryMemberCount(InventoryType type) const override {
        const auto it = Counts.find(type);
        return it == Counts.end() ? 0 : it->second;
    }
    // Refuses each purchase whatever the balance, so no count goes down through this call.
    bool SpendInventoryMember(InventoryType, std::int32_t) override { return false; }
    void IncreaseInventoryMember(InventoryType type, std::int32_t amount) override {
        // Stored before the event is raised, so a listener that reads the balance back sees the
        // new one. Listeners get the total, not the step: adding 50 and then 30 to nothing reports
        // 50 and 80.
        Counts[type] += amount;
        _changed.Raise(type, Counts[type]);
    }
    bool IncreaseInventoryMembersOnce(const PendingPayout& payout) override {
        // Items go in one at a time, so listeners hear of each separately. Payouts are not
        // remembered; the same one given twice is added twice.
        for (const auto& item : payout.Items) IncreaseInventoryMember(item.Type, item.Amount);
        return true;
    }
    ScopedConnection AddInventoryMemberCountChangeListener(InventoryType type,
                                                           std::function<void(std::int32_t)> callback) override {
        // All types share one event, so each listener is wrapped in a filter that lets only its
        // own type through.
        return _changed.Connect([type, callback](InventoryType changed, std::int32_t count) {
            if (changed == type) callback(count);
        });
    }
    void Initialize(InventoryInitialConfig) override {}
    // Open to tests, which can set a balance here without raising an event.
    std::map<InventoryType, std::int32_t> Counts;

private:
    Event<InventoryType, std::int32_t> _changed;
};

class RecordingBanner final : public IBannerAdsHandler {
public:
    // One list for all the calls, so a test can check their order as well as their number.
    std::vector<std::string> Calls;
    void LoadBannerAd() override { Calls.push_back("Load"); }
    void ShowBannerAd() override { Calls.push_back("Show"); }
    void HideBannerAd() override { Calls.push_back("Hide"); }
    void DestroyBannerAd() override { Calls.push_back("Destroy"); }
    void BlockBannerAd() override { Calls.push_back("Block"); }
};

// Whether the board's gestures are on, as the skip panel leaves them.
class InputSwitch final : public IInputProvider {
public:
    bool Enabled = true;
    // Subscriptions are dropped and return an empty connection, so no gesture reaches the game
    // through this provider; only the switch is kept.
    ScopedConnection Tap(std::function<void(glm::vec2)>) override { return {}; }
    ScopedConnection PointerDown(std::function<void(glm::vec2)>) override { return {}; }
    ScopedConnection PointerUp(std::function<void(glm::vec2)>) override { return {}; }
    ScopedConnection Drag(std::function<void(const DragInfo&)>) override { return {}; }
    void EnableInputActions() override { Enabled = true; }
    void DisableInputActions() override { Enabled = false; }
};

// Public, so the rows of a test's table can act through it.
class GameWindowTest : public ::testing::Test {
public:
    GameWindowTest();
    ~GameWindowTest() override;

    template <class T>
    T& Resolve() const {
        // Looks the service up in the preview's project container, so it works only while the
        // preview exists.
        return preview->Project().Resolve<T>();
    }
    UIHandler& Windows() const { return Resolve<UIHandler>(); }
    // Plays a board with these objectives and opens the window over it; the announcement's record holds the same
    // goals unless the test set its own.
    GameWindow& Open(const std::vector<ObjectiveItem>& objectives);
    void Advance(double seconds) { preview->Advance(seconds); }
    // A node of the open window; the test fails when it is missing.
    SceneObject& Node(std::string_view path) const;
    template <class T>
    T& Part(std::string_view path) const {
        // The empty path means the node itself, which must carry the component.
        return Require<T>(Node(path), "");
    }
    std::string Text(std::string_view path) const;
    // Asks about the whole hierarchy, so a node under a hidden parent counts as not shown even if
    // it is active itself.
    bool Shown(std::string_view path) const { return Node(path).IsActiveInHierarchy(); }
    void Click(std::string_view path);

    std::shared_ptr<RecordingFlow> flow = std::make_shared<RecordingFlow>();
    std::shared_ptr<FixedGridLoader> loader = std::make_shared<FixedGridLoader>();
    std::shared_ptr<GameWindowFeatures> features = std::make_shared<GameWindowFeatures>();
    std::shared_ptr<MemoryInventory> inventory = std::make_shared<MemoryInventory>();
    std::shared_ptr<RecordingBanner> banner = std::make_shared<RecordingBanner>();
    std::shared_ptr<InputSwitch> input = std::make_shared<InputSwitch>();
    std::unique_ptr<BoardPreview> preview;
    // Empty until Open has run; the helpers that take a path use it without a check.
    std::shared_ptr<GameWindow> window;

private:
    std::filesystem::path _data;
};

}  // namespace plumerin::testing
