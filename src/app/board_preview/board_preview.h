// A level file played on the real board components inside the whole game, without its start-up: the board
// preview tool drives it with the mouse or a script, and the board's tests drive it headless.
#pragma once

#include "app/game.h"
#include "engine/async/task.h"
#include "engine/services/ads/house_ads_provider.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {

class BoardGenerationScene;
class Container;
class LevelScene;
class PreviewGameStateSave;
class PreviewCoinsCounter;
class TemplateGameLevelView;
class Window;
struct GameStateSaveData;
struct GridData;
struct HandData;

struct BoardPreviewOptions {
    std::filesystem::path PackedAssets;
    std::filesystem::path DataFolder;
    // Files here take the place of packed ones (the preview's own interface lives here).
    std::filesystem::path AssetsOverride;
    glm::ivec2 Size{540, 960};
    std::uint64_t Seed = 1;
    bool Silent = true;
    // 1 deals the first level's fixed first hand; higher ones random hands.
    int LevelIndex = 2;
    // Bound after the preview's own services: what a caller puts beside the board, or stands in for of level play.
    std::function<void(Container&)> ExtraBindings;
    // Installers of the game left out besides level play's, for a caller whose stand-ins take their place.
    std::vector<std::string> LeftOutInstallers;
    // The game's ads start with the preview, filling or failing as set; without, they stay unstarted and every
    // rewarded ad is refused.
    std::optional<HouseAdsSettings::Mode> Ads;
};

// A path to a level file or a packed level's name ("Level_1"), read and checked: a refused record is an error
// that names each fault.
std::shared_ptr<GridData> LoadPreviewLevel(const std::string& level, Container& project);

class BoardPreview {
public:
    static constexpr double Step = 1.0 / 60.0;

    BoardPreview(BoardPreviewOptions options, Window* window);
    BoardPreview(const BoardPreview&) = delete;
    BoardPreview& operator=(const BoardPreview&) = delete;
    ~BoardPreview();

    // Builds the board from level data (in place of a level already shown), deals the first hand, fits the
    // camera and lets the player drag.
    void Play(std::shared_ptr<GridData> level);
    // The same from a saved board, with its hand when it holds a tile and its colour progress.
    void Resume(GameStateSaveData saved);
    // Shows a level in the board-generation scene, with no hand and no merging: a level file, or the packed debug
    // grid of a name ("Level_1").
    void Generate(const std::string& level);
    BoardGenerationScene& Generation() const { return *_generation; }

    Game& CurrentGame() { return *_game; }
    Container& Project() { return _game->ProjectContainer(); }
    TemplateGameLevelView& View() const;
    LevelScene& Level() const { return *_level; }
    PreviewGameStateSave& Save() { return *_save; }

    // Game time passes in fixed steps.
    void Advance(double seconds);
    // Window pixels (from the top left) where a hand slot's pile and a cell show.
    glm::vec2 SlotPixel(int slot) const;
    glm::vec2 CellPixel(int column, int row) const;
    // The middle of the top tile of the cell's pile, where a tap meets that pile and no pile in front of it;
    // the cell's own pixel when it has no pile.
    glm::vec2 PilePixel(int column, int row) const;
    // The pointer, as the player moves it; each event takes one step.
    void Press(glm::vec2 at);
    void MoveTo(glm::vec2 to, int steps);
    void Release();
    // Press on the slot's pile, carry it a share of the way to the cell and, for a whole drop, let go there.
    void Drag(int slot, int column, int row, float share = 1.0f);
    // Starts a booster by its type's name (Hammer, SwapPiles, SwitchHand), with a unit given when none is left.
    void UseBooster(const std::string& name);
    // A tap on a cell, as the player gives it.
    void Tap(int column, int row);
    // drop SLOT COL ROW | tap COL ROW | carry SLOT COL ROW SHARE | release | wait SECONDS | shot FILE | booster NAME |
    // exit | tap-cell COL ROW | lift COL ROW COL ROW SHARE, separated by ';'.
    void Run(const std::string& script);
    // The frame as drawn now; needs a window.
    void Shot(const std::filesystem::path& file);

private:
    void Build(const std::shared_ptr<GridData>& level, const std::shared_ptr<HandData>& hand);
    void Pointer(int phase, glm::vec2 at);
    void Command(const std::string& line);

    BoardPreviewOptions _options;
    Window* _window;
    std::shared_ptr<PreviewGameStateSave> _save;
    std::unique_ptr<Game> _game;
    // Heard from the game's coins, so it goes before them.
    std::unique_ptr<PreviewCoinsCounter> _coins;
    std::unique_ptr<LevelScene> _level;
    std::unique_ptr<BoardGenerationScene> _generation;
    glm::vec2 _pointer{0.0f};
    double _time = 0.0;
};

}  // namespace plumerin
