/*
 * Exercises the loading window, the command that holds a run of commands until that window
 * finishes, and the way the loading screens and the no-internet notice fit a notched phone.
 * Downloads are registered in the real container but are advanced, completed or failed by the
 * test. The window first waits for the download classes it was opened to watch, then for location
 * keys queued on it, and raises its finish signal after each such round. Tests therefore register
 * a download before the window is told to look for it, and run frames before they expect a finish.
 * The drawing tests need a GL context and are skipped without one.
 */
#include "home/loading/loading_window.h"

#include "core/configs/general_settings.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/interface_resources.h"
#include "engine/base/random.h"
#include "engine/di/command_binder.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/label.h"
#include "engine/gui/slider.h"
#include "engine/platform/image_file.h"
#include "home/loading/loading_progress_view.h"
#include "home/loading/loading_progress_window.h"
#include "home/loading/loading_tips.h"
#include "home/loading/loading_window_commands.h"
#include "support/canvas_picture.h"
#include "support/gl_window.h"
#include "ui/assets/addressable_data_container.h"
#include "ui/controls/fake_progress_view.h"
#include "ui/windows/window_fixture.h"

#include <cstdlib>
#include <functional>

namespace plumerin {
namespace {

// Captions count in units of 1024 * 1024 bytes, so 1572864 bytes read as exactly 1.50.
constexpr std::int64_t Megabyte = 1024 * 1024;
const std::string Meadow = "Locations/Meadow";

struct LeaveHomeSignal : Signal {};

// Shared through the container, so that commands created there and the test see the same count.
struct Passes {
    int Count = 0;
};

// Counts how often the run got past the wait.
class PassedCommand final : public Command {
public:
    explicit PassedCommand(Passes& passes) : _passes(passes) {}

protected:
    // Completes without waiting, so once the step before it lets go, the count rises in the same
    // run.
    Task<void> Execute() override {
        ++_passes.Count;
        return CompletedTask();
    }

private:
    Passes& _passes;
};

// The loading window over the real registry of downloads, with downloads the test runs by hand.
class LoadingWindowTest : public WindowTest {
protected:
    LoadingWindowTest() {
        registry.Register<LoadingWindow>("LoadingWindow");
        registry.Register<LoadingWindowCloseAnimator>("LoadingWindowCloseAnimator");
        registry.Register<FakeProgressView>("FakeProgressView");
        registry.Register<LoadingProgressWindow>("LoadingProgressWindow");
        registry.Register<LoadingProgressView>("LoadingProgressView");
        // The scheduler stays owned by the fixture; the deleter does nothing, so the container
        // never frees it.
        container.Bind<FrameScheduler>().FromInstance(std::shared_ptr<FrameScheduler>(&scheduler, [](auto*) {}));
        container.Bind<Random>().FromInstance(std::make_shared<Random>(7));
        // With a single tip in the repository the text on the window is known whatever the random
        // generator picks.
        container.Bind<TipsSettingRepository>().FromInstance(std::make_shared<TipsSettingRepository>(
            TipsSettingRepository{{{"icons/star", "Ten of a colour clear away."}}}));
        container.Bind<GeneralGameSettings>().FromInstance(std::make_shared<GeneralGameSettings>());
        container.Bind<IAddressableDataContainer>().FromInstance(downloads);
        container.Bind<Passes>().FromInstance(passes);
    }

    // A running download of a label group that holds the meadow location.
    std::shared_ptr<ContentOperation> StartDownload(LoadCompletion completion, std::int64_t total) {
        auto operation = std::make_shared<ContentOperation>("Locations");
        operation->SetTotalBytes(total);
        // The download is registered under its label with the meadow key among its locations, so
        // it can be found by completion class as well as by AddToObserve(Meadow). The caller gets
        // the operation back to move it along by hand.
        downloads->TryAdd(
            LoadedAddressableEntityInfo("Locations", operation, {ContentLocation{.PrimaryKey = Meadow}}, completion));
        return operation;
    }

    // The quarter second covers the opening. The counter is connected only after it, so a finish
    // raised during the opening would not be counted. Opening another window replaces the
    // connection to the previous one.
    std::shared_ptr<LoadingWindow> Open(LoadingWindow::Options options = {}) {
        auto opening = Handler().CreateWindowWithParams<LoadingWindow>(options);
        Frames(0.25f);
        EXPECT_TRUE(opening.IsDone());
        auto window = opening.Get();
        finishes = window->ProgressFinished.Connect([this] { ++finished; });
        return window;
    }

