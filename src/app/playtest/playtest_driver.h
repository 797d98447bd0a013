// Drives the whole game as a player would, one text command at a time, at 60 fixed steps per game second.
// The playtest tool reads commands from standard input; scenario tests call it directly.
#pragma once

#include "app/game.h"
#include "engine/base/event.h"
#include "engine/services/analytics/event_journal.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumerin {

class GameTimeWallClock;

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
};

class PlaytestDriver {
public:
    // Throws with one line when the options are unusable (a bad --now, missing assets).
    explicit PlaytestDriver(PlaytestOptions options);
    PlaytestDriver(const PlaytestDriver&) = delete;
    PlaytestDriver& operator=(const PlaytestDriver&) = delete;
    ~PlaytestDriver();

    // Runs one command line and answers with one line of JSON.
    std::string Execute(std::string_view line);
    // An orderly quit: focus lost and the pause first, as when the player closes the game.
    void Quit();

    Game& CurrentGame() { return *_game; }
    // Game time passes, in fixed steps.
    void Advance(double seconds);

private:
    struct Answer;
    void Step();
    double GameSeconds() const;
    Answer Run(std::string_view command, std::string_view arguments);
    Answer Tap(std::string_view name, double holdSeconds);
    void PointerAt(glm::vec2 position, double holdSeconds);
    Answer Shot(std::string_view file);
    void AddState(Answer& answer);

    PlaytestOptions _options;
    std::unique_ptr<class Window> _window;
    std::shared_ptr<GameTimeWallClock> _clock;
    std::unique_ptr<Game> _game;
    // The analytics events sent since the last answer.
    std::shared_ptr<std::vector<JournalEntry>> _events;
    ScopedConnection _eventTap;
    long _frames = 0;
    bool _quit = false;
};

}  // namespace plumerin
