// A location that comes as a downloaded bundle: the way home after a level waits behind the loading window, which
// shows the location's download, and the location is built once it is in. A download that fails ends the wait the
// same way, the location is built from the packed copy, and the next launch fetches it again.
#include "coloring/config/coloring_config.h"
#include "coloring/scene/colorable_location.h"
#include "coloring/scene/colorable_location_view.h"
#include "coloring/spending/coins_spending.h"
#include "core/commands/functionality_readiness.h"
#include "engine/services/content/content_hash.h"
#include "scenarios/playtest_fixture.h"
#include "support/loopback_server.h"
#include "support/packed_records.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace plumerin {
namespace {

using namespace std::chrono_literals;

class ColoringDownloadTest : public PlaytestTest {
protected:
    // Bytes of the file the server keeps back until the test lets the download end.
    static constexpr std::size_t HeldBack = 256;

    ColoringDownloadTest()
        : _first(testing::ReadPackedShared<ColorableLocationsConfig>("Settings/ColorableLocationsConfig.json")
                     ->Info.ColorableLocationConfigurations.front()),
          _override(std::filesystem::temp_directory_path() /
                    ("plumerin-coloring-download-" + std::to_string(::getpid()))) {
        const std::string asset = _first.FullPrefabPath + ".xml";
        std::ifstream packed(std::filesystem::path(PLUMERIN_COOKED_ASSETS_DIR) / asset, std::ios::binary);
        _body.assign(std::istreambuf_iterator<char>(packed), {});
        _server.Routes().Get("/catalog_main.json", [this, asset](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"Id": "main", "Bundles": [{"Name": "first-location", "Labels": ["Locations"],
                "Files": [{"Asset": ")" +
                                     asset + R"(", "Address": "files/first-location", "Size": )" +
                                     std::to_string(_body.size()) + R"(, "Sha256": ")" + Sha256Hex(_body) + R"("}]}]})",
                                 "application/json");
        });
        // Most of the file at once, then a byte now and then until released, so the transfer stays alive. A
        // failing answer is held back whole until released, so that it reaches a way home already waiting for it.
        _server.Routes().Get("/files/first-location", [this](const httplib::Request&, httplib::Response& response) {
            ++_requests;
            if (const Failure failure = _failure; failure != Failure::None) {
                while (!_released && !_closing) std::this_thread::sleep_for(10ms);
                if (failure == Failure::ErrorStatus)
                    response.status = 503;
                else
                    response.set_content(_body.substr(0, _body.size() / 2), "application/octet-stream");
                return;
            }
            response.set_content_provider(_body.size(), "application/octet-stream",
                                          [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (_closing) return false;
                                              const std::size_t held = _body.size() - HeldBack;
                                              std::size_t end = _body.size();
                                              if (!_released) {
                                                  std::this_thread::sleep_for(offset < held ? 0ms : 100ms);
                                                  end = offset < held ? held : std::min(offset + 1, _body.size() - 1);
                                              }
                                              if (end > offset) sink.write(_body.data() + offset, end - offset);
                                              return true;
                                          });
        });
        _server.Start();

        std::filesystem::remove_all(_override);
        std::filesystem::create_directories(_override / "Settings");
        std::ofstream(_override / "Settings/AddressablesAssetsSettings.json")
            << R"({"Entities": [{"Completion": 1, "Labels": ["Locations"]}], "BaseCatalogPath": ")" +
                   _server.Address("/catalog_{2}.json") + R"(", "RemoteCatalogs": ["main"], "CloudStorageHost": ""})";
    }
    ~ColoringDownloadTest() override {
        _closing = true;
        driver.reset();
        _server.Stop();
        std::filesystem::remove_all(_override);
    }
    static std::string Top(const nlohmann::json& state) {
        return state["windows"].empty() ? std::string() : state["windows"].back().get<std::string>();
    }
    static bool ShowsDownload(const nlohmann::json& state) {
        for (const auto& text : state["texts"])
            if (text.get<std::string>().find(" MB") != std::string::npos) return true;
        return false;
    }
    ColorableLocation* Shown() {
        auto* view = Game().Resolve<ColorableLocationViewProvider>().View();
        return view ? view->CurrentColorableLocation() : nullptr;
    }

    // The one error line of a failed download is the start-up download's own report of it.
    static void ExpectOnlyTheDownloadsReport(const nlohmann::json& state) {
        for (const auto& error : state["errors"])
            EXPECT_NE(error.get<std::string>().find("Failed to download dependencies"), std::string::npos) << error;
    }

    // The way home after level 1 won, up to the loading window that waits for the location.
    void PlayLevelOneAndGoHome(const PlaytestOptions& options) {
        Start(options);
        ASSERT_TRUE(Send("rest")["ok"]);
        PlayUntilTheLevelEnds();
        ASSERT_TRUE(Send("await LevelCompletedWindow")["ok"]);
        ASSERT_TRUE(Send("tap Next")["ok"]);
    }

