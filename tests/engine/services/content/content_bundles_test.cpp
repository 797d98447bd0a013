/*
 * Runs content bundles against a real HTTP server on the loopback interface, with a packed asset
 * that a downloaded bundle is meant to replace. A catalog lists each file's address, size and
 * hash; the download runs on a worker, and its progress and result reach the test through the
 * main-thread queue, which Pump drains. A file that passes the checks lands in a cache folder and
 * replaces the packed text in the asset store. Faulty files and catalogs must leave the packed
 * asset in use.
 */
#include "engine/services/content/content_bundles.h"

#include "engine/assets/asset_store.h"
#include "engine/async/background_worker.h"
#include "engine/platform/temp_folder.h"
#include "engine/services/content/content_hash.h"
#include "support/loopback_server.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

namespace plumerin {
namespace {

using namespace std::chrono_literals;

// Size and hash come from the body passed in, not from what the server will send, so a test can
// list one file and serve another. The texts are pasted in unescaped and must hold no quotes or
// backslashes.
std::string CatalogText(const std::string& address, const std::string& body, const std::string& asset) {
    return R"({"Id": "main", "Bundles": [{"Name": "meadow", "Labels": ["Locations"], "Files": [{"Asset": ")" + asset +
           R"(", "Address": ")" + address + R"(", "Size": )" + std::to_string(body.size()) + R"(, "Sha256": ")" +
           Sha256Hex(body) + R"("}]}]})";
}

// A packed asset, a server offering a bundle that replaces it, and the main-thread pump a frame loop would run.
class ContentBundlesTest : public ::testing::Test {
protected:
    ContentBundlesTest() {
        std::filesystem::create_directories(_packed / "Scenes");
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // store opens the folder.
        std::ofstream(_packed / "Scenes/Meadow.xml") << "packed meadow";
        _body.assign(300 * 1024, 'm');
        // Handlers look at the strings when a request arrives, so a test changes an answer by
        // assigning before it asks. An empty string selects the normal answer.
        _server.Routes().Get("/catalog.json", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(_catalog.empty() ? CatalogText("files/meadow", _body, "Scenes/Meadow.xml") : _catalog,
                                 "application/json");
        });
        _server.Routes().Get("/files/meadow", [this](const httplib::Request&, httplib::Response& response) {
            // Atomic because handlers run on the server's threads while the test reads the count.
            ++_fileRequests;
            response.set_content(_served.empty() ? _body : _served, "application/octet-stream");
        });
        _server.Routes().Get("/files/slow", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/octet-stream",
                                                  [this](std::size_t, httplib::DataSink& sink) {
                                                      // Sends no bytes but returns true, which keeps the
                                                      // response open and silent until the client leaves
                                                      // or the fixture closes.
                                                      std::this_thread::sleep_for(20ms);
                                                      return sink.is_writable() && !_closing;
                                                  });
        });
        _server.Start();
    }
    ~ContentBundlesTest() override {
        // Set before stopping so that a silent response still in progress ends at its next check,
        // about 20 ms later. Both steps come before the members used by the handlers are
        // destroyed.
        _closing = true;
        _server.Stop();
    }

    std::shared_ptr<ContentBundles> Open() {
        auto store = AssetStore::Open(_packed);
        // Each call starts again from the packed files alone, as a launch would, while the cache
        // folder stays the same across calls within one test.
        _store = std::make_shared<AssetStore>(std::move(store).Value());
        ContentBundlesOptions options{.CacheFolder = _folder / "cache"};
        // Keeps the silent download short: it fails after about a second, well within the 20
        // seconds Pump allows.
        options.FileLimits.StallSeconds = 1.0;
        options.CatalogLimits.StallSeconds = 1.0;
        return std::make_shared<ContentBundles>(*_store, _worker, _queue, std::make_shared<HttpContentFetcher>(),
                                                options);
    }
    // Bounded so that a fault fails the test rather than hanging it.
    void Pump(const ContentOperation& operation) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!operation.IsDone() && std::chrono::steady_clock::now() < deadline) {
            // Results become visible through this drain, so an operation cannot finish while the
            // test is not pumping.
            _queue.Drain();
            std::this_thread::sleep_for(1ms);
        }
        // A failed ASSERT leaves Pump but not the calling test, which carries on to its own
        // checks.
        ASSERT_TRUE(operation.IsDone()) << operation.Name() << " never ended";
    }
    std::shared_ptr<ContentBundles> OpenWithCatalog() {
        auto bundles = Open();
        auto catalog = bundles->LoadCatalog(_server.Address("/catalog.json"));
        Pump(*catalog);
        EXPECT_EQ(catalog->Status(), ContentStatus::Succeeded) << catalog->Error();
        return bundles;
    }

    TempFolder _folder;
    std::filesystem::path _packed = _folder / "packed";
    std::string _body;
    std::string _served;
    std::string _catalog;
    std::atomic<int> _fileRequests{0};
    std::atomic<bool> _closing{false};
    testing::LoopbackServer _server;
    MainThreadQueue _queue;
    // Takes the queue by reference, so the queue is declared first and is still there when the
    // worker is destroyed.
    BackgroundWorker _worker{_queue};
    std::shared_ptr<AssetStore> _store;
};

