#include "app/playtest/playtest_driver.h"

#include "app/board_points.h"
#include "app/playtest/monkey.h"
#include "app/playtest/playtest_level.h"
#include "board/level_view/level_scene.h"
#include "contracts/level/level_flow.h"
#include "economy/lives/lives_data_handler.h"
#include "engine/di/signal_bus.h"
#include "level/data/level_data_handler.h"
#include "level/scene/level_scene_loading_handler.h"

#include "engine/base/log.h"
#include "engine/gui/canvas.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/ui_query.h"
#include "engine/platform/external_links.h"
#include "engine/platform/host.h"
#include "engine/platform/image_file.h"
#include "engine/platform/wall_clock.h"
#include "engine/platform/window.h"
#include "engine/render/render_target.h"
#include "engine/scene/scene_object.h"
#include "engine/services/remote_config/published_values_provider.h"
#include "ui/automatic_actions/automatic_actions_sequence.h"
#include "ui/windows/ui_blocker.h"
#include "ui/windows/ui_handler.h"

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace plumerin {
namespace {

constexpr double StepSeconds = 1.0 / 60.0;
// The longest step the window's loop gives a frame, as a slow device or a stall does.
constexpr double LongestStepSeconds = HostOptions{}.MaxDeltaSeconds;
// How long `open` and `await` wait for the game, in fixed steps: 60 game seconds.
constexpr long WaitLimitFrames = 60L * 60L;

std::optional<double> Number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<Key> KeyNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Key> Keys[] = {
        {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"enter", Key::Enter},
        {"escape", Key::Escape},       {"tab", Key::Tab},       {"left", Key::Left},
        {"right", Key::Right},         {"home", Key::Home},     {"end", Key::End},
    };
    for (const auto& [named, key] : Keys)
        if (named == name) return key;
    return std::nullopt;
}

std::pair<std::string_view, std::string_view> SplitFirst(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    const auto space = text.find(' ');
    if (space == std::string_view::npos) return {text, {}};
    auto rest = text.substr(space + 1);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    return {text.substr(0, space), rest};
}

// Active, and no canvas group on the way up lets the pointer through or makes it inert.
bool TakesPointer(const SceneObject& window) {
    if (!window.IsActiveInHierarchy()) return false;
    for (const SceneObject* node = &window; node; node = node->Parent()) {
        const auto* group = node->GetComponent<CanvasGroup>();
        if (group && (!group->Interactable || !group->BlocksRaycasts)) return false;
    }
    return true;
}

// Whole numbers separated by spaces, exactly `count` of them.
std::optional<std::vector<int>> Integers(std::string_view text, std::size_t count) {
    std::vector<int> values;
    while (!text.empty()) {
        const auto [word, rest] = SplitFirst(text);
        if (word.empty()) break;
        const auto value = Number(word);
        if (!value || *value != std::floor(*value)) return std::nullopt;
        values.push_back(static_cast<int>(*value));
        text = rest;
    }
    if (values.size() != count) return std::nullopt;
    return values;
}

std::string KnownNames(const std::vector<WindowOpenerEntry>& windows) {
    std::string names;
    for (const auto& window : windows) names += (names.empty() ? "" : ", ") + window.Name;
    return names;
}

}  // namespace

struct PlaytestDriver::Answer {
    nlohmann::ordered_json Json = {{"ok", true}};
    static Answer Fail(std::string error) {
        Answer answer;
        answer.Json["ok"] = false;
        answer.Json["error"] = std::move(error);
        return answer;
    }
};

