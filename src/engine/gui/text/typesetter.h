// Turns labels into quads over a shared glyph atlas: fonts with per-glyph fallback, markup, wrapping and fitting.
#pragma once

#include "engine/gui/text/glyph_atlas.h"
#include "engine/gui/text/text_style.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace plumerin {

class Font;
class FreeTypeLibrary;
struct ShapedGlyph;
struct TextLine;

// Which font draws a character, and with which glyph.
struct GlyphSource {
    FontId Font;
    std::uint32_t Glyph = 0;
};

// Lays text out at the real pixel size (design size times the pixel density) and rasterises each glyph once per
// font, pixel size and outline, so that text is sharp at any density. Layout is not cached: lay a label out again
// when its text, style, box or density changes. Pages only grow; Reset when they pile up (after a language switch).
class Typesetter {
public:
    explicit Typesetter(int atlasPageSize = 1024);
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;
    ~Typesetter();

    // Takes the bytes of a TrueType or OpenType font; `name` is for errors. Throws std::runtime_error naming the
    // font when they cannot be read.
    FontId AddFont(std::string name, std::vector<std::byte> bytes);

    // Lays `text` (UTF-8 with markup, see rich_text.h) out in a box of design pixels, at `density` pixels for
    // each. With AutoSize it takes the largest size from Size down to MinSize at which it fits, outline
    // included; if none does, it ends in an ellipsis rather than leave the box.
    TextBlock Layout(std::string_view text, const TextStyle& style, glm::vec2 box, float density = 1.0f);
    // The extent of `text` at the style's size when lines wrap at `maxWidth` (which may be infinite).
    TextMetrics Measure(std::string_view text, const TextStyle& style, float maxWidth, float density = 1.0f);
    // The size Layout would pick; a group of labels takes the smallest of theirs and lays out at it.
    float FitSize(std::string_view text, const TextStyle& style, glm::vec2 box, float density = 1.0f);

    // The first of `fonts` that has the character, or the first font's missing glyph when none does.
    GlyphSource Resolve(std::span<const FontId> fonts, char32_t code) const;
    const GlyphAtlas& Atlas() const { return _atlas; }
    // Forgets every rasterised glyph and page; callers then upload the new pages.
    void Reset();

private:
    enum class Layer { Fill, Outline, Shadow };
    struct AtlasGlyph {
        AtlasRegion Region;
        glm::ivec2 Bearing{0, 0};  // left and top from the pen
    };
    using GlyphKey = std::tuple<int, std::uint32_t, int, int, int>;  // font, glyph, pixel size, radius, blur
    struct Frame;

    Font& FontOf(FontId id) const;
    std::vector<ShapedGlyph> Shape(std::string_view text, const TextStyle& style, int pixelSize, float density);
    ShapedGlyph Ellipsis(const TextStyle& style, int pixelSize, glm::u8vec4 color);
    std::vector<TextLine> Lines(std::string_view text, const TextStyle& style, int pixelSize, float density,
                                float maxWidth);
    bool Fits(const std::vector<TextLine>& lines, const TextStyle& style, const Frame& frame, int pixelSize) const;
    int ChooseSize(std::string_view text, const TextStyle& style, const Frame& frame);
    void Truncate(std::vector<TextLine>& lines, const TextStyle& style, const Frame& frame, int pixelSize);
    void Emit(const std::vector<TextLine>& lines, const TextStyle& style, const Frame& frame, int pixelSize,
              TextBlock& block);
    void EmitLayer(const std::vector<TextLine>& lines, const std::vector<glm::vec2>& origins, const TextStyle& style,
                   const Frame& frame, int pixelSize, Layer layer, TextBlock& block);
    static glm::u8vec4 LayerColor(const TextStyle& style, Layer layer, glm::u8vec4 fill);
    const AtlasGlyph& GlyphImage(const ShapedGlyph& glyph, const TextStyle& style, int pixelSize, Layer layer,
                                 float density);

    std::unique_ptr<FreeTypeLibrary> _library;
    std::vector<std::unique_ptr<Font>> _fonts;
    GlyphAtlas _atlas;
    std::map<GlyphKey, AtlasGlyph> _glyphs;
};

}  // namespace plumerin
