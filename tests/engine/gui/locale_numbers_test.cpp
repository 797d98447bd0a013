// Template numbers read the same on every device: a locale with a decimal comma and grouping dots must not turn
// "4.5" into 4 or 45.
#include "engine/gui/line.h"
#include "engine/gui/ui_attributes.h"
#include "support/comma_numbers.h"

#include <gtest/gtest.h>

#include <locale>

namespace plumerin {
namespace {

TEST(LocaleNumbers, TemplateNumbersIgnoreTheDevicesLocale) {
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new testing::CommaNumbers));
    const TemplateAttributes attributes({{"padding", "4.5 2"}, {"points", "0.5 1 1.250 3"}, {"odd", "1.5 2 3"}},
                                        "Test.xml:1: node Test");
    const UiInsets insets = Insets(attributes, "padding");
    Line line;
    line.Load(attributes);
    const auto odd = [&] { (void)Insets(attributes, "odd"); };
    std::locale::global(previous);

    EXPECT_EQ(insets, (UiInsets{4.5f, 2.0f, 4.5f, 2.0f}));
    EXPECT_EQ(line.Points, (std::vector<glm::vec2>{{0.5f, 1.0f}, {1.25f, 3.0f}}));
    EXPECT_THROW(odd(), TemplateError) << "three numbers are no insets";
}

}  // namespace
}  // namespace plumerin