PlaytestDriver::PlaytestDriver(PlaytestOptions options) : _options(std::move(options)) {
    const auto now = DateTime::ParseIso(_options.Now);
    if (!now.Ok()) throw std::runtime_error("--now: " + now.Error());
    GameOptions game;
    game.DataFolder = _options.DataFolder;
    game.PackedAssets = _options.PackedAssets;
    game.AssetsOverride = _options.AssetsOverride;
    game.Seed = _options.Seed;
    game.Silent = true;
    game.ScreenSize = _options.Size;
    // The driver's device has a network unless told otherwise, whatever the machine it runs on has.
    game.Network = _options.Offline ? NetworkAccess::Link::Down : NetworkAccess::Link::Up;
    game.Ads.Fill = _options.Ads;
    // A scripted run opens no browser and no mail program: the links it would open are logged.
    game.Links = std::make_shared<LoggedExternalLinks>();
    if (!_options.RemoteValues.empty()) {
        auto values = ReadPublishedValuesFolder(_options.RemoteValues);
        if (!values) throw std::runtime_error("--remote: " + values.Error());
        game.PublishedRemoteValues = std::move(values).Value();
    }
    for (const auto& [key, text] : _options.RemoteTexts) game.PublishedRemoteValues.insert_or_assign(key, text);
    // Game time is the frame count times the fixed step, so the clock advances exactly with it.
    _clock = std::make_shared<GameTimeWallClock>(now.Value(), [this] { return _game ? GameSeconds() : 0.0; });
    game.Clock = _clock;
    if (_options.Window) {
        WindowOptions window;
        window.Size = _options.Size;
        _window = Window::Create(window);
    }
    _game = std::make_unique<Game>(game, _window.get());
    _events = std::make_shared<std::vector<JournalEntry>>();
    _eventTap = _game->Events().Recorded.Connect([events = _events](const JournalEntry& entry) {
        if (entry.Channel == "analytics") events->push_back(entry);
    });
    auto& bus = _game->ProjectContainer().Resolve<SignalBus>();
    const auto onItsWay = [this](const auto&) { _levelSeen = false; };
    _levelRoad.Add(bus.Subscribe<PlayLevelSignal>(onItsWay));
    _levelRoad.Add(bus.Subscribe<PlayFirstLevelSignal>(onItsWay));
    _levelRoad.Add(bus.Subscribe<LevelRestartingSignal>(onItsWay));
    Step();
}

PlaytestDriver::~PlaytestDriver() { Quit(); }

double PlaytestDriver::GameSeconds() const { return _gameSeconds; }

void PlaytestDriver::Quit() {
    if (_quit || !_game) return;
    _quit = true;
    _levelRoad.Clear();
    _game->OnInput(FocusEvent{false});
    _game->OnPauseChanged(true);
    _game.reset();
}

void PlaytestDriver::Kill() {
    _quit = true;
    _levelRoad.Clear();
    _game.reset();
}

void PlaytestDriver::Step() { Step(StepSeconds); }

void PlaytestDriver::Step(double seconds) {
    using Clock = std::chrono::steady_clock;
    ++_frames;
    _gameSeconds += seconds;
    const auto start = Clock::now();
    _game->OnFrame(seconds);
    const auto ticked = Clock::now();
    _levelSeen = _levelSeen || LevelIsPlaying(*_game);
    const auto drawing = Clock::now();
    const bool drawn = _window && _game->OnDraw();
    if (drawn) _window->Present();
    if (_options.StepObserver) _options.StepObserver(StepTiming{ticked - start, Clock::now() - drawing, drawn});
}

void PlaytestDriver::Advance(double seconds) {
    const auto steps = static_cast<long>(std::llround(seconds / StepSeconds));
    for (long i = 0; i < steps; ++i) Step();
}

void PlaytestDriver::AdvanceInLongSteps(double seconds) {
    const auto steps = static_cast<long>(std::llround(seconds / StepSeconds));
    const auto longSteps = static_cast<long>(std::llround(LongestStepSeconds / StepSeconds));
    for (long done = 0; done < steps; done += longSteps)
        Step(static_cast<double>(std::min(longSteps, steps - done)) * StepSeconds);
}

