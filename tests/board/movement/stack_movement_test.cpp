// The drag of a hand pile: where a release puts it, and the switches and the highlight around it.
#include "board/movement/stack_movement_controller.h"
#include "board/support/board_fixture.h"
#include "engine/render/mesh_renderer.h"

namespace plumerin::testing {
namespace {

class StackMovementTest : public BoardTest {
protected:
    // Cell (1, 0) holds a pile and (-1, 0) a barrel, while (0, 1) and (0, -1) stay free for the
    // drops below. The hand is dealt in slot order, so slot 1 holds three tiles of colour 4.
    StackMovementTest() {
        auto barrel = std::make_shared<LockedTileData>();
        barrel->LockedTileType = LockedTileType::StackLocked;
        barrel->UnlockScore = 2;
        Play(FlowerLevel(2, {{{1, 0}, {{2, 3}}, nullptr}, {{-1, 0}, {}, barrel}}));
        DealHand({{{0, 2}}, {{4, 3}}, {{5, 2}}});
        _moved = Movement().Moved().Connect([this](GroundTile& cell) { moved.push_back(cell.Coordinate()); });
        _returned =
            Movement().Returned().Connect([this](TileStack&, MoveFailReason reason) { returned.push_back(reason); });
    }

    StackMovementController& Movement() const { return Resolve<StackMovementController>(); }
    // Finds a pile by the holder it sits in now, not by its index in the list, so a pile placed on
    // the board no longer answers for its old slot.
    TileStack* PileInSlot(int slot) const {
        for (const auto& pile : Hand().TileStackList())
            if (pile->CurrentHandHolder() == Hand().Slots()[static_cast<std::size_t>(slot)].Get()) return pile.get();
        return nullptr;
    }
    glm::vec4 FloorColor(int column, int row) const { return Cell(column, row).Floor().Color(); }

    std::vector<hex::Offset> moved;
    std::vector<MoveFailReason> returned;

private:
    // Declared after the vectors and so destroyed before them: the callbacks write into moved and
    // returned, which must outlive the connections.
    ScopedConnection _moved;
    ScopedConnection _returned;
};

TEST_F(StackMovementTest, ReleaseOverAFreeCellPlacesThePileAndElsewhereSendsItBack) {
    struct Case {
        const char* Name;
        hex::Offset Target;
        // Empty when the drop must succeed, otherwise the one reason the controller must report.
        std::optional<MoveFailReason> Refusal;
    };
    const Case cases[] = {
        {"a free cell", {0, 1}, std::nullopt},
        {"a cell with tiles", {1, 0}, MoveFailReason::Busy},
        {"a barrel", {-1, 0}, MoveFailReason::Busy},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        moved.clear();
        returned.clear();
        // Looked up again for each row, since the first row uses up its pile and deals a new hand.
        auto* pile = PileInSlot(1);
        ASSERT_NE(pile, nullptr);
        const int before = BoardTiles();
        preview->Drag(1, test.Target.X, test.Target.Y);
        preview->Advance(0.5);
        if (test.Refusal) {
            EXPECT_TRUE(moved.empty());
            EXPECT_EQ(returned, std::vector<MoveFailReason>{*test.Refusal});
            EXPECT_EQ(BoardTiles(), before);
            EXPECT_EQ(PileInSlot(1), pile) << "the pile is back in its slot";
            EXPECT_EQ(pile->CurrentStackState(), StackState::Idle);
        } else {
            EXPECT_EQ(moved, std::vector<hex::Offset>{test.Target});
            EXPECT_TRUE(returned.empty());
            EXPECT_EQ(Cell(test.Target.X, test.Target.Y).Stack().TileColorList(), (std::vector<int>{4, 4, 4}));
            EXPECT_EQ(PileInSlot(1), nullptr);
            // The placed pile left slot 1 empty. Without a new deal the next row would stop at its
            // null check.
            DealHand({{{0, 2}}, {{4, 3}}, {{5, 2}}});
        }
    }
    // Off the board entirely.
    returned.clear();
    // Driven by pixels because Drag takes a cell and this target has none. With no cell under the
    // pile the reason is Miss, not the Busy of an occupied cell.
    preview->Press(preview->SlotPixel(2));
    preview->MoveTo({20.0f, 20.0f}, 12);
    preview->Release();
    EXPECT_EQ(returned, std::vector<MoveFailReason>{MoveFailReason::Miss});
}

TEST_F(StackMovementTest, DisablingMidDragPutsTheHeldPileBackAndTheNextReleaseDropsNothing) {
    auto* pile = PileInSlot(0);
    // A fraction below 1 stops the drag short of the cell with the pile still held, so the release
    // can be made separately later.
    preview->Drag(0, 0, 1, 0.8f);
    ASSERT_TRUE(Movement().AnyStackMoving());
    Movement().DisableMovement();
    EXPECT_FALSE(Movement().AnyStackMoving());
    preview->Advance(0.4);
    // Enabled again before the release, so the release meets a working controller that holds
    // nothing. With movement still off, an empty moved list would prove little.
    Movement().EnableMovement();
    preview->Release();
    preview->Advance(0.4);
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(PileInSlot(0), pile);
    // The local position is measured from the parent, so near zero means the pile really travelled
    // home and was not just reassigned to its slot.
    EXPECT_NEAR(glm::length(pile->GetTransform().LocalPosition()), 0.0f, 1e-3f);
    EXPECT_TRUE(Cell(0, 1).Stack().TilesList().empty());
}

TEST_F(StackMovementTest, EnableAndDisableAreSwitches) {
    int pickUps = 0;
    const ScopedConnection counted = Movement().PickUp().Connect([&](TileStack&) { ++pickUps; });
    Movement().EnableMovement();
    Movement().EnableMovement();
    preview->Drag(0, 0, 1);
    EXPECT_EQ(pickUps, 1) << "a second enable must not subscribe twice";
    EXPECT_EQ(moved.size(), 1u);
    Movement().DisableMovement();
    // The target (0, -1) is free, so only the switch can keep this pile from being placed.
    preview->Drag(1, 0, -1);
    EXPECT_EQ(moved.size(), 1u) << "one disable after two enables switches dragging off";
    EXPECT_NE(PileInSlot(1), nullptr);
}

TEST_F(StackMovementTest, TheHighlightComesBackWhenThePileReturnsOverTheSameCell) {
    const glm::vec4 plain = FloorColor(0, 1);
    preview->Drag(0, 0, 1, 0.999f);
    const glm::vec4 lit = FloorColor(0, 1);
    EXPECT_NE(lit, plain) << "the cell under the pile lights";
    // Straight off the board and straight back, with no other cell in between.
    preview->MoveTo({20.0f, 20.0f}, 1);
    // Leaving the board must also forget the lit cell. If it were still remembered as the current
    // one, coming back would look like no change and the floor would stay plain.
    EXPECT_EQ(FloorColor(0, 1), plain);
    preview->MoveTo(preview->CellPixel(0, 1), 1);
    EXPECT_EQ(FloorColor(0, 1), lit) << "re-entering the cell lights it again";
    preview->Release();
    EXPECT_EQ(FloorColor(0, 1), plain);
}

}  // namespace
}  // namespace plumerin::testing
