// Numbers as a device in much of Europe writes them, for tests that the game's texts ignore the locale.
#pragma once

#include <locale>
#include <string>

namespace plumerin::testing {

// A decimal comma and dots between thousands.
class CommaNumbers final : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

}  // namespace plumerin::testing
