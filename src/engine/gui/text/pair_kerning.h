// Pair kerning read from a font's glyph positioning table, which modern fonts carry in place of a kern table.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace plumerin {

// The horizontal pair adjustments of the table's "kern" feature (pair lookups, direct or through extensions).
// Reads are bounds-checked: a damaged table yields no kerning rather than a crash.
class PairKerning {
public:
    PairKerning() = default;
    explicit PairKerning(std::vector<std::uint8_t> table);

    bool IsEmpty() const { return _subtables.empty(); }
    // The advance adjustment after `left` when `right` follows, in font units.
    int Adjustment(std::uint32_t left, std::uint32_t right) const;

private:
    struct Subtable {
        std::uint32_t Offset = 0;
        int Lookup = 0;
    };

    std::uint16_t U16(std::size_t at) const;
    std::uint32_t U32(std::size_t at) const;
    void AddLookup(int index, std::size_t lookupList);
    // Whether the subtable covers the pair, and its adjustment then.
    bool Apply(std::size_t subtable, std::uint32_t left, std::uint32_t right, int& adjustment) const;
    int CoverageIndex(std::size_t coverage, std::uint32_t glyph) const;
    int GlyphClass(std::size_t classDef, std::uint32_t glyph) const;
    int XAdvance(std::size_t record, std::uint16_t valueFormat) const;

    std::vector<std::uint8_t> _table;
    std::vector<Subtable> _subtables;  // in lookup order
};

}  // namespace plumerin