    static std::string Description(LoadingWindow& window) {
        return Require<Label>(window.Object(), "SafeArea/Progress/Caption").Text();
    }
    static float Bar(LoadingWindow& window) { return Require<Slider>(window.Object(), "SafeArea/Progress").Value(); }

    std::shared_ptr<AddressableDataContainer> downloads = std::make_shared<AddressableDataContainer>(scheduler);
    ScopedConnection finishes;
    int finished = 0;
    std::shared_ptr<Passes> passes = std::make_shared<Passes>();
};

TEST_F(LoadingWindowTest, WithNothingDownloadingItPlaysItsScriptAndFinishesWithAnEmptyDescription) {
    const auto window = Open();
    EXPECT_EQ(Require<Label>(window->Object(), "SafeArea/Tip/Text").Text(), "Ten of a colour clear away.");
    EXPECT_FALSE(window->IsFinished());
    // The scripted run needs time even with nothing to load: it is still going 0.75 seconds after
    // the window was requested and is over by 1.95.
    Frames(0.5f);
    EXPECT_GT(Bar(*window), 0.0f);
    EXPECT_LT(Bar(*window), 1.0f) << "still on the way";
    EXPECT_FALSE(window->IsFinished());
    Frames(1.2f);
    EXPECT_TRUE(window->IsFinished());
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(Bar(*window), 1.0f);
    EXPECT_EQ(Description(*window), "");
}

TEST_F(LoadingWindowTest, ShowsTheMegabytesOfTheRunningDownloadsAndFinishesWhenTheyEnd) {
    const auto download = StartDownload(LoadCompletion::Optional, 5 * Megabyte);
    // The options are a set of flags, and this window watches both classes although only an
    // optional download is running.
    const auto window = Open({LoadCompletion::Optional | LoadCompletion::Mandatory});
    EXPECT_FLOAT_EQ(Bar(*window), 0.0f);
    // 1.5 of 5 megabytes are 0.3 of the bar. The caption jumps there at once, while the slider
    // glides at two bars a second: 0.1 seconds allow 0.2, so it must be past 0.1 and may not pass
    // 0.3.
    download->ReportDownloaded(1572864);
    EXPECT_EQ(Description(*window), "<mspace=0.5em>1.50/5.00 MB");
    Frames(0.1f);
    EXPECT_GT(Bar(*window), 0.1f) << "two bars a second";
    EXPECT_LE(Bar(*window), 0.3f + 1e-6f);
    EXPECT_FALSE(window->IsFinished());
    // Only 1.5 megabytes were ever reported; success alone has to bring the caption to the full
    // total.
    download->Succeed();
    Frame();
    EXPECT_TRUE(window->IsFinished());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Description(*window), "<mspace=0.5em>5.00/5.00 MB");
}

// The only shipped opener watches no class: a queued location key is what shows a download there.
TEST_F(LoadingWindowTest, AKeyQueuedAfterTheFinishStartsTheFlowAgain) {
    const auto window = Open();
    // Two seconds are enough for the scripted run to end, so the key below is queued on a window
    // that has already finished.
    Frames(2.0f);
    ASSERT_EQ(finished, 1);

    // The download has to be registered before its key is queued, because a key without a download
    // counts as nothing to wait for.
    const auto download = StartDownload(LoadCompletion::Mandatory, 2 * Megabyte);
    window->AddToObserve(Meadow);
    EXPECT_FALSE(window->IsFinished());
    Frame();  // the watched class, with nothing in it, takes its frame first
    download->ReportDownloaded(Megabyte);
    EXPECT_EQ(Description(*window), "<mspace=0.5em>1.00/2.00 MB");
    download->Succeed();
    Frame();
    EXPECT_TRUE(window->IsFinished());
    EXPECT_EQ(finished, 2);

    // No download holds this key. The finished state is still taken back at once, and then one
    // frame passes for the class and one for the key.
    window->AddToObserve("Locations/Untracked");
    EXPECT_FALSE(window->IsFinished());
    Frame();
    Frame();
    EXPECT_TRUE(window->IsFinished()) << "nothing to wait for ends after a frame, for the class and for the key";
    EXPECT_EQ(finished, 3);
}

TEST_F(LoadingWindowTest, AFailedDownloadIsLoggedAndTheWindowStillFinishes) {
    const auto download = StartDownload(LoadCompletion::Mandatory, Megabyte);
    const auto window = Open();
    window->AddToObserve(Meadow);
    // This is the time in which the scripted run would have ended, so only the queued key can be
    // holding the window open.
    Frames(2.0f);
    EXPECT_FALSE(window->IsFinished()) << "the key waits after the empty class";
    // A failure ends the wait just as success does, so a broken download cannot keep the player on
    // the loading screen; the reason goes to the log as a warning.
    download->Fail("checksum mismatch");
    Frame();
    EXPECT_TRUE(window->IsFinished());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "checksum mismatch"));
}

