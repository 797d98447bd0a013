/*
 * Checks which two touching piles merge next, which of them receives, and which piles clear. Board
 * turns a list of places into linked cells, Pair runs GetStacksToMerge on them and translates the
 * indices back to offsets, and ForEveryOrder repeats a check for each listing order of the piles,
 * since that order decides some cases and must not matter in others. The cell moved last is an
 * optional input that settles some of the ties.
 */
#include "board/merging/mergeable_stack_finder.h"

#include "board/hex/hexagonal_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace plumerin {
namespace {

using hex::Offset;

// A top group of at least this many tiles clears, and a merge whose top groups add up to it is
// treated as one that will clear.
constexpr int Threshold = 10;

// One listed cell. Groups in Pile run from bottom to top as {colour, count}, so the last one is
// the visible top.
struct Place {
    Offset At;
    std::vector<StackData> Pile;
    std::optional<LockedTileType> Lock = std::nullopt;
    bool PlacingAllowed = false;
};

Place Barrel(Offset at) { return {at, {}, LockedTileType::StackLocked}; }

// The cells in the given grid order, each linked to its neighbours in the board layout's neighbour order.
struct Board {
    // IndexOf searches Places, which is complete before the loop starts, so a cell can link to one
    // that is not built yet. Neighbours missing from the list get no link. Places and Cells share
    // their indices, and Pair relies on that.
    explicit Board(std::vector<Place> places) : Places(std::move(places)) {
        const hex::HexagonalGrid layout(hex::HexagonalGridType::FlatOdd, 0.975f);
        for (const auto& place : Places) {
            MergeCell cell;
            cell.Groups = place.Pile;
            cell.IsLocked = place.Lock.has_value();
            cell.LockKind = place.Lock;
            cell.PlacingAllowed = place.PlacingAllowed;
            for (const auto neighbour : layout.GetNeighbors(place.At))
                if (const auto index = IndexOf(neighbour)) cell.Neighbours.push_back(*index);
            Cells.push_back(std::move(cell));
        }
    }

    std::optional<std::size_t> IndexOf(Offset at) const {
        for (std::size_t i = 0; i < Places.size(); ++i)
            if (Places[i].At == at) return i;
        return std::nullopt;
    }

    // (receiver, giver) as offsets.
    std::optional<std::pair<Offset, Offset>> Pair(std::optional<Offset> moved = std::nullopt) const {
        const auto pair = GetStacksToMerge(Cells, moved ? IndexOf(*moved) : std::nullopt, Threshold);
        if (!pair) return std::nullopt;
        return std::pair{Places[pair->Receiver].At, Places[pair->Giver].At};
    }

