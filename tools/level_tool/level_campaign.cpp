/*
 * Turns a folder of level texts into the packed JSON records, collecting faults as text lines
 * instead of stopping at the first bad level. ReadCampaign orders the files by number and passes
 * each through ReadLevel to CheckLevelText, which parses the text and then applies the rules.
 * Rules over the whole sequence run last, and only when no fault has been found so far.
 * WriteCampaign then takes the parsed grids, writes each record once per variant and deletes the
 * records of levels beyond the last.
 */
#include "level_campaign.h"

#include "engine/base/text.h"
#include "engine/platform/file_system.h"
#include "level/data/level_data_handler.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <stdexcept>

namespace plumerin {
namespace {

TextPlace PlaceOf(const RuleFault& fault, const LevelText& text) {
    switch (fault.Where) {
        case RuleFault::Part::Cell: {
            const auto found = text.Cells.find(fault.Cell);
            return found == text.Cells.end() ? text.Board : found->second;
        }
        case RuleFault::Part::Goals:
            return text.Goals;
        case RuleFault::Part::Hands:
            return text.Hands.Line ? text.Hands : text.Goals;
        case RuleFault::Part::Level:
            break;
    }
    return text.Board;
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error(file.string() + ": cannot be written");
}

// The suffix goes between the level name and ".json". The debug folder lies inside the release
// one, so a walk of the release folder must not descend into it.
constexpr std::pair<const char*, const char*> Variants[] = {{"_RELEASE", "Configs/Remote/GridData/"},
                                                            {"_DEBUG", "Configs/Remote/GridData/_DEBUG/"}};

}  // namespace

int LevelNumberOf(const std::filesystem::path& file) {
    const auto name = file.filename().string();
    constexpr std::string_view prefix = "Level_";
    constexpr std::string_view suffix = ".level";
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) return 0;
    const auto digits = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The number must fill the whole gap: "12x" stops early, and an empty or overflowing one sets
    // the error. Refusing a leading zero keeps Level_07 from claiming the same place as Level_7.
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.starts_with('0')) return 0;
    return number;
}

CampaignLevel ReadLevel(const std::filesystem::path& file, int number, const LevelRuleSettings& settings,
                        std::vector<std::string>& faults) {
    CampaignLevel level{file, number, {}};
    const auto name = file.string();
    auto text = ReadFile(file);
    if (!text.Ok()) {
        faults.push_back(name + ": " + text.Error());
        return level;
    }
    std::vector<LevelFault> found;
    level.Text = CheckLevelText(text.Value(), number, settings, found);
    for (const auto& fault : found) faults.push_back(FaultLine(name, fault));
    return level;
}

LevelText CheckLevelText(std::string_view text, int number, const LevelRuleSettings& settings,
                         std::vector<LevelFault>& faults) {
    // The caller's list may already hold faults, so only those added after this mark decide
    // whether the rules run, and only those are sorted.
    const auto before = faults.size();
    auto level = ParseLevelText(text, faults);
    // The rules judge a whole level; a text that did not read is judged once it does.
    if (faults.size() == before)
        for (const auto& fault : CheckLevelRules(level.Grid, number, settings))
            faults.push_back({PlaceOf(fault, level), fault.Text});
    std::sort(faults.begin() + static_cast<std::ptrdiff_t>(before), faults.end(),
              [](const LevelFault& a, const LevelFault& b) {
                  return std::pair{a.Place.Line, a.Place.Column} < std::pair{b.Place.Line, b.Place.Column};
              });
    return level;
}

Campaign ReadCampaign(const std::filesystem::path& folder, const LevelRuleSettings& settings) {
    Campaign campaign;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".level") continue;
        if (LevelNumberOf(entry.path()) == 0)
            campaign.Faults.push_back(entry.path().string() + ": a level file is named Level_N.level, N from 1");
        else
            files.push_back(entry.path());
    }
    if (error) campaign.Faults.push_back(folder.string() + ": " + error.message());
    // By number, not by name, which would put Level_10 before Level_2.
    std::ranges::sort(files, {}, LevelNumberOf);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const int expected = static_cast<int>(i) + 1;
        // With files 1, 2 and 4, the third step expects 3 and finds 4. Every later file would
        // mismatch too, so reading ends at the first gap.
        if (LevelNumberOf(files[i]) != expected) {
            campaign.Faults.push_back(Format("{0}: Level_{1}.level is missing, the levels run from 1 without a gap",
                                             folder.string(), expected));
            return campaign;
        }
        campaign.Levels.push_back(ReadLevel(files[i], expected, settings, campaign.Faults));
    }
    if (!campaign.Faults.empty()) return campaign;
    std::vector<GridData> grids;
    for (const auto& level : campaign.Levels) grids.push_back(level.Text.Grid);
    for (const auto& fault : CheckSequenceRules(grids)) {
        if (fault.Number == 0) {
            campaign.Faults.push_back(folder.string() + ": " + fault.Fault.Text);
            continue;
        }
        // Levels holds 1 to N without a gap here, so number N sits at index N - 1.
        const auto& level = campaign.Levels[static_cast<std::size_t>(fault.Number) - 1];
        campaign.Faults.push_back(FaultLine(level.File.string(), {PlaceOf(fault.Fault, level.Text), fault.Fault.Text}));
    }
    return campaign;
}

std::string LevelRecordText(const GridData& level) { return ToJson(level, 2) + "\n"; }

// Faults is not consulted, so pass only a campaign without any: one cut short at a gap would have
// its higher records deleted below.
void WriteCampaign(const Campaign& campaign, const std::filesystem::path& packedOut) {
    LevelsSequence sequence;
    for (const auto& level : campaign.Levels) {
        const auto name = Format("Level_{0}", level.Number);
        sequence.Levels.push_back({name, name});
        const auto record = LevelRecordText(level.Text.Grid);
        for (const auto& [suffix, folder] : Variants)
            Write(packedOut / (std::string(folder) + name + suffix + ".json"), record);
    }
    for (const auto& [suffix, folder] : Variants)
        Write(packedOut / (std::string("Configs/Remote/LevelsSequence") + suffix + ".json"),
              ToJson(sequence, 2) + "\n");
    // A level taken out of the campaign leaves no record behind for the game or the tests to find.
    const auto count = static_cast<int>(campaign.Levels.size());
    for (const auto& [suffix, folder] : Variants) {
        const auto ending = std::string(suffix) + ".json";
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(packedOut / folder, error)) {
            const auto name = entry.path().filename().string();
            if (!name.ends_with(ending)) continue;
            // The variant ending is swapped for ".level" to reuse the name check: with six levels,
            // Level_7_RELEASE.json gives 7 and is removed. Unrelated names give 0 and stay.
            const auto number = LevelNumberOf(name.substr(0, name.size() - ending.size()) + ".level");
            if (number > count) std::filesystem::remove(entry.path(), error);
        }
    }
}

}  // namespace plumerin