TEST_F(LoadingWindowTest, DestroyedMidRunItRaisesNoFinish) {
    const auto window = Open();
    Frames(0.3f);
    // Closed about half a second into the scripted run. The two seconds after it would cover the
    // rest, so a run that outlived its window would raise the signal here. The shared pointer
    // keeps the object alive for the last check.
    Detach(window->Close(true));
    Frames(2.0f);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(window->IsFinished());
}

TEST_F(LoadingWindowTest, TheCloseWaitsTheGeneralSettingsPauseBeforeFading) {
    container.Resolve<GeneralGameSettings>().AwaitBeforeClosingLoadingWindow = 0.4f;
    const auto window = Open();
    auto closing = window->Close();
    // 0.3 seconds lie inside the pause of 0.4, so the window must still be fully opaque. The next
    // half second covers the rest of the pause and the fade.
    Frames(0.3f);
    EXPECT_FLOAT_EQ(window->Object().GetComponent<CanvasGroup>()->Alpha, 1.0f);
    Frames(0.5f);
    EXPECT_TRUE(closing.IsDone());
}

class AwaitLoadingWindowTest : public LoadingWindowTest {
protected:
    // The signal is declared before commands are bound to it. The commands run in the order given,
    // so the counter rises only after the waiting step has let the run go on.
    AwaitLoadingWindowTest() {
        Bus().Declare<LeaveHomeSignal>();
        container.BindCommandToSignal<LeaveHomeSignal>()
            .ToCommand<AwaitUntilLoadingWindowFinishesCommand>()
            .ToCommand<PassedCommand>();
        // The result is thrown away: the call matters only for the objects that get created by
        // resolving them.
        static_cast<void>(container.ResolveAll<IDisposable>());
    }
};

TEST_F(AwaitLoadingWindowTest, HoldsTheRunUntilTheFinishOnceAndIsHarmlessAfter) {
    Bus().Fire(LeaveHomeSignal{});
    EXPECT_EQ(passes->Count, 1) << "without the window it goes on at once";

    const auto window = Open();
    // The first run was already counted, so a count that stays at 1 shows that this second run is
    // being held.
    Bus().Fire(LeaveHomeSignal{});
    Frames(0.5f);
    EXPECT_EQ(passes->Count, 1);
    Frames(1.5f);
    ASSERT_EQ(finished, 1);
    EXPECT_EQ(passes->Count, 2);

    // The step is gone; a second finish must reach nothing of it.
    window->AddToObserve("Locations/Untracked");
    // Long enough for the two empty waits, the class and the untracked key, and so for a second
    // finish.
    Frames(0.05f);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(passes->Count, 2);

    Bus().Fire(LeaveHomeSignal{});
    EXPECT_EQ(passes->Count, 3) << "a finished window holds nothing";
}

TEST_F(AwaitLoadingWindowTest, AWindowClosedBeforeItFinishesReleasesTheRun) {
    const auto window = Open();
    Bus().Fire(LeaveHomeSignal{});
    // The finish signal never comes in this case, so the waiting step must also end when its
    // window goes away. Otherwise the run, and whatever follows in it, would hang.
    Detach(window->Close(true));
    Frame();
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(passes->Count, 1);
}

