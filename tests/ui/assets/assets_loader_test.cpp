/*
 * Tests how addresses are rewritten, how loads under way are registered, and how the loader
 * downloads, caches and releases assets. The first two tests work on plain objects; the fixture
 * runs a real content system against a loopback HTTP server. The server's catalog names a file
 * that also exists in the packed folder with other content, so a result shows where it came from.
 * A test loads that catalog first, then asks the loader, which registers its work in the shared
 * data container. Tasks that wait for the queue or the scheduler move on only while Pump drives
 * both on the test thread.
 */
#include "ui/assets/assets_loader.h"

#include "engine/async/background_worker.h"
#include "engine/platform/temp_folder.h"
#include "engine/services/content/content_hash.h"
#include "support/loopback_server.h"
#include "ui/assets/addressables_service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

namespace plumerin {
namespace {

using namespace std::chrono_literals;

TEST(AddressablesService, AddsTheCacheBypassOnlyToStorageAddressesThatLackIt) {
    const std::string host = "storage.example.org";
    // The bypass is joined with "?" when the address has no query and with "&" when it has one. A
    // parameter already there stays as it is, even with the value 0, and so do another host and a
    // relative path.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"https://storage.example.org/b/meadow", "https://storage.example.org/b/meadow?ignoreCache=1"},
        {"https://storage.example.org/b/meadow?alt=media",
         "https://storage.example.org/b/meadow?alt=media&ignoreCache=1"},
        {"https://storage.example.org/b/meadow?ignoreCache=0", "https://storage.example.org/b/meadow?ignoreCache=0"},
        {"https://other.example.org/b/meadow", "https://other.example.org/b/meadow"},
        {"b/meadow", "b/meadow"},
    };
    for (const auto& [address, expected] : cases) EXPECT_EQ(AddressablesService::ValidateUrl(address, host), expected);
    EXPECT_EQ(AddressablesService::ValidateUrl(cases[0].first, ""), cases[0].first) << "no host, no rewriting";

    // The catalog address gets the bypass although no host is passed here; the given name fills
    // {2}, while the other two parts come from the service.
    EXPECT_EQ(AddressablesService::CatalogAddress("https://cdn.example.org/{0}/{1}/catalog_{2}.json", "main"),
              "https://cdn.example.org/Prod/Android/catalog_main.json?ignoreCache=1");
}

TEST(AddressableDataContainer, KeepsTheFirstEntryAndReportsDoneWhenNothingRuns) {
    FrameScheduler scheduler;
    AddressableDataContainer data(scheduler);
    auto first = std::make_shared<ContentOperation>("first");
    auto second = std::make_shared<ContentOperation>("second");
    EXPECT_TRUE(data.TryAdd("Sounds/Click.ogg", first));
    // The refused add leaves its operation alone: second is still valid below, and the key still
    // leads to first.
    EXPECT_FALSE(data.TryAdd("Sounds/Click.ogg", second));
    EXPECT_EQ(data.TryGet("Sounds/Click.ogg")->Operation, first);
    EXPECT_FALSE(data.TryRemove("never added"));
    EXPECT_TRUE(second->IsValid());

    // No Mandatory load is registered, so the total is 0 and Percent must answer 1 instead of
    // dividing 0 by 0. The entry added above was given no class and counts as Optional.
    const auto status = data.GetDownloadStatus(LoadCompletion::Mandatory);
    EXPECT_TRUE(status.IsDone);
    EXPECT_EQ(status.TotalBytes, 0);
    EXPECT_FLOAT_EQ(status.Percent(), 1.0f);
    EXPECT_FALSE(data.GetDownloadStatus(LoadCompletion::Optional).IsDone) << "the running load is of that class";
    EXPECT_TRUE(data.GetDownloadStatus(static_cast<LoadCompletion>(0)).IsDone) << "0 matches nothing";

    // Watching a class with no load gives false, and only after a tick, so a caller can't count on
    // an answer in the same frame.
    auto observed = data.TryObserveDownloadProgress(LoadCompletion::Mandatory);
    EXPECT_FALSE(observed.IsDone()) << "answers after one frame";
    scheduler.Tick(0.016);
    ASSERT_TRUE(observed.IsDone());
    EXPECT_FALSE(observed.Get());

    // The test's own pointer keeps the object alive, so what changes here is the operation's
    // validity, not its lifetime.
    EXPECT_TRUE(data.TryRemove("Sounds/Click.ogg"));
    EXPECT_FALSE(first->IsValid()) << "removing releases the operation";
}

// The loader over a live content system: a catalog on a loopback server, a packed asset it replaces.
class AssetsLoaderTest : public ::testing::Test {
protected:
    // The order matters: the packed file exists before the store opens its folder, the routes are
    // set before the server starts, and the address for the settings is taken after the start.
    AssetsLoaderTest() {
        std::filesystem::create_directories(_folder / "packed/Scenes");
        std::ofstream(_folder / "packed/Scenes/Meadow.xml") << "<object name=\"Packed\"/>";
        // The catalog is built from _body on request, so its size and hash match the bytes served
        // by the other route.
        _server.Routes().Get("/catalog.json", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(
                R"({"Id": "main", "Bundles": [{"Name": "meadow", "Labels": ["Locations"], "Files": [{"Asset": "Scenes/Meadow.xml", "Address": "meadow.xml", "Size": )" +
                    std::to_string(_body.size()) + R"(, "Sha256": ")" + Sha256Hex(_body) + R"("}]}]})",
                "application/json");
        });
        _server.Routes().Get("/meadow.xml", [this](const httplib::Request&, httplib::Response& response) {
            ++_fileRequests;
            response.set_content(_body, "application/xml");
        });
        _server.Start();
        _store = std::make_shared<AssetStore>(AssetStore::Open(_folder / "packed").Value());
        _content = std::make_shared<ContentBundles>(*_store, _worker, _queue, std::make_shared<HttpContentFetcher>(),
                                                    ContentBundlesOptions{.CacheFolder = _folder / "cache"});
        // The reader holds its own share of the store and adds the extension, so "Scenes/Meadow"
        // reads "Scenes/Meadow.xml". A failed read becomes an empty optional.
        _templates = std::make_unique<TemplateLibrary>(
            [store = _store](std::string_view address) -> std::optional<std::string> {
                auto text = store->ReadText(std::string(address) + ".xml");
                return text ? std::optional(text.Value()) : std::nullopt;
            },
            std::make_shared<Theme>());
        _settings->Entities = {{LoadCompletion::Optional, {"Locations"}}};
        _settings->BaseCatalogPath = _server.Address("/catalog.json");
        _loader = std::make_unique<AssetsLoader>(*_content, *_store, *_templates, _data, _scheduler, _settings);
    }