    enum class Failure { None, ErrorStatus, CutShort };

    ColorableLocationConfigurations _first;
    std::filesystem::path _override;
    std::string _body;
    testing::LoopbackServer _server;
    std::atomic<bool> _released = false;
    std::atomic<Failure> _failure = Failure::None;
    std::atomic<int> _requests = 0;
    std::atomic<bool> _closing = false;
};

TEST_F(ColoringDownloadTest, TheWayHomeWaitsForTheLocationsDownloadBehindTheLoadingWindow) {
    ASSERT_GT(_body.size(), 2 * HeldBack);
    auto options = Options();
    options.AssetsOverride = _override;
    ASSERT_NO_FATAL_FAILURE(PlayLevelOneAndGoHome(options));

    // The download is held: the loading window stays and counts its megabytes, and no location is built.
    auto state = Send("state");
    bool counted = false;
    for (int step = 0; step < 40; ++step) {
        // Real time too, for the held bytes to trickle in and report progress.
        std::this_thread::sleep_for(30ms);
        Send("wait 0.25");
        state = Send("state");
        counted = counted || ShowsDownload(state);
    }
    EXPECT_EQ(Top(state), "LoadingWindow") << state.dump();
    EXPECT_TRUE(counted) << state.dump();
    EXPECT_EQ(Shown(), nullptr);

    _released = true;
    for (int step = 0; step < 200 && Top(state) != "LocationColoringWindow"; ++step) {
        std::this_thread::sleep_for(5ms);
        Send("wait 0.1");
        state = Send("state");
    }
    ASSERT_EQ(Top(state), "LocationColoringWindow") << state.dump();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->ID(), _first.ID);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(options.DataFolder) / "ContentCache"));
    EXPECT_TRUE(state["errors"].empty()) << state.dump();
}

// The server answers an error, or a whole-looking answer with half the file: either way the wait ends, the location
// stands from the packed copy, the visit runs on a released screen, the level's coins and progress are kept, and
// the next launch asks for the file again and keeps it.
TEST_F(ColoringDownloadTest, AFailedDownloadEndsTheWaitAndTheNextLaunchFetchesTheLocationAgain) {
    struct Case {
        const char* Name;
        Failure Answer;
    };
    for (const Case& c : {Case{"an error status", Failure::ErrorStatus}, Case{"a body cut short", Failure::CutShort}}) {
        SCOPED_TRACE(c.Name);
        Uninstall();
        _released = false;
        _failure = c.Answer;
        _requests = 0;
        auto options = Options();
        options.AssetsOverride = _override;
        ASSERT_NO_FATAL_FAILURE(PlayLevelOneAndGoHome(options));

        auto state = Send("state");
        for (int step = 0; step < 10; ++step) state = (Send("wait 0.25"), Send("state"));
        ASSERT_EQ(Top(state), "LoadingWindow") << state.dump();
        ASSERT_EQ(Shown(), nullptr);
        ASSERT_EQ(_requests, 1);

        _released = true;
        for (int step = 0; step < 200 && Top(state) != "LocationColoringWindow"; ++step) {
            std::this_thread::sleep_for(5ms);
            state = (Send("wait 0.1"), Send("state"));
        }
        ASSERT_TRUE(Send("await LocationColoringWindow")["ok"]) << Send("state").dump();
        state = Send("state");
        EXPECT_FALSE(state["blocked"]) << state.dump();
        EXPECT_TRUE(Game().Resolve<IFunctionalityReadinessProvider>().IsFunctionalityReady(
            FunctionalitiesToAwaitTypes::LocationColoring));
        ASSERT_NE(Shown(), nullptr);
        EXPECT_EQ(Shown()->ID(), _first.ID);
        const float coins = Game().Resolve<ILocationColoringCoinsSpendingHandler>().AvailableCoinsCount();
        EXPECT_GT(coins, 0.0f) << "the level's location coins wait for the visit";
        ExpectOnlyTheDownloadsReport(state);

        // An orderly quit, and a launch on a server that now answers.
        driver.reset();
        EXPECT_EQ(nlohmann::json::parse(ReadSave("SavedLevelProgressInfo.json"))["currentLevelIndex"], 2);
        EXPECT_EQ(nlohmann::json::parse(ReadSave("UserDataSavedInfo.json"))["LocationCoins"].get<float>(), coins);
        _failure = Failure::None;
        const int asked = _requests;
        Start(options);
        const auto kept = std::filesystem::path(options.DataFolder) / "ContentCache" / Sha256Hex(_body);
        for (int step = 0; step < 200 && !std::filesystem::exists(kept); ++step) {
            std::this_thread::sleep_for(5ms);
            Send("wait 0.1");
        }
        EXPECT_GT(_requests, asked);
        EXPECT_TRUE(std::filesystem::exists(kept));
        ExpectOnlyTheDownloadsReport(Send("state"));
    }
}

}  // namespace
}  // namespace plumerin