// A phone with a notch (66 design pixels at the top) and a gesture bar (34 at the bottom), at twice the design's
// density: each window's content keeps inside what is left, and its backdrop still covers the whole screen.
TEST_F(LoadingWindowTest, EachWindowKeepsItsContentInTheSafeAreaAndItsBackdropOnTheWholeScreen) {
    struct SafeAreaCase {
        const char* Window;
        std::function<void()> Open;
        const char* Content;
        const char* Backdrop;
        float Shift;  // how far the content moves down, in design pixels
    };
    // The shifts follow from where the content is anchored, with 66 taken at the top and 34 at the
    // bottom. Content tied to the bottom moves up by 34, content tied to the top moves down by 66,
    // and a centred popup moves by half the difference, (66 - 34) / 2 = 16.
    const SafeAreaCase cases[] = {
        {"LoadingProgressWindow",
         [this] { Detach(Handler().CreateWindowWithParams<LoadingProgressWindow>(UpdateLoadingProgressRequest{})); },
         "SafeArea/Progress", "Backdrop/Catcher", -34.0f},
        {"LoadingWindow", [this] { Detach(Handler().CreateWindowWithParams<LoadingWindow>(LoadingWindow::Options{})); },
         "SafeArea/Brand/Logo", "Backdrop/Catcher", 66.0f},
        {"NoInternetWindow", [this] { Detach(Handler().CreateWindow<NoInternetWindow>()); }, "SafeArea/Popup/Frame",
         "SafeArea/Popup/Dim", 16.0f},
    };
    const glm::vec2 window{1080.0f, 2340.0f};
    // Insets are given in window pixels, at twice the design's density: 132 are 66 design pixels
    // and 68 are 34.
    const UiInsets notch{0.0f, 132.0f, 0.0f, 68.0f};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Window);
        test.Open();
        Frames(0.5f);
        // The loading screens stand under the covers, over every other window.
        auto* root = canvas->Object().Find(std::string("Windows/") + test.Window);
        if (!root) root = canvas->Object().Find(std::string("Covers/") + test.Window);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(Require<UIWindow>(*root, "").SafeAreaRectTransform(), &Require<RectTransform>(*root, "SafeArea"));
        // The canvas has one screen at a time, so each measurement sets the screen it needs and
        // refreshes the layout before reading the rectangle.
        const auto rectOf = [&](const char* path, const UiInsets& insets) {
            canvas->SetScreen(window, insets);
            canvas->Refresh();
            return Require<RectTransform>(*root, path).Rect();
        };
        const UiRect content = rectOf(test.Content, {});
        // Measured after the plain screen on purpose: the canvas keeps the notched screen, and the
        // checks against Screen().Safe below rely on that.
        const UiRect fitted = rectOf(test.Content, notch);
        EXPECT_NEAR(fitted.Y - content.Y, test.Shift, 0.01f);
        // The content may move but not shrink or stretch to fit.
        EXPECT_EQ(fitted.Size(), content.Size());
        EXPECT_GE(fitted.Y, canvas->Screen().Safe.Y);
        EXPECT_LE(fitted.Bottom(), canvas->Screen().Safe.Bottom());
        const UiRect backdrop = rectOf(test.Backdrop, notch);
        // 1080 by 2340 window pixels at density 2 are 540 by 1170 design pixels, starting at the
        // very corner and so ignoring both insets.
        EXPECT_EQ(backdrop, (UiRect{0.0f, 0.0f, 540.0f, 1170.0f})) << "the backdrop keeps the whole screen";
        Detach(Handler().CloseAllWindows(true));
        Frames(0.5f);
    }
}

// The window as a player sees it while a location downloads, drawn with the game's atlas and fonts.
class LoadingWindowDrawingTest : public LoadingWindowTest {
protected:
    // Skips when no GL context can be made, and fails when the cooked assets cannot be loaded. The
    // canvas gets its drawing services from the loaded resources, so those are kept in a member
    // and not in a local.
    void SetUp() override {
        std::string error;
        if (SharedTestWindow(error) == nullptr) GTEST_SKIP() << "no GL context: " << error;
        auto store = AssetStore::Open(PLUMERIN_COOKED_ASSETS_DIR, {});
        ASSERT_TRUE(store.Ok()) << store.Error();
        auto resources = InterfaceResources::Load(std::make_shared<AssetStore>(std::move(store).Value()));
        ASSERT_TRUE(resources.Ok()) << resources.Error();
        interface = std::move(resources).Value();
        canvas->SetServices(interface->Services({}));
    }

    Bitmap Draw(glm::ivec2 size, const UiInsets& insets = {}) {
        return testing::DrawCanvas(*canvas, *interface, size, insets);
    }

