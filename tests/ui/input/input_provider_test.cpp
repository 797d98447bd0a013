/*
 * Pointer samples go in at one end, and what the listeners hear is written down and compared with
 * an expected list. The fixture tests send samples through the whole provider, which passes on
 * taps, presses, releases and drags. The later tests wire the drag, swipe and hold recognisers
 * straight to an InputActions, which is enabled before the first sample is fed. Time has two
 * sources: the time carried by a sample, and the ticks of a FrameScheduler that a test advances by
 * hand.
 */
#include "ui/input/input_provider.h"

#include <gtest/gtest.h>
#include <glm/trigonometric.hpp>

#include <cmath>

#include <string>
#include <vector>

namespace plumerin {
namespace {

// Feed turns y over with this height and hands the same height to the provider, which turns it
// back: a y of 200 goes in as 800 and is heard as 200.
constexpr float ScreenHeight = 1000.0f;

// The service as the game feeds it, with what its subscribers hear written down; positions are given y-up.
class InputProviderTest : public ::testing::Test {
protected:
    InputProviderTest() {
        _provider.Initialize();
        // The connections are kept in a member so that the subscriptions last for the whole test.
        // Their callbacks write to the members below through the captured this.
        _connections.push_back(_provider.Tap([this](glm::vec2 at) { Note("tap", at); }));
        _connections.push_back(_provider.PointerDown([this](glm::vec2 at) { Note("down", at); }));
        _connections.push_back(_provider.PointerUp([this](glm::vec2 at) { Note("up", at); }));
        _connections.push_back(_provider.Drag([this](const DragInfo& drag) {
            Note("drag", drag.CurrentPosition);
            _drags.push_back(drag);
        }));
    }

    void Feed(PointerPhase phase, glm::vec2 at, double time, int id = 0) {
        // The game hands over window pixels from the top.
        _provider.Handle({.Phase = phase, .Id = id, .Position = {at.x, ScreenHeight - at.y}, .Time = time},
                         ScreenHeight);
    }
    // The casts cut off any fraction, so the tests keep to whole positions.
    void Note(const std::string& what, glm::vec2 at) {
        _heard.push_back(what + " " + std::to_string(static_cast<int>(at.x)) + "," +
                         std::to_string(static_cast<int>(at.y)));
    }

