/*
 * Builds the small game that the window tests run in: theme, templates, component registry,
 * container, canvas and input. The constructor works in dependency order, from reading templates
 * through binding services to placing the canvas in the world, and ends by subscribing to the
 * window signals. Those subscriptions turn each signal into a line of text in `journal`, which
 * tests compare with the order they expect. The destructor takes the parts down explicitly.
 */
#include "window_fixture.h"

#include "engine/gui/button.h"

namespace plumerin {
namespace {

// Searched in this order, so a packed template wins over a test template with the same address.
const std::filesystem::path kFolders[] = {
    std::filesystem::path(PLUMERIN_SOURCE_DIR) / "assets" / "packed",
    std::filesystem::path(PLUMERIN_SOURCE_DIR) / "tests" / "ui" / "windows" / "data"};

std::string Describe(const BaseWindowSignal& signal, std::string_view name) {
    return std::string(name) + "(" + std::string(signal.WindowType.ShortName()) + ")";
}

}  // namespace

Task<void> SampleWindow::OnWindowOpened() {
    // Both buttons get the same handler, and the sample's template has to provide a button at each
    // path. The connections are kept in the window's own group because the handler captures the
    // window.
    for (const char* path : {"Popup/Frame/Close", "Body/Confirm"})
        _buttons.Add(Require<Button>(Object(), path).Clicked.Connect([this] { InnerClose(); }));
    return UIWindow::OnWindowOpened();
}

// Appends ".xml" to the address and returns the first file that opens, or nullopt when neither
// folder has one.
std::optional<std::string> WindowTest::ReadTemplate(std::string_view address) {
    for (const auto& folder : kFolders) {
        std::ifstream file(folder / (std::string(address) + ".xml"));
        if (!file) continue;
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    return std::nullopt;
}

WindowTest::WindowTest() {
    theme->Load(*ReadTemplate("UI/Theme"), "UI/Theme.xml");
    templates = std::make_shared<TemplateLibrary>(ReadTemplate, theme);
    // Names are registered before the canvas template is instantiated further down, since that is
    // where they are looked up.
    RegisterGuiComponents(registry);
    registry.Register<UIHandler>("UIHandler");
    registry.Register<UIBlocker>("UIBlocker");
    registry.Register<UIHider>("UIHider");
    registry.Register<UIEffectsHolder>("UIEffectsHolder");
    registry.Register<NoInternetWindow>("NoInternetWindow");
    registry.Register<UIWindowAnimator>("UIWindowAnimator");
    registry.Register<WindowOpenCloseFadeAnimator>("WindowOpenCloseFadeAnimator");
    registry.Register<SampleWindow>("SampleWindow");
    registry.Register<ParamsWindow>("ParamsWindow");
    registry.Register<OtherWindow>("OtherWindow");

    container.Bind<SignalBus>().ToSelf().AsSingle();
    // The registry is a fixture member, so the container gets a pointer with an empty deleter; the
    // tween runner below is lent in the same way.
    container.Bind<ComponentRegistry>().FromInstance(std::shared_ptr<ComponentRegistry>(&registry, [](auto*) {}));
    container.Bind<TemplateLibrary>().FromInstance(templates);
    container.Bind<TweenRunner>().FromInstance(std::shared_ptr<TweenRunner>(&tweens, [](auto*) {}));
    container.Bind<IAssetsLoader>().FromInstance(loader);
    WindowsInstaller().InstallBindings(container);

    auto screen = registry.Instantiate(templates->Get("UI/UICanvas"));
    canvas = &Require<Canvas>(*screen, "");
    // The handler is a component of the canvas just instantiated, so that very object is bound
    // instead of a second one being made. The cast is needed because shared_from_this gives a
    // pointer to a base type.
    container.Bind<UIHandler>().FromInstance(
        std::static_pointer_cast<UIHandler>(Require<UIHandler>(*screen, "").shared_from_this()));
    container.Bind<UIBlocker>().FromInstance(
        std::static_pointer_cast<UIBlocker>(Require<UIBlocker>(*screen, "").shared_from_this()));
    container.Start();
    world.AddScene("Ui", container).Root().AddChild(screen);
    input = std::make_unique<UiInput>(*canvas);

    // The inner lambda copies `name`, as the parameter is gone by the time a signal arrives.
    const auto note = [this](std::string name) {
        return [this, name](const BaseWindowSignal& signal) { journal.push_back(Describe(signal, name)); };
    };
    subscriptions.Add(Bus().Subscribe<UIWindowWillAppearSignal>(note("WillAppear")));
    subscriptions.Add(Bus().Subscribe<UIWindowOpenedSignal>(note("Opened")));
    subscriptions.Add(Bus().Subscribe<UIWindowClosedSignal>(note("Closed")));
    subscriptions.Add(Bus().Subscribe<UIWindowUnFocusedSignal>(note("UnFocused")));
    // Has its own handler because the previous window is optional: "Focused(SampleWindow,
    // OtherWindow)" with one, "Focused(SampleWindow)" without.
    subscriptions.Add(Bus().Subscribe<UIWindowFocusedSignal>([this](const UIWindowFocusedSignal& signal) {
        const auto previous =
            signal.PreviousWindowType ? ", " + std::string(signal.PreviousWindowType->ShortName()) : std::string();
        journal.push_back("Focused(" + std::string(signal.WindowType.ShortName()) + previous + ")");
    }));
}

// The input goes first because it was built on the canvas, which lives in the world; the
// container, whose services the others use, is disposed last.
WindowTest::~WindowTest() {
    input.reset();
    world.Shutdown();
    tweens.Shutdown();
    container.Dispose();
}

// Refreshes the canvas first so that the node's rectangle is current, then converts its centre to
// window coordinates, which is what the input takes. Down and up share one position and one time,
// so nothing in between can read as a drag.
void WindowTest::Tap(std::string_view path) {
    canvas->Refresh();
    auto& node = RequireNode(canvas->Object(), path);
    const auto center = node.GetComponent<RectTransform>()->Rect().Center();
    const auto at = canvas->ToWindow(center);
    input->Handle(PointerEvent{PointerPhase::Down, 0, at, {}, now});
    input->Handle(PointerEvent{PointerPhase::Up, 0, at, {}, now});
}

}  // namespace plumerin
