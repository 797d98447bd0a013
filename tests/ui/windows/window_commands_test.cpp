#include "ui/windows/window_commands.h"
#include "engine/di/command_binder.h"
#include "engine/gui/canvas_group.h"
#include "window_fixture.h"

namespace plumerin {
namespace {

struct OpenSignal : Signal {};
struct OpenAndWaitSignal : Signal {};

// Notes whether the sample window was open yet when the step ran.
class LookCommand final : public Command {
public:
    LookCommand(UIHandler& handler, std::vector<std::string>& journal) : _handler(handler), _journal(journal) {}

protected:
    Task<void> Execute() override {
        std::shared_ptr<SampleWindow> window;
        const bool exists = _handler.WindowExists(window);
        _journal.push_back(exists ? (window->Object().GetComponent<CanvasGroup>()->Alpha < 1.0f ? "opening" : "open")
                                  : "none");
        return CompletedTask();
    }

private:
    UIHandler& _handler;
    std::vector<std::string>& _journal;
};

class WindowCommandsTest : public WindowTest {
protected:
    WindowCommandsTest() {
        container.Bind<std::vector<std::string>>().FromInstance(
            std::shared_ptr<std::vector<std::string>>(&looks, [](auto*) {}));
        Bus().Declare<OpenSignal>();
        Bus().Declare<OpenAndWaitSignal>();
    }
    // The fixture's container has started: the sequences bound since subscribe when first resolved.
    void Subscribe() { static_cast<void>(container.ResolveAll<IDisposable>()); }
    std::vector<std::string> looks;
};

TEST_F(WindowCommandsTest, ANoWaitOpenLetsTheNextStepRunDuringTheAnimation) {
    container.BindCommandToSignal<OpenSignal>()
        .ToCommand<CloseWindowWithAwaitCommandWrapper<OtherWindow>>()
        .ToCommand<OpenWindowCommandWrapper<SampleWindow>>()
        .ToCommand<LookCommand>()
        .ToCommand<OpenWindowWithAwaitCommandWrapper<ParamsWindow, SampleParameters>>(SampleParameters{7});
    container.BindCommandToSignal<OpenAndWaitSignal>()
        .ToCommand<CloseAllWindowsWithAwaitCommand>(true)
        .ToCommand<OpenWindowWithAwaitCommandWrapper<SampleWindow>>()
        .ToCommand<LookCommand>();
    Subscribe();
    Bus().Fire(OpenSignal{});
    EXPECT_EQ(looks, (std::vector<std::string>{"opening"})) << "a close of a type not open goes on at once";
    std::shared_ptr<ParamsWindow> params;
    ASSERT_TRUE(Handler().WindowExists(params));
    EXPECT_EQ(params->CoinsAtOpen, 7);

    looks.clear();
    Bus().Fire(OpenAndWaitSignal{});
    EXPECT_TRUE(looks.empty()) << "the waiting open holds its run through the animation";
    Frames(0.5f);
    EXPECT_EQ(looks, (std::vector<std::string>{"open"}));
    EXPECT_EQ(Handler().OpenWindows().size(), 1u);
}

TEST_F(WindowCommandsTest, TheBlockerIsASwitchNotACount) {
    container.BindCommandToSignal<OpenSignal>()
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<DisableUIBlockerCommand>();
    Subscribe();
    auto& blocker = container.Resolve<UIBlocker>();
    EXPECT_FALSE(blocker.IsBlocking());
    blocker.BlockUI();
    Detach(Handler().CreateWindow<SampleWindow>(true));
    canvas->Refresh();
    EXPECT_EQ(canvas->HitTest(canvas->Screen().Visible * 0.5f)->Name(), "Blocker") << "it lies over every window";
    Bus().Fire(OpenSignal{});
    EXPECT_FALSE(blocker.IsBlocking());
}

}  // namespace
}  // namespace plumerin
