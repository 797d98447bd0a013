#include "level/state/level_analytics.h"

#include "board/support/board_fixture.h"
#include "core/analytics/analytics_service.h"

namespace plumerin::testing {
namespace {

class RecordingAnalytics final : public IAnalyticsService {
public:
    void Send(const std::string& eventValue) override { Send(eventValue, {}); }
    void Send(const std::string& eventValue, const AnalyticsTexts& stringParams) override {
        std::string line = eventValue;
        for (const auto& [name, value] : stringParams) line += " " + name + "=" + value.value_or("-");
        sent.push_back(line);
    }
    std::vector<std::string> sent;
};

// Level 7, with as many piles placed as the test says.
class LevelSeven final : public ILevelAnalyticsReadings {
public:
    int LevelNumber() const override { return 7; }
    int MoveCount() const override { return moves; }
    TimeSpan LevelPlayTime() const override { return {}; }
    float LocationCoins() const override { return 0; }
    int RemainingLives() const override { return 5; }
    int moves = 0;
};

using FTUEAnalytics = BoardTest;

// Every drop is reported as it happens: a placement with the statistics' count at that moment, a drop onto a taken
// cell as busy. Picking a pile up sends nothing.
TEST_F(FTUEAnalytics, EachDropIsReportedPlacedOrRefusedWithTheCountOfThatMoment) {
    Play(FlowerLevel(2, {{{1, 0}, {{2, 4}}, nullptr}}));
    DealHand({{{0, 2}}, {{1, 3}}, {{3, 1}}});
    RecordingAnalytics analytics;
    LevelSeven level;
    FTUEAnalyticsService service(analytics, Resolve<IMoveObserver>(), level);

    level.moves = 4;
    preview->Drag(0, 0, 0);
    preview->Advance(0.5);
    level.moves = 5;
    preview->Drag(1, 1, 0);
    preview->Advance(0.5);

    EXPECT_EQ(analytics.sent,
              (std::vector<std::string>{
                  "player_move level_number=7 pile_placed_number=4 pile_placed_success=True",
                  "player_move level_number=7 pile_placed_number=5 pile_placed_success=False fail_reason=Busy"}));
}

}  // namespace
}  // namespace plumerin::testing
