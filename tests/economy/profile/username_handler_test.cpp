/*
 * Tests how a chosen name is accepted or refused, with lengths counted in UTF-16 units. Rules
 * builds settings with a given list of forbidden words, a UsernameHandler takes them, and
 * TryVerifyChosenUsername answers with a reason, where Unknown means that the name is accepted.
 * The helpers that count units and recognize white space are tested on their own, and the shipped
 * settings are checked last.
 */
#include "economy/profile/username_handler.h"

#include "engine/base/text.h"

#include "support/packed_records.h"

#include <gtest/gtest.h>

#include <string>

namespace plumerin {
namespace {

using Reason = UsernameInvalidityReasons;

std::shared_ptr<UserDataSettings> Rules(std::vector<std::string> forbidden = {"Boo", "zz"}) {
    auto settings = std::make_shared<UserDataSettings>();
    settings->UsernameValiditySettings.ObsceneWords = std::move(forbidden);
    return settings;
}

// With the default lengths, 3 to 10 UTF-16 units.
TEST(Username, TheFirstBrokenRuleDecidesInItsOrder) {
    struct Case {
        std::string Name;
        Reason Expected;
    };
    // Some names break two rules and so fix the order: 11 spaces are too long before they are
    // blank, and an empty name is blank before it is too short. Spaces are not trimmed, so " Al"
    // has 3 units and passes. "Ann" with four emoji makes 3 + 4 x 2 = 11 units, one too many.
    const UsernameHandler names(Rules());
    for (const auto& [name, expected] : {
             Case{"Al", Reason::ContainsTooFewCharacters},
             Case{"Abcdefghijk", Reason::ContainsTooManyCharacters},
             Case{"   ", Reason::OnlySpacesEntered},
             Case{"", Reason::OnlySpacesEntered},
             Case{"           ", Reason::ContainsTooManyCharacters},
             // Tabs, a no-break space and an ideographic space are white space too.
             Case{"\t\u00A0\u3000", Reason::OnlySpacesEntered},
             Case{"Ann", Reason::Unknown},
             Case{" Al", Reason::Unknown},
             // Forbidden words match inside a name, only in their own letter case, before the length minimum.
             Case{"MyBooName", Reason::ContainsForbiddenLexicon},
             Case{"myboo", Reason::Unknown},
             Case{"Boo", Reason::ContainsForbiddenLexicon},
             Case{"zz", Reason::ContainsForbiddenLexicon},
             // Any script; a character past the basic plane counts two units.
             Case{"Алёна", Reason::Unknown},
             Case{"李", Reason::ContainsTooFewCharacters},
             Case{"李小龍", Reason::Unknown},
             Case{"\U0001F600", Reason::ContainsTooFewCharacters},
             Case{"\U0001F600\U0001F600", Reason::Unknown},
             Case{"Ann\U0001F600\U0001F600\U0001F600\U0001F600", Reason::ContainsTooManyCharacters},
         }) {
        const auto info = names.TryVerifyChosenUsername(name);
        EXPECT_EQ(info.InvalidityReason, expected) << name;
        EXPECT_EQ(info.ValidityVerified, expected == Reason::Unknown) << name;
    }
}

TEST(Username, AnEmptyForbiddenWordRefusesEveryNameThatReachesIt) {
    // The empty string is found inside any string, so it matches "Annabel". The second name has 17
    // units and is refused for its length first, before the words are looked at.
    const UsernameHandler names(Rules({""}));
    EXPECT_EQ(names.TryVerifyChosenUsername("Annabel").InvalidityReason, Reason::ContainsForbiddenLexicon);
    EXPECT_EQ(names.TryVerifyChosenUsername("Annabel-Lee-Smith").InvalidityReason, Reason::ContainsTooManyCharacters);
    EXPECT_THROW(ValidateUserDataSettings(*Rules({""})), std::runtime_error);
}

TEST(Username, UnitsAndWhiteSpaceFollowUnicode) {
    EXPECT_EQ(Utf16Length("abc"), 3u);
    EXPECT_EQ(Utf16Length("é李"), 2u);
    // \U takes exactly eight digits, so the final a is a letter of its own: 2 + 1 = 3 units.
    EXPECT_EQ(Utf16Length("\U0001F600a"), 3u);
    for (const char32_t space : {U' ', U'\n', U'\u0085', U'\u1680', U'\u2000', U'\u200A', U'\u2028', U'\u202F'})
        EXPECT_TRUE(IsUnicodeWhiteSpace(space)) << static_cast<int>(space);
    for (const char32_t other : {U'a', U'\u200B', U'\u00AD', U'_'})
        EXPECT_FALSE(IsUnicodeWhiteSpace(other)) << static_cast<int>(other);
}

TEST(Username, TheShippedRulesHaveAMessageForEveryRefusalAndNoEmptyWord) {
    const auto settings = testing::ReadPacked<UserDataSettings>("Settings/UserDataSettings.json");
    EXPECT_NO_THROW(ValidateUserDataSettings(settings));
    const auto& rules = settings.UsernameValiditySettings;
    // Going through the enum's values makes a newly added reason fail here until the settings give
    // it a message.
    for (const auto reason : EnumValues<Reason>()) {
        if (reason == Reason::Unknown) continue;
        const auto* message = rules.InvalidityMessage(reason);
        ASSERT_NE(message, nullptr) << EnumName(reason);
        EXPECT_FALSE(message->empty()) << EnumName(reason);
    }
    // "User" and the six drawn characters is the name of every new player, so it must pass.
    const UsernameHandler names(std::make_shared<UserDataSettings>(settings));
    // 4 + 6 = 10 units, so the shipped maximum cannot fall below 10 without refusing new players.
    EXPECT_TRUE(names.TryVerifyChosenUsername("Userab12cd").ValidityVerified);
    EXPECT_EQ(names.TryVerifyChosenUsername("Shitake").InvalidityReason, Reason::ContainsForbiddenLexicon);
}

}  // namespace
}  // namespace plumerin
