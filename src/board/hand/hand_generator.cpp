/*
 * Builds hand contents as plain data, either the fixed tutorial hand or a random one. For a random
 * hand, GenerateColors fills `_colors` and the forced `_mustSpawnColors`, GetPreset picks a shape
 * those colours can fill, and GenerateTileStack builds one pile per preset entry. The piles share
 * the tile total and the forced list, so both are reset at the start of each hand. The colours
 * seen on the board and the level's settings last from hand to hand.
 */
#include "board/hand/hand_generator.h"

#include "core/tools/enumerable_extensions.h"

#include <algorithm>

namespace plumerin {
namespace {

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

void Remove(std::vector<int>& ids, int id) {
    if (const auto at = std::ranges::find(ids, id); at != ids.end()) ids.erase(at);
}

// The first `count` ids; a count below 0 (a rule asking for fewer colours than the board shows) takes none.
std::vector<int> FirstOf(const std::vector<int>& ids, int count) {
    // Clamped before the cast, as a negative count would wrap to a huge size. Asking for 7 of 5
    // ids gives 5.
    const auto taken = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(ids.size())));
    return {ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(taken)};
}

std::shared_ptr<TileStackData> Pile(std::vector<StackData> groups) {
    return std::make_shared<TileStackData>(TileStackData{std::move(groups)});
}

}  // namespace

std::optional<HandPiles> TutorialHandProvider::TryGetHand(int drawCount) {
    // Draw counts 0 and 1 both get the fixed hand while the saved index is below 2.
    if (_savedLevelIndex() >= 2 || drawCount >= 2) return std::nullopt;
    return HandPiles{Pile({{0, 3}}), Pile({{0, 5}}), Pile({{1, 3}, {0, 3}})};
}

SpecialHandGenerator::SpecialHandGenerator(std::shared_ptr<TileColorConfig> colors,
                                           std::shared_ptr<HandGeneratorConfig> config,
                                           std::shared_ptr<IGridController> grid, std::shared_ptr<Random> random)
    : _colorConfig(std::move(colors)), _config(std::move(config)), _grid(std::move(grid)), _random(std::move(random)) {}

std::optional<HandPiles> SpecialHandGenerator::GenerateHand(int /*handCount*/, int drawCount, int moveCount,
                                                            bool simplified) {
    _totalTilesCount = 0;
    _colors.clear();
    _mustSpawnColors.reset();
    GenerateColors(drawCount, moveCount);

    std::vector<const HandGeneratorConfig::Preset*> available;
    // A negative draw count offers no preset; without that test the cast to unsigned would make it
    // huge and let every preset through.
    for (const auto& preset : _config->Presets)
        if (drawCount >= 0 && preset.AvailableFromDrawNumber <= static_cast<unsigned>(drawCount))
            available.push_back(&preset);
    const auto* preset = GetPreset(static_cast<int>(_colors.size()), std::move(available));
    if (!preset) return std::nullopt;

    HandPiles piles;
    for (const int groups : preset->ColorsCount) piles.push_back(GenerateTileStack(groups, simplified));
    // The first piles built use up the forced colours, so shuffling keeps those from always
    // landing in the first slots.
    EnumerableExtensions::Shuffle(piles, *_random);
    return piles;
}

void SpecialHandGenerator::Clear() {
    _colors.clear();
    _mustSpawnColors.reset();
}

