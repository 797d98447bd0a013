/*
 * Windows are opened, hidden and closed through the handler, and the signals they cause are read
 * from a journal in the order they were sent. Passing true to an open or close makes it finish
 * within the call where nothing has to be waited for; without it the animation needs frames to
 * run. The loader double records what was loaded and released, and can hold a load back so that
 * requests overlap. Several tests clear the journal midway, so their lists cover just the steps
 * after that.
 */
#include "engine/gui/canvas_group.h"
#include "ui/windows/window_focus_reports.h"
#include "window_fixture.h"

namespace plumerin {
namespace {

using Journal = std::vector<std::string>;

template <class T>
std::shared_ptr<T> Result(Task<std::shared_ptr<T>>& task) {
    // An unfinished task is reported and answered with null, so Get is not called on it and the
    // test can go on to its other checks.
    EXPECT_TRUE(task.IsDone());
    return task.IsDone() ? task.Get() : nullptr;
}

TEST_F(WindowTest, SignalsAndFocusFollowTheStack) {
    Detach(Handler().CreateWindow<SampleWindow>(true));
    Detach(Handler().CreateWindow<OtherWindow>(true));
    Detach(Handler().CreateWindow<ParamsWindow>(true));
    EXPECT_EQ(journal,
              (Journal{"WillAppear(SampleWindow)", "Opened(SampleWindow)", "Focused(SampleWindow)",
                       "WillAppear(OtherWindow)", "Opened(OtherWindow)", "Focused(OtherWindow, SampleWindow)",
                       "WillAppear(ParamsWindow)", "Opened(ParamsWindow)", "Focused(ParamsWindow, OtherWindow)"}))
        << "a new window unfocuses nothing";
    journal.clear();
    // The second place is counted after the closed window has left the stack: SampleWindow and
    // OtherWindow remain, so SampleWindow is the one told.
    Detach(Handler().CloseWindow<ParamsWindow>(true));
    EXPECT_EQ(journal,
              (Journal{"Closed(ParamsWindow)", "UnFocused(SampleWindow)", "Focused(OtherWindow, ParamsWindow)"}))
        << "the window second from the top is the one told it lost the focus";
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Focused window OtherWindow"));
    journal.clear();
    // Windows are closed from the bottom up. With SampleWindow gone OtherWindow is focused once
    // more, and when it closes too there is nothing left to focus.
    Detach(Handler().CloseAllWindows(true));
    EXPECT_EQ(journal, (Journal{"Closed(SampleWindow)", "Focused(OtherWindow, SampleWindow)", "Closed(OtherWindow)"}));
    EXPECT_FALSE(Handler().AreAnyWindowsOpened());
}

// The analytics outlet as a list of "name: parameter=value, ..." lines; a missing value reads "-".
struct RecordedEvents final : IAnalyticsService {
    void Send(const std::string& name) override { Lines.push_back(name); }
    void Send(const std::string& name, const AnalyticsTexts& parameters) override {
        std::string line = name + ":";
        for (const auto& [key, value] : parameters) line += " " + key + "=" + value.value_or("-");
        Lines.push_back(line);
    }
    Journal Lines;
};

TEST_F(WindowTest, EveryFocusChangeIsReportedToAnalyticsUntilTheServiceEnds) {
    RecordedEvents events;
    // The reports listen on the bus and the service listens to the reports, so both are in place
    // before the first window opens.
    WindowFocusReports reports(Bus());
    UISystemAnalyticsService service(events, reports);
    service.Initialize();
    Detach(Handler().CreateWindow<SampleWindow>(true));
    Detach(Handler().CreateWindow<OtherWindow>(true));
    // Reports follow the focus, not the opening: closing OtherWindow gives SampleWindow a second
    // window_opened line although it was open all along.
    Detach(Handler().CloseWindow<OtherWindow>(true));
    EXPECT_EQ(events.Lines, (Journal{"screen_view: screen_from_name=- screen_to_name=SampleWindow",
                                     "window_opened: screen_name=SampleWindow",
                                     "screen_view: screen_from_name=SampleWindow screen_to_name=OtherWindow",
                                     "window_opened: screen_name=OtherWindow",
                                     "screen_view: screen_from_name=OtherWindow screen_to_name=SampleWindow",
                                     "window_opened: screen_name=SampleWindow"}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "=============== Window OtherWindow Opened. "));
    events.Lines.clear();
    service.Dispose();
    // The window still opens after Dispose; only the reporting has ended.
    Detach(Handler().CreateWindow<ParamsWindow>(true));
    EXPECT_TRUE(events.Lines.empty());
}

TEST_F(WindowTest, AnOpenWindowIsAnsweredAtOnceWithoutSignalsOrNewParameters) {
    auto first = Handler().CreateWindowWithParams<ParamsWindow>(SampleParameters{3}, true);
    journal.clear();
    // The second record, with 9 coins, is dropped: the open window comes back as it is, with the 3
    // it was opened with.
    auto again = Handler().CreateWindowWithParams<ParamsWindow>(SampleParameters{9}, true);
    const auto window = Result(first);
    EXPECT_EQ(Result(again), window);
    EXPECT_EQ(window->CoinsAtOpen, 3) << "the record is in place when the opening hook runs";
    EXPECT_TRUE(journal.empty());

    auto closed = Handler().CloseWindow<OtherWindow>();
    EXPECT_EQ(Result(closed), nullptr) << "closing a type that is not open ends at once with none";
}

TEST_F(WindowTest, ANonWindowTypeIsRefused) {
    auto task = Handler().CreateWindow<SampleParameters>();
    // The refusal arrives through the task, so the call itself does not throw and the error
    // surfaces at Get.
    ASSERT_TRUE(task.IsFaulted());
    try {
        task.Get();
    } catch (const WindowNotAvailableException& error) {
        EXPECT_STREQ(error.what(), "The given windowType isn't a subclass of UIWindow: SampleParameters");
    }
}

TEST_F(WindowTest, TemplatesComeFromTheLoaderFirstThenThePackedFolder) {
    // The loader's address is the folder, then the type's name as a subfolder and again as the
    // file. Only OtherWindow is put there, so the load of SampleWindow from the default folder
    // fails and the packed template is used.
    loader->Templates["Tutorials/OtherWindow/OtherWindow.prefab"] = templates->Get("Windows/OtherWindow");
    Detach(Handler().CreateWindow<OtherWindow>(true, "Tutorials/"));
    Detach(Handler().CreateWindow<SampleWindow>(true));
    EXPECT_EQ(loader->Loaded, (Journal{"Tutorials/OtherWindow/OtherWindow.prefab",
                                       "Assets/_Root/Prefabs/UI/Windows/SampleWindow/SampleWindow.prefab"}));
    EXPECT_EQ(loader->Released, (Journal{"Assets/_Root/Prefabs/UI/Windows/SampleWindow/SampleWindow.prefab"}))
        << "a failed load is released before the packed fallback";
    Detach(Handler().CloseAllWindows(true));
    // Closing a window releases the template it was built from, under the address that supplied
    // it: the loader's for OtherWindow, the packed one for SampleWindow.
    EXPECT_EQ(loader->Released, (Journal{"Assets/_Root/Prefabs/UI/Windows/SampleWindow/SampleWindow.prefab",
                                         "Tutorials/OtherWindow/OtherWindow.prefab", "Windows/SampleWindow"}));
}

// A loading screen covers the screen prepared under it: the home opened after it is the current window, but is
// drawn beneath it and cannot be pressed until it goes; a notice opened meanwhile shows over it.
TEST_F(WindowTest, ALoadingScreenCoversTheScreenItPreparesButNotANotice) {
    // The window types stay the same and only their templates differ, so it is the template that
    // makes one a cover and the other a notice.
    loader->Templates["Tutorials/OtherWindow/OtherWindow.prefab"] = templates->Get("Windows/OtherCover");
    loader->Templates["Tutorials/ParamsWindow/ParamsWindow.prefab"] = templates->Get("Windows/ParamsNotice");
    Detach(Handler().CreateWindow<OtherWindow>(true, "Tutorials/"));
    auto opened = Handler().CreateWindow<SampleWindow>(true);
    const auto sample = Result(opened);
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(Handler().CurrentWindow(), sample);
    // Gives the name of whatever takes a touch at the centre of the node, or an empty name when
    // nothing does. The canvas is refreshed first so that the rectangles match the windows just
    // opened or closed.
    const auto hitAt = [this](std::string_view path) {
        canvas->Refresh();
        const auto& node = RequireNode(canvas->Object(), path);
        const auto* hit = canvas->HitTest(node.GetComponent<RectTransform>()->Rect().Center());
        return hit ? hit->Name() : std::string();
    };
    EXPECT_EQ(hitAt("Windows/SampleWindow/Body/Confirm"), "Catcher") << "the cover takes the touch";
    Tap("Windows/SampleWindow/Body/Confirm");
    EXPECT_FALSE(sample->IsClosing()) << "nothing under the cover is pressed";

    Detach(Handler().CreateWindow<ParamsWindow>(true, "Tutorials/"));
    // The notice sits under Covers while the loading screen is up and is found under Windows once
    // that has closed, so its path changes although the window stays open.
    EXPECT_EQ(hitAt("Covers/ParamsWindow/Card"), "Card") << "a notice shows over the loading screen";
    Detach(Handler().CloseWindow<OtherWindow>(true));
    Frames(0.1f);
    EXPECT_EQ(hitAt("Windows/ParamsWindow/Card"), "Card") << "and stays over the home when the cover goes";
    Detach(Handler().CloseWindow<ParamsWindow>(true));
    Frames(0.1f);
    Tap("Windows/SampleWindow/Body/Confirm");
    EXPECT_TRUE(sample->IsClosing()) << "the home takes its touches once the cover has gone";
}

TEST_F(WindowTest, AMissingTemplateFailsTheRequestAndPushesNothing) {
    // Neither the loader nor the packed folder has a template for this type, so both ways of
    // finding one fail.
    class LostWindow final : public UIWindow {
    public:
        TypeId WindowType() const override { return TypeId::Of<LostWindow>(); }
    };
    auto task = Handler().CreateWindow<LostWindow>();
    // The failure comes before the window joins the stack or any signal is sent, so there is
    // nothing to undo.
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Get(), TemplateError);
    EXPECT_FALSE(Handler().AreAnyWindowsOpened());
    EXPECT_TRUE(journal.empty());
}

TEST_F(WindowTest, TheWindowTakesNoInputWhileItsOpenAnimationPlays) {
    auto opening = Handler().CreateWindow<SampleWindow>();
    EXPECT_FALSE(opening.IsDone());
    // The tap lands before any frame of the opening has run. The same tap after the animation does
    // close the window, which shows that the path is right and the first one was really ignored.
    Tap("Windows/SampleWindow/Body/Confirm");
    Frames(0.4f);
    ASSERT_TRUE(opening.IsDone());
    auto window = opening.Get();
    EXPECT_FALSE(window->IsClosing()) << "a tap during the fade did nothing";
    EXPECT_FLOAT_EQ(window->Object().GetComponent<CanvasGroup>()->Alpha, 1.0f);
    Tap("Windows/SampleWindow/Body/Confirm");
    EXPECT_TRUE(window->IsClosing());
    Frames(0.3f);
    EXPECT_FALSE(Handler().AreAnyWindowsOpened());
}

// A second close, from a button tapped twice or a flow racing the player, joins the first.
TEST_F(WindowTest, ASecondCloseJoinsTheFirst) {
    auto window = Handler().CreateWindow<SampleWindow>(true).Get();
    auto first = window->Close();
    // The second close is asked for while the first is still playing; it neither restarts the
    // animation nor ends early, and both are done 0.3 seconds after the first call.
    Frames(0.1f);
    auto second = window->Close();
    EXPECT_FALSE(second.IsDone());
    Frames(0.2f);
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(second.IsDone());
    // The window's own count and the journal are both checked, so neither the closing hook nor the
    // signal may run twice.
    EXPECT_EQ(window->Closings, 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Closed(SampleWindow)"), 1);
    auto late = window->Close();
    EXPECT_TRUE(late.IsDone()) << "a close after the close ends at once";
}

// Every waiter on a close resumes: those before it, those after it, and those whose window died without one.
TEST_F(WindowTest, EveryWaiterOnACloseResumes) {
    auto window = Handler().CreateWindow<SampleWindow>(true).Get();
    // Both waits begin before the close and each has its own task; one waiter does not use up the
    // ending for the other.
    auto firstWaiter = window->AwaitWindowClosed();
    auto secondWaiter = window->AwaitWindowClosed();
    Detach(window->Close(true));
    EXPECT_TRUE(firstWaiter.IsDone());
    EXPECT_TRUE(secondWaiter.IsDone());
    EXPECT_TRUE(window->AwaitWindowClosed().IsDone());

    auto other = Handler().CreateWindow<OtherWindow>(true).Get();
    auto orphan = other->AwaitWindowClosed();
    // Destroying the object goes round Close. A frame has to run before the waiter is resumed, and
    // it gets a cancellation, so it can tell this from a real close; the handler drops the window
    // as well.
    other->Object().Destroy();
    Frame();
    ASSERT_TRUE(orphan.IsDone());
    EXPECT_THROW(orphan.Get(), OperationCancelled);
    EXPECT_FALSE(Handler().WindowExists<OtherWindow>());
}

// A restart closes its window and asks for a new one before the close has ended.
TEST_F(WindowTest, ARequestForAClosingWindowsTypeWaitsAndBuildsANewOne) {
    auto old = Handler().CreateWindow<SampleWindow>(true).Get();
    Detach(old->Close());
    // Even a request for an immediate opening has to wait here, because the animated close of the
    // old window is still running.
    auto fresh = Handler().CreateWindow<SampleWindow>(true);
    EXPECT_FALSE(fresh.IsDone());
    Frames(0.3f);
    ASSERT_TRUE(fresh.IsDone());
    const auto window = fresh.Get();
    // The test still holds the old window, so its address cannot be used again and different
    // pointers do mean different windows.
    EXPECT_NE(window, old);
    EXPECT_EQ(Handler().OpenWindows(), (std::vector<std::shared_ptr<UIWindow>>{window}));
}

TEST_F(WindowTest, TwoRequestsDuringOneLoadShareOneWindow) {
    // Holding the load keeps the first request unfinished when the second arrives. There is no
    // window yet to hand back, so the second has to join the load in progress.
    loader->Hold = true;
    auto first = Handler().CreateWindow<SampleWindow>(true);
    auto second = Handler().CreateWindow<SampleWindow>(true);
    loader->Release();
    const auto window = Result(first);
    EXPECT_NE(window, nullptr);
    EXPECT_EQ(Result(second), window);
    // One load and one WillAppear show that the sharing begins at the load, not just at the
    // finished window.
    EXPECT_EQ(loader->Loaded.size(), 1u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "WillAppear(SampleWindow)"), 1);
}

}  // namespace
}  // namespace plumerin