    std::unique_ptr<InterfaceResources> interface;
};

TEST_F(LoadingWindowDrawingTest, ShowsTheLogoTheDownloadAndATip) {
    const auto download = StartDownload(LoadCompletion::Optional, 5 * Megabyte);
    const auto window = Open({LoadCompletion::Optional});
    download->ReportDownloaded(1572864);
    // At two bars a second the slider needs 0.15 seconds to reach 0.3, so it stands still when
    // drawn.
    Frames(0.5f);
    for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{1080, 1920}}) {
        const Bitmap image = Draw(size);
        // Pictures are written only when the variable names a folder, for looking at by eye; the
        // checks below do not depend on them.
        if (const char* folder = std::getenv("PLUMERIN_SHOT_DIR"))
            SavePng(image, std::filesystem::path(folder) /
                               ("loading_window_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png"));
        // Sample points are given for a width of 540 and scaled up: 1 for the small picture, 2 for
        // the large one.
        const auto scale = size.x / 540;
        const glm::ivec4 sky{image.At(10 * scale, 10 * scale)};
        EXPECT_GT(sky.b, 200) << "nothing dims the sky";
        // Both points lie on the row of the bar, one in the filled part on the left and one in the
        // empty part, so equal colours would mean that no progress is drawn.
        const glm::ivec4 filled{image.At(130 * scale, 752 * scale)};
        const glm::ivec4 empty{image.At(400 * scale, 752 * scale)};
        EXPECT_NE(filled, empty) << "the bar is filled to 30% at " << size.x;
    }
}

// The start-up screen and the notice over it on a phone with a notch and a gesture bar, drawn as shipped: the dim
// reaches into the notch, the notice and the bar stay clear of both insets.
TEST_F(LoadingWindowDrawingTest, OnANotchedPhoneTheDimFillsTheScreenAndTheContentKeepsClear) {
    const glm::ivec2 size{1080, 2340};
    const UiInsets notch{0.0f, 132.0f, 0.0f, 68.0f};
    auto opening = Handler().CreateWindowWithParams<LoadingProgressWindow>(UpdateLoadingProgressRequest{});
    Frames(0.5f);
    ASSERT_TRUE(opening.IsDone());
    opening.Get()->UpdateLoading(40);
    Frames(1.0f);
    // Drawn before the notice opens, so that the same points can be compared with and without the
    // dim over them.
    const Bitmap loading = Draw(size, notch);
    Detach(Handler().CreateWindow<NoInternetWindow>());
    Frames(0.5f);
    const Bitmap notice = Draw(size, notch);
    if (const char* folder = std::getenv("PLUMERIN_SHOT_DIR")) {
        SavePng(loading, std::filesystem::path(folder) / "loading_progress_notch_1080x2340.png");
        SavePng(notice, std::filesystem::path(folder) / "no_internet_notch_1080x2340.png");
    }
    // The channels are widened to int vectors, so adding three of them for the brightness cannot
    // overflow a byte.
    const auto at = [](const Bitmap& image, int x, int y) { return glm::ivec4{image.At(x, y)}; };
    const auto brightness = [](glm::ivec4 colour) { return colour.r + colour.g + colour.b; };
    // Row 40 lies inside the top inset of 132, and row 2320 lies below 2340 - 68 = 2272, inside
    // the bottom one. A dim kept to the safe area would leave both rows as bright as before.
    EXPECT_LT(brightness(at(notice, 540, 40)), brightness(at(loading, 540, 40)) - 60) << "the notch is dimmed";
    EXPECT_LT(brightness(at(notice, 540, 2320)), brightness(at(loading, 540, 2320)) - 60) << "so is the bar";
    // The bar's foot stands 190 design pixels above the safe bottom (window row 1892), 68 rows higher than it
    // would without the gesture bar.
    EXPECT_LT(brightness(at(loading, 700, 1860)), 400) << "the bar's track";
    // Without the inset the bar's foot would stand at 1892 + 68 = 1960. Row 1940 lies between the
    // two, so a bar that ignored the gesture bar would darken it and fail here.
    EXPECT_GT(brightness(at(loading, 700, 1940)), 500) << "sky where the bar would stand on the screen's edge";
}

}  // namespace
}  // namespace plumerin
