/*
 * Drives three windows through the window handler: each test creates one by type, advances frames
 * so it can open, acts on it and looks it up by type again to see whether it still exists. The
 * fixture first registers each window class under a string equal to its class name.
 */
#include "home/notices/notice_windows.h"
#include "economy/ads/ad_break_window.h"
#include "ui/windows/window_fixture.h"

#include <algorithm>

namespace plumerin {
namespace {

class NoticeWindowsTest : public WindowTest {
protected:
    NoticeWindowsTest() {
        registry.Register<AdBreakWindow>("AdBreakWindow");
        registry.Register<EnableNotificationsWindow>("EnableNotificationsWindow");
        registry.Register<TestWindowWithParameters>("TestWindowWithParameters");
    }
};

// Each opens from its packed template; the ones the player may leave close from every way out they show.
TEST_F(NoticeWindowsTest, EachOpensFromItsTemplateAndLeavesByItsWaysOut) {
    Detach(Handler().CreateWindow<AdBreakWindow>());
    Frames(0.4f);
    EXPECT_TRUE(Handler().WindowExists<AdBreakWindow>());
    Detach(Handler().CloseWindow<AdBreakWindow>());
    Frames(0.4f);
    for (const char* control : {"SafeArea/Popup/Frame/Close", "SafeArea/Body/Ok"}) {
        SCOPED_TRACE(control);
        Detach(Handler().CreateWindow<EnableNotificationsWindow>());
        Frames(0.4f);
        Tap("Windows/EnableNotificationsWindow/" + std::string(control));
        Frames(0.4f);
        EXPECT_FALSE(Handler().WindowExists<EnableNotificationsWindow>());
    }
}

TEST_F(NoticeWindowsTest, TheTestWindowLogsItsRecordBetweenTwoRules) {
    Detach(Handler().CreateWindowWithParams<TestWindowWithParameters>(
        TestWindowWithParametersParameters{.testParameter = "cherry"}));
    Frames(0.4f);
    // The count comes first in this constructor, so the rule is 29 equals signs.
    const std::string rule(29, '=');
    const auto lines = log.Lines(LogLevel::Info);
    const auto start = std::find(lines.begin(), lines.end(), rule);
    // This has to stop the test before the reads below: with no rule logged, start equals end, the
    // distance is 0 and start + 1 would read past the list.
    ASSERT_GE(std::distance(start, lines.end()), 3) << "a rule, the record and a rule";
    EXPECT_EQ(*(start + 1), "cherry");
    EXPECT_EQ(*(start + 2), rule);
    Tap("Windows/TestWindowWithParameters/SafeArea/Popup/Frame/Close");
    Frames(0.4f);
    EXPECT_FALSE(Handler().WindowExists<TestWindowWithParameters>());
}

}  // namespace
}  // namespace plumerin
