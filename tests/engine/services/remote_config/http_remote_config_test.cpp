/*
 * Runs the remote config client against a real HTTP server on the loopback interface and checks
 * which answers it activates, which it refuses and how long it waits. A test builds a server, a
 * temporary data folder and a game, then gives the client a provider made from the game's worker
 * and one server path. The game's fetch helper plays the part of the frame loop, draining the
 * main-thread queue until the fetch task is done. Clients that share a data folder stand for
 * successive launches.
 */
#include "engine/async/background_worker.h"
#include "engine/platform/temp_folder.h"
#include "engine/services/remote_config/http_remote_config_provider.h"
#include "engine/services/remote_config/remote_config_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

namespace plumerin {
namespace {

using namespace std::chrono_literals;

// A loopback server with one answer per path; it stops with the test.
class LoopbackServer {
public:
    LoopbackServer() {
        _server.Get("/good", [](const httplib::Request&, httplib::Response& answer) {
            answer.set_content(R"({"Pace_RELEASE":"{\"Speed\":5}","Level_1":{"GridItemList":[]}})", "application/json");
        });
        _server.Get("/garbage", [](const httplib::Request&, httplib::Response& answer) {
            answer.set_content("<html>not here</html>", "text/html");
        });
        _server.Get("/array", [](const httplib::Request&, httplib::Response& answer) {
            answer.set_content("[1,2]", "application/json");
        });
        _server.Get("/missing", [](const httplib::Request&, httplib::Response& answer) { answer.status = 404; });
        _server.Get("/slow", [](const httplib::Request&, httplib::Response& answer) {
            std::this_thread::sleep_for(1500ms);
            answer.set_content(R"({"Pace_RELEASE":"{}"})", "application/json");
        });
        _server.Get("/truncated", [](const httplib::Request&, httplib::Response& answer) {
            // Announces 1000 bytes but delivers 16. The first call, at offset 0, writes the
            // opening of an object and returns true; the next call arrives with offset 16 and
            // returns false, which makes httplib drop the connection in the middle of the body.
            answer.set_content_provider(1000, "application/json",
                                        [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                            if (offset == 0) sink.write(R"({"Pace_RELEASE":)", 16);
                                            return offset == 0;
                                        });
        });
        // The system picks a free port, so runs side by side do not collide. Binding here, before
        // the thread starts, means the port is known when the constructor returns.
        _port = _server.bind_to_any_port("127.0.0.1");
        // Listening blocks, so it needs a thread of its own. The wait that follows keeps a test
        // from sending a request, or stopping the server, before it is running.
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~LoopbackServer() {
        // Stopping makes the listening call return, and only then can the join end; the other way
        // round it would wait forever. Without the join, destroying the running thread would
        // terminate the process.
        _server.stop();
        _thread.join();
    }
    std::string Address(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

struct Game {
    // Must stay above the worker, whose initialiser takes it: members are built in this order and
    // destroyed in reverse.
    MainThreadQueue MainThread;
    std::shared_ptr<BackgroundWorker> Worker = std::make_shared<BackgroundWorker>(MainThread);

    // Drains the main-thread queue as frames would, until the fetch ends; counts the frames it took.
    Result<bool> Fetch(RemoteConfigClient& client, int& frames) {
        auto fetch = client.FetchAndActivate();
        // A limit in real time turns a fetch that hangs into a failed test instead of a stuck run.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        for (frames = 0; !fetch.IsDone() && std::chrono::steady_clock::now() < deadline; ++frames) {
            MainThread.Drain();
            std::this_thread::sleep_for(5ms);
        }
        // The result is read only from a finished task; running out of time is reported as an
        // ordinary failure.
        if (!fetch.IsDone()) return Failure{"the fetch never ended"};
        return fetch.Get();
    }
};

TEST(HttpRemoteConfig, FetchedValuesAreActivatedAndKeptForTheNextLaunch) {
    LoopbackServer server;
    TempFolder data;
    Game game;
    int frames = 0;
    {
        // This client lives in its own block, so it is gone before the next one opens the same
        // folder.
        RemoteConfigClient client(std::make_shared<HttpRemoteConfigProvider>(game.Worker, server.Address("/good")),
                                  data.Path());
        client.SetDefaults({{"Pace_RELEASE", R"({"Speed":1})"}});
        const auto fetched = game.Fetch(client, frames);
        ASSERT_TRUE(fetched) << fetched.Error();
        EXPECT_TRUE(fetched.Value());
        // The server sends this value as a JSON string with escaped quotes, and it comes out
        // unescaped; Level_1 is sent as an object and comes out as its JSON text.
        EXPECT_EQ(client.GetValue("Pace_RELEASE").Text, R"({"Speed":5})");
        EXPECT_EQ(client.GetValue("Level_1").Text, R"({"GridItemList":[]})") << "a value may be JSON itself";
        EXPECT_EQ(client.GetValue("Pace_RELEASE").Source, RemoteConfigValueSource::Remote);
        EXPECT_FALSE(game.Fetch(client, frames).Value()) << "the same values again are nothing new";
    }
    // No defaults are set here, so the value checked before the fetch can only have come from the
    // data folder.
    RemoteConfigClient next(std::make_shared<HttpRemoteConfigProvider>(game.Worker, server.Address("/missing")),
                            data.Path());
    EXPECT_EQ(next.GetValue("Pace_RELEASE").Text, R"({"Speed":5})") << "before any fetch of the next launch";
    // Tests the result itself, that is, whether the fetch failed, and not the flag inside it as
    // the checks on Value() do. The 404 must leave the stored value in place.
    EXPECT_FALSE(game.Fetch(next, frames));
    EXPECT_EQ(next.GetValue("Pace_RELEASE").Text, R"({"Speed":5})");
}

TEST(HttpRemoteConfig, BadAnswersAreNeverUsedAndNeverHoldAFrame) {
    LoopbackServer server;
    TempFolder data;
    Game game;
    // Fault is a piece of text to look for in the error, not the whole message.
    const struct {
        std::string Path;
        std::string Fault;
    } answers[] = {
        {"/garbage", "not a JSON object"},
        {"/array", "not a JSON object"},
        {"/missing", "status 404"},
        {"/slow", "Timeout"},
        {"/truncated", "GET http://127.0.0.1"},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.Path);
        RemoteConfigClient client(std::make_shared<HttpRemoteConfigProvider>(game.Worker, server.Address(answer.Path)),
                                  data.Path());
        client.SetDefaults({{"Pace_RELEASE", R"({"Speed":1})"}});
        // Well below the 1500 ms that the slow path sleeps. The 1200 ms bound further down lies
        // between the two, so a client that sat out the slow answer would fail it.
        client.SetFetchTimeout(300ms);
        int frames = 0;
        const auto started = std::chrono::steady_clock::now();
        const auto fetched = game.Fetch(client, frames);
        ASSERT_FALSE(fetched);
        EXPECT_NE(fetched.Error().find(answer.Fault), std::string::npos) << fetched.Error();
        EXPECT_LT(std::chrono::steady_clock::now() - started, 1200ms) << "the time-out bounds the wait";
        EXPECT_GT(frames, 0) << "the frames ran on while the answer was awaited";
        EXPECT_EQ(client.GetValue("Pace_RELEASE").Source, RemoteConfigValueSource::Default);
    }
    // Nothing is expected to listen on this port, so here the connection itself fails, where the
    // cases above at least reach a server.
    RemoteConfigClient dead(std::make_shared<HttpRemoteConfigProvider>(game.Worker, "http://127.0.0.1:1/none"),
                            data.Path());
    int frames = 0;
    EXPECT_FALSE(game.Fetch(dead, frames));
}

}  // namespace
}  // namespace plumerin
