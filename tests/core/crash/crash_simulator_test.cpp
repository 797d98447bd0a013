/*
 * Ticks the crash simulator frame by frame and records the frames on which it throws, next to the
 * trail lines it sends to the report provider. The recorder stands in for the crash service and
 * keeps just those lines, so the test can match them against the throws.
 */
#include "core/crash/crash_reporting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plumerin {
namespace {

// Keeps the trail lines it is given.
struct TrailRecorder final : CrashReportProvider {
    Task<CrashServiceStatus> CheckDependencies() override { co_return CrashServiceStatus{}; }
    void SetCollectionEnabled(bool) override {}
    bool IsCollectionEnabled() const override { return true; }
    void SetUncaughtErrorsFatal(bool) override {}
    void SetUserId(std::string) override {}
    void Log(std::string_view line) override { Lines.emplace_back(line); }
    void RecordUncaughtError(std::string_view) override {}
    std::vector<std::string> Lines;
};

TEST(CrashServiceTestCrashSimulator, ThrowsOnTheFirstFrameAndThenEverySixtyFirst) {
    auto reports = std::make_shared<TrailRecorder>();
    CrashServiceTestCrashSimulator simulator(reports);
    simulator.Initialize();
    std::vector<int> thrown;
    for (int frame = 0; frame < 130; ++frame) {
        try {
            // The throw is caught inside the loop, so ticking goes on and the spacing can be seen.
            simulator.Tick();
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Test Exception!!!");
            thrown.push_back(frame);
        }
    }
    // The throws lie 61 frames apart: 0, 61 and 122. The next would be frame 183, beyond the 130
    // run here, which leaves three throws and three trail lines.
    EXPECT_EQ(thrown, (std::vector<int>{0, 61, 122}));
    EXPECT_EQ(reports->Lines, std::vector<std::string>(3, "Testing Crashlytics crash."));
}

}  // namespace
}  // namespace plumerin
