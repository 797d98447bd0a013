// The interface's text layout on the typesetter: font names from the theme map to a font with its fallbacks.
#pragma once

#include "engine/gui/text/typesetter.h"
#include "engine/gui/ui_services.h"

#include <map>
#include <string>
#include <vector>

namespace plumerin {

class TypesetterLayout final : public UiTextLayout {
public:
    explicit TypesetterLayout(Typesetter& typesetter) : _typesetter(typesetter) {}

    // `fonts` in fallback order: the first draws what it can, the next fill in what it lacks.
    void AddFamily(std::string name, std::vector<FontId> fonts);
    UiTextBlock Layout(std::string_view text, const UiTextStyle& style, glm::vec2 box, float density) override;
    glm::vec2 Measure(std::string_view text, const UiTextStyle& style, float maxWidth) override;

private:
    TextStyle Convert(const UiTextStyle& style) const;

    Typesetter& _typesetter;
    std::map<std::string, std::vector<FontId>, std::less<>> _families;
    std::vector<FontId> _defaultFamily;
};

}  // namespace plumerin