void PlaytestDriver::PointerAt(glm::vec2 position, double holdSeconds) {
    _game->OnInput(PointerEvent{PointerPhase::Down, 1, position, {}, GameSeconds()});
    Step();
    Advance(holdSeconds);
    _game->OnInput(PointerEvent{PointerPhase::Up, 1, position, {}, GameSeconds()});
    Step();
}

PlaytestDriver::Answer PlaytestDriver::Tap(std::string_view name, double holdSeconds) {
    auto& canvas = _game->Screen();
    canvas.Refresh();
    auto* control = FindControl(canvas, name);
    if (!control) return Answer::Fail("no control named " + std::string(name));
    RevealControl(canvas, *control);
    for (const auto& pressable : PressableControls(canvas)) {
        if (!MatchesPath(*control, pressable.Path) && pressable.Path != control->Path()) continue;
        PointerAt(pressable.Center, holdSeconds);
        return {};
    }
    return Answer::Fail("control " + std::string(name) + " is covered or cannot be pressed now");
}

Bitmap PlaytestDriver::Frame() {
    if (!_window) {
        WindowOptions options;
        options.Size = _options.Size;
        options.Hidden = true;
        _window = Window::Create(options);
        _game->SetWindow(_window.get());
    }
    _game->OnDraw();
    return ReadFramebuffer(0, _window->DrawableSize());
}

PlaytestDriver::Answer PlaytestDriver::Shot(std::string_view file) {
    if (file.empty()) return Answer::Fail("shot needs a file name");
    try {
        SavePng(Frame(), std::filesystem::path(std::string(file)));
    } catch (const WindowError& error) {
        return Answer::Fail(std::string("no screenshot: ") + error.what());
    } catch (const std::exception& error) {
        return Answer::Fail(error.what());
    }
    return {};
}

PlaytestDriver::Answer PlaytestDriver::Open(std::string_view name) {
    const auto entry = std::find_if(_options.Windows.begin(), _options.Windows.end(),
                                    [&](const WindowOpenerEntry& window) { return window.Name == name; });
    if (entry == _options.Windows.end())
        return Answer::Fail("no window named " + std::string(name) + "; known: " + KnownNames(_options.Windows));
    auto& windows = _game->ProjectContainer().Resolve<UIHandler>();
    const auto inStack = [&] {
        const auto open = windows.OpenWindows();
        return std::any_of(open.begin(), open.end(), [&](const auto& window) { return window->WindowName() == name; });
    };
    auto opening = entry->Open(windows);
    // The answer comes once the window stands in the stack; its opening animation may still be playing.
    for (const long limit = _frames + WaitLimitFrames; !opening.IsDone() && !inStack(); Step()) {
        if (_frames >= limit) return Answer::Fail(std::string(name) + " did not open within 60 game seconds");
    }
    if (opening.IsFaulted()) {
        try {
            opening.Get();
        } catch (const std::exception& error) {
            return Answer::Fail(std::string(name) + " did not open: " + error.what());
        }
    }
    Detach(std::move(opening));
    return {};
}

std::string PlaytestDriver::NotTakingInput(std::string_view name) {
    auto& container = _game->ProjectContainer();
    const auto top = container.Resolve<UIHandler>().CurrentWindow();
    if (!top) return "no window is open";
    if (top->WindowName() != name) return top->WindowName() + " is on top";
    if (top->IsClosing()) return "it is closing";
    if (!top->IsOpen()) return "it is still opening";
    if (container.Resolve<UIBlocker>().IsBlocking()) return "input is blocked";
    // A loading screen is drawn over the home or level it prepares, though that is the newer window, until it goes.
    for (const auto& window : container.Resolve<UIHandler>().OpenWindows())
        if (window != top && window->StaysOnTop() && top->OpensUnderCover()) return window->WindowName() + " covers it";
    if (!TakesPointer(top->Object())) return "it takes no input";
    return {};
}

