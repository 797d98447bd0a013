// One typeface loaded from bytes the caller provides: glyph lookup, metrics, kerning and rasterised bitmaps.
#pragma once

#include "engine/gui/text/pair_kerning.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace plumerin {

// The FreeType instance that every font of one typesetter belongs to.
class FreeTypeLibrary {
public:
    FreeTypeLibrary();
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
    ~FreeTypeLibrary();

    FT_Library Handle() const { return _library; }

private:
    FT_Library _library = nullptr;
};

// A coverage bitmap, one byte a pixel, rows top down; Left and Top place it from the pen on the baseline.
struct GlyphBitmap {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Coverage;
};

// Vertical metrics at one pixel size, in pixels, rounded so that baselines fall on whole pixels.
struct FontMetrics {
    int Ascender = 0;   // above the baseline
    int Descender = 0;  // below it, positive
    int LineGap = 0;

    int LineHeight() const { return Ascender + Descender; }
};

class Font {
public:
    // Throws std::runtime_error naming the font when FreeType cannot read the bytes.
    Font(const FreeTypeLibrary& library, std::string name, std::vector<std::byte> bytes);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    const std::string& Name() const { return _name; }
    // The glyph for a character, or 0 when this font lacks it.
    std::uint32_t GlyphIndex(char32_t code) const;
    FontMetrics Metrics(int pixelSize) const;
    float Advance(std::uint32_t glyph, int pixelSize);
    float Kerning(std::uint32_t left, std::uint32_t right, int pixelSize);
    // The filled glyph, or with `outlineRadius` (26.6 pixels) above zero the glyph grown by a round stroke.
    GlyphBitmap Rasterize(std::uint32_t glyph, int pixelSize, int outlineRadius);

private:
    float Scale(int units, int pixelSize) const;
    void UseSize(int pixelSize);
    void Check(FT_Error error, const char* what) const;

    std::string _name;
    std::vector<std::byte> _bytes;  // FreeType reads from these for as long as the face lives
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
    int _pixelSize = 0;
    PairKerning _pairKerning;
    std::unordered_map<std::uint32_t, int> _advances;  // font units
    std::unordered_map<std::uint64_t, int> _kerning;   // font units
};

}  // namespace plumerin
