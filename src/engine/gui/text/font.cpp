/*
 * Wraps FreeType to turn font bytes into metrics, advances, kerning and coverage bitmaps. The
 * constructor opens the face and reads its positioning table once. Advances and kerning are cached
 * in font units and scaled on request, while bitmaps are rendered anew on each call at the size
 * last set on the face. FreeType failures in these queries pass through Check, which throws with
 * the font's name.
 */
#include "engine/gui/text/font.h"

#include "engine/gui/text/pixel_index.h"

#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TAGS_H
#include FT_TRUETYPE_TABLES_H

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace plumerin {
namespace {

// Light hinting snaps only vertically: stems stay crisp at small sizes and advances stay as designed.
constexpr FT_Int32 LoadFlags = FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP;

// FreeType returns null here when it is built without error strings, so the number stands in.
std::string Describe(FT_Error error) {
    const char* text = FT_Error_String(error);
    return text ? std::string(text) : fmt::format("FreeType error {}", error);
}

struct GlyphDeleter {
    void operator()(FT_Glyph glyph) const { FT_Done_Glyph(glyph); }
};
using GlyphHandle = std::unique_ptr<std::remove_pointer_t<FT_Glyph>, GlyphDeleter>;

struct StrokerDeleter {
    void operator()(FT_Stroker stroker) const { FT_Stroker_Done(stroker); }
};
using StrokerHandle = std::unique_ptr<std::remove_pointer_t<FT_Stroker>, StrokerDeleter>;

// Runs a FreeType call that swaps the glyph for a new one on success (freeing the old) and leaves it on failure.
template <typename Transform>
FT_Error Replace(GlyphHandle& handle, Transform transform) {
    FT_Glyph glyph = handle.get();
    const FT_Error error = transform(&glyph);
    // A changed pointer is the sign that the old glyph is gone. Calling reset without release
    // first would free it a second time.
    if (glyph != handle.get()) {
        [[maybe_unused]] FT_Glyph destroyed = handle.release();  // FreeType freed it already
        handle.reset(glyph);
    }
    return error;
}

// Asks for the length with a null buffer, then reads the table into a vector of that size. A
// missing or unreadable table comes back empty, which leaves PairKerning empty and lets Kerning
// turn to FreeType's own lookup.
std::vector<std::uint8_t> LoadTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0 || length == 0) return {};
    std::vector<std::uint8_t> table(length);
    if (FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length) != 0) return {};
    return table;
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyph glyph) {
    const FT_Bitmap& source = glyph->bitmap;
    GlyphBitmap bitmap;
    bitmap.Left = glyph->left;
    bitmap.Top = glyph->top;
    bitmap.Width = static_cast<int>(source.width);
    bitmap.Height = static_cast<int>(source.rows);
    bitmap.Coverage.resize(static_cast<std::size_t>(bitmap.Width) * static_cast<std::size_t>(bitmap.Height));
    for (int row = 0; row < bitmap.Height; ++row) {
        // A negative pitch means the rows are stored bottom up.
        const int sourceRow = source.pitch >= 0 ? row : bitmap.Height - 1 - row;
        // Copies row by row because the pitch may be wider than the row, while Coverage is packed
        // tight. With three rows stored bottom up, row 0 is read from stored row 2.
        std::memcpy(bitmap.Coverage.data() + PixelIndex(0, row, bitmap.Width),
                    source.buffer + static_cast<std::ptrdiff_t>(sourceRow) * std::abs(source.pitch),
                    static_cast<std::size_t>(bitmap.Width));
    }
    return bitmap;
}

}  // namespace

FreeTypeLibrary::FreeTypeLibrary() {
    if (const auto error = FT_Init_FreeType(&_library); error != 0) {
        throw std::runtime_error("cannot start FreeType: " + Describe(error));
    }
}

// This also destroys faces still open in the library, so each Font must be gone before it, or its
// destructor would release a dead face.
FreeTypeLibrary::~FreeTypeLibrary() { FT_Done_FreeType(_library); }

Font::Font(const FreeTypeLibrary& library, std::string name, std::vector<std::byte> bytes)
    : _name(std::move(name)), _bytes(std::move(bytes)), _library(library.Handle()) {
    // Points into the member, not the parameter, which has been moved from by now. _bytes must not
    // be resized or replaced while the face is open.
    const auto* data = reinterpret_cast<const FT_Byte*>(_bytes.data());
    if (const auto error = FT_New_Memory_Face(_library, data, static_cast<FT_Long>(_bytes.size()), 0, &_face)) {
        _face = nullptr;
        throw std::runtime_error(fmt::format("font '{}': {}", _name, Describe(error)));
    }
    if (!FT_IS_SCALABLE(_face)) {
        // A constructor that throws never reaches the destructor, so the face is released by hand.
        FT_Done_Face(_face);
        throw std::runtime_error(fmt::format("font '{}': not an outline font", _name));
    }
    _pairKerning = PairKerning(LoadTable(_face, TTAG_GPOS));
}

