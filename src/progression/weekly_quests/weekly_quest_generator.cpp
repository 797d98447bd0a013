/*
 * Builds a list of weekly quests by trial and error, each with one variation, until their stars
 * add up to an admissible total. Each outer pass draws mandatory quests by category, fills the
 * remaining places with voluntary ones, and then redraws only the variations several times before
 * new quests are picked. All draws come from the one Random passed in, so their order shapes the
 * result. When no pass succeeds the caller gets an empty optional.
 */
#include "progression/weekly_quests/weekly_quest_generator.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

namespace plumerin {

namespace {

bool Contains(const std::vector<WeeklyQuestInfo>& quests, std::int32_t id) {
    return std::ranges::any_of(quests, [id](const WeeklyQuestInfo& quest) { return quest.ID == id; });
}

// The enabled quests of a category not yet in `taken`, in catalogue order.
std::vector<WeeklyQuestInfo> Candidates(const std::vector<WeeklyQuestInfo>& quests, std::int32_t category,
                                        const std::vector<WeeklyQuestInfo>& taken) {
    // Quests are copied, so shuffling the result leaves the catalogue's order alone.
    std::vector<WeeklyQuestInfo> found;
    for (const auto& quest : quests)
        if (quest.Category == category && !Contains(taken, quest.ID)) found.push_back(quest);
    return found;
}

}  // namespace

WeeklyQuestGenerator::WeeklyQuestGenerator(WeeklyQuestsBuildConfig buildConfig,
                                           const std::vector<WeeklyQuestInfo>& availableQuests, Random& random)
    : _build(std::move(buildConfig)), _random(random) {
    // Disabled quests are dropped once here, and the later draws don't check the flag again.
    // `random` is kept by reference and must outlive the generator.
    for (const auto& quest : availableQuests)
        if (!quest.Disabled) _quests.push_back(quest);
}

// Ordered by one random key per element; equal keys keep the list's order.
template <class T>
void WeeklyQuestGenerator::Shuffle(std::vector<T>& items) {
    // The index stands second in the pair and settles ties: keys 7, 2, 7 give the order 1, 0, 2.
    std::vector<std::pair<int, std::size_t>> keys;
    keys.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        keys.emplace_back(_random.NextInt(0, std::numeric_limits<int>::max()), i);
    std::ranges::sort(keys);
    std::vector<T> shuffled;
    shuffled.reserve(items.size());
    for (const auto& [key, index] : keys) shuffled.push_back(items[index]);
    items = std::move(shuffled);
}

std::optional<std::vector<SavedWeeklyQuestInfo>> WeeklyQuestGenerator::GenerateQuests(
    const std::optional<std::vector<std::int32_t>>& overrideProgressLength) {
    // An override that is present but empty is not the same as none: it admits no total, so every
    // pass fails.
    const auto& admissible = overrideProgressLength ? *overrideProgressLength : _build.ProgressLength;
    for (int i = 0; i < QuestPasses; ++i) {
        std::vector<WeeklyQuestInfo> chosen;
        if (auto mandatory = GenerateMandatoryQuests()) chosen = std::move(*mandatory);
        if (auto voluntary = GenerateVoluntaryQuests(static_cast<int>(chosen.size())))
            chosen.insert(chosen.end(), voluntary->begin(), voluntary->end());
        for (int j = 0; j < VariationPasses; ++j) {
            std::vector<SavedWeeklyQuestInfo> list;
            std::int64_t total = 0;
            bool drawn = true;
            for (const auto& quest : chosen) {
                // Checked before the draw, which needs a non-empty range. Redrawing can't help
                // such a list, so the variation loop is left and the next pass picks new quests.
                if (quest.Variations.empty()) {
                    drawn = false;
                    break;
                }
                const auto& variation = quest.Variations[static_cast<std::size_t>(
                    _random.NextInt(0, static_cast<int>(quest.Variations.size())))];
                list.push_back({.QuestID = quest.ID, .VariationID = variation.ID});
                total += variation.StarsCount;
            }
            if (!drawn) break;
            // With variations of 5 or 10 stars on two quests and only 15 admissible, 5 + 5 is
            // rejected and 5 + 10 accepted.
            if (std::ranges::find(admissible, total) == admissible.end()) continue;
            LogInfo(Format("Weekly quests: {0} stars in total", total));
            LogInfo(Format("It took {0} attempts to generate this weekly quests list!", (j + 1) * (i + 1)));
            LogInfo("Successfully generated a list of weekly quests");
            return list;
        }
    }
    LogError("Failed to generate a list of weekly quests");
    return std::nullopt;
}

std::optional<std::vector<WeeklyQuestInfo>> WeeklyQuestGenerator::GenerateMandatoryQuests() {
    std::vector<WeeklyQuestInfo> result;
    for (const auto& entry : _build.QuantitiesByCategory) {
        // A minimum of zero marks a voluntary category, left to GenerateVoluntaryQuests; a
        // negative one keeps the category out of both draws.
        if (entry.MinimumQuantity <= 0) continue;
        auto candidates = Candidates(_quests, entry.Category, result);
        // Measured against the maximum, not the number drawn: a category of 1 to 3 with two
        // candidates fails even if one quest would have done.
        if (std::cmp_less(candidates.size(), entry.MaximumQuantity)) {
            LogError("The config doesn't contain enough quests of the current category! Please fix the config.");
            return std::nullopt;
        }
        // The upper bound of NextInt is exclusive, hence the + 1: quantities 1 to 3 draw 1, 2 or
        // 3.
        const auto count =
            std::min(static_cast<std::size_t>(_random.NextInt(entry.MinimumQuantity, entry.MaximumQuantity + 1)),
                     candidates.size());
        Shuffle(candidates);
        result.insert(result.end(), candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(count));
        // Counts are random, so the same configuration can pass or fail: with a limit of 5 and two
        // categories of 1 to 3, drawing 3 and 3 gives 6 and ends here.
        if (std::cmp_greater(result.size(), _build.MaximumQuestsQuantity)) {
            LogError(
                "Already more items generated than allowed according to the config values! Please fix the faulty "
                "config.");
            return std::nullopt;
        }
    }
    return result;
}

std::optional<std::vector<WeeklyQuestInfo>> WeeklyQuestGenerator::GenerateVoluntaryQuests(int mandatoryQuestsCount) {
    const int needed = _build.MaximumQuestsQuantity - mandatoryQuestsCount;
    // Nothing left to fill is a success, so an empty list is returned and not an empty optional.
    if (needed == 0) {
        LogInfo(
            "No voluntary quests can be generated because mandatory quests already take up the maximum permissible "
            "quest number.");
        LogInfo("This is OK, but may also be a config setup fault. Please fix this, if it's an unintended behavior!");
        return std::vector<WeeklyQuestInfo>{};
    }
    std::vector<WeeklyQuestsBuildCategoryInfo> voluntary;
    for (const auto& entry : _build.QuantitiesByCategory)
        if (entry.MinimumQuantity == 0) voluntary.push_back(entry);
    std::vector<WeeklyQuestInfo> chosen;
    // Places are filled one by one, because each pick may close its category or use up its quests.
    for (int place = 0; place < needed; ++place) {
        std::vector<WeeklyQuestsBuildCategoryInfo> open;
        for (const auto& entry : voluntary) {
            // `chosen` holds voluntary picks only. They stay apart from the mandatory ones because
            // the two draws read different categories, which needs one entry per category and one
            // category per quest ID.
            const auto taken = std::ranges::count_if(
                chosen, [&entry](const WeeklyQuestInfo& quest) { return quest.Category == entry.Category; });
            // A maximum of -1 means no limit; a category with maximum 2 closes after its second
            // pick.
            if (entry.MaximumQuantity == -1 || taken < entry.MaximumQuantity) open.push_back(entry);
        }
        // The category is drawn before the quest, so a large category is no likelier than a small
        // one. One with no quests left gives way to the next in the shuffled order.
        Shuffle(open);
        std::vector<WeeklyQuestInfo> candidates;
        for (const auto& entry : open) {
            candidates = Candidates(_quests, entry.Category, chosen);
            if (!candidates.empty()) break;
        }
        // Empty when every category is full or has run out of quests; the places already filled
        // are then given up too.
        if (candidates.empty()) {
            LogError("Please check the code or the config! Something is wrong with the logic.");
            return std::nullopt;
        }
        Shuffle(candidates);
        chosen.push_back(candidates.front());
    }
    // Each turn above adds one quest or returns, so the sizes differ only if `needed` was negative
    // and the loop never ran.
    if (std::cmp_not_equal(chosen.size(), needed)) {
        LogError("Didn't generate enough voluntary quests. This may be due to config faults or code issues!");
        return std::nullopt;
    }
    return chosen;
}

}  // namespace plumerin