void SpecialHandGenerator::GenerateColors(int drawCount, int moveCount) {
    // Without settings, or without a rule for this draw, the palette is the pool and no colour is
    // forced.
    const auto* rule = _settings ? _settings->ForDraw(drawCount) : nullptr;
    std::vector<int> pool;
    if (rule) {
        auto draw = GenerateColorsByDrawSettings(*rule);
        pool = std::move(draw.Pool);
        _mustSpawnColors = std::move(draw.MustSpawn);
    } else {
        pool = _colorConfig->BasicColorIds();
        if (drawCount >= _config->DrawsForAdditiveColors || moveCount >= _config->MovesForAdditiveColors)
            for (const int id : _colorConfig->AdditiveColorIds()) pool.push_back(id);
    }
    const int limit = _config->MaxColorDrawCount;
    if (!_mustSpawnColors) {
        EnumerableExtensions::Shuffle(pool, *_random);
        _colors = FirstOf(pool, limit);
        return;
    }
    // Forced colours take their share of the limit first: with a limit of 4 and 3 forced, one more
    // comes from the pool.
    _mustSpawnColors = FirstOf(*_mustSpawnColors, limit);
    // Taken out of the pool, so a forced colour can't also use up one of the remaining places.
    std::erase_if(pool, [this](int id) { return Contains(*_mustSpawnColors, id); });
    EnumerableExtensions::Shuffle(pool, *_random);
    _colors = FirstOf(pool, limit - static_cast<int>(_mustSpawnColors->size()));
    for (const int id : *_mustSpawnColors)
        if (!Contains(_colors, id)) _colors.push_back(id);
    EnumerableExtensions::Shuffle(_colors, *_random);
}

SpecialHandGenerator::ColorDraw SpecialHandGenerator::GenerateColorsByDrawSettings(const DrawSettings& rule) {
    auto seen = _grid->GetGridColors();
    EnumerableExtensions::Shuffle(seen, *_random);
    for (const int id : seen) CacheColor(id);

    const int white = _colorConfig->WhiteColorID;
    const int black = _colorConfig->BlackColorID;
    // A copy, so leaving out white or black for this draw doesn't make the cache forget them.
    auto boardPool = _cachedColors;
    if (!rule.AdditiveColorWhite) Remove(boardPool, white);
    if (!rule.AdditiveColorBlack) Remove(boardPool, black);
    const int n = rule.ColorsCount;
    // Without black or white the order of first sighting stands, so the longest known colours win
    // the cut to `n`.
    if (Contains(boardPool, black) || Contains(boardPool, white)) EnumerableExtensions::Shuffle(boardPool, *_random);
    const auto boardColors = FirstOf(boardPool, n);

    auto basic = _colorConfig->BasicColorIds();
    std::erase_if(basic, [&](int id) { return Contains(boardColors, id); });
    EnumerableExtensions::Shuffle(basic, *_random);
    // Basic colours fill what the board leaves open: with `n` = 4 and 3 board colours, one new
    // colour is added, and it is forced to appear.
    auto fresh = FirstOf(basic, n - static_cast<int>(boardColors.size()));

    auto mustSpawn = fresh;
    // Allowed additive colours come on top of `n`. One already among the board colours joins the
    // pool but isn't forced.
    const auto addAdditive = [&](bool allowed, int id) {
        if (!allowed) return;
        if (!Contains(fresh, id)) fresh.push_back(id);
        if (!Contains(boardColors, id)) mustSpawn.push_back(id);
    };
    addAdditive(rule.AdditiveColorBlack, black);
    addAdditive(rule.AdditiveColorWhite, white);

    auto pool = fresh;
    for (const int id : boardColors)
        if (!Contains(pool, id)) pool.push_back(id);
    return {std::move(pool), std::move(mustSpawn)};
}