    std::vector<Place> Places;
    std::vector<MergeCell> Cells;
};

std::string Describe(const std::vector<Place>& places) {
    std::string text;
    for (const auto& place : places) text += ToText(place.At) + " ";
    return text;
}

// Every grid order of the piles, the blockers kept last.
template <class Check>
void ForEveryOrder(std::vector<Place> piles, const std::vector<Place>& rest, Check check) {
    // next_permutation reports the end when it wraps round to sorted order, so starting from
    // sorted piles visits each order, 6 for three piles. Place has no ordering of its own, hence
    // the projection onto its offset.
    std::ranges::sort(piles, {}, [](const Place& p) { return std::pair{p.At.X, p.At.Y}; });
    do {
        auto places = piles;
        places.insert(places.end(), rest.begin(), rest.end());
        check(Board(places), Describe(places));
    } while (std::ranges::next_permutation(piles, {}, [](const Place& p) { return std::pair{p.At.X, p.At.Y}; }).found);
}

TEST(MergeableStackFinder, TheMiddleOfThreeReceivesWhateverTheGridOrder) {
    // (0, 0) and (0, 2) are not neighbours; (0, 1) touches both.
    const std::vector<Place> row{{{0, 0}, {{0, 2}}}, {{0, 1}, {{0, 3}}}, {{0, 2}, {{0, 2}}}};
    ForEveryOrder(row, {}, [](const Board& board, const std::string& order) {
        for (const auto moved : {std::optional<Offset>{}, std::optional<Offset>{{0, 0}}, std::optional<Offset>{{0, 2}}})
            EXPECT_EQ(board.Pair(moved)->first, (Offset{0, 1})) << order;
    });
    // The pass after the first merge sees two piles and follows the two-pile rules: the earlier one receives.
    const Board after({{{0, 2}, {{0, 2}}}, {{0, 1}, {{0, 5}}}});
    // The top groups sum to 2 + 5 = 7, short of 10, so clearing plays no part here.
    EXPECT_EQ(after.Pair(), (std::pair{Offset{0, 2}, Offset{0, 1}}));
    EXPECT_EQ(after.Pair(Offset{0, 1}), (std::pair{Offset{0, 1}, Offset{0, 2}}));
}

TEST(MergeableStackFinder, TwoPilesFollowTheMovedCellThenTheGridOrder) {
    struct Case {
        const char* Name;
        std::vector<Place> Places;
        std::optional<Offset> Moved;
        std::pair<Offset, Offset> Expected;
    };
    const std::vector<StackData> one{{1, 2}};
    const std::vector<StackData> two{{2, 1}, {1, 2}};
    const std::vector<StackData> other{{3, 2}, {1, 3}};
    // Of two single groups, the moved pile receives, or else the first listed. Of two layered
    // piles, the moved one receives, or else the last listed. A single group facing a layered pile
    // receives even when the layered one was moved. The rows with swapped listing show that the
    // place in the list decides, not the offset.
    const Case cases[] = {
        {"single groups, moved receives", {{{0, 0}, one}, {{1, 0}, {{1, 3}}}}, Offset{1, 0}, {{1, 0}, {0, 0}}},
        {"single groups, earlier receives", {{{0, 0}, one}, {{1, 0}, {{1, 3}}}}, {}, {{0, 0}, {1, 0}}},
        {"single groups, earlier receives in any order", {{{1, 0}, {{1, 3}}}, {{0, 0}, one}}, {}, {{1, 0}, {0, 0}}},
        {"many groups, moved receives", {{{0, 0}, two}, {{1, 0}, other}}, Offset{0, 0}, {{0, 0}, {1, 0}}},
        {"many groups, later receives", {{{0, 0}, two}, {{1, 0}, other}}, {}, {{1, 0}, {0, 0}}},
        {"many groups, later receives in any order", {{{1, 0}, other}, {{0, 0}, two}}, {}, {{0, 0}, {1, 0}}},
        {"one group receives from many", {{{0, 0}, two}, {{1, 0}, one}}, Offset{0, 0}, {{1, 0}, {0, 0}}},
        {"one group receives from many, either side", {{{0, 0}, one}, {{1, 0}, two}}, Offset{1, 0}, {{0, 0}, {1, 0}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Board(c.Places).Pair(c.Moved), c.Expected) << c.Name;
}

TEST(MergeableStackFinder, APileGivesItsTopAwayWhenThatUncoversAColourShownNextToIt) {
    // (0, 0) holds 1 under 4; its neighbour (-1, 0) shows 1 on top.
    const std::vector<Place> piles{{{0, 0}, {{1, 2}, {4, 3}}}, {{1, 0}, {{4, 2}}}, {{-1, 0}, {{1, 3}}}};
    // (0, 0) gives its 3 tiles of colour 4 to (1, 0) and then shows colour 1 beside (-1, 0), which
    // sets up the next merge. Neither the listing order nor the moved cell may change this.
    ForEveryOrder(piles, {}, [](const Board& board, const std::string& order) {
        for (const auto moved : {std::optional<Offset>{}, std::optional<Offset>{{0, 0}}, std::optional<Offset>{{1, 0}}})
            EXPECT_EQ(board.Pair(moved), (std::pair{Offset{1, 0}, Offset{0, 0}})) << order;
    });
}

TEST(MergeableStackFinder, AClearablePairReceivesNextToMoreBlockers) {
    // The barrels touch (1, 0) only.
    const std::vector<Place> barrels{Barrel({2, 0}), Barrel({2, 1})};
    // 5 + 6 = 11 reaches the threshold, so the clear should happen where it hits more blockers:
    // (1, 0) touches two barrels, (0, 0) none. This outranks the moved cell, which would otherwise
    // make (0, 0) the receiver.
    ForEveryOrder({{{0, 0}, {{0, 5}}}, {{1, 0}, {{0, 6}}}}, barrels, [](const Board& board, const std::string& order) {
        EXPECT_EQ(board.Pair(Offset{0, 0}), (std::pair{Offset{1, 0}, Offset{0, 0}})) << order;
        EXPECT_EQ(board.Pair(), (std::pair{Offset{1, 0}, Offset{0, 0}})) << order;
    });
    // Below the threshold the blockers do not count: the earlier single group receives.
    const Board small({{{0, 0}, {{0, 2}}}, {{1, 0}, {{0, 3}}}, Barrel({2, 0}), Barrel({2, 1})});
    EXPECT_EQ(small.Pair(), (std::pair{Offset{0, 0}, Offset{1, 0}}));
    // As many blockers on both sides: the two-pile rules decide.
    const Board even({{{0, 0}, {{0, 5}}}, {{1, 0}, {{0, 6}}}, Barrel({2, 0}), Barrel({-1, 0})});
    EXPECT_EQ(even.Pair(), (std::pair{Offset{0, 0}, Offset{1, 0}}));
}

TEST(MergeableStackFinder, OfThreeThatCanClearTheOneRuleBWouldSettleWaits) {
    // No two touching piles reach 10 (3 + 4 = 7, 4 + 4 = 8), but the three make 11. With the
    // barrel, taking (0, 0) first gives the middle 7; then 7 + 4 can clear on (0, 2), beside the
    // barrel. Had (0, 2) given first, neither remaining pile would touch it.
    const std::vector<Place> row{{{0, 0}, {{0, 3}}}, {{0, 1}, {{0, 4}}}, {{0, 2}, {{0, 4}}}};
    // A barrel beside (0, 2) only: (0, 0) comes in first.
    ForEveryOrder(row, {Barrel({0, 3})}, [](const Board& board, const std::string& order) {
        EXPECT_EQ(board.Pair(), (std::pair{Offset{0, 1}, Offset{0, 0}})) << order;
    });
    // Without it, the middle takes the second outer pile when the first holds one group.
    const Board plain({{{0, 0}, {{0, 3}}}, {{0, 1}, {{0, 4}}}, {{0, 2}, {{0, 4}}}});
    EXPECT_EQ(plain.Pair(), (std::pair{Offset{0, 1}, Offset{0, 2}}));
    // (0, 0) is the first outer pile listed and holds two groups, so it gives ahead of (0, 2).
    const Board layered({{{0, 1}, {{0, 4}}}, {{0, 0}, {{2, 1}, {0, 3}}}, {{0, 2}, {{0, 4}}}});
    EXPECT_EQ(layered.Pair(), (std::pair{Offset{0, 1}, Offset{0, 0}}));
}

TEST(MergeableStackFinder, BusyAndClosedCellsTakeNoPart) {
    const std::vector<Place> pair{{{0, 0}, {{0, 2}}}, {{1, 0}, {{0, 3}}}};
    struct Case {
        const char* Name;
        std::function<void(Board&)> Change;
        bool Merges;
    };
    // The unchanged first row proves that the pair merges unless a change prevents it. In the row
    // without a top tile, the empty top group blocks the merge although its colour matches: the 3
    // tiles beneath are not considered.
    const Case cases[] = {
        {"free cells", [](Board&) {}, true},
        {"merging", [](Board& b) { b.Cells[1].StackSortingAllowed = false; }, false},
        {"clearing", [](Board& b) { b.Cells[0].Idle = false; }, false},
        {"locked, refusing piles",
         [](Board& b) {
             b.Cells[1].IsLocked = true;
             b.Cells[1].LockKind = LockedTileType::StackLocked;
         },
         false},
        {"locked, taking piles",
         [](Board& b) {
             // A lock alone does not take a cell out: with PlacingAllowed set it still merges.
             b.Cells[1].IsLocked = true;
             b.Cells[1].LockKind = LockedTileType::GrassTile;
             b.Cells[1].PlacingAllowed = true;
         },
         true},
        {"no tile on top", [](Board& b) { b.Cells[1].Groups = {{0, 3}, {0, 0}}; }, false},
        {"other colour", [](Board& b) { b.Cells[1].Groups = {{5, 3}}; }, false},
    };
    for (const auto& c : cases) {
        Board board(pair);
        c.Change(board);
        EXPECT_EQ(board.Pair().has_value(), c.Merges) << c.Name;
    }
}

TEST(MergeableStackFinder, FullTopGroupsClearOnAnyIdleCell) {
    Board board({{{0, 0}, {{1, 3}, {2, 10}}},
                 {{1, 0}, {{2, 9}}},
                 {{2, 0}, {{3, 12}}, LockedTileType::StackLocked},
                 {{3, 0}, {{4, 10}}},
                 {{4, 0}, {{4, 10}, {5, 2}}},
                 {{5, 0}, {}}});
    board.Cells[3].Idle = false;
    // Cell 0 has ten on top and the locked cell 2 has twelve, so both clear. Cell 1 is one tile
    // short, cell 3 is busy, cell 4 has its ten buried under another group, and cell 5 is empty.
    EXPECT_EQ(GetStacksToClear(board.Cells, Threshold), (std::vector<std::size_t>{0, 2}));
}

TEST(MergeableStackFinder, OnlyBlockersThatAClearHitsCountNearAMerge) {
    for (const auto kind : EnumValues<LockedTileType>()) {
        MergeCell cell;
        cell.IsLocked = true;
        cell.LockKind = kind;
        // The kinds are spelled out instead of asking the lock rules, so a changed rule shows up
        // here. Grass, cars, ad locks and coin locks are left out.
        const bool hit = kind == LockedTileType::StackLocked || kind == LockedTileType::IceShardLocked ||
                         kind == LockedTileType::CameraTile || kind == LockedTileType::RocketTile ||
                         kind == LockedTileType::GemBasketTile || kind == LockedTileType::GemTile;
        EXPECT_EQ(cell.CanBeAffectedByNearMerge(), hit) << EnumName(kind);
        // LockKind stays set, so the answer has to depend on IsLocked as well.
        cell.IsLocked = false;
        EXPECT_FALSE(cell.CanBeAffectedByNearMerge()) << "an opened " << EnumName(kind);
    }
}

}  // namespace
}  // namespace plumerin
