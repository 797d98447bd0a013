// Drives the whole game as a player would, one text command at a time, at 60 fixed steps per game second.
// The playtest tool reads commands from standard input; scenario tests call it directly.
#pragma once

#include "app/game.h"
#include "app/playtest/playtest_level.h"
#include "app/playtest/window_openers.h"
#include "engine/base/event.h"
#include "engine/render/image.h"
#include "engine/services/analytics/event_journal.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumerin {

class GameTimeWallClock;
class TemplateGameLevelView;

// How long one fixed step took: the game's own work, and drawing and showing its frame when it drew one.
struct StepTiming {
    std::chrono::nanoseconds Logic{};
    std::chrono::nanoseconds Draw{};
    bool Drawn = false;
};

struct PlaytestOptions {
    std::filesystem::path DataFolder;
    std::filesystem::path PackedAssets;
    std::filesystem::path AssetsOverride;
    std::uint64_t Seed = 1;
    // The wall clock at launch, ISO 8601; it then runs with game time.
    std::string Now = "2026-03-10T12:00:00Z";
    glm::ivec2 Size{540, 960};
    // A real window at real speed, with the mouse live too.
    bool Window = false;
    // Each KEY.json here is a published remote value, seen by the game as a fetched one.
    std::filesystem::path RemoteValues;
    // Values published as they stand, JSON or not, as a faulty server might send them; laid over RemoteValues.
    RemoteConfigValues RemoteTexts;
    // The device has no network: the internet check fails and no provider reaches a server.
    bool Offline = false;
    // Whether house ads fill and show, never fill, or fill and then fail to show.
    HouseAdsSettings::Mode Ads = HouseAdsSettings::Mode::Fill;
    // The windows that `open` knows, by type name.
    std::vector<WindowOpenerEntry> Windows = GameWindowOpeners();
    // Told after every step how long it took; a benchmark paces a windowed run to real time here.
    std::function<void(const StepTiming&)> StepObserver;
    // Told as each monkey event begins, counted from 1: a crash report can name the event it happened in.
    std::function<void(int)> MonkeyObserver;
};

// Picks the next drop on the board now played; none when it sees no drop.
using DropChooser = std::function<std::optional<BotDrop>(Game&)>;

// How one attempt at a level ended.
struct LevelAttempt {
    int LevelIndex = 0;
    bool Won = false;
    int Moves = 0;
    // Nothing to drop or press for two game minutes.
    bool Stuck = false;
};

class PlaytestDriver {
public:
    // Throws with one line when the options are unusable (a bad --now, a remote value that is not JSON, missing
    // assets).
    explicit PlaytestDriver(PlaytestOptions options);
    PlaytestDriver(const PlaytestDriver&) = delete;
    PlaytestDriver& operator=(const PlaytestDriver&) = delete;
    ~PlaytestDriver();

    // Runs one command line and answers with one line of JSON.
    std::string Execute(std::string_view line);
    // An orderly quit: focus lost and the pause first, as when the player closes the game.
    void Quit();
    // The process dies: the game goes with no focus change, no pause and no last save.
    void Kill();

    Game& CurrentGame() { return *_game; }
    // Plays on until the next level ends, pressing on through the pop-ups and dropping what `choose` picks. The
    // attempt is lost as the board fills, before any revive is offered; no booster is used.
    LevelAttempt PlayLevel(const DropChooser& choose);
    // Game time passes, in fixed steps.
    void Advance(double seconds);
    // Game time passes in the longest steps the window's loop gives a slow frame, a tenth of a second, for a wait in
    // which nothing is pressed or moved: the same game time in a sixth of the steps.
    void AdvanceInLongSteps(double seconds);
    // Draws the frame as it stands and reads it back, RGBA from the top row down. Throws when no window can be
    // made for drawing.
    Bitmap Frame();

private:
    struct Answer;
    class MonkeyHost;
    // One step of the game: a fixed one, or a given length of game time.
    void Step();
    void Step(double seconds);
    const TemplateGameLevelView& CurrentView();
    double GameSeconds() const;
    Answer Run(std::string_view command, std::string_view arguments);
    Answer Tap(std::string_view name, double holdSeconds);
    void PointerAt(glm::vec2 position, double holdSeconds);
    Answer Shot(std::string_view file);
    Answer Open(std::string_view name);
    Answer Await(std::string_view name);
    Answer Rest();
    // A press at `from`, moved to `to` in steps and let go there.
    void DragPointer(glm::vec2 from, glm::vec2 to);
    Answer Drop(std::string_view arguments);
    Answer TapCell(std::string_view arguments);
    Answer DragCell(std::string_view arguments);
    // Why that window does not take input now; empty when it does.
    std::string NotTakingInput(std::string_view name);
    void AddState(Answer& answer);
    Answer Monkey(std::string_view arguments);
    Answer Autoplay(std::string_view arguments);
    // One step of a bot: a drop that `choose` picks while the level takes a move, else a way on. False when it
    // did nothing.
    bool BotStep(const DropChooser& choose, int& moves);
    // The autoplay bot's step when no level takes a move: a pop-up's way on, or home's Play. False when nothing
    // could be pressed.
    bool PressWayOn();
    bool SkipLesson();

    PlaytestOptions _options;
    std::unique_ptr<class Window> _window;
    std::shared_ptr<GameTimeWallClock> _clock;
    std::unique_ptr<Game> _game;
    // The analytics events sent since the last answer.
    std::shared_ptr<std::vector<JournalEntry>> _events;
    ScopedConnection _eventTap;
    long _frames = 0;
    double _gameSeconds = 0;
    // The level last started has been played, so once it is no longer played it has ended; cleared when another
    // level is on its way.
    bool _levelSeen = false;
    // The bot's last press and how often in a row it was made with nothing else done between.
    std::string _lastPress;
    int _samePresses = 0;
    ConnectionGroup _levelRoad;
    bool _quit = false;
};

}  // namespace plumerin
