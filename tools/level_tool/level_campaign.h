// The campaign's level texts read, checked and turned into the packed records the game loads.
#pragma once

#include "level_rules.h"
#include "level_text.h"

#include <filesystem>
#include <string>
#include <vector>

namespace plumerin {

struct CampaignLevel {
    std::filesystem::path File;
    // From the file name Level_N.level.
    int Number = 0;
    LevelText Text;
};

// Every fault as "file:line:column: text"; empty when the campaign can be packed.
struct Campaign {
    std::vector<CampaignLevel> Levels;
    std::vector<std::string> Faults;
};

// Reads a level text and checks it alone, `number` being its place in the campaign; faults name lines and cells.
LevelText CheckLevelText(std::string_view text, int number, const LevelRuleSettings& settings,
                         std::vector<LevelFault>& faults);

// Reads one level file and checks it alone (`number` is its place in the campaign).
CampaignLevel ReadLevel(const std::filesystem::path& file, int number, const LevelRuleSettings& settings,
                        std::vector<std::string>& faults);

// Reads every Level_N.level of a folder, in order, and checks each level and the campaign as a whole: the numbers
// run from 1 without a gap.
Campaign ReadCampaign(const std::filesystem::path& folder, const LevelRuleSettings& settings);

// The number of a file named Level_N.level; 0 for any other name.
int LevelNumberOf(const std::filesystem::path& file);

// Writes each level's record for both variants and the two level sequences under `packedOut`, as
// Configs/Remote/... there.
void WriteCampaign(const Campaign& campaign, const std::filesystem::path& packedOut);

// The record text of a level, as the packed files hold it.
std::string LevelRecordText(const GridData& level);

}  // namespace plumerin
