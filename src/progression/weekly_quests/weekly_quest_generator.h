// Builds a new week's quest list from the build rules and the catalogue: distinct quests, mandatory categories
// first, each with one variation drawn at random, whose stars add up to one of the admissible totals.
#pragma once

#include "progression/weekly_quests/weekly_quests_records.h"

#include <optional>
#include <vector>

namespace plumerin {

class Random;

class WeeklyQuestGenerator {
public:
    // Keeps the enabled quests of the catalogue, in its order. Every draw comes from `random`, so a frozen clock
    // never repeats an attempt.
    WeeklyQuestGenerator(WeeklyQuestsBuildConfig buildConfig, const std::vector<WeeklyQuestInfo>& availableQuests,
                         Random& random);

    // Up to 100 choices of quests, each with up to 100 draws of variations; none when no draw reaches an
    // admissible total. The totals are `overrideProgressLength` when given, else the build rules'.
    std::optional<std::vector<SavedWeeklyQuestInfo>> GenerateQuests(
        const std::optional<std::vector<std::int32_t>>& overrideProgressLength = std::nullopt);
    // The quests of every mandatory category; none when the rules cannot be met.
    std::optional<std::vector<WeeklyQuestInfo>> GenerateMandatoryQuests();
    // The places left after the mandatory quests, from the voluntary categories; none when they cannot be filled.
    std::optional<std::vector<WeeklyQuestInfo>> GenerateVoluntaryQuests(int mandatoryQuestsCount);

    static constexpr int QuestPasses = 100;
    static constexpr int VariationPasses = 100;

private:
    template <class T>
    void Shuffle(std::vector<T>& items);

    WeeklyQuestsBuildConfig _build;
    std::vector<WeeklyQuestInfo> _quests;
    Random& _random;
};

}  // namespace plumerin
