/*
 * Turns records into JSON and back by way of the member lists that the macros declare. Writing
 * follows the declared order; reading starts from an object with its initialisers and replaces
 * what the text names. Types may bring their own converter pair, and a single member may be given
 * another one. FromJson answers with a value, a null or an error that names the place, and the
 * tests tell the three apart.
 */
#include "engine/base/record.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {
namespace {

// Blue leaves a gap after Green, so the expected 7 shows that the enum's value is written and not
// its position.
enum class Colour : std::uint8_t { Red, Green, Blue = 7 };

struct Wallet {
    int Coins = 10;
    std::vector<int> History;
    PLUMERIN_RECORD(Wallet, Coins, History)
};

// One member for each kind of conversion. Flags and Ordered both become JSON objects, but the map
// sorts its keys while the vector of pairs keeps its order. Started and Seen have the same type,
// and only Seen goes through the converter for Unix seconds.
struct Save {
    std::string Name = "unnamed";
    float Volume = 0.8f;
    Colour Favourite = Colour::Green;
    std::optional<int> Best;
    Wallet Purse;
    std::map<std::string, bool> Flags;
    std::vector<std::pair<std::string, int>> Ordered;
    DateTime Started;
    TimeSpan Played;
    DateTime Seen;
    JsonText Extra;
    PLUMERIN_RECORD(Save, Name, Volume, Favourite, Best, Purse, Flags, Ordered, Started, Played, Seen, Extra)
    PLUMERIN_RECORD_CONVERTER(Seen, UnixSecondsJson)
};

struct Loose {
    int LevelIndex = 0;
    PLUMERIN_RECORD(Loose, LevelIndex)
    PLUMERIN_RECORD_IGNORE_CASE()
};

// A type with its own converter pair instead of a member list.
struct Cell {
    int Column = 0;
    int Row = 0;
    bool operator==(const Cell&) const = default;
};

void WriteJson(JsonWriter& writer, const Cell& cell) {
    writer.String(std::to_string(cell.Column) + "," + std::to_string(cell.Row));
}

void ReadJson(const JsonReader& reader, Cell& cell) {
    const auto text = reader.String();
    const auto comma = text.find(',');
    // The line below relies on Fail not returning, as it takes the comma for found.
    if (comma == std::string::npos) reader.Fail("expected \"column,row\"");
    cell = {std::stoi(text.substr(0, comma)), std::stoi(text.substr(comma + 1))};
}

struct Board {
    std::vector<Cell> Cells;
    PLUMERIN_RECORD(Board, Cells)
};

// Keys are given out of alphabetical order in both Flags and Ordered to show which of them is
// sorted. Seen has no fraction of a second, since Unix seconds could not carry it back.
Save FullSave() {
    Save save;
    save.Name = "Ada";
    save.Volume = 0.1f;
    save.Favourite = Colour::Blue;
    save.Best = 42;
    save.Purse = {250, {1, -2}};
    save.Flags = {{"tutorial", true}, {"ads", false}};
    save.Ordered = {{"z", 1}, {"a", 2}};
    save.Started = DateTime(2025, 3, 7, 0, 5, 9, 250);
    save.Played = TimeSpan::FromParts(1, 2, 3, 4);
    save.Seen = DateTime(2024, 2, 29, 23, 59, 59);
    save.Extra = {R"({"b":[1,2.5,"x"],"a":null})"};
    return save;
}

TEST(Record, WritesMembersInDeclaredOrderWithTheirConverters) {
    EXPECT_EQ(ToJson(FullSave()),
              R"({"Name":"Ada","Volume":0.1,"Favourite":7,"Best":42,"Purse":{"Coins":250,"History":[1,-2]},)"
              R"("Flags":{"ads":false,"tutorial":true},"Ordered":{"z":1,"a":2},)"
              R"("Started":"2025-03-07T00:05:09.2500000Z","Played":"1.02:03:04","Seen":1709251199,)"
              R"("Extra":{"b":[1,2.5,"x"],"a":null}})");
}

TEST(Record, ReadsBackWhatItWrote) {
    const auto save = FullSave();
    const auto read = FromJson<Save>(ToJson(save, 2));
    ASSERT_TRUE(read.HasValue()) << read.Error();
    const auto& back = read.Get();
    EXPECT_EQ(back.Name, save.Name);
    EXPECT_EQ(back.Volume, save.Volume);
    EXPECT_EQ(back.Favourite, save.Favourite);
    EXPECT_EQ(back.Best, save.Best);
    EXPECT_EQ(back.Purse.History, save.Purse.History);
    EXPECT_EQ(back.Flags, save.Flags);
    EXPECT_EQ(back.Ordered, save.Ordered);
    EXPECT_EQ(back.Started, save.Started);
    EXPECT_EQ(back.Played, save.Played);
    EXPECT_EQ(back.Seen, save.Seen);
    EXPECT_EQ(back.Extra, save.Extra) << "free JSON comes back unchanged, member order included";
}

TEST(Record, MissingMembersKeepInitialisersAndExtraOnesAreIgnored) {
    // Purse is present but lacks Coins, so the default of 10 must survive inside a nested record
    // too.
    const auto read = FromJson<Save>(R"({"Purse":{"History":[3]},"Unknown":{"deep":[1]},"Best":null})");
    ASSERT_TRUE(read.HasValue()) << read.Error();
    EXPECT_EQ(read.Get().Name, "unnamed");
    EXPECT_EQ(read.Get().Volume, 0.8f);
    EXPECT_EQ(read.Get().Purse.Coins, 10);
    EXPECT_EQ(read.Get().Purse.History, std::vector<int>{3});
    EXPECT_EQ(read.Get().Best, std::nullopt);
    EXPECT_EQ(ToJson(Save{}).find(R"("Best":null)") != std::string::npos, true) << "an empty optional is null";
}

TEST(Record, NullAtTheTopIsNoRecordAndDistinctFromAnError) {
    const auto none = FromJson<Wallet>(" null ");
    EXPECT_TRUE(none.IsNull());
    EXPECT_FALSE(none.IsError());
    // Get on a null result throws instead of handing out a default wallet.
    EXPECT_THROW(static_cast<void>(none.Get()), std::logic_error);
}

TEST(Record, ErrorsGiveThePlaceAndNeverThrow) {
    const struct {
        const char* Text;
        const char* Error;
    } cases[] = {
        {"{\n  \"Coins\": 1,\n  \"History\": [1,, 2]\n}", "line 3, column 17"},
        {"", "line 1, column 1"},
        {R"({"Coins": "many"})", "at Coins: expected an integer, found a string"},
        {R"({"History": [1, 2.5]})", "at History[1]: expected an integer, found 2.5"},
        {R"({"Coins": 3000000000})", "at Coins: 3000000000 is out of range"},
        {R"([1])", "at the top level: expected an object, found an array"},
    };
    for (const auto& [text, error] : cases) {
        const auto read = FromJson<Wallet>(text);
        ASSERT_TRUE(read.IsError()) << text;
        EXPECT_NE(read.Error().find(error), std::string::npos) << text << " gave: " << read.Error();
    }
    // A float past its range would be infinity, which the record could never write back.
    const auto loud = FromJson<Save>(R"({"Volume": 6.7e56})");
    // 6.7e56 fits a double but not a float, which ends near 3.4e38, so the check must be made for
    // the member's own type.
    ASSERT_TRUE(loud.IsError());
    EXPECT_NE(loud.Error().find("at Volume: the number is out of range"), std::string::npos) << loud.Error();
    const auto date = FromJson<Save>(R"({"Started": "2025-02-30T00:00:00Z"})");
    ASSERT_TRUE(date.IsError());
    EXPECT_NE(date.Error().find("at Started: "), std::string::npos) << date.Error();
}

TEST(Record, CaseInsensitiveNamesWhenTheRecordAsks) {
    EXPECT_EQ(FromJson<Loose>(R"({"levelindex": 4})").Get().LevelIndex, 4);
    // A name in the wrong case counts as unknown and is ignored, which leaves the default of 10.
    EXPECT_EQ(FromJson<Wallet>(R"({"coins": 4})").Get().Coins, 10) << "other records match exactly";
}

TEST(Record, TypesWithTheirOwnConverters) {
    const Board board{{{1, 2}, {3, 4}}};
    const auto text = ToJson(board);
    EXPECT_EQ(text, R"({"Cells":["1,2","3,4"]})");
    EXPECT_EQ(FromJson<Board>(text).Get().Cells, board.Cells);
    // "34" has no comma, so the converter's own message appears, with the path to the second cell
    // put before it.
    const auto bad = FromJson<Board>(R"({"Cells":["1,2","34"]})");
    EXPECT_NE(bad.Error().find("at Cells[1]: expected \"column,row\""), std::string::npos) << bad.Error();
}

TEST(Record, FloatsAsTheirShortestText) {
    // Each text is the shortest that gives the same float back; 0.1f widened to a double would
    // show as 0.10000000149. Whole numbers keep a ".0", and the largest one takes an exponent.
    EXPECT_EQ(ToJson(std::vector<float>{12.5f, 0.1f, 26.0f, 1e10f, 3.4028235e38f}),
              "[12.5,0.1,26.0,10000000000.0,3.4028235e+38]");
    EXPECT_EQ(FromJson<std::vector<float>>("[0.1, 7]").Get(), (std::vector<float>{0.1f, 7.0f}));
}

TEST(Record, SharedRecordsAreNullWhenAbsentAndReadIntoFreshObjects) {
    // An empty pointer is written as null, not as a wallet with default values, so the two stay
    // distinct when read.
    EXPECT_EQ(ToJson(std::vector<std::shared_ptr<Wallet>>{nullptr, std::make_shared<Wallet>()}),
              R"([null,{"Coins":10,"History":[]}])");
    const auto read = FromJson<std::vector<std::shared_ptr<Wallet>>>(R"([{"Coins":3},null])");
    ASSERT_TRUE(read);
    EXPECT_EQ(read.Get()[0]->Coins, 3);
    EXPECT_EQ(read.Get()[1], nullptr);
}

}  // namespace
}  // namespace plumerin
