// A location that comes as a downloaded bundle: the way home after a level waits behind the loading window, which
// shows the location's download, and the location is built once it is in.
#include "coloring/config/coloring_config.h"
#include "coloring/scene/colorable_location.h"
#include "coloring/scene/colorable_location_view.h"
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
        // Most of the file at once, then a byte now and then until released, so the transfer stays alive.
        _server.Routes().Get("/files/first-location", [this](const httplib::Request&, httplib::Response& response) {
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

    ColorableLocationConfigurations _first;
    std::filesystem::path _override;
    std::string _body;
    testing::LoopbackServer _server;
    std::atomic<bool> _released = false;
    std::atomic<bool> _closing = false;
};

TEST_F(ColoringDownloadTest, TheWayHomeWaitsForTheLocationsDownloadBehindTheLoadingWindow) {
    ASSERT_GT(_body.size(), 2 * HeldBack);
    auto options = Options();
    options.AssetsOverride = _override;
    Start(options);
    ASSERT_TRUE(Send("rest")["ok"]);
    PlayUntilTheLevelEnds();
    ASSERT_TRUE(Send("await LevelCompletedWindow")["ok"]);
    ASSERT_TRUE(Send("tap Next")["ok"]);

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

}  // namespace
}  // namespace plumerin
