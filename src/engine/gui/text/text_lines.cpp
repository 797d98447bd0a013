#include "engine/gui/text/text_lines.h"

namespace plumerin {
namespace {

// Advances are fractional; a line that fits on paper must not wrap through rounding.
constexpr float Tolerance = 0.01f;

bool IsIdeograph(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool BreaksAfter(char32_t code) {
    return IsSpace(code) || code == U'-' || code == U'\u2010' || code == U'\u2013' || code == U'\u2014' ||
           code == U'\u200B' || IsIdeograph(code);
}

// An empty line takes any glyph: one wider than the line still has to go somewhere.
bool Fits(const TextLine& line, const ShapedGlyph& glyph, float maxWidth) {
    return line.Glyphs.empty() || line.Pen + glyph.Kerning + glyph.Advance <= maxWidth + Tolerance;
}

// Ends the last line after its first `keep` glyphs and starts a new one with the rest.
void WrapAt(std::vector<TextLine>& lines, std::size_t keep) {
    const auto& glyphs = lines.back().Glyphs;
    TextLine kept;
    TextLine carried;
    for (std::size_t i = 0; i < glyphs.size(); ++i) (i < keep ? kept : carried).Append(glyphs[i]);
    lines.back() = std::move(kept);
    lines.push_back(std::move(carried));
}

}  // namespace

bool IsSpace(char32_t code) { return code == U' ' || code == U'\t' || code == U'\u3000'; }

void TextLine::Append(ShapedGlyph glyph) {
    glyph.X = Glyphs.empty() ? 0.0f : Pen + glyph.Kerning;
    Pen = glyph.X + glyph.Advance;
    if (!IsSpace(glyph.Code)) Width = Pen;
    Glyphs.push_back(glyph);
}

std::vector<TextLine> BreakLines(const std::vector<ShapedGlyph>& glyphs, float maxWidth, bool wrap) {
    std::vector<TextLine> lines(1);
    std::size_t breakAfter = 0;  // glyphs on the current line up to its last break opportunity; 0 for none
    bool wrapped = false;        // the current line began at a wrap, so spaces may not start it
    for (const auto& glyph : glyphs) {
        if (glyph.Code == U'\n') {
            lines.emplace_back();
            breakAfter = 0;
            wrapped = false;
            continue;
        }
        // A second round is needed when the words carried over leave no room for this glyph either.
        while (wrap && !IsSpace(glyph.Code) && !Fits(lines.back(), glyph, maxWidth)) {
            WrapAt(lines, breakAfter > 0 ? breakAfter : lines.back().Glyphs.size());
            breakAfter = 0;
            wrapped = true;
        }
        auto& line = lines.back();
        if (wrapped && line.Glyphs.empty() && IsSpace(glyph.Code)) continue;
        line.Append(glyph);
        if (BreaksAfter(glyph.Code)) breakAfter = line.Glyphs.size();
    }
    return lines;
}

void Ellipsise(TextLine& line, ShapedGlyph ellipsis, float maxWidth) {
    ellipsis.Kerning = 0.0f;
    while (!line.Glyphs.empty()) {
        const auto& last = line.Glyphs.back();
        if (!IsSpace(last.Code) && last.X + last.Advance + ellipsis.Advance <= maxWidth + Tolerance) break;
        line.Glyphs.pop_back();
    }
    TextLine cut;
    for (const auto& glyph : line.Glyphs) cut.Append(glyph);
    cut.Append(ellipsis);
    line = std::move(cut);
}

}  // namespace plumerin
