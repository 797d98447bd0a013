/*
 * Turns text into coloured quads over a glyph atlas. A layout picks a whole pixel size, shapes the
 * text into glyphs, breaks them into lines, cuts what does not fit and emits a shadow, an outline
 * and a fill layer. Inside, distances are in real pixels; they are divided by the density on the
 * way out. Glyph images are made on first use and kept in a map whose entries point into the
 * atlas, so the two must be cleared together. A style needs at least one font, added beforehand,
 * and its first font sets the line height.
 */
#include "engine/gui/text/typesetter.h"

#include "engine/gui/text/coverage_blur.h"
#include "engine/gui/text/font.h"
#include "engine/gui/text/rich_text.h"
#include "engine/gui/text/text_lines.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace plumerin {
namespace {

// Matches the slack used when breaking and cutting lines. If this one were smaller, a line
// accepted there could be judged too wide here.
constexpr float Tolerance = 0.01f;
constexpr char32_t EllipsisCharacter = U'\u2026';

// Whole pixels, at least 1: size 15 at density 1.5 is 22.5 and becomes 23.
int PixelSize(float size, float density) { return std::max(1, static_cast<int>(std::lround(size * density))); }

// At least 1 even with zero spacing, because Truncate divides by it.
int LineAdvance(const FontMetrics& metrics, float spacing) {
    return std::max(
        1, static_cast<int>(std::lround(static_cast<float>(metrics.LineHeight() + metrics.LineGap) * spacing)));
}

// The last line adds its height but no spacing: height 20, advance 24 and three lines give 20 + 2
// * 24 = 68. Needs at least one line, which BreakLines guarantees; zero would wrap around in the
// unsigned subtraction.
int BlockHeight(const FontMetrics& metrics, float spacing, std::size_t lines) {
    return metrics.LineHeight() + static_cast<int>(lines - 1) * LineAdvance(metrics, spacing);
}

float WidestLine(const std::vector<TextLine>& lines) {
    float widest = 0.0f;
    for (const auto& line : lines) widest = std::max(widest, line.Width);
    return widest;
}

// Control characters other than line breaks draw nothing and take no room.
bool IsInvisibleControl(char32_t code) { return (code < 0x20 && code != U'\n') || code == 0x7F; }

// How far along the free room an alignment puts the text: 0 at the start, 1 at the end.
float Along(HorizontalAlign align) {
    return align == HorizontalAlign::Left ? 0.0f : align == HorizontalAlign::Center ? 0.5f : 1.0f;
}

float Along(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0.0f : align == VerticalAlign::Middle ? 0.5f : 1.0f;
}

// Where an extent starts in a room that keeps `margin` free at either end. Text wider than the room overhangs
// both ends alike when centred.
float AlignWithin(float room, float extent, float margin, float along) {
    // With room 100, margin 5 and extent 60, centring gives 5 + 30 * 0.5 = 20 and end alignment
    // gives 35, so the text ends at 95. An extent of 120 centred starts at -10 and ends at 110.
    return margin + (room - 2.0f * margin - extent) * along;
}

// Separators inside a monospaced span keep their own width: "12:40" then reads as a time rather than five
// spaced-out characters, and it still keeps one width whatever the digits.
bool IsSeparator(char32_t code) {
    return code == U',' || code == U'.' || code == U':' || code == U' ' || code == U'\'' || code == U'\u2009' ||
           code == U'\u202F';
}

}  // namespace

// The box in pixels, and the part of it that glyphs may fill once the outline has its room.
struct Typesetter::Frame {
    glm::vec2 Box{0.0f};
    glm::vec2 Inner{0.0f};
    float Outline = 0.0f;
    float Density = 1.0f;

    Frame(const TextStyle& style, glm::vec2 box, float density)
        : Box(box * density), Outline(style.OutlineWidth * density), Density(density) {
        // An outline thicker than half the box would make this negative; zero makes the text
        // simply not fit.
        Inner = glm::max(Box - 2.0f * Outline, glm::vec2(0.0f));
    }
};

// Fonts are built on the library, which is declared before them and so destroyed after them.
Typesetter::Typesetter(int atlasPageSize) : _library(std::make_unique<FreeTypeLibrary>()), _atlas(atlasPageSize) {}

// Defined here because the header only forward-declares Font and FreeTypeLibrary, and unique_ptr
// needs complete types to delete them.
Typesetter::~Typesetter() = default;

// The id is the font's index. Fonts are never removed, so ids stay valid, and a font that fails to
// load throws before taking one.
FontId Typesetter::AddFont(std::string name, std::vector<std::byte> bytes) {
    _fonts.push_back(std::make_unique<Font>(*_library, std::move(name), std::move(bytes)));
    return FontId{static_cast<int>(_fonts.size() - 1)};
}

