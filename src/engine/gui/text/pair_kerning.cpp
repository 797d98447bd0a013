/*
 * Finds pair adjustments in a raw big-endian GPOS table. The constructor walks from the kern
 * features to their lookups and records where each pair subtable starts, without decoding the
 * pairs. Adjustment then searches those subtables in the table bytes on each call. Offsets in the
 * table are relative to the structure that holds them, so each step adds its own base.
 */
#include "engine/gui/text/pair_kerning.h"

#include <bit>
#include <set>

namespace plumerin {
namespace {

constexpr std::uint16_t PairAdjustment = 2;
constexpr std::uint16_t Extension = 9;
constexpr std::uint16_t XPlacementAndYPlacement = 0x3;
constexpr std::uint16_t XAdvanceBit = 0x4;

// Each set bit in the low byte stands for one two-byte field, so format 0x5 takes 4 bytes and
// format 0 takes none.
int RecordSize(std::uint16_t valueFormat) { return 2 * std::popcount(static_cast<unsigned>(valueFormat & 0xFF)); }

}  // namespace

PairKerning::PairKerning(std::vector<std::uint8_t> table) : _table(std::move(table)) {
    const std::size_t featureList = U16(6);
    const std::size_t lookupList = U16(8);
    // An empty table reads as zeros and stops here, leaving IsEmpty true.
    if (featureList == 0 || lookupList == 0) return;
    // Several features may name the same lookup. The set keeps it from being applied twice and
    // sorts by index, which keeps one lookup's subtables together as Adjustment needs.
    std::set<int> lookups;
    const int features = U16(featureList);
    for (int i = 0; i < features; ++i) {
        const std::size_t record = featureList + 2 + 6 * static_cast<std::size_t>(i);
        if (U32(record) != 0x6B65726E) continue;  // "kern"
        const std::size_t feature = featureList + U16(record + 4);
        const int count = U16(feature + 2);
        for (int j = 0; j < count; ++j) lookups.insert(U16(feature + 4 + 2 * static_cast<std::size_t>(j)));
    }
    for (const int lookup : lookups) AddLookup(lookup, lookupList);
}

void PairKerning::AddLookup(int index, std::size_t lookupList) {
    // An index past the lookup list is dropped, as it would read an unrelated offset.
    if (index >= U16(lookupList)) return;
    const std::size_t lookup = lookupList + U16(lookupList + 2 + 2 * static_cast<std::size_t>(index));
    const std::uint16_t type = U16(lookup);
    const int count = U16(lookup + 4);
    for (int i = 0; i < count; ++i) {
        std::size_t subtable = lookup + U16(lookup + 6 + 2 * static_cast<std::size_t>(i));
        if (type == Extension) {
            // An extension subtable names the real type and holds a 32-bit offset counted from its
            // own start: one at 100 with offset 5000 leads to 5100.
            if (U16(subtable + 2) != PairAdjustment) continue;
            subtable += U32(subtable + 4);
        } else if (type != PairAdjustment) {
            // The type belongs to the whole lookup, so no later subtable of it could be a pair
            // subtable.
            return;
        }
        _subtables.push_back({static_cast<std::uint32_t>(subtable), index});
    }
}

int PairKerning::Adjustment(std::uint32_t left, std::uint32_t right) const {
    int total = 0;
    int applied = -1;  // within one lookup, the first subtable that covers the pair is the one that applies
    for (const auto& subtable : _subtables) {
        if (subtable.Lookup == applied) continue;
        int adjustment = 0;
        // A covered pair with adjustment 0 still counts as applied, so it shuts out later
        // subtables of the same lookup. Different lookups add up.
        if (Apply(subtable.Offset, left, right, adjustment)) {
            total += adjustment;
            applied = subtable.Lookup;
        }
    }
    return total;
}

bool PairKerning::Apply(std::size_t subtable, std::uint32_t left, std::uint32_t right, int& adjustment) const {
    const int covered = CoverageIndex(subtable + U16(subtable + 2), left);
    if (covered < 0) return false;
    const std::uint16_t format1 = U16(subtable + 4);
    const std::uint16_t format2 = U16(subtable + 6);
    // Both glyphs' value records count towards the stride, though just the left one's advance is
    // read.
    const int pairSize = RecordSize(format1) + RecordSize(format2);
    if (U16(subtable) == 1) {
        if (covered >= U16(subtable + 8)) return false;
        const std::size_t pairSet = subtable + U16(subtable + 10 + 2 * static_cast<std::size_t>(covered));
        // Pair records are sorted by their second glyph.
        int low = 0;
        // An empty set gives -1, so the search does not start.
        int high = U16(pairSet) - 1;
        while (low <= high) {
            const int middle = (low + high) / 2;
            // Skips the two-byte count, then whole records of second glyph plus values. With a
            // pairSize of 2, record 3 starts 14 bytes into the set.
            const std::size_t record = pairSet + 2 + static_cast<std::size_t>(middle * (2 + pairSize));
            const std::uint16_t second = U16(record);
            if (second == right) {
                adjustment = XAdvance(record + 2, format1);
                return true;
            }
            if (second < right) {
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        // The left glyph is covered but this pair is not listed, so a later subtable of the lookup
        // may still apply.
        return false;
    }
    if (U16(subtable) != 2) return false;
    const int class1 = GlyphClass(subtable + U16(subtable + 8), left);
    const int class2 = GlyphClass(subtable + U16(subtable + 10), right);
    const int class1Count = U16(subtable + 12);
    const int class2Count = U16(subtable + 14);
    if (class1 >= class1Count || class2 >= class2Count) return false;
    // A matrix with one row for each left class: classes 2 and 3 with 5 columns and a pairSize of
    // 2 lie 26 bytes past the 16-byte header.
    const std::size_t record = subtable + 16 + static_cast<std::size_t>((class1 * class2Count + class2) * pairSize);
    adjustment = XAdvance(record, format1);
    return true;
}

// Returns the glyph's position in coverage order, which picks its pair set in format 1, or -1 when
// it is not covered. Format 1 is a sorted glyph list, format 2 a list of inclusive ranges.
int PairKerning::CoverageIndex(std::size_t coverage, std::uint32_t glyph) const {
    const std::uint16_t format = U16(coverage);
    const int count = U16(coverage + 2);
    if (format == 1) {
        int low = 0;
        int high = count - 1;
        while (low <= high) {
            const int middle = (low + high) / 2;
            const std::uint16_t value = U16(coverage + 4 + 2 * static_cast<std::size_t>(middle));
            if (value == glyph) return middle;
            if (value < glyph) {
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        return -1;
    }
    if (format != 2) return -1;
    for (int i = 0; i < count; ++i) {
        const std::size_t range = coverage + 4 + 6 * static_cast<std::size_t>(i);
        if (glyph >= U16(range) && glyph <= U16(range + 2))
            return U16(range + 4) + static_cast<int>(glyph - U16(range));
    }
    return -1;
}

// Class 0 is a real class, the one for glyphs the table does not list, so it still selects a
// matrix entry.
int PairKerning::GlyphClass(std::size_t classDef, std::uint32_t glyph) const {
    const std::uint16_t format = U16(classDef);
    if (format == 1) {
        const std::uint16_t first = U16(classDef + 2);
        // Testing for a glyph below the first keeps the unsigned subtraction from wrapping round.
        if (glyph < first || glyph - first >= U16(classDef + 4)) return 0;
        return U16(classDef + 6 + 2 * static_cast<std::size_t>(glyph - first));
    }
    if (format != 2) return 0;
    const int count = U16(classDef + 2);
    for (int i = 0; i < count; ++i) {
        const std::size_t range = classDef + 4 + 6 * static_cast<std::size_t>(i);
        if (glyph >= U16(range) && glyph <= U16(range + 2)) return U16(range + 4);
    }
    return 0;
}

int PairKerning::XAdvance(std::size_t record, std::uint16_t valueFormat) const {
    if ((valueFormat & XAdvanceBit) == 0) return 0;
    // Fields are stored in bit order, so the advance follows whichever placements are present: at
    // byte 2 for format 0x5.
    const auto value = U16(record + static_cast<std::size_t>(RecordSize(valueFormat & XPlacementAndYPlacement)));
    // Tightening is negative: 0xFFB0 becomes -80.
    return static_cast<std::int16_t>(value);
}

std::uint16_t PairKerning::U16(std::size_t at) const {
    // Reading 0 past the end turns counts there into empty loops.
    if (at + 2 > _table.size()) return 0;
    return static_cast<std::uint16_t>(_table[at] << 8 | _table[at + 1]);
}

std::uint32_t PairKerning::U32(std::size_t at) const { return static_cast<std::uint32_t>(U16(at)) << 16 | U16(at + 2); }

}  // namespace plumerin