namespace plumerin {
namespace {

// The callback carries the name of the window that gains the focus, and it is heard for openings
// and again when a close gives the focus back.
TEST_F(WindowTest, HidingShowingAndTheFocusCallbackGoByExactType) {
    std::vector<std::string> focused;
    auto connection = Handler().WindowFocused.Connect([&](const std::string& name) { focused.push_back(name); });
    auto sample = Handler().CreateWindow<SampleWindow>(true).Get();
    auto other = Handler().CreateWindow<OtherWindow>(true).Get();
    EXPECT_EQ(focused, (std::vector<std::string>{"SampleWindow", "OtherWindow"}));

    // Hiding switches the window's object off but does not take it out of the stack, so it sends
    // no close and EnableWindow can bring the same window back.
    Handler().HideWindow<SampleWindow>();
    Handler().HideWindow<SampleWindow>();
    Handler().HideWindow<ParamsWindow>();  // not open: nothing
    EXPECT_FALSE(sample->Object().IsActiveSelf());
    const auto hid = log.Lines(LogLevel::Info);
    EXPECT_EQ(std::count(hid.begin(), hid.end(), "Hid window SampleWindow"), 1)
        << "hiding a hidden window does nothing";
    EXPECT_TRUE(Handler().WindowExists<SampleWindow>()) << "a hidden window stays in the stack";
    Handler().EnableWindow<SampleWindow>();
    EXPECT_TRUE(sample->Object().IsActiveSelf());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Showed window SampleWindow"));

    // No frame runs after this call, so the stack and the focus must both be settled by the time
    // it returns.
    other->InnerCloseImmediately();
    EXPECT_FALSE(Handler().WindowExists<OtherWindow>()) << "closed within the call, without its animation";
    EXPECT_EQ(focused.back(), "SampleWindow");
}

}  // namespace
}  // namespace plumerin