TextBlock Typesetter::Layout(std::string_view text, const TextStyle& style, glm::vec2 box, float density) {
    // An infinite box has no centre or far edge to align to; Measure is the call that accepts an
    // infinite width.
    assert(std::isfinite(box.x) && std::isfinite(box.y) && density > 0.0f);
    const Frame frame(style, box, density);
    const int pixelSize = ChooseSize(text, style, frame);
    // ChooseSize returns just the size, so the lines are built again at it.
    auto lines = Lines(text, style, pixelSize, density, frame.Inner.x);
    TextBlock block;
    block.Size = static_cast<float>(pixelSize) / density;
    // Also reached with AutoSize off, in which case the text is cut at its full size.
    block.Truncated = !Fits(lines, style, frame, pixelSize);
    if (block.Truncated) Truncate(lines, style, frame, pixelSize);
    Emit(lines, style, frame, pixelSize, block);
    return block;
}

TextMetrics Typesetter::Measure(std::string_view text, const TextStyle& style, float maxWidth, float density) {
    const int pixelSize = PixelSize(style.Size, density);
    const float outline = style.OutlineWidth * density;
    // The outline's room is taken off both sides before wrapping and added back to the result. An
    // infinite width stays infinite.
    const auto lines = Lines(text, style, pixelSize, density, maxWidth * density - 2.0f * outline);
    const auto metrics = FontOf(style.Fonts.front()).Metrics(pixelSize);
    const glm::vec2 size{WidestLine(lines), static_cast<float>(BlockHeight(metrics, style.LineSpacing, lines.size()))};
    return {(size + 2.0f * outline) / density, static_cast<int>(lines.size())};
}

// The result is a whole pixel count over the density, so a style given this as its Size rounds
// back to the same pixel size.
float Typesetter::FitSize(std::string_view text, const TextStyle& style, glm::vec2 box, float density) {
    return static_cast<float>(ChooseSize(text, style, Frame(style, box, density))) / density;
}

GlyphSource Typesetter::Resolve(std::span<const FontId> fonts, char32_t code) const {
    assert(!fonts.empty());
    for (const auto id : fonts) {
        // Index 0 is a font's missing glyph, so it means the search goes on to the next font.
        if (const auto glyph = FontOf(id).GlyphIndex(code); glyph != 0) return {id, glyph};
    }
    return {fonts.front(), 0};
}

// Cached entries hold atlas positions, so clearing one without the other would leave them pointing
// at the wrong pixels. Quads laid out earlier no longer match the atlas and need a new layout.
void Typesetter::Reset() {
    _glyphs.clear();
    _atlas.Clear();
}

Font& Typesetter::FontOf(FontId id) const {
    assert(id.Value >= 0 && static_cast<std::size_t>(id.Value) < _fonts.size());
    return *_fonts[static_cast<std::size_t>(id.Value)];
}

// Gives each character its glyph, advance and kerning in pixels. The position on a line is left to
// TextLine::Append, since kerning is dropped wherever a line starts.
std::vector<ShapedGlyph> Typesetter::Shape(std::string_view text, const TextStyle& style, int pixelSize,
                                           float density) {
    assert(!style.Fonts.empty());
    const auto characters = style.Markup ? ParseRichText(text, style.Color) : PlainText(text, style.Color);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(characters.size());
    bool kernable = false;  // the glyph before is proportional and on this line
    for (const auto& character : characters) {
        // Skipped before `kernable` is touched, so the glyphs on either side still kern with each
        // other.
        if (IsInvisibleControl(character.Code)) continue;
        ShapedGlyph glyph{character.Code};
        glyph.Color = character.Color;
        if (character.Code == U'\n') {
            // Passed on without a font or advance, as the mark at which BreakLines starts a line.
            glyphs.push_back(glyph);
            kernable = false;
            continue;
        }
        const auto source = Resolve(style.Fonts, character.Code);
        // Stored as a position in the style's list, not as a font id; GlyphImage maps it back. The
        // search succeeds because Resolve returns a font from this list.
        glyph.Font =
            static_cast<int>(std::find(style.Fonts.begin(), style.Fonts.end(), source.Font) - style.Fonts.begin());
        glyph.Glyph = source.Glyph;
        auto& font = FontOf(source.Font);
        glyph.Advance = font.Advance(glyph.Glyph, pixelSize);
        const bool mono = character.Mono.IsOn() && !IsSeparator(character.Code);
        if (mono) {
            const float cell = character.Mono.CellWidth(static_cast<float>(pixelSize), density);
            // Centres the glyph in its cell: advance 14 in a cell of 20 is shifted by 3. A glyph
            // wider than the cell gets a negative offset and overhangs both sides.
            glyph.Offset = (cell - glyph.Advance) / 2.0f;
            glyph.Advance = cell;
        } else if (kernable && glyphs.back().Font == glyph.Font) {
            // Kerning pairs are glyph indices of one font, hence the check that both glyphs share
            // it.
            glyph.Kerning = font.Kerning(glyphs.back().Glyph, glyph.Glyph, pixelSize);
        }
        kernable = !mono;
        glyphs.push_back(glyph);
    }
    return glyphs;
}

