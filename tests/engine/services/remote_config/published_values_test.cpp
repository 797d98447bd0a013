#include "engine/services/remote_config/published_values_provider.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

// Answers with fixed values, or fails as an unreachable server does.
class FixedProvider final : public IRemoteConfigProvider {
public:
    std::optional<RemoteConfigValues> Values;
    Task<Result<RemoteConfigValues>> Fetch(RemoteConfigValues, std::chrono::milliseconds) override {
        if (!Values) co_return Failure{"no answer"};
        co_return *Values;
    }
};

// Published values take the place of the server's own under their keys, and the server's other keys stay.
TEST(PublishedRemoteValues, LieOverTheServersAnswerAndNeverOverAFailure) {
    auto server = std::make_shared<FixedProvider>();
    OverlaidRemoteConfigProvider provider(server, {{"Pace_RELEASE", R"({"Speed":9})"}, {"Extra", "1"}});
    server->Values = RemoteConfigValues{{"Pace_RELEASE", R"({"Speed":2})"}, {"Level_1", "{}"}};
    auto answer = provider.Fetch({}, std::chrono::milliseconds(100)).Get();
    ASSERT_TRUE(answer.Ok());
    EXPECT_EQ(answer.Value(),
              (RemoteConfigValues{{"Extra", "1"}, {"Level_1", "{}"}, {"Pace_RELEASE", R"({"Speed":9})"}}));
    server->Values.reset();
    const auto failed = provider.Fetch({}, std::chrono::milliseconds(100)).Get();
    EXPECT_EQ(failed.Error(), "no answer");
}

}  // namespace
}  // namespace plumerin
