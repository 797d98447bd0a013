/*
 * Checks the table that PLUMERIN_ENUM builds beside an enum: its values in declared order, and the
 * lookups from value to name and back. Names match exactly, and numbers without an entry still get
 * a text. Parsing can also run at compile time.
 */
#include "engine/base/enum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// Declared outside the engine's namespace, as game code does; the helpers find the table by ADL.
namespace orchard {
// An entry without a value is one more than the entry before it, so Plum is 6 and Colder is -2.
// Same is also 6 and thus an alias of Plum.
PLUMERIN_ENUM(Fruit, int, Apple, Pear = 5, Plum, Cold = -3, Colder, Flag = 1 << 4, Same = Pear + 1)
PLUMERIN_ENUM(Small, std::uint8_t, Zero, Last = 255)
}  // namespace orchard

namespace plumerin {
namespace {

using orchard::Fruit;
using orchard::Small;

TEST(Enum, ValuesFollowDeclarationWithExplicitNegativeAndImplicitOnes) {
    std::vector<int> values;
    for (const auto value : EnumValues<Fruit>()) values.push_back(static_cast<int>(value));
    EXPECT_EQ(values, (std::vector<int>{0, 5, 6, -3, -2, 16, 6}));
    std::vector<std::string_view> names;
    for (const auto& entry : EnumEntries<Fruit>()) names.push_back(entry.Name);
    EXPECT_EQ(names, (std::vector<std::string_view>{"Apple", "Pear", "Plum", "Cold", "Colder", "Flag", "Same"}));
}

TEST(Enum, NamesAndParsing) {
    EXPECT_EQ(EnumName(Fruit::Colder), "Colder");
    EXPECT_EQ(EnumName(Fruit::Same), "Plum") << "an alias names the first entry of its value";
    EXPECT_EQ(EnumName(static_cast<Fruit>(7)), "7");
    EXPECT_EQ(EnumName(static_cast<Fruit>(-9)), "-9");
    EXPECT_EQ(EnumName(Small::Last), "Last");
    // The base is an unsigned byte, and still the value comes out as digits, not as a character.
    EXPECT_EQ(EnumName(static_cast<Small>(200)), "200");
    EXPECT_EQ(ToText(Fruit::Pear), "Pear");

    EXPECT_EQ(ParseEnum<Fruit>("Cold"), Fruit::Cold);
    EXPECT_EQ(ParseEnum<Fruit>("Same"), Fruit::Plum);
    for (const auto* bad : {"", "cold", "Cold ", "5", "Pear = 5"})
        EXPECT_EQ(ParseEnum<Fruit>(bad), std::nullopt) << bad;
}

static_assert(ParseEnum<Small>("Last") == Small::Last, "parsing works at compile time");

}  // namespace
}  // namespace plumerin