// Built apart from Shape, but with the same font fallback.
ShapedGlyph Typesetter::Ellipsis(const TextStyle& style, int pixelSize, glm::u8vec4 color) {
    const auto source = Resolve(style.Fonts, EllipsisCharacter);
    ShapedGlyph glyph{EllipsisCharacter};
    glyph.Font = static_cast<int>(std::find(style.Fonts.begin(), style.Fonts.end(), source.Font) - style.Fonts.begin());
    glyph.Glyph = source.Glyph;
    glyph.Color = color;
    glyph.Advance = FontOf(source.Font).Advance(source.Glyph, pixelSize);
    return glyph;
}

std::vector<TextLine> Typesetter::Lines(std::string_view text, const TextStyle& style, int pixelSize, float density,
                                        float maxWidth) {
    return BreakLines(Shape(text, style, pixelSize, density), maxWidth, style.Wrap);
}

// Only the first font's metrics set the line height, so that a fallback glyph never moves the baselines.
bool Typesetter::Fits(const std::vector<TextLine>& lines, const TextStyle& style, const Frame& frame,
                      int pixelSize) const {
    const auto metrics = FontOf(style.Fonts.front()).Metrics(pixelSize);
    return WidestLine(lines) <= frame.Inner.x + Tolerance &&
           static_cast<float>(BlockHeight(metrics, style.LineSpacing, lines.size())) <= frame.Inner.y + Tolerance;
}

int Typesetter::ChooseSize(std::string_view text, const TextStyle& style, const Frame& frame) {
    int high = PixelSize(style.Size, frame.Density);
    // A MinSize above Size is ignored rather than enlarging the text.
    int low = std::min(high, PixelSize(style.MinSize, frame.Density));
    const auto fits = [&](int size) {
        return Fits(Lines(text, style, size, frame.Density, frame.Inner.x), style, frame, size);
    };
    if (!style.AutoSize || fits(high)) return high;
    // Returned although it does not fit; Layout tests again and truncates.
    if (!fits(low)) return low;
    // Wrapping makes fit not strictly monotonic in size, but close enough that bisection finds a good one.
    while (high - low > 1) {
        // `low` fits and `high` does not, throughout. From 15 and 32, if 25 is the largest that
        // fits, the probes are 23, 27, 25 and 26. Each one shapes and breaks the whole text again.
        const int middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

void Typesetter::Truncate(std::vector<TextLine>& lines, const TextStyle& style, const Frame& frame, int pixelSize) {
    const auto metrics = FontOf(style.Fonts.front()).Metrics(pixelSize);
    // Room below the first line: with inner height 70, line height 20 and advance 24 it is 50,
    // which holds two more lines, so `most` is 3. A box lower than one line still keeps one.
    const int room = static_cast<int>(frame.Inner.y + Tolerance) - metrics.LineHeight();
    const std::size_t most = 1 + static_cast<std::size_t>(std::max(0, room / LineAdvance(metrics, style.LineSpacing)));
    const auto cut = [&](TextLine& line) {
        // Read before cutting, so the ellipsis takes the colour of the line's last glyph even if
        // that glyph is dropped.
        const auto color = line.Glyphs.empty() ? style.Color : line.Glyphs.back().Color;
        Ellipsise(line, Ellipsis(style, pixelSize, color), frame.Inner.x);
    };
    if (lines.size() > most) {
        lines.resize(most);
        // Needs the ellipsis even when it is short, because the lines after it are gone.
        cut(lines.back());
    }
    for (auto& line : lines) {
        // Catches lines too wide by themselves, as happens without wrapping. An ellipsis wider
        // than the room is cut again here and comes out the same.
        if (line.Width > frame.Inner.x + Tolerance) cut(line);
    }
}

void Typesetter::Emit(const std::vector<TextLine>& lines, const TextStyle& style, const Frame& frame, int pixelSize,
                      TextBlock& block) {
    const auto metrics = FontOf(style.Fonts.front()).Metrics(pixelSize);
    const auto height = static_cast<float>(BlockHeight(metrics, style.LineSpacing, lines.size()));
    const float top = std::round(AlignWithin(frame.Box.y, height, frame.Outline, Along(style.VerticalAlignment)));
    std::vector<glm::vec2> origins;  // pen at the start of each baseline, whole pixels so that glyphs stay sharp
    glm::vec2 min{std::numeric_limits<float>::max(), top};
    float right = std::numeric_limits<float>::lowest();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Width leaves out trailing spaces, so they do not push centred or right-aligned text
        // aside.
        const float x = std::round(AlignWithin(frame.Box.x, lines[i].Width, frame.Outline, Along(style.Align)));
        origins.emplace_back(x,
                             top + static_cast<float>(metrics.Ascender) +
                                 static_cast<float>(i) * static_cast<float>(LineAdvance(metrics, style.LineSpacing)));
        min.x = std::min(min.x, x);
        right = std::max(right, x + lines[i].Width);
    }
    block.Min = min / frame.Density;
    block.Max = glm::vec2(right, top + height) / frame.Density;
    block.Lines = static_cast<int>(lines.size());
    if (style.Shadow.IsOn()) EmitLayer(lines, origins, style, frame, pixelSize, Layer::Shadow, block);
    if (style.OutlineWidth > 0.0f) EmitLayer(lines, origins, style, frame, pixelSize, Layer::Outline, block);
    EmitLayer(lines, origins, style, frame, pixelSize, Layer::Fill, block);
}

void Typesetter::EmitLayer(const std::vector<TextLine>& lines, const std::vector<glm::vec2>& origins,
                           const TextStyle& style, const Frame& frame, int pixelSize, Layer layer, TextBlock& block) {
    // Rounded to whole pixels, so the shadow stays on the same grid as the glyphs.
    const glm::vec2 shift = layer == Layer::Shadow ? glm::round(style.Shadow.Offset * frame.Density) : glm::vec2(0.0f);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const auto& glyph : lines[i].Glyphs) {
            if (IsSpace(glyph.Code)) continue;
            const auto& image = GlyphImage(glyph, style, pixelSize, layer, frame.Density);
            if (image.Region.Size.x == 0 || image.Region.Size.y == 0) continue;
            // Rounded per glyph from the fractional position, so errors do not add up: advances of
            // 10.4 put glyphs at 0, 10 and 21.
            const float pen = std::round(origins[i].x + glyph.X + glyph.Offset);
            // The bearing counts up from the baseline while y runs down, hence the subtraction.
            const glm::vec2 min = glm::vec2(pen + static_cast<float>(image.Bearing.x),
                                            origins[i].y - static_cast<float>(image.Bearing.y)) +
                                  shift;
            TextQuad quad;
            quad.Min = min / frame.Density;
            quad.Max = (min + glm::vec2(image.Region.Size)) / frame.Density;
            quad.UvMin = _atlas.UvOf(image.Region.Position);
            quad.UvMax = _atlas.UvOf(image.Region.Position + image.Region.Size);
            quad.Color = LayerColor(style, layer, glyph.Color);
            quad.Page = image.Region.Page;
            block.Quads.push_back(quad);
        }
    }
}

