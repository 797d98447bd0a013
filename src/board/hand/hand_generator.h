// The sources of new hands: the fixed first hand of the first level, and random hands shaped by the board.
#pragma once

#include "board/grid/grid_controller.h"
#include "board/hand/hand_generator_config.h"
#include "board/records/grid_data.h"
#include "board/tiles/tile_color_config.h"
#include "engine/base/random.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace plumerin {

using HandPiles = std::vector<std::shared_ptr<TileStackData>>;

class IHandGenerator {
public:
    virtual ~IHandGenerator() = default;
    // The level's per-draw colour rules; none when the level gives no rules.
    virtual void Setup(std::optional<HandGenerationSettings> settings) = 0;
    // A new hand, or none when no preset fits. The preset decides how many piles, not `handCount`; `simplified`
    // gives every pile a single group.
    virtual std::optional<HandPiles> GenerateHand(int handCount, int drawCount, int moveCount, bool simplified) = 0;
};

class ITutorialHandProvider {
public:
    virtual ~ITutorialHandProvider() = default;
    // The fixed hand, while the first level's first draw is dealt; none otherwise.
    virtual std::optional<HandPiles> TryGetHand(int drawCount) = 0;
};

// The first level's first hand teaches one merge and one clear: 3 and 5 green, then 3 purple under 3 green.
class TutorialHandProvider final : public ITutorialHandProvider {
public:
    // Reads the saved level index (1 for the first level) at each ask.
    explicit TutorialHandProvider(std::function<int()> savedLevelIndex)
        : _savedLevelIndex(std::move(savedLevelIndex)) {}

    std::optional<HandPiles> TryGetHand(int drawCount) override;

private:
    std::function<int()> _savedLevelIndex;
};

// Random hands: draws the hand's colours (from the level's rule for this draw, or from the palette), picks a
// preset by how full the board is, and builds each pile's groups. Every draw comes from one seeded source.
class SpecialHandGenerator final : public IHandGenerator {
public:
    SpecialHandGenerator(std::shared_ptr<TileColorConfig> colors, std::shared_ptr<HandGeneratorConfig> config,
                         std::shared_ptr<IGridController> grid, std::shared_ptr<Random> random);

    void Setup(std::optional<HandGenerationSettings> settings) override { _settings = std::move(settings); }
    std::optional<HandPiles> GenerateHand(int handCount, int drawCount, int moveCount, bool simplified) override;
    // Forgets the hand being built.
    void Clear();

    // Every colour seen on the board, in order of first sighting; it only grows.
    const std::vector<int>& CachedColors() const { return _cachedColors; }

private:
    struct ColorDraw {
        std::vector<int> Pool;
        std::vector<int> MustSpawn;
    };

    void GenerateColors(int drawCount, int moveCount);
    ColorDraw GenerateColorsByDrawSettings(const DrawSettings& rule);
    const HandGeneratorConfig::Preset* GetPreset(int colorsCount,
                                                 std::vector<const HandGeneratorConfig::Preset*> presets);
    float WeightOf(const HandGeneratorConfig::Preset& preset, BoardStatus status) const;
    std::shared_ptr<TileStackData> GenerateTileStack(int groupsCount, bool simplified);
    int TakeColor(std::vector<int>& available);
    void CacheColor(int id);

    std::shared_ptr<TileColorConfig> _colorConfig;
    std::shared_ptr<HandGeneratorConfig> _config;
    std::shared_ptr<IGridController> _grid;
    std::shared_ptr<Random> _random;
    std::optional<HandGenerationSettings> _settings;

    int _totalTilesCount = 0;
    std::vector<int> _colors;
    std::optional<std::vector<int>> _mustSpawnColors;
    std::vector<int> _cachedColors;
};

}  // namespace plumerin
