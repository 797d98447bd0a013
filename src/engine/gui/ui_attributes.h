// Reading interface attributes from templates: named choices, insets and alignments.
#pragma once

#include "engine/gui/ui_rect.h"
#include "engine/gui/ui_services.h"
#include "engine/scene/template.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace plumerin {

// One of the listed words; any other value is a template fault that lists the choices.
template <class T>
T Choice(const TemplateAttributes& attributes, std::string_view name,
         std::initializer_list<std::pair<std::string_view, T>> choices, T fallback) {
    if (!attributes.Has(name)) return fallback;
    const std::string value = attributes.String(name);
    std::string known;
    for (const auto& [word, choice] : choices) {
        if (word == value) return choice;
        known += (known.empty() ? "" : ", ") + std::string(word);
    }
    attributes.Fail(name, "'" + value + "' is not one of " + known);
}

// "all", "horizontal vertical" or "left top right bottom".
UiInsets Insets(const TemplateAttributes& attributes, std::string_view name, UiInsets fallback = {});

UiAlign Align(const TemplateAttributes& attributes, std::string_view name, UiAlign fallback);

// A 2D alignment such as "top-left", "center" or "bottom": 0, 0.5 or 1 on each axis.
glm::vec2 Alignment(const TemplateAttributes& attributes, std::string_view name, glm::vec2 fallback);

}  // namespace plumerin
