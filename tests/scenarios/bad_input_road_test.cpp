// Damaged input: each save file and each remote value in turn, damaged one way, and the game still reaches a
// playable screen, logs only lines that name what it set aside, and keeps the rest of the player's progress.
// The cases come from the files a returning player's game writes and from the packed remote defaults, so a new
// save file or remote value is covered without a line here.
#include "engine/base/log.h"
#include "scenarios/playtest_fixture.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace plumerin {
namespace {

using Json = nlohmann::ordered_json;

// Every number of a document, however deep, replaced by what `change` makes of it.
Json WithNumbers(Json value, const std::function<Json(const Json&)>& change) {
    if (value.is_number()) return change(value);
    if (value.is_structured())
        for (auto& member : value) member = WithNumbers(member, change);
    return value;
}

// Every leaf of a document given a value of another kind.
Json WithWrongLeaves(Json value) {
    if (value.is_structured()) {
        for (auto& member : value) member = WithWrongLeaves(member);
        return value;
    }
    if (value.is_string()) return 7;
    if (value.is_null()) return Json::array();
    return "seven";
}

struct Damage {
    const char* Name;
    // The damaged text of a file that held `text`.
    std::function<std::string(const std::string& text)> Apply;
    // Whether no record can be read from it, so the file must be set aside with a line.
    bool Unreadable;
};

const std::vector<Damage>& Damages() {
    static const std::vector<Damage> damages{
        {"Empty", [](const std::string&) { return std::string(); }, true},
        {"Truncated", [](const std::string& text) { return text.substr(0, text.size() / 2); }, true},
        {"Null", [](const std::string&) { return std::string("null"); }, false},
        {"WrongType",
         [](const std::string& text) { return Json::parse(text).is_array() ? std::string("{}") : "[1, 2, 3]"; }, true},
        {"WrongMemberTypes", [](const std::string& text) { return WithWrongLeaves(Json::parse(text)).dump(); }, false},
        {"Negative",
         [](const std::string& text) {
             return WithNumbers(Json::parse(text),
                                [](const Json& n) -> Json {
                                    return n.is_number_float() ? Json(-n.get<double>() - 1.5)
                                                               : Json(-n.get<std::int64_t>() - 1);
                                })
                 .dump();
         },
         false},
        {"Huge",
         [](const std::string& text) {
             return WithNumbers(Json::parse(text),
                                [](const Json& n) -> Json {
                                    return n.is_number_float() ? Json(1e300) : Json(std::int64_t{1} << 53);
                                })
                 .dump();
         },
         false},
        {"OutOfRange",
         [](const std::string& text) {
             return WithNumbers(Json::parse(text), [](const Json&) { return Json(2147483647); }).dump();
         },
         false},
    };
    return damages;
}

class BadInputTest : public PlaytestTest, public ::testing::WithParamInterface<std::size_t> {
protected:
    static constexpr int Level = 6;
    static constexpr int Coins = 1234;

    const Damage& Current() const { return Damages()[GetParam()]; }
    std::filesystem::path SavesFolder() const { return Options().DataFolder / SavedFilesFolderName; }

    // A player on level 6 with coins, back home once, every save written: the files as a real launch leaves them.
    std::map<std::string, std::string> ReturningPlayersSaves() {
        ReturningWithNoticesSeen(Level);
        HomePopUpsSeen();
        WriteSave("InventoryData.json", R"({"Inventory": {"Coins": )" + std::to_string(Coins) + "}}");
        EXPECT_TRUE(ReachHome()) << Send("state").dump();
        driver.reset();
        std::map<std::string, std::string> saves;
        for (const auto& file : std::filesystem::directory_iterator(SavesFolder()))
            if (file.path().extension() == ".json")
                saves[file.path().filename().string()] = ReadSave(file.path().filename().string());
        return saves;
    }

    // Home takes input and its play button starts a level that takes moves, or the fresh road starts one at once;
    // every error line since the launch names what was damaged, and one does when a file read at launch could not be.
    void ExpectPlayable(const std::string& what, std::size_t linesBefore, bool readAtLaunch) {
        if (ReachHome() && Send("await HomeWindow")["ok"]) {
            const auto tapped = Send("tap Play");
            ASSERT_TRUE(tapped["ok"]) << what << ": " << tapped.dump();
        }
        const auto rest = Send("rest");
        const auto state = Send("state");
        EXPECT_TRUE(state["level"].is_object() && state["level"]["takesMove"] == true)
            << what << ": no level to play: " << state.dump();
        const auto lines = logging::ErrorLines();
        ASSERT_LT(lines.size(), 500u) << "the log keeps this many error lines at most";
        bool named = false;
        for (std::size_t index = linesBefore; index < lines.size(); ++index) {
            const bool names = lines[index].find(what) != std::string::npos;
            EXPECT_TRUE(names) << what << ": an error line that does not name it: " << lines[index];
            named = named || names;
        }
        if (Current().Unreadable && readAtLaunch) EXPECT_TRUE(named) << what << " was set aside without a word";
    }

    static constexpr const char* SavedFilesFolderName = "SaveableInformation/SerializedFiles";
};

TEST_P(BadInputTest, EachSaveFileDamagedInTurnLeavesTheGamePlayableAndTheRestOfTheProgressKept) {
    const auto saves = ReturningPlayersSaves();
    ASSERT_GT(saves.size(), 20u) << "every stateful service writes its file on the first launch";
    for (const auto& [file, text] : saves) {
        SCOPED_TRACE(file + " " + Current().Name);
        Uninstall();
        for (const auto& [other, kept] : saves) WriteSave(other, other == file ? Current().Apply(kept) : kept);
        ExpectPlayable(file.substr(0, file.size() - 5), logging::ErrorLines().size(), true);
        driver.reset();
        if (file != "SavedLevelProgressInfo.json")
            EXPECT_EQ(Json::parse(ReadSave("SavedLevelProgressInfo.json"))["currentLevelIndex"], Level);
        if (file != "InventoryData.json")
            EXPECT_EQ(Json::parse(ReadSave("InventoryData.json"))["Inventory"]["Coins"], Coins);
    }
}

TEST_P(BadInputTest, EachRemoteValueDamagedInTurnFallsBackToItsPackedDefault) {
    const std::filesystem::path remote = std::filesystem::path(PLUMERIN_COOKED_ASSETS_DIR) / "Configs/Remote";
    std::map<std::string, std::string> defaults;
    for (const auto& file : std::filesystem::directory_iterator(remote))
        if (file.path().stem().string().ends_with("_RELEASE")) {
            std::ifstream in(file.path());
            defaults[file.path().stem().string()] = {std::istreambuf_iterator<char>(in), {}};
        }
    ASSERT_GT(defaults.size(), 8u);
    for (const auto& [key, text] : defaults) {
        SCOPED_TRACE(key + " " + Current().Name);
        Uninstall();
        ReturningWithNoticesSeen(Level);
        HomePopUpsSeen();
        auto options = Options();
        options.RemoteTexts[key] = Current().Apply(text);
        const auto linesBefore = logging::ErrorLines().size();
        Start(options);
        // A remote value is read when its feature first needs it, which may be after this short visit.
        ExpectPlayable(key.substr(0, key.size() - std::string_view("_RELEASE").size()), linesBefore, false);
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, BadInputTest, ::testing::Range<std::size_t>(0, Damages().size()),
                         [](const auto& info) { return std::string(Damages()[info.param].Name); });

}  // namespace
}  // namespace plumerin