const HandGeneratorConfig::Preset* SpecialHandGenerator::GetPreset(
    int colorsCount, std::vector<const HandGeneratorConfig::Preset*> presets) {
    // Each round draws a preset by weight and drops it if it needs more colours than the hand has,
    // so the loop ends with a fit or an empty list.
    while (!presets.empty()) {
        const auto status = _grid->GetBoardStatus();
        std::vector<float> weights;
        float sum = 0.0f;
        for (const auto* preset : presets) sum += weights.emplace_back(WeightOf(*preset, status));
        float r = _random->NextFloat(0.0f, sum);
        // The last preset is the fallback in case rounding leaves `r` just above zero. Weights 1
        // and 3 with `r` = 2.5 go to 1.5, then -1.5, which picks the second.
        std::size_t chosen = presets.size() - 1;
        for (std::size_t i = 0; i < presets.size(); ++i) {
            r -= weights[i];
            if (r <= 0.0f) {
                chosen = i;
                break;
            }
        }
        int needed = 0;
        int most = 0;
        presets[chosen]->GetColorosCount(needed, most);
        if (needed <= colorsCount) return presets[chosen];
        presets.erase(presets.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
    return nullptr;
}

float SpecialHandGenerator::WeightOf(const HandGeneratorConfig::Preset& preset, BoardStatus status) const {
    // With 6 of 20 cells free the curve is read at 0.3; with 2 free the other curve is read at 2.
    if (status.Free > 2)
        return preset.NormalizedWeight.Evaluate(
            std::min(static_cast<float>(status.Free) / static_cast<float>(status.Count), 1.0f));
    return preset.WeightPerFreeCells.Evaluate(static_cast<float>(status.Free));
}

std::shared_ptr<TileStackData> SpecialHandGenerator::GenerateTileStack(int groupsCount, bool simplified) {
    const int tries = simplified ? 1 : groupsCount;
    const int minSize = _config->MinStackSize;
    const int maxSize = _config->MaxStackSize;
    const int budget = _config->MaxTotalTilesCount;
    // Each pile starts from the full colour list, so two piles may share a colour.
    auto available = _colors;
    std::vector<StackData> groups;
    int pileSize = 0;
    for (int t = 1; t <= tries; ++t) {
        // Forced colours can still be placed when `available` has run out; with neither left
        // TakeColor would have nothing to draw from.
        if ((!_mustSpawnColors || _mustSpawnColors->empty()) && available.empty()) break;
        const int color = TakeColor(available);
        // The top of the range is excluded, so groups run to MaxStackSize - 2.
        int size = _random->NextInt(minSize, maxSize - 1);
        // Cut to the room left in the pile: with a maximum of 10 and 7 tiles in, a draw of 5
        // becomes 3.
        if (pileSize + size > maxSize) size = maxSize - pileSize;
        if (size <= 0) continue;
        pileSize += size;
        // The budget spans the whole hand, so earlier piles can shrink the groups of later ones.
        if (_totalTilesCount + size > budget) size = budget - _totalTilesCount;
        if (size <= 0) continue;
        _totalTilesCount += size;
        // The whole hand so far counts here, so this only tops up a hand that holds too few tiles to lift.
        if (t == tries && size + _totalTilesCount < minSize) {
            size = minSize - _totalTilesCount;
            _totalTilesCount = minSize;
        }
        groups.push_back({color, size});
    }
    // Forced colours are taken first, so without this they would always come first in the pile.
    EnumerableExtensions::Shuffle(groups, *_random);
    return Pile(std::move(groups));
}

// A colour the level forces comes first; otherwise one of those not yet in this pile, so its groups differ.
int SpecialHandGenerator::TakeColor(std::vector<int>& available) {
    if (_mustSpawnColors && !_mustSpawnColors->empty()) {
        const int id = _mustSpawnColors->front();
        // Used up for the whole hand, not just this pile, so each entry is forced once.
        _mustSpawnColors->erase(_mustSpawnColors->begin());
        Remove(available, id);
        return id;
    }
    // The upper bound is excluded, so the index stays in range as long as the list isn't empty,
    // which GenerateTileStack checks.
    const auto index = static_cast<std::size_t>(_random->NextInt(0, static_cast<int>(available.size())));
    const int id = available[index];
    available.erase(available.begin() + static_cast<std::ptrdiff_t>(index));
    return id;
}

void SpecialHandGenerator::CacheColor(int id) {
    if (!Contains(_cachedColors, id)) _cachedColors.push_back(id);
}

}  // namespace plumerin
