/*
 * Checks how the game works out the real time from a web server's Date header and whether it is
 * online from a ping. A local HTTP server and a settable clock make both sides of the comparison
 * known. Requests run on a worker, and their results arrive when the main-thread queue is drained,
 * so the tests run short frames until an answer, an error or a bound is reached. In each failing
 * case the provider must fall back to the device clock and measure no difference.
 */
#include "core/time/real_time_provider.h"

#include "core/time/internet_availability_provider.h"
#include "engine/async/background_worker.h"
#include "engine/async/main_thread_queue.h"
#include "engine/platform/file_system.h"
#include "engine/platform/network.h"
#include "engine/platform/temp_folder.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <functional>
#include <thread>

namespace plumerin {
namespace {

class FixedClock final : public WallClock {
public:
    explicit FixedClock(DateTime now) : Now(now) {}
    DateTime UtcNow() const override { return Now; }
    // Public so that a test can move the device clock while the provider is already using it.
    DateTime Now;
};

// A loopback web server answering every GET with what `answer` makes; stops by itself at the end of the test.
class LoopbackServer {
public:
    explicit LoopbackServer(std::function<void(httplib::Response&)> answer) {
        // The handler keeps its own copy of `answer` and runs on the server's threads, so whatever
        // the function refers to must outlive the server and bear being read from another thread.
        _server.Get(".*", [answer](const httplib::Request&, httplib::Response& response) { answer(response); });
        // Bound before the thread starts, so the port is known and Address is right as soon as the
        // constructor returns.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~LoopbackServer() {
        // Stopping makes the listening call return, which the join waits for. A thread destroyed
        // without being joined would end the whole process.
        _server.stop();
        _thread.join();
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port) + "/search?q="; }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

const DateTime DeviceNow(2026, 3, 10, 12, 0, 0);

// The game's main loop in small: the worker's answers arrive at the drain, frames tick the scheduler.
struct TimeServices {
    TempFolder Data;
    // The worker refers to this queue, so the queue has to be declared above it.
    MainThreadQueue MainThread;
    FrameScheduler Scheduler;
    BackgroundWorker Worker{MainThread};
    std::shared_ptr<FixedClock> Clock = std::make_shared<FixedClock>(DeviceNow);
    std::shared_ptr<RealTimeProvider> Provider;

    explicit TimeServices(const std::string& address, double timeoutSeconds = 5) {
        std::shared_ptr<WebPageHeadersProvider> page = std::make_shared<DeviceClockHeadersProvider>();
        if (!address.empty()) page = std::make_shared<HttpHeadersProvider>(Worker, address, timeoutSeconds);
        auto settings = std::make_shared<GoogleRequestSettings>(GoogleRequestSettings{address, ""});
        // Pings are answered without the network here, so these tests depend on nothing but the
        // page request.
        auto requests = std::make_shared<GoogleRequestMaker>(page, std::make_shared<AlwaysOnlinePingService>(),
                                                             settings, Scheduler);
        Provider = std::make_shared<RealTimeProvider>(requests, Clock);
        Provider->Construct(std::make_shared<JsonSaveAndLoadConverter>(), PersistentDataFolder{Data.Path()});
        // Comes after Construct, which supplies the converter and the data folder. No test asks
        // for the time to be fetched: running frames after this is enough for the answer to come
        // in.
        Provider->Initialize();
    }
    ~TimeServices() { Scheduler.Shutdown(); }