    // Each pass advances game time by 16 ms but sleeps only 1 ms, which leaves the worker and the
    // server time to run. ASSERT_TRUE returns from Pump alone, so after the 20 s limit the calling
    // test still goes on.
    template <class T>
    void Pump(const Task<T>& task) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) {
            _queue.Drain();
            _scheduler.Tick(0.016);
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(task.IsDone());
    }

    // Members are destroyed in reverse order, so the loader goes before what it refers to, and the
    // server before the body and the counter its handlers use.
    TempFolder _folder;
    // The padding makes the file 65,571 bytes long: 26 for the opening tag, 65,536 spaces and 9
    // for the closing tag.
    std::string _body = std::string("<object name=\"Downloaded\">") + std::string(64 * 1024, ' ') + "</object>";
    // Atomic, because the handler counts on a server thread while the test reads it on its own.
    std::atomic<int> _fileRequests{0};
    testing::LoopbackServer _server;
    MainThreadQueue _queue;
    BackgroundWorker _worker{_queue};
    FrameScheduler _scheduler;
    std::shared_ptr<AssetStore> _store;
    std::shared_ptr<ContentBundles> _content;
    std::unique_ptr<TemplateLibrary> _templates;
    AddressableDataContainer _data{_scheduler};
    std::shared_ptr<AddressablesAssetsSettings> _settings = std::make_shared<AddressablesAssetsSettings>();
    std::unique_ptr<AssetsLoader> _loader;
};

TEST_F(AssetsLoaderTest, TwoDownloadsOfAGroupFetchOnceAndObserversSeeTheirProgress) {
    AddressablesService service(*_content, _settings);
    _settings->RemoteCatalogs = {};
    auto initialized = service.Initialize();
    ASSERT_TRUE(initialized.IsDone());
    EXPECT_EQ(_content->LabelsDownloadSize({"Locations"}), 0) << "no catalog names, no catalog";

    auto catalog = _content->LoadCatalog(_server.Address("/catalog.json"));
    Pump(catalog->Wait());
    // The packed copy of the same asset doesn't count as cached.
    EXPECT_FALSE(_loader->IsAssetCached("Scenes/Meadow").Get());

    // The settings give labels to Optional alone, so both calls want the same group. Both start
    // before anything is pumped, so the second meets the first still under way.
    auto first = _loader->DownloadDependenciesAsync(LoadCompletion::Optional | LoadCompletion::Mandatory);
    auto second = _loader->DownloadDependenciesAsync(LoadCompletion::Optional);
    std::vector<ContentDownloadStatus> seen;
    auto observed = _data.TryObserveDownloadProgress(
        std::string("Scenes/Meadow.xml"), [&](const ContentDownloadStatus& status) { seen.push_back(status); });
    // The size is known from the catalog before any byte of the file has arrived.
    EXPECT_TRUE(_data.GetDownloadStatus(LoadCompletion::Optional).TotalBytes > 0);
    Pump(observed);
    Pump(first);
    Pump(second);

    EXPECT_TRUE(observed.Get());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().DownloadedBytes, static_cast<std::int64_t>(_body.size()));
    EXPECT_EQ(_fileRequests, 1);
    EXPECT_EQ(_data.TryGet("Locations"), nullptr) << "a download entry lives only while it runs";
    EXPECT_TRUE(_loader->IsAssetCached("Scenes/Meadow").Get());
}

TEST_F(AssetsLoaderTest, ALoadDownloadsTheBundleFirstAndUnknownNamesAreNoSuchAsset) {
    auto catalog = _content->LoadCatalog(_server.Address("/catalog.json"));
    Pump(catalog->Wait());

    // No download is asked for beforehand. The node's name tells the copies apart: "Downloaded"
    // from the server, "Packed" from the folder.
    auto scene = _loader->LoadAsync<TemplateNode>("Scenes/Meadow");
    Pump(scene);
    const auto node = scene.Get();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Name, "Downloaded");
    EXPECT_NE(_data.TryGet("Scenes/Meadow"), nullptr) << "registered until released";
    EXPECT_TRUE(_loader->TryRelease("Scenes/Meadow"));

    // The first key leads out of the packed folder and back to a file that exists, so it is
    // refused for its form, not because the file is absent. A refused load ends with a null
    // result, not an exception.
    for (const char* key : {"../packed/Scenes/Meadow.xml", "/etc/hostname", "Scenes/Nowhere"}) {
        EXPECT_FALSE(_loader->CheckAssetExistence(key)) << key;
        auto text = _loader->LoadAsync<std::string>(key);
        Pump(text);
        EXPECT_EQ(text.Get(), nullptr) << key;
    }
}

}  // namespace
}  // namespace plumerin