PlaytestDriver::Answer PlaytestDriver::Await(std::string_view name) {
    if (name.empty()) return Answer::Fail("await needs a window name");
    const long limit = _frames + WaitLimitFrames;
    for (auto why = NotTakingInput(name); !why.empty(); why = NotTakingInput(name)) {
        if (_frames >= limit) return Answer::Fail(std::string(name) + " takes no input after 60 game seconds: " + why);
        Step();
    }
    // Its buttons may still be sliding in, or a loading screen fading out over them: the window is ready once what
    // can be pressed stays where it is for a moment (a control that never rests does not hold the wait long).
    constexpr long StillFrames = 6;
    constexpr long SettleLimitFrames = 120;
    const auto pressable = [this] {
        std::vector<std::pair<std::string, glm::ivec2>> found;
        for (const auto& control : PressableControls(_game->Screen()))
            found.emplace_back(control.Path, glm::ivec2(glm::round(control.Center)));
        return found;
    };
    auto last = pressable();
    for (long still = 0, frame = 0; still < StillFrames && frame < SettleLimitFrames; ++frame) {
        Step();
        auto now = pressable();
        still = now == last && !now.empty() ? still + 1 : 0;
        last = std::move(now);
    }
    return {};
}

PlaytestDriver::Answer PlaytestDriver::Rest() {
    // The board must stay quiet a while: the coins of a clear fly to the score before they are paid.
    constexpr long QuietFrames = 30;
    const long limit = _frames + WaitLimitFrames;
    for (long quiet = 0; quiet < QuietFrames; Step()) {
        if (_levelSeen && !LevelIsPlaying(*_game)) return {};
        quiet = LevelTakesMove(*_game) ? quiet + 1 : 0;
        if (_frames >= limit) return Answer::Fail("no level takes a move after 60 game seconds");
    }
    return {};
}

void PlaytestDriver::DragPointer(glm::vec2 from, glm::vec2 to) {
    constexpr int Steps = 12;
    _game->OnInput(PointerEvent{PointerPhase::Down, 1, from, {}, GameSeconds()});
    Step();
    for (int i = 1; i <= Steps; ++i) {
        const glm::vec2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(Steps));
        _game->OnInput(PointerEvent{PointerPhase::Move, 1, at, {}, GameSeconds()});
        Step();
    }
    // The pile's drag tweens catch up with the finger before it lets go.
    Advance(0.15);
    _game->OnInput(PointerEvent{PointerPhase::Up, 1, to, {}, GameSeconds()});
    Step();
}

// The level as a player's press would find it. The driver lays the interface out only for input and shots, where a
// game draws every changed frame: laid out now, the level window fits the board's camera to itself as it stands
// (a banner may have come), and one frame lets the camera take the new fit before a point is aimed through it.
const TemplateGameLevelView& PlaytestDriver::CurrentView() {
    auto* scene = _game->ProjectContainer().Resolve<ILevelSceneLoadingHandler>().CurrentScene();
    if (!scene) throw std::runtime_error("no level is loaded");
    _game->Screen().Refresh();
    Step();
    return scene->View();
}

PlaytestDriver::Answer PlaytestDriver::Drop(std::string_view arguments) {
    const auto values = Integers(arguments, 3);
    if (!values) return Answer::Fail("drop needs a slot, a column and a row");
    const auto& view = CurrentView();
    DragPointer(WindowPixelOf(*_game, SlotWorldPoint(view, (*values)[0])),
                WindowPixelOf(*_game, CellWorldPoint(view, (*values)[1], (*values)[2])));
    return {};
}

PlaytestDriver::Answer PlaytestDriver::TapCell(std::string_view arguments) {
    const auto values = Integers(arguments, 2);
    if (!values) return Answer::Fail("tap-cell needs a column and a row");
    PointerAt(WindowPixelOf(*_game, CellWorldPoint(CurrentView(), (*values)[0], (*values)[1])), 0.0);
    return {};
}