    FrameScheduler _scheduler;
    // The provider takes the scheduler in its constructor, so the scheduler is declared first and
    // destroyed later. No fixture test ticks it, so the length of a press comes from the fed times
    // alone.
    InputProvider _provider{std::make_shared<CustomInputSettings>(CustomInputSettings{.maxMoveDistance = 10,
                                                                                      .dragThreshold = 20,
                                                                                      .swipeThreshold = 50,
                                                                                      .maxSwipeTime = 0.5f,
                                                                                      .defaultHoldDuration = 0.5f,
                                                                                      .swipeAngle = 30}),
                            std::make_shared<InputActionsSettings>(), _scheduler};
    std::vector<ScopedConnection> _connections;
    std::vector<std::string> _heard;
    std::vector<DragInfo> _drags;
};

// The pointer gets 5 units away, then about 6.4, both within the 10 allowed for a tap and short of
// the 20 that start a drag. The tap is heard before the release and carries the press position,
// not 105,204.
TEST_F(InputProviderTest, AShortStillPressIsATapAtThePressPositionAndNoDrag) {
    Feed(PointerPhase::Down, {100, 200}, 0.0);
    Feed(PointerPhase::Move, {104, 203}, 0.05);
    Feed(PointerPhase::Up, {105, 204}, 0.1);
    EXPECT_EQ(_heard, (std::vector<std::string>{"down 100,200", "tap 100,200", "up 105,204"}));
}

// The first press strays 15 units, too far for a tap and too little for a drag, so neither is
// heard. The second does not move at all, and its 0.5 seconds alone rule out the tap.
TEST_F(InputProviderTest, APressThatStraysOrLastsTooLongIsNoTap) {
    Feed(PointerPhase::Down, {100, 200}, 0.0);
    Feed(PointerPhase::Move, {115, 200}, 0.05);
    Feed(PointerPhase::Up, {115, 200}, 0.1);
    Feed(PointerPhase::Down, {100, 200}, 1.0);
    Feed(PointerPhase::Up, {100, 200}, 1.5);
    EXPECT_EQ(_heard, (std::vector<std::string>{"down 100,200", "up 115,200", "down 100,200", "up 100,200"}));
}

TEST_F(InputProviderTest, DragsStartPastTheThresholdAndReportFromTheSecondMovementOn) {
    Feed(PointerPhase::Move, {0, 0}, 0.0);  // a hovering mouse
    Feed(PointerPhase::Down, {100, 100}, 0.1);
    // This move is 25 units from the press, so it begins the drag, but subscribers hear no drag
    // line for it.
    Feed(PointerPhase::Move, {125, 100}, 0.2);
    Feed(PointerPhase::Move, {150, 100}, 0.3);
    // While pointer 0 is down, pointer 1 adds nothing to the list, not even its press.
    Feed(PointerPhase::Down, {400, 400}, 0.35, 1);  // a second finger
    Feed(PointerPhase::Move, {420, 400}, 0.35, 1);
    Feed(PointerPhase::Move, {160, 110}, 0.4);
    Feed(PointerPhase::Up, {160, 110}, 0.5);
    EXPECT_EQ(_heard, (std::vector<std::string>{"down 100,100", "drag 150,100", "drag 160,110", "up 160,110"}));
    ASSERT_EQ(_drags.size(), 2u);
    EXPECT_EQ(_drags[0].StartPosition, glm::vec2(100, 100));
    // The first reported drag steps on from the position that began it: 150 - 125 gives a Delta of
    // 25. OverallDelta is measured from the press instead: 160 - 100 and 110 - 100.
    EXPECT_EQ(_drags[0].PreviousPosition, glm::vec2(125, 100));
    EXPECT_EQ(_drags[0].Delta, glm::vec2(25, 0));
    EXPECT_EQ(_drags[1].OverallDelta(), glm::vec2(60, 10));
}

TEST_F(InputProviderTest, NothingIsHeardWhileInputIsDisabled) {
    _provider.DisableInputActions();
    Feed(PointerPhase::Down, {100, 100}, 0.0);
    Feed(PointerPhase::Up, {100, 100}, 0.05);
    EXPECT_TRUE(_heard.empty());
    _provider.EnableInputActions();
    Feed(PointerPhase::Down, {100, 100}, 1.0);
    Feed(PointerPhase::Up, {100, 100}, 1.05);
    // The full press after enabling gives down, tap and up; nothing from the disabled time is
    // delivered late.
    EXPECT_EQ(_heard.size(), 3u);
}

// DirectionOf takes the cosine of the cone's angle, not the angle itself. A point equal to the
// start has no direction.
TEST(SwipeProcessor, JudgesDirectionsInTheirConesAndOnlyQuickLongDrags) {
    const float cosine = std::cos(glm::radians(30.0f));
    const std::vector<std::pair<glm::vec2, std::optional<SwipeDirection>>> directions{
        {{0, 100}, SwipeDirection::Up},    {{0, -100}, SwipeDirection::Down}, {{-100, 0}, SwipeDirection::Left},
        {{100, 0}, SwipeDirection::Right}, {{100, 100}, std::nullopt},        {{0, 0}, std::nullopt},
    };
    for (const auto& [to, expected] : directions) EXPECT_EQ(SwipeProcessor::DirectionOf({0, 0}, to, cosine), expected);
    // The diagonal lies 45 degrees from both Up and Right. Cones of 30 degrees miss it, while at
    // 50 degrees both take it and the answer is UpRight.
    EXPECT_EQ(SwipeProcessor::DirectionOf({0, 0}, {100, 100}, std::cos(glm::radians(50.0f))), SwipeDirection::UpRight);

    FrameScheduler scheduler;
    InputActions actions(InputActionsSettings{});
    actions.Enable();
    const CustomInputSettings settings{
        .dragThreshold = 10, .swipeThreshold = 50, .maxSwipeTime = 0.5f, .swipeAngle = 30};
    DragProcessor drags(actions, settings);
    SwipeProcessor swipes(drags, settings, scheduler);
    std::vector<SwipeDirection> seen;
    auto connection = swipes.OnSwipe.Connect([&](const SwipeInfo& swipe) { seen.push_back(swipe.Direction); });
    // These samples carry no time, so a swipe's length comes from the scheduler tick between the
    // drag's start and the release. The move to 20 passes the drag threshold of 10; without it
    // there would be no drag for the swipes to judge.
    const auto swipe = [&](glm::vec2 end, double seconds) {
        actions.Feed({.Phase = PointerPhase::Down, .Position = {0, 0}});
        actions.Feed({.Phase = PointerPhase::Move, .Position = {0, 20}});
        scheduler.Tick(seconds);
        actions.Feed({.Phase = PointerPhase::Up, .Position = end});
    };
    // 80 units is over the 50 required and 0.2 seconds is under the 0.5 allowed, so this is the
    // one swipe seen.
    swipe({0, 80}, 0.2);
    swipe({0, 80}, 0.8);  // too slow
    swipe({0, 40}, 0.2);  // too short
    EXPECT_EQ(seen, std::vector<SwipeDirection>{SwipeDirection::Up});
}

// Holds and drag ends stay inside the service, so their recognisers are heard directly.
TEST(HoldProcessor, ReportsProgressEachFrameAndAHoldOnlyWhenItEndsNearItsStart) {
    FrameScheduler scheduler;
    InputActions actions(InputActionsSettings{.HoldTime = 0.4f});
    actions.Enable();
    const CustomInputSettings settings{.maxMoveDistance = 10, .defaultHoldDuration = 0.5f};
    HoldProcessor holds(actions, settings, scheduler);
    std::vector<std::pair<float, float>> progress;
    std::vector<glm::vec2> held;
    auto onProgress =
        holds.OnHoldProgress.Connect([&](float elapsed, float share) { progress.emplace_back(elapsed, share); });
    auto onHold = holds.OnHold.Connect([&](glm::vec2 at) { held.push_back(at); });

    scheduler.Tick(0.25);
    actions.Feed({.Phase = PointerPhase::Down, .Position = {100, 100}, .Time = 1.0});
    scheduler.Tick(0.25);
    scheduler.Tick(0.25);
    scheduler.Tick(0.25);
    // The sample times match the ticks: three of 0.25 seconds make the 0.75 between 1.0 and 1.75.
    // The release is 4 units from the press, within the limit of 10.
    actions.Feed({.Phase = PointerPhase::Up, .Position = {104, 100}, .Time = 1.75});
    using Steps = std::vector<std::pair<float, float>>;
    // The share is elapsed time over the hold duration, so 0.25 of 0.5 gives 0.5. The third tick
    // brings no entry above the full share, and the list ends back at zero.
    EXPECT_EQ(progress, (Steps{{0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {0.0f, 0.0f}}));
    EXPECT_EQ(held, (std::vector<glm::vec2>{{100, 100}})) << "the press position, not the release";

    progress.clear();
    actions.Feed({.Phase = PointerPhase::Down, .Position = {100, 100}, .Time = 3.0});
    actions.Feed({.Phase = PointerPhase::Move, .Position = {120, 100}, .Time = 3.1});
    scheduler.Tick(0.25);
    // This press also lasts 0.75 seconds, so the 20 units it strayed are what keep it from being a
    // hold.
    actions.Feed({.Phase = PointerPhase::Up, .Position = {120, 100}, .Time = 3.75});
    EXPECT_EQ(progress, (Steps{{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}})) << "straying ends the progress at once";
    EXPECT_EQ(held.size(), 1u);
}

TEST(DragProcessor, StartsOnTheThresholdAndEndsWithTheReleasePosition) {
    InputActions actions(InputActionsSettings{});
    actions.Enable();
    DragProcessor drags(actions, CustomInputSettings{.dragThreshold = 20});
    std::vector<std::string> heard;
    const auto note = [&](std::string what) {
        // The label is copied into the handler because the parameter is gone once note returns;
        // the list is shared by reference.
        return [&heard, what](const DragInfo& drag) {
            heard.push_back(what + " " + std::to_string(static_cast<int>(drag.PreviousPosition.x)) + ">" +
                            std::to_string(static_cast<int>(drag.CurrentPosition.x)));
        };
    };
    auto start = drags.OnDragStart.Connect(note("start"));
    auto move = drags.OnDrag.Connect(note("drag"));
    auto end = drags.OnDragEnd.Connect(note("end"));
    actions.Feed({.Phase = PointerPhase::Down, .Position = {0, 0}});
    // 10 units is short of the threshold and leaves no trace: the start that follows still steps
    // from the press, 0>25, not from 10.
    actions.Feed({.Phase = PointerPhase::Move, .Position = {10, 0}});
    actions.Feed({.Phase = PointerPhase::Move, .Position = {25, 0}});
    actions.Feed({.Phase = PointerPhase::Move, .Position = {40, 0}});
    // The release is a step of its own, from the last move at 40 to 45.
    actions.Feed({.Phase = PointerPhase::Up, .Position = {45, 0}});
    actions.Feed({.Phase = PointerPhase::Down, .Position = {0, 0}});
    actions.Feed({.Phase = PointerPhase::Up, .Position = {5, 0}});
    EXPECT_EQ(heard, (std::vector<std::string>{"start 0>25", "drag 25>40", "end 40>45"}))
        << "a press without a drag ends none";
}

}  // namespace
}  // namespace plumerin
