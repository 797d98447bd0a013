/*
 * Turns template attributes into layout values, returning the caller's fallback when the attribute
 * is absent. Align and Alignment are word tables handed to Choice, which fails on an unlisted
 * word; Insets reads numbers and checks their count itself.
 */
#include "engine/gui/ui_attributes.h"

#include <vector>

namespace plumerin {

UiInsets Insets(const TemplateAttributes& attributes, std::string_view name, UiInsets fallback) {
    if (!attributes.Has(name)) return fallback;
    const auto numbers = attributes.Floats(name);
    // The indexing below relies on Fail not returning: an empty list or three numbers must not get
    // past here.
    if (numbers.size() != 1 && numbers.size() != 2 && numbers.size() != 4)
        attributes.Fail(name, "needs 1, 2 or 4 numbers");
    if (numbers.size() == 1) return {numbers[0], numbers[0], numbers[0], numbers[0]};
    // Horizontal first, then vertical: "8 4" gives left 8, top 4, right 8, bottom 4.
    if (numbers.size() == 2) return {numbers[0], numbers[1], numbers[0], numbers[1]};
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

UiAlign Align(const TemplateAttributes& attributes, std::string_view name, UiAlign fallback) {
    // Both axes share one enum, so "top" and "left" give the same Start and either word is
    // accepted whichever axis the attribute describes.
    return Choice<UiAlign>(attributes, name,
                           {{"start", UiAlign::Start},
                            {"left", UiAlign::Start},
                            {"top", UiAlign::Start},
                            {"center", UiAlign::Center},
                            {"middle", UiAlign::Center},
                            {"end", UiAlign::End},
                            {"right", UiAlign::End},
                            {"bottom", UiAlign::End}},
                           fallback);
}

glm::vec2 Alignment(const TemplateAttributes& attributes, std::string_view name, glm::vec2 fallback) {
    // The y axis grows downwards, so top is 0 and bottom is 1.
    return Choice<glm::vec2>(attributes, name,
                             {{"top-left", {0.0f, 0.0f}},
                              {"top", {0.5f, 0.0f}},
                              {"top-right", {1.0f, 0.0f}},
                              {"left", {0.0f, 0.5f}},
                              {"center", {0.5f, 0.5f}},
                              {"right", {1.0f, 0.5f}},
                              {"bottom-left", {0.0f, 1.0f}},
                              {"bottom", {0.5f, 1.0f}},
                              {"bottom-right", {1.0f, 1.0f}}},
                             fallback);
}

}  // namespace plumerin