PlaytestDriver::Answer PlaytestDriver::DragCell(std::string_view arguments) {
    const auto values = Integers(arguments, 4);
    if (!values) return Answer::Fail("drag-cell needs two columns and rows");
    const auto& view = CurrentView();
    DragPointer(WindowPixelOf(*_game, CellWorldPoint(view, (*values)[0], (*values)[1])),
                WindowPixelOf(*_game, CellWorldPoint(view, (*values)[2], (*values)[3])));
    return {};
}

void PlaytestDriver::AddState(Answer& answer) {
    auto& canvas = _game->Screen();
    canvas.Refresh();
    auto controls = nlohmann::ordered_json::array();
    for (const auto& control : PressableControls(canvas)) controls.push_back(control.Name);
    auto texts = nlohmann::ordered_json::array();
    for (const auto& text : VisibleTexts(canvas)) texts.push_back(text);
    auto& container = _game->ProjectContainer();
    auto windows = nlohmann::ordered_json::array();
    for (const auto& window : container.Resolve<UIHandler>().OpenWindows())
        windows.push_back(std::string(window->WindowType().ShortName()));
    answer.Json["windows"] = std::move(windows);
    answer.Json["controls"] = std::move(controls);
    answer.Json["texts"] = std::move(texts);
    answer.Json["blocked"] = container.Resolve<UIBlocker>().IsBlocking();
    answer.Json["level"] = LevelState(*_game);
    answer.Json["errors"] = logging::ErrorLines();
}

// The monkey's way into the game: the same pointer, focus and clock that the commands use.
class PlaytestDriver::MonkeyHost final : public IMonkeyHost {
public:
    explicit MonkeyHost(PlaytestDriver& driver) : _driver(driver) {}

    glm::vec2 ScreenSize() const override { return glm::vec2(_driver._options.Size); }
    std::vector<glm::vec2> PressableCenters() override {
        // The query lays the interface out itself.
        std::vector<glm::vec2> centers;
        for (const auto& control : PressableControls(_driver._game->Screen())) centers.push_back(control.Center);
        return centers;
    }
    void PointerDown(glm::vec2 position) override { Pointer(PointerPhase::Down, position); }
    void PointerMove(glm::vec2 position) override { Pointer(PointerPhase::Move, position); }
    void PointerUp(glm::vec2 position) override { Pointer(PointerPhase::Up, position); }
    void Focus(bool focused) override {
        _driver._game->OnInput(FocusEvent{focused});
        _driver.Step();
    }
    void JumpClock(double seconds) override { _driver._clock->Jump(TimeSpan::FromSeconds(seconds)); }
    void Advance(double seconds) override { _driver.Advance(seconds); }
    void Rest(double seconds) override { _driver.AdvanceInLongSteps(seconds); }
    bool OffersWayOn() override { return !PressableCenters().empty() || LevelTakesMove(*_driver._game); }
    std::size_t ErrorLineCount() override { return logging::ErrorLines().size(); }
    void EventStarting(int event) override {
        if (_driver._options.MonkeyObserver) _driver._options.MonkeyObserver(event);
    }

private:
    void Pointer(PointerPhase phase, glm::vec2 position) {
        // The monkey keeps the account: on the deletion question a press goes to its way out instead, since a
        // deleted account quits the game and ends the run.
        const auto top = _driver._game->ProjectContainer().Resolve<UIHandler>().CurrentWindow();
        if (top && top->WindowName() == "DeleteAccountWindow") {
            const auto controls = PressableControls(_driver._game->Screen());
            const auto keep =
                std::ranges::find_if(controls, [](const UiControlInfo& control) { return control.Name != "Delete"; });
            if (keep == controls.end()) return;
            position = keep->Center;
        }
        _driver._game->OnInput(PointerEvent{phase, 1, position, {}, _driver.GameSeconds()});
        _driver.Step();
    }

    PlaytestDriver& _driver;
};

