// The game driven as a player drives it, through the playtest driver.
#include "app/playtest/playtest_driver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace plumerin {
namespace {

class PlaytestTest : public ::testing::Test {
protected:
    PlaytestTest() {
        _data = std::filesystem::temp_directory_path() /
                ("plumerin-playtest-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_data);
        std::filesystem::create_directories(_data);
        PlaytestOptions options;
        options.DataFolder = _data;
        options.PackedAssets = PLUMERIN_COOKED_ASSETS_DIR;
        driver = std::make_unique<PlaytestDriver>(options);
    }
    ~PlaytestTest() override {
        driver.reset();
        std::filesystem::remove_all(_data);
    }
    nlohmann::json Send(const std::string& line) { return nlohmann::json::parse(driver->Execute(line)); }

    std::unique_ptr<PlaytestDriver> driver;

private:
    std::filesystem::path _data;
};

TEST_F(PlaytestTest, AnswersEachCommandWithOneJsonObject) {
    EXPECT_TRUE(Send("wait 1.5")["ok"]);
    EXPECT_TRUE(Send("focus off")["ok"]);
    EXPECT_TRUE(Send("focus on")["ok"]);
    EXPECT_TRUE(Send("clock 3600")["ok"]);
    const auto state = Send("state");
    EXPECT_TRUE(state["ok"]);
    EXPECT_TRUE(state["errors"].empty()) << state.dump();
    EXPECT_TRUE(state["events"].is_array());
    struct Bad {
        const char* Line;
        const char* Error;
    };
    for (const auto& bad : {Bad{"wait soon", "wait needs"}, Bad{"focus maybe", "focus takes"},
                            Bad{"tap Nowhere", "no control named Nowhere"}, Bad{"fly", "unknown command: fly"}}) {
        const auto answer = Send(bad.Line);
        EXPECT_FALSE(answer["ok"]) << bad.Line;
        EXPECT_NE(answer["error"].get<std::string>().find(bad.Error), std::string::npos) << answer.dump();
    }
}

// A fresh launch: the loading-progress window shows its tip and a moving bar, then start-up ends and closes it.
TEST_F(PlaytestTest, StartUpRunsBehindTheLoadingWindowAndClosesIt) {
    auto state = Send("state");
    EXPECT_EQ(state["windows"], nlohmann::json::array({"LoadingProgressWindow"})) << state.dump();
    EXPECT_FALSE(state["blocked"]);
    std::vector<std::string> texts = state["texts"];
    ASSERT_EQ(texts.size(), 2u) << state.dump();
    EXPECT_NE(texts[0].find('%'), std::string::npos) << "the bar's caption";
    const auto done = Send("wait 3");
    bool ended = false;
    for (const auto& event : done["events"]) ended = ended || event["name"] == "loading_end";
    EXPECT_TRUE(ended) << done.dump();
    state = Send("state");
    EXPECT_TRUE(state["windows"].empty()) << state.dump();
    EXPECT_TRUE(state["texts"].empty()) << state.dump();
    EXPECT_TRUE(state["errors"].empty()) << state.dump();
}

}  // namespace
}  // namespace plumerin