TEST_F(ContentBundlesTest, DownloadsWithProgressChecksCachesAndLaysTheBundleOverThePackedAsset) {
    auto bundles = OpenWithCatalog();
    // Nothing is cached yet, so the full 300 * 1024 bytes are still to be fetched.
    EXPECT_EQ(bundles->LabelsDownloadSize({"Locations"}), static_cast<std::int64_t>(_body.size()));
    EXPECT_EQ(_store->ReadText("Scenes/Meadow.xml").Value(), "packed meadow") << "nothing is used before it is checked";

    auto download = bundles->DownloadLabels({"Locations"});
    EXPECT_FALSE(download->IsDone()) << "the transfer runs off the main thread";
    std::vector<ContentDownloadStatus> seen;
    // The callback refers to both locals and runs inside Pump, on the test's own thread. The
    // returned connection is held to keep the subscription alive.
    auto watch = download->OnProgress([&] { seen.push_back(download->DownloadStatus()); });
    Pump(*download);

    ASSERT_EQ(download->Status(), ContentStatus::Succeeded) << download->Error();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().DownloadedBytes, static_cast<std::int64_t>(_body.size()));
    EXPECT_FLOAT_EQ(seen.back().Percent(), 1.0f);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i].DownloadedBytes, seen[i - 1].DownloadedBytes);
    // The name without its extension finds the asset too, now with the downloaded text.
    EXPECT_EQ(_store->ReadText("Scenes/Meadow").Value(), _body);
    // Cached files are named by the hash of their content, which lets a later launch recognise
    // them.
    EXPECT_TRUE(std::filesystem::exists(_folder / "cache" / Sha256Hex(_body)));
    EXPECT_EQ(bundles->DownloadSize("Scenes/Meadow.xml"), 0);

    // The next launch finds the checked file in the cache and fetches nothing.
    bundles.reset();
    // Opening again replaces the store, so the bundle's text can only come from the cache. The
    // request count covers both launches.
    auto relaunched = OpenWithCatalog();
    EXPECT_EQ(relaunched->LabelsDownloadSize({"Locations"}), 0);
    EXPECT_EQ(_store->ReadText("Scenes/Meadow.xml").Value(), _body);
    EXPECT_EQ(_fileRequests, 1);
}

TEST_F(ContentBundlesTest, ABadAnswerEndsTheDownloadAndIsNeverUsed) {
    struct Case {
        const char* Name;
        std::string Served;
        std::string Address;
    };
    // Correct bytes, but half of them: the length gives it away. The garbage case has the right
    // length and fails by its hash alone.
    const std::string half(150 * 1024, 'm');
    const std::vector<Case> cases{
        {"truncated", half, "files/meadow"},
        {"garbage of the right length", std::string(300 * 1024, 'x'), "files/meadow"},
        {"longer than listed", std::string(301 * 1024, 'm'), "files/meadow"},
        {"missing", "", "files/none"},
        {"dead", "", "http://127.0.0.1:1/files/meadow"},
        {"stalled", "", "files/slow"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        _served = test.Served;
        // The catalog lists the true body in each case, so the fault lies in the answer or the
        // address.
        _catalog = CatalogText(test.Address, _body, "Scenes/Meadow.xml");
        auto bundles = OpenWithCatalog();
        auto download = bundles->DownloadLabels({"Locations"});
        // Even a refused connection is reported later through the queue, not from inside the call.
        EXPECT_FALSE(download->IsDone());
        Pump(*download);
        EXPECT_EQ(download->Status(), ContentStatus::Failed);
        EXPECT_NE(download->Error().find("files/"), std::string::npos) << download->Error();
        EXPECT_EQ(_store->ReadText("Scenes/Meadow.xml").Value(), "packed meadow");
        EXPECT_FALSE(std::filesystem::exists(_folder / "cache" / Sha256Hex(_body)));
        // The failed file still counts as missing in full, so another attempt would fetch it from
        // the start.
        EXPECT_EQ(bundles->LabelsDownloadSize({"Locations"}), static_cast<std::int64_t>(_body.size()));
    }
}

TEST_F(ContentBundlesTest, ACatalogThatDoesNotReadOrNamesAPathOutsideTheIndexIsRefused) {
    const std::vector<std::pair<std::string, std::string>> catalogs{
        {"not json", "<html>"},
        {"outside the index", CatalogText("files/meadow", _body, "../../outside.txt")},
        {"absolute name", CatalogText("files/meadow", _body, "/etc/outside")},
        {"not a web address", CatalogText("file:///etc/passwd", _body, "Scenes/Meadow.xml")},
    };
    for (const auto& [name, text] : catalogs) {
        SCOPED_TRACE(name);
        _catalog = text;
        auto bundles = Open();
        auto catalog = bundles->LoadCatalog(_server.Address("/catalog.json"));
        Pump(*catalog);
        EXPECT_EQ(catalog->Status(), ContentStatus::Failed);
        EXPECT_NE(catalog->Error().find("/catalog.json"), std::string::npos) << catalog->Error();
        // A refused catalog adds nothing, not even its label.
        EXPECT_EQ(bundles->LabelsDownloadSize({"Locations"}), 0);
    }
    auto bundles = Open();
    // As file paths, the first and last keys would lead to the packed file. They find nothing
    // because keys are matched against the index as written and not resolved as paths.
    for (const char* key : {"../packed/Scenes/Meadow.xml", "/etc/passwd", "Scenes/../Scenes/Meadow.xml"}) {
        EXPECT_TRUE(bundles->Locations(key).empty()) << key;
    }
    // A packed asset has its one location without any catalog.
    EXPECT_EQ(bundles->Locations("Scenes/Meadow").size(), 1u);
}

}  // namespace
}  // namespace plumerin