PlaytestDriver::Answer PlaytestDriver::Monkey(std::string_view arguments) {
    const auto events = Number(arguments);
    if (!events || *events < 0 || *events != std::floor(*events))
        return Answer::Fail("monkey needs a number of events");
    MonkeyHost host(*this);
    Random random(_options.Seed);
    const long stepsBefore = _frames;
    const auto report = RunMonkey(host, random, static_cast<int>(*events));
    Answer answer = !report.Stuck.empty()   ? Answer::Fail(report.Stuck)
                    : !report.Error.empty() ? Answer::Fail(report.Error)
                                            : Answer{};
    answer.Json["played"] = report.Events;
    answer.Json["steps"] = _frames - stepsBefore;
    if (report.FailedAt > 0) answer.Json["failed_at"] = report.FailedAt;
    answer.Json["taps"] = report.Taps;
    answer.Json["drags"] = report.Drags;
    answer.Json["focus"] = report.FocusChanges;
    answer.Json["clock"] = report.ClockJumps;
    answer.Json["errors"] = logging::ErrorLines();
    return answer;
}

namespace {

// What the bot presses when the board takes no move, most wanted first: go on after a win, claim a gift, give up
// rather than pay for a revive (the bot spends nothing), leave the revive offer, play, and close what is left.
constexpr std::array<std::string_view, 9> WayOn{"Next", "Claim", "GiveUp", "NoThanks", "Play",
                                                "Home", "Ok",    "Close",  "TurnOn"};
// Past the refill of every life.
constexpr double LivesRefillJumpSeconds = 8.0 * 3600.0;
// Presses of one control in a row, with no move between, after which it counts as doing nothing.
constexpr int SamePressLimit = 40;
// How long the bot holds the colouring button at a time.
constexpr double ColouringHoldSeconds = 1.5;
// A bot that can neither move nor press anything this long is stuck.
constexpr double StuckLimitSeconds = 120.0;

}  // namespace

bool PlaytestDriver::PressWayOn() {
    auto& container = _game->ProjectContainer();
    auto& windows = container.Resolve<UIHandler>();
    if (container.Resolve<UIBlocker>().IsBlocking()) return false;
    const auto top = windows.CurrentWindow();
    if (top && top->WindowName() == "LivesWindow" && !container.Resolve<ILivesDataHandler>().HasLife())
        _clock->Jump(TimeSpan::FromSeconds(LivesRefillJumpSeconds));
    auto& canvas = _game->Screen();
    canvas.Refresh();
    auto pressable = PressableControls(canvas);
    // The window on top is the one answered; a control of a window beneath it that shows past its edge is not.
    if (top) {
        const auto own = "/" + top->WindowName() + "/";
        std::vector<UiControlInfo> onTop;
        std::ranges::copy_if(pressable, std::back_inserter(onTop),
                             [&](const UiControlInfo& control) { return control.Path.find(own) != std::string::npos; });
        if (!onTop.empty()) pressable = std::move(onTop);
    }
    // The colouring button pays while it is held: a press of a second and a half pays two portions.
    if (top && top->WindowName() == "LocationColoringWindow") {
        const auto colour =
            std::ranges::find_if(pressable, [](const auto& control) { return control.Name == "Press"; });
        if (colour != pressable.end()) {
            PointerAt(colour->Center, ColouringHoldSeconds);
            return true;
        }
    }
    // Home's pop-ups come first: a level started between two of them would have the next one open over it.
    const bool popUpsRunning = container.Resolve<IAutomaticActionsSequenceByPriorityHandler>().IsRunning();
    for (const auto name : WayOn) {
        if (name == "Play" && popUpsRunning) continue;
        const auto found =
            std::find_if(pressable.begin(), pressable.end(), [&](const auto& control) { return control.Name == name; });
        if (found == pressable.end()) continue;
        // A press that changes nothing is no way on: the bot stops answering it, and is reported stuck in time.
        _samePresses = found->Path == _lastPress ? _samePresses + 1 : 1;
        _lastPress = found->Path;
        if (_samePresses > SamePressLimit) return false;
        PointerAt(found->Center, 0.0);
        return true;
    }
    return false;
}