    // Runs frames until `done` holds or the bound is reached; every frame returns at once, whatever the server does.
    void RunFramesUntil(const std::function<bool()>& done, int frames = 2000) {
        // The default bound is 2000 frames of at least 2 ms, some four seconds of real time but
        // about 33 seconds for the scheduler. A caller must check its condition again afterwards,
        // as reaching the bound is not reported.
        for (int i = 0; i < frames && !done(); ++i) {
            MainThread.Drain();
            Scheduler.Tick(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

TEST(RealTimeProvider, CorrectsTheDeviceClockByTheServersDateHeader) {
    // The difference is device time minus server time, and the real time is the device clock minus
    // that. Two hours ahead: the device says 12:00, the server 10:00, the difference is +2 h and
    // 12:00 - 2 h = 10:00. For the device that is behind, -95 minutes gives 13:35. The times are
    // whole seconds because the header carries nothing finer, so they can be compared exactly.
    const struct {
        const char* Name;
        const char* HeaderName;
        TimeSpan DeviceAhead;
    } cases[] = {
        {"device two hours ahead", "Date", TimeSpan::FromHours(2)},
        {"device behind", "Date", TimeSpan::FromMinutes(-95)},
        {"header name in lower case", "date", TimeSpan::FromSeconds(30)},
    };
    for (const auto& [name, headerName, ahead] : cases) {
        testing::LogCapture log;
        const auto serverNow = DeviceNow - ahead;
        LoopbackServer server([&](httplib::Response& response) {
            response.set_header(headerName, serverNow.ToHttpText());
            response.set_content("a body nobody keeps", "text/plain");
        });
        TimeServices time(server.Address());
        // No frame has run yet, so even an answer that has already arrived cannot have been
        // delivered.
        EXPECT_EQ(time.Provider->GetRealDateTime(), DeviceNow) << name << ": device time until the answer is in";
        time.RunFramesUntil([&] { return time.Provider->TimeDifference().has_value(); });
        ASSERT_TRUE(time.Provider->TimeDifference()) << name;
        EXPECT_EQ(*time.Provider->TimeDifference(), ahead) << name;
        EXPECT_EQ(time.Provider->GetRealDateTime(), serverNow) << name;
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Local Device Time is " + ahead.ToText())) << name;

        // Moving the device clock later in the run keeps the measured difference.
        time.Clock->Now = DeviceNow + TimeSpan::FromDays(1);
        // The stored difference is applied to the clock's current value at each call: a day later
        // on the device is a day later in real time, without a new request.
        EXPECT_EQ(time.Provider->GetRealDateTime(), serverNow + TimeSpan::FromDays(1)) << name;
    }
}

TEST(RealTimeProvider, BadAnswersLeaveTheDeviceClockWithoutStallingAFrame) {
    // Atomic because the test sets it while the slow answer reads it on a server thread.
    std::atomic<bool> release{false};
    const struct {
        const char* Name;
        std::function<void(httplib::Response&)> Answer;
        const char* Logged;
    } cases[] = {
        {"no Date header", [](httplib::Response& r) { r.set_content("x", "text/plain"); },
         "required header is missing"},
        {"garbage Date", [](httplib::Response& r) { r.set_header("Date", "yesterday-ish"); }, "does not read"},
        {"server error", [](httplib::Response& r) { r.status = 500; }, "status 500"},
        {"slow past the limit",
         [&](httplib::Response& r) {
             // Holds the answer back for up to 300 * 10 ms = 3 s, well past the half second the
             // request is allowed. The flag ends the wait early, so the server's destructor need
             // not sit through the rest.
             for (int i = 0; i < 300 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
             r.set_header("Date", DeviceNow.ToHttpText());
         },
         "Web request to"},
    };
    for (const auto& [name, answer, logged] : cases) {
        testing::LogCapture log;
        release = false;
        LoopbackServer server(answer);
        TimeServices time(server.Address(), 0.5);
        time.RunFramesUntil([&] { return !logging::ErrorLines().empty() && log.Contains(LogLevel::Error, logged); });
        EXPECT_TRUE(log.Contains(LogLevel::Error, logged)) << name;
        EXPECT_FALSE(time.Provider->TimeDifference()) << name;
        EXPECT_EQ(time.Provider->GetRealDateTime(), DeviceNow) << name;
        // Set before the server goes out of scope, whose join would otherwise wait for the slow
        // answer.
        release = true;
    }
}

TEST(RealTimeProvider, ADeadServerAndNoServerBothGiveDeviceTime) {
    testing::LogCapture log;
    TimeServices dead("http://127.0.0.1:1/search?q=", 2);
    // Waits for the error and not for a difference, since a difference will never come.
    dead.RunFramesUntil([&] { return log.Contains(LogLevel::Error, "Web request to"); });
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Web request to http://127.0.0.1:1/")) << "the error names the address";
    EXPECT_EQ(dead.Provider->GetRealDateTime(), DeviceNow);

    TimeServices none("");
    EXPECT_EQ(none.Provider->GetRealDateTime(), DeviceNow);
    // The log still holds the dead server's error, so this looks for a text which that failure
    // does not produce.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "required header")) << "with no page nobody is asked";
}

TEST(RealTimeProvider, TheSwitchIsSavedAndWinsOverAMeasuredDifference) {
    LoopbackServer server(
        [](httplib::Response& r) { r.set_header("Date", (DeviceNow - TimeSpan::FromHours(2)).ToHttpText()); });
    // Separate from the services' own folder, which is removed with them at the end of the inner
    // scope; the saved files are copied here to be read afterwards.
    TempFolder data;
    {
        TimeServices time(server.Address());
        time.RunFramesUntil([&] { return time.Provider->TimeDifference().has_value(); });
        time.Provider->EnableRealTime(false);
        // The measured two hours would give 10:00; with the switch off the answer is the plain
        // device time of 12:00, although the difference is already known.
        EXPECT_EQ(time.Provider->GetRealDateTime(), DeviceNow) << "takes effect on the next call";
        std::filesystem::copy(time.Data / "SaveableInformation", data / "SaveableInformation",
                              std::filesystem::copy_options::recursive);
    }
    EXPECT_NE(ReadFile(data / "SaveableInformation/SerializedFiles/RealTimeSavedInfo.json").Value().find("false"),
              std::string::npos);
}

TEST(InternetAvailability, PingsWithinTheLimitAndNeverFails) {
    MainThreadQueue mainThread;
    FrameScheduler scheduler;
    BackgroundWorker worker(mainThread);
    auto check = [&](const std::string& target) {
        auto settings = std::make_shared<GoogleRequestSettings>(GoogleRequestSettings{"", target});
        auto requests =
            std::make_shared<GoogleRequestMaker>(std::make_shared<DeviceClockHeadersProvider>(),
                                                 std::make_shared<IcmpPingService>(worker, 2), settings, scheduler);
        InternetAvailabilityProvider provider(requests);
        auto answer = provider.IsInternetAvailable();
        // 1000 frames of at least 3 ms outlast the ping service's limit of 2 seconds, so an
        // unanswered ping also ends inside the loop.
        for (int i = 0; i < 1000 && !answer.IsDone(); ++i) {
            mainThread.Drain();
            scheduler.Tick(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        EXPECT_TRUE(answer.IsDone()) << target;
        return answer.Get();
    };
    EXPECT_FALSE(check("not-an-address"));
    // Some systems do not let an ordinary process open an ICMP socket. The check comes after the
    // bad address, so that half of the test runs on such machines too.
    if (!PingOnce("127.0.0.1", TimeSpan::FromSeconds(1)))
        GTEST_SKIP() << "this machine allows no ICMP socket: "
                     << PingOnce("127.0.0.1", TimeSpan::FromSeconds(1)).Error();
    EXPECT_TRUE(check("127.0.0.1"));
}

TEST(InternetAvailability, AnUnansweredPingEndsAfterTenSecondsOfFrames) {
    MainThreadQueue mainThread;
    FrameScheduler scheduler;
    // A ping service that never answers.
    class Silent final : public PingService {
    public:
        // Nothing completes this source, so the task stays suspended and the requester's own time
        // limit has to end the wait.
        Task<int> Ping(std::string) override { co_return co_await _never.Wait(); }
        CompletionSource<int> _never;
    };
    auto settings = std::make_shared<GoogleRequestSettings>();
    GoogleRequestMaker requests(std::make_shared<DeviceClockHeadersProvider>(), std::make_shared<Silent>(), settings,
                                scheduler);
    auto answer = requests.Ping_DNS();
    // Time passes through scheduler ticks alone, so no real waiting is needed. 540 frames make 9 s
    // and 120 more make 11 s; the ten-second limit lies a full second from both checks, which
    // leaves room for rounding in the sum of sixtieths.
    for (int frame = 0; frame < 9 * 60; ++frame) scheduler.Tick(1.0 / 60);
    EXPECT_FALSE(answer.IsDone()) << "still listening after nine seconds";
    for (int frame = 0; frame < 2 * 60; ++frame) scheduler.Tick(1.0 / 60);
    ASSERT_TRUE(answer.IsDone());
    // Running out of time is an answer of "not online", not an exception.
    EXPECT_FALSE(answer.Get());
}

}  // namespace
}  // namespace plumerin