const Typesetter::AtlasGlyph& Typesetter::GlyphImage(const ShapedGlyph& glyph, const TextStyle& style, int pixelSize,
                                                     Layer layer, float density) {
    // Counted in 64ths of a pixel, so width 1.5 at density 2 gives 192. The shadow uses the
    // outline's radius too, and so is cast by the outlined shape.
    const int radius = layer == Layer::Fill ? 0 : static_cast<int>(std::lround(style.OutlineWidth * density * 64.0f));
    const int blur = layer == Layer::Shadow ? static_cast<int>(std::lround(style.Shadow.Softness * density)) : 0;
    const FontId font = style.Fonts[static_cast<std::size_t>(glyph.Font)];
    // Uses the font's id because its position in the list varies between styles. Colour is left
    // out: the atlas holds coverage, and each quad brings its own colour.
    const GlyphKey key{font.Value, glyph.Glyph, pixelSize, radius, blur};
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
    const auto bitmap = Blurred(FontOf(font).Rasterize(glyph.Glyph, pixelSize, radius), blur);
    AtlasGlyph image{{}, {bitmap.Left, bitmap.Top}};
    // A glyph without pixels takes no atlas space but is still cached, so it is not rasterised
    // again.
    if (bitmap.Width > 0 && bitmap.Height > 0) image.Region = _atlas.Add(bitmap.Width, bitmap.Height, bitmap.Coverage);
    return _glyphs.emplace(key, image).first->second;
}

}  // namespace plumerin

namespace plumerin {

// Outline and shadow fade with a glyph whose colour fades, so a translucent span does not leave its rim behind.
glm::u8vec4 Typesetter::LayerColor(const TextStyle& style, Layer layer, glm::u8vec4 fill) {
    if (layer == Layer::Fill) return fill;
    auto color = layer == Layer::Outline ? style.OutlineColor : style.Shadow.Color;
    // Outline alpha 200 on a fill of alpha 128 gives 200 * 128 / 255 = 100; an opaque fill leaves
    // it unchanged.
    color.a = static_cast<std::uint8_t>(color.a * fill.a / 255);
    return color;
}

}  // namespace plumerin