Font::~Font() {
    if (_face) FT_Done_Face(_face);
}

std::uint32_t Font::GlyphIndex(char32_t code) const { return FT_Get_Char_Index(_face, code); }

// FreeType's descender is negative below the baseline, hence the sign change. With ascender 800,
// descender -200, height 1200 and 1000 units per em, 20 pixels give 16, 4 and a gap of 4.
FontMetrics Font::Metrics(int pixelSize) const {
    return {static_cast<int>(std::lround(Scale(_face->ascender, pixelSize))),
            static_cast<int>(std::lround(Scale(-_face->descender, pixelSize))),
            static_cast<int>(std::lround(Scale(_face->height - _face->ascender + _face->descender, pixelSize)))};
}

float Font::Advance(std::uint32_t glyph, int pixelSize) {
    auto found = _advances.find(glyph);
    if (found == _advances.end()) {
        // FT_LOAD_NO_SCALE yields font units, so one cached entry serves every pixel size and no
        // hinting gets in: 600 units of a 1000-unit em are 9 pixels at size 15.
        FT_Fixed units = 0;
        Check(FT_Get_Advance(_face, glyph, FT_LOAD_NO_SCALE, &units), "advance");
        found = _advances.emplace(glyph, static_cast<int>(units)).first;
    }
    return Scale(found->second, pixelSize);
}

float Font::Kerning(std::uint32_t left, std::uint32_t right, int pixelSize) {
    // The left glyph fills the high 32 bits, so a pair and its reverse have separate entries.
    const std::uint64_t key = static_cast<std::uint64_t>(left) << 32 | right;
    auto found = _kerning.find(key);
    if (found == _kerning.end()) {
        int units = 0;
        // The two sources are alternatives and are never summed. Once the positioning table has
        // any pair subtable, a pair it does not cover gets 0. Zeros are cached too.
        if (!_pairKerning.IsEmpty()) {
            units = _pairKerning.Adjustment(left, right);
        } else if (FT_HAS_KERNING(_face)) {
            FT_Vector delta{};
            Check(FT_Get_Kerning(_face, left, right, FT_KERNING_UNSCALED, &delta), "kerning");
            units = static_cast<int>(delta.x);
        }
        found = _kerning.emplace(key, units).first;
    }
    return Scale(found->second, pixelSize);
}

GlyphBitmap Font::Rasterize(std::uint32_t glyph, int pixelSize, int outlineRadius) {
    // The size must be set before the load, which scales and hints the outline for the face's
    // current size.
    UseSize(pixelSize);
    Check(FT_Load_Glyph(_face, glyph, LoadFlags), "glyph");
    FT_Glyph loaded = nullptr;
    // Takes a glyph of its own out of the face's slot, which the next load overwrites. The handle
    // then frees it if a later step throws.
    Check(FT_Get_Glyph(_face->glyph, &loaded), "glyph");
    GlyphHandle handle(loaded);
    if (outlineRadius > 0) {
        FT_Stroker stroker = nullptr;
        Check(FT_Stroker_New(_library, &stroker), "stroker");
        const StrokerHandle strokerHandle(stroker);
        // The radius is in 64ths of a pixel, so 96 grows the glyph by one and a half pixels.
        FT_Stroker_Set(stroker, outlineRadius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outside border, filled, is the glyph grown by the radius; counters shrink by as much.
        Check(Replace(handle, [&](FT_Glyph* g) { return FT_Glyph_StrokeBorder(g, stroker, false, true); }), "outline");
    }
    Check(Replace(handle, [](FT_Glyph* g) { return FT_Glyph_To_Bitmap(g, FT_RENDER_MODE_NORMAL, nullptr, true); }),
          "bitmap");
    // The cast holds because the conversion above succeeded and left a bitmap glyph in the handle.
    // The pixels are copied out before the handle frees it.
    return CopyBitmap(reinterpret_cast<FT_BitmapGlyph>(handle.get()));
}

float Font::Scale(int units, int pixelSize) const {
    // The division relies on the constructor having refused faces that are not scalable, for which
    // units_per_EM has no meaning.
    return static_cast<float>(units) * static_cast<float>(pixelSize) / static_cast<float>(_face->units_per_EM);
}

void Font::UseSize(int pixelSize) {
    if (pixelSize == _pixelSize) return;
    Check(FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(pixelSize)), "size");
    // Recorded after the check, so a size that FreeType refuses is tried again next time rather
    // than taken as set.
    _pixelSize = pixelSize;
}

void Font::Check(FT_Error error, const char* what) const {
    if (error != 0) throw std::runtime_error(fmt::format("font '{}': {}: {}", _name, what, Describe(error)));
}

}  // namespace plumerin
