// Text in an element's rect, laid out by the text layout at the window's density so it stays sharp.
#pragma once

#include "engine/gui/graphic.h"

#include <string>

namespace plumerin {

class Label : public Graphic {
public:
    void Load(const TemplateAttributes& attributes);
    void Draw(UiPainter& painter, const UiPlacement& placement, const UiServices& services) override;
    // The text's extent at the style's size, wrapped at `width` when it wraps and a width is known.
    std::optional<glm::vec2> NaturalSize(const UiServices& services, float width) override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // The style with the label's colour in it.
    UiTextStyle Style() const;
    void SetStyle(const UiTextStyle& style);

private:
    std::string _text;
    UiTextStyle _style;
    // The last layout, kept while nothing it depends on changes.
    struct Cached {
        std::string Text;
        UiTextStyle Style;
        glm::vec2 Box{-1.0f};
        float Density = 0.0f;
        UiTextBlock Block;
    } _cache;
    // The last measure, which every layout of the tree asks for again.
    struct Measured {
        const UiTextLayout* Layout = nullptr;
        std::string Text;
        UiTextStyle Style;
        float WrapAt = -1.0f;
        glm::vec2 Size{0.0f};
    } _measured;
};

}  // namespace plumerin
