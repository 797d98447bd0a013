/*
 * Drives the sender through a series of remote group names and checks which ones reach analytics.
 * The last reported group is kept in the preferences, which is how a repeat is recognised.
 */
#include "core/analytics/ab_test_event_sender.h"
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace plumerin {
namespace {

class FixedConfigs final : public IRemoteConfigsLoader {
public:
    std::string Group;

protected:
    std::string ValueText(const std::string&) override {
        // An empty group stands for a config without a value; B gives {"TestGroupName": "B"}.
        return Group.empty() ? std::string() : R"({"TestGroupName": ")" + Group + "\"}";
    }
    std::optional<std::string> PackedDefaultText(const std::string&) override { return std::nullopt; }
    std::string KeyByBuildConfiguration(const std::string& name) override { return name; }
};

class RecordedGroups final : public IABTestAnalyticsService {
public:
    void PushABTestGroupEvent(const std::string& name) override { Pushed.push_back(name); }
    std::vector<std::string> Pushed;
};

TEST(ABTestEventSender, ReportsAGroupOnceAndAgainOnlyWhenItChanges) {
    const auto folder = std::filesystem::temp_directory_path() / "plumerin-ab-test";
    // A group stored by an earlier run would keep B from being reported, so the folder starts
    // empty.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    FixedConfigs configs;
    RecordedGroups analytics;
    Preferences preferences(folder);
    ABTestEventSender sender(configs, analytics, preferences);
    // The empty name reports nothing, B is reported once, and C is reported because it differs
    // from the stored B.
    for (const char* group : {"", "B", "B", "C"}) {
        configs.Group = group;
        auto report = sender.SendABTestWhenDataLoaded();
        ASSERT_TRUE(report.IsDone());
    }
    EXPECT_EQ(analytics.Pushed, (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(preferences.GetString(ABTestEventSender::Key), "C");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace plumerin
