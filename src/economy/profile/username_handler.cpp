/*
 * Checks a typed name against the configured length limits and forbidden words and reports the
 * first rule it breaks. Length is counted in UTF-16 units, the white-space test walks code points,
 * and the word search compares the stored bytes.
 */
#include "economy/profile/username_handler.h"

#include "engine/base/text.h"

#include <algorithm>

namespace plumerin {
namespace {

UsernameValidationInfo Invalid(UsernameInvalidityReasons reason) {
    return {.ValidityVerified = false, .InvalidityReason = reason};
}

// all_of is true for an empty range, which is how an empty name comes to count as only white
// space.
bool OnlyWhiteSpace(std::string_view text) { return std::ranges::all_of(Utf8CodePoints(text), IsUnicodeWhiteSpace); }

}  // namespace

bool IsUnicodeWhiteSpace(char32_t character) {
    switch (character) {
        case 0x0020:
        case 0x0085:
        case 0x00A0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            // Both runs include their ends; U+200B, the zero-width space, lies just past the
            // second and does not count.
            return (character >= 0x0009 && character <= 0x000D) || (character >= 0x2000 && character <= 0x200A);
    }
}

// Forbidden words are compared as written: letter case is part of the word.
UsernameValidationInfo UsernameHandler::TryVerifyChosenUsername(std::string_view username) const {
    const auto& rules = _settings->UsernameValiditySettings;
    // A character beyond U+FFFF counts as two, so a name of three emoji such as U+1F600 has length
    // 6.
    const auto length = static_cast<std::int64_t>(Utf16Length(username));
    if (length > rules.MaximumCharacterCount) return Invalid(UsernameInvalidityReasons::ContainsTooManyCharacters);
    if (OnlyWhiteSpace(username)) return Invalid(UsernameInvalidityReasons::OnlySpacesEntered);
    // A word matches anywhere in the name, inside a longer word too.
    for (const auto& word : rules.ObsceneWords)
        if (username.find(word) != std::string_view::npos)
            return Invalid(UsernameInvalidityReasons::ContainsForbiddenLexicon);
    // Tested last, so a short name that holds a forbidden word gets that reason instead.
    if (length < rules.MinimumCharacterCount) return Invalid(UsernameInvalidityReasons::ContainsTooFewCharacters);
    return {.ValidityVerified = true, .InvalidityReason = UsernameInvalidityReasons::Unknown};
}

}  // namespace plumerin
