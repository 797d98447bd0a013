/*
 * Decides which two piles merge next and which top groups clear, working on the snapshot alone and
 * changing nothing. The pair search walks the cells in grid order and stops at the first one with
 * a matching neighbour. Around that cell it tells apart a chain of three piles from a lone pair,
 * and rules A, B and C then settle who receives and who gives. The same board and moved cell
 * therefore give the same pair.
 */
#include "board/merging/mergeable_stack_finder.h"

#include <algorithm>
#include <cassert>

namespace plumerin {
namespace {

class PairFinder {
public:
    PairFinder(std::span<const MergeCell> cells, std::optional<std::size_t> moved, int threshold)
        : _cells(cells), _moved(moved), _threshold(threshold) {}

    std::optional<StackPair> Find() const {
        for (std::size_t c = 0; c < _cells.size(); ++c)
            if (auto pair = PairAround(c)) return pair;
        return std::nullopt;
    }

private:
    const MergeCell& At(std::size_t index) const { return _cells[index]; }
    int Top(std::size_t index) const { return At(index).TopSize(); }
    int Groups(std::size_t index) const { return At(index).GroupsCount(); }

    // A locked cell takes part only if its lock allows placing. Refusing -1 here also keeps two
    // cells without a top from matching each other.
    bool IsValid(std::size_t index) const {
        const auto& cell = At(index);
        return cell.TopColorID() != -1 && cell.StackSortingAllowed && cell.Idle &&
               (!cell.IsLocked || cell.PlacingAllowed);
    }

    bool Matches(std::size_t index, int color) const { return IsValid(index) && At(index).TopColorID() == color; }

    std::optional<StackPair> PairAround(std::size_t c) const {
        if (!IsValid(c)) return std::nullopt;
        const int color = At(c).TopColorID();
        std::vector<std::size_t> same;
        for (const auto n : At(c).Neighbours)
            if (Matches(n, color)) same.push_back(n);
        if (same.empty()) return std::nullopt;
        // The cell itself is the middle of the three; with more than two matching neighbours, just
        // the first two in neighbour order are weighed.
        if (same.size() >= 2) return SelectFromThree(c, same[0], same[1]);
        const auto n = same[0];
        // With one match, the search looks a step further: a pile beyond n makes n the middle. The
        // cell c is n's neighbour as well, so it has to be left out.
        for (const auto m : At(n).Neighbours)
            if (m != c && Matches(m, color)) return SelectFromThree(n, c, m);
        return SelectFromTwo(c, n);
    }

    // Only c and n share the colour around here.
    std::optional<StackPair> SelectFromTwo(std::size_t c, std::size_t n) const {
        // Blockers matter only when the merged top would clear: with a threshold of 10, tops of 6
        // and 4 get here, 6 and 3 don't.
        if (Top(c) + Top(n) >= _threshold)
            if (auto pair = MergeableNearSpecialNeighbours(c, n)) return pair;
        // Between two single-colour piles the moved one receives; if neither moved, c does.
        if (Groups(c) == 1 && Groups(n) == 1) return n == _moved ? StackPair{n, c} : StackPair{c, n};
        // Rule C is tried on c first, so c gives when both piles would uncover a useful colour.
        if (Groups(c) >= 2)
            if (auto pair = CheckBottomMergeableNeighbours(c, n)) return pair;
        if (Groups(n) >= 2)
            if (auto pair = CheckBottomMergeableNeighbours(n, c)) return pair;
        // From here a single-colour pile receives, so the mixed one gives its top away and shows
        // the colour beneath.
        if (Groups(c) == 1) return StackPair{c, n};
        if (Groups(n) == 1) return StackPair{n, c};
        // Both piles are mixed: the moved one receives, and n does when neither moved.
        return c == _moved ? StackPair{c, n} : StackPair{n, c};
    }

    // Rule A: the middle pile receives. When the three tops can clear, the outer pile that rule B would settle
    // waits for the next pass and the other comes in first.
    StackPair SelectFromThree(std::size_t middle, std::size_t a, std::size_t b) const {
        if (Top(middle) + Top(a) + Top(b) >= _threshold) {
            // An answer from rule B, whichever way it points, means the two piles touch different
            // numbers of blockers. That pair is held back and the other outer pile is sent in now.
            if (MergeableNearSpecialNeighbours(middle, a)) return {middle, b};
            if (MergeableNearSpecialNeighbours(middle, b)) return {middle, a};
        }
        // A mixed a goes in first, to uncover its next colour; a single-colour a waits and b goes
        // in, even if b has one colour too.
        return Groups(a) == 1 ? StackPair{middle, b} : StackPair{middle, a};
    }

    // Rule B: the pile next to more blockers that a clear hits receives, so that its clear hits them.
    std::optional<StackPair> MergeableNearSpecialNeighbours(std::size_t g, std::size_t n) const {
        const auto a = AffectedAround(g, n);
        const auto b = AffectedAround(n, g);
        // Equal counts give no preference and leave the choice to the later rules. With 2 blockers
        // beside g and 1 beside n, g receives.
        if (a == b) return std::nullopt;
        return a < b ? StackPair{n, g} : StackPair{g, n};
    }

    long AffectedAround(std::size_t cell, std::size_t other) const {
        return std::ranges::count_if(At(cell).Neighbours, [&](std::size_t neighbour) {
            return neighbour != other && At(neighbour).CanBeAffectedByNearMerge();
        });
    }

    // Rule C: g gives its top away when that uncovers a colour some neighbour of g shows on top.
    std::optional<StackPair> CheckBottomMergeableNeighbours(std::size_t g, std::size_t n) const {
        const auto& groups = At(g).Groups;
        assert(groups.size() >= 2 && "rule C looks under the top group");
        // Groups run bottom first, so this is the one just under the top. In a pile of colours 3
        // then 5, giving away 5 uncovers 3, which pays off if a neighbour shows 3.
        const int uncovered = groups[groups.size() - 2].ColorID;
        const bool shown = std::ranges::any_of(
            At(g).Neighbours, [&](std::size_t neighbour) { return At(neighbour).TopColorID() == uncovered; });
        if (!shown) return std::nullopt;
        return StackPair{n, g};
    }

    std::span<const MergeCell> _cells;
    std::optional<std::size_t> _moved;
    int _threshold;
};

}  // namespace

std::optional<StackPair> GetStacksToMerge(std::span<const MergeCell> cells, std::optional<std::size_t> moved,
                                          int minStackSizeToMerge) {
    return PairFinder(cells, moved, minStackSizeToMerge).Find();
}

std::vector<std::size_t> GetStacksToClear(std::span<const MergeCell> cells, int minStackSizeToMerge) {
    std::vector<std::size_t> clearing;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& cell = cells[i];
        // Neither the lock nor StackSortingAllowed is looked at here, unlike in the pair search,
        // so a pile that can't merge may still clear.
        if (cell.TopColorID() != -1 && cell.Idle && cell.TopSize() >= minStackSizeToMerge) clearing.push_back(i);
    }
    return clearing;
}

}  // namespace plumerin