// A lesson on top of the board takes only its own scripted move; the bot, which plays its own, skips it.
bool PlaytestDriver::SkipLesson() {
    const auto top = _game->ProjectContainer().Resolve<UIHandler>().CurrentWindow();
    if (!top || !top->WindowName().ends_with("TutorialWindow")) return false;
    auto& canvas = _game->Screen();
    canvas.Refresh();
    const auto pressable = PressableControls(canvas);
    const auto skip = std::ranges::find_if(pressable, [](const auto& control) { return control.Name == "Skip"; });
    if (skip == pressable.end()) return false;
    PointerAt(skip->Center, 0.0);
    return true;
}

bool PlaytestDriver::BotStep(const DropChooser& choose, int& moves) {
    if (SkipLesson()) return true;
    if (!LevelTakesMove(*_game)) return PressWayOn();
    // A notice that opened over the level as it started is closed before the bot plays on.
    const auto top = _game->ProjectContainer().Resolve<UIHandler>().CurrentWindow();
    if (top && top->WindowName() != "GameWindow" && PressWayOn()) return true;
    const auto drop = choose(*_game);
    if (!drop) return false;
    const auto& view = CurrentView();
    DragPointer(WindowPixelOf(*_game, SlotWorldPoint(view, drop->Slot)),
                WindowPixelOf(*_game, CellWorldPoint(view, drop->Column, drop->Row)));
    _lastPress.clear();
    ++moves;
    return true;
}

PlaytestDriver::Answer PlaytestDriver::Autoplay(std::string_view arguments) {
    const auto levels = Number(arguments);
    if (!levels || *levels < 1 || *levels != std::floor(*levels))
        return Answer::Fail("autoplay needs a number of levels");
    auto& bus = _game->ProjectContainer().Resolve<SignalBus>();
    int won = 0;
    int lost = 0;
    int moves = 0;
    const auto wins = bus.Subscribe<LevelCompletedSignal>([&](const LevelCompletedSignal& signal) {
        if (!signal.LevelSkipped) ++won;
    });
    const auto losses = bus.Subscribe<LevelFailingSignal>([&](const LevelFailingSignal&) { ++lost; });
    double idle = 0.0;
    while (won < *levels) {
        const bool acted = BotStep(ChooseBotDrop, moves);
        Advance(acted ? 0.3 : 0.25);
        idle = acted ? 0.0 : idle + 0.25;
        if (idle >= StuckLimitSeconds) {
            auto answer = Answer::Fail("autoplay found no move and nothing to press for 120 game seconds");
            AddState(answer);
            answer.Json["won"] = won;
            answer.Json["lost"] = lost;
            answer.Json["moves"] = moves;
            return answer;
        }
    }
    Answer answer;
    answer.Json["won"] = won;
    answer.Json["lost"] = lost;
    answer.Json["moves"] = moves;
    answer.Json["errors"] = logging::ErrorLines();
    return answer;
}

LevelAttempt PlaytestDriver::PlayLevel(const DropChooser& choose) {
    auto& bus = _game->ProjectContainer().Resolve<SignalBus>();
    LevelAttempt attempt;
    bool ended = false;
    const auto wins = bus.Subscribe<LevelCompletedSignal>([&](const LevelCompletedSignal& signal) {
        if (!ended) attempt.Won = !signal.LevelSkipped;
        ended = true;
    });
    const auto losses = bus.Subscribe<LevelFailingSignal>([&](const LevelFailingSignal&) { ended = true; });
    double idle = 0.0;
    while (!ended) {
        if (LevelIsPlaying(*_game))
            attempt.LevelIndex = _game->ProjectContainer().Resolve<LevelDataHandler>().SavedLevelIndex();
        const bool acted = BotStep(choose, attempt.Moves);
        Advance(acted ? 0.3 : 0.25);
        idle = acted ? 0.0 : idle + 0.25;
        if (idle >= StuckLimitSeconds) {
            attempt.Stuck = true;
            break;
        }
    }
    return attempt;
}

PlaytestDriver::Answer PlaytestDriver::Run(std::string_view command, std::string_view arguments) {
    if (command == "wait") {
        const auto seconds = Number(arguments);
        if (!seconds || *seconds < 0) return Answer::Fail("wait needs a number of seconds");
        Advance(*seconds);
        return {};
    }
    if (command == "tap") return Tap(arguments, 0.0);
    if (command == "hold") {
        const auto [name, rest] = SplitFirst(arguments);
        const auto seconds = Number(rest);
        if (name.empty() || !seconds || *seconds < 0) return Answer::Fail("hold needs a control and seconds");
        return Tap(name, *seconds);
    }
    if (command == "tap-at") {
        const auto [x, y] = SplitFirst(arguments);
        const auto px = Number(x);
        const auto py = Number(y);
        if (!px || !py) return Answer::Fail("tap-at needs two numbers");
        PointerAt({static_cast<float>(*px), static_cast<float>(*py)}, 0.0);
        return {};
    }
    if (command == "drag-at") {
        const auto values = Integers(arguments, 4);
        if (!values) return Answer::Fail("drag-at needs two points in pixels");
        DragPointer({static_cast<float>((*values)[0]), static_cast<float>((*values)[1])},
                    {static_cast<float>((*values)[2]), static_cast<float>((*values)[3])});
        return {};
    }
    if (command == "type") {
        _game->OnInput(TextEvent{std::string(arguments)});
        Step();
        return {};
    }
    if (command == "key") {
        const auto key = KeyNamed(arguments);
        if (!key) return Answer::Fail("key needs one of backspace, delete, enter, escape, tab, left, right, home, end");
        _game->OnInput(KeyEvent{*key});
        Step();
        return {};
    }
    if (command == "clock") {
        const auto seconds = Number(arguments);
        if (!seconds) return Answer::Fail("clock needs a number of seconds");
        _clock->Jump(TimeSpan::FromSeconds(*seconds));
        return {};
    }
    if (command == "focus") {
        if (arguments != "on" && arguments != "off") return Answer::Fail("focus takes on or off");
        _game->OnInput(FocusEvent{arguments == "on"});
        Step();
        return {};
    }
    if (command == "state") {
        Answer answer;
        AddState(answer);
        return answer;
    }
    if (command == "shot") return Shot(arguments);
    if (command == "open") return Open(arguments);
    if (command == "await") return Await(arguments);
    if (command == "rest") return Rest();
    if (command == "drop") return Drop(arguments);
    if (command == "tap-cell") return TapCell(arguments);
    if (command == "drag-cell") return DragCell(arguments);
    if (command == "monkey") return Monkey(arguments);
    if (command == "autoplay") return Autoplay(arguments);
    return Answer::Fail("unknown command: " + std::string(command));
}

std::string PlaytestDriver::Execute(std::string_view line) {
    const auto [command, arguments] = SplitFirst(line);
    Answer answer;
    if (_quit) {
        answer = Answer::Fail("the game has quit");
    } else {
        try {
            answer = Run(command, arguments);
        } catch (const std::exception& error) {
            answer = Answer::Fail(error.what());
        }
    }
    auto& events = answer.Json["events"] = nlohmann::ordered_json::array();
    for (const auto& entry : std::exchange(*_events, {})) {
        const auto json = nlohmann::ordered_json::parse(JournalLine(entry));
        events.push_back({{"name", json["name"]}, {"params", json["params"]}});
    }
    return answer.Json.dump();
}

}  // namespace plumerin
