// The three boosters on the real board: what each takes, what it refuses, how each way of ending leaves the
// board, the drag and the inventory.
#include "board/grid/layers_config.h"
#include "board/support/board_fixture.h"
#include "board/tiles/tile_interaction.h"
#include "contracts/economy/location_coins.h"
#include "contracts/level/level_flow.h"
#include "economy/inventory/inventory_controller.h"
#include "level/boosters/boosters_controller.h"
#include "support/log_capture.h"

namespace plumerin::testing {
namespace {

class BoosterBoardTest : public BoardTest {
protected:
    BoosterBoardTest() {
        auto barrel = std::make_shared<LockedTileData>();
        barrel->LockedTileType = LockedTileType::StackLocked;
        barrel->UnlockScore = 2;
        Play(FlowerLevel(
            2, {{{0, 0}, {{1, 3}, {2, 2}}, nullptr}, {{1, 0}, {{3, 4}}, nullptr}, {{-1, 0}, {{4, 2}}, barrel}}));
        DealHand({{{0, 2}}, {{4, 3}}, {{5, 2}}});
        for (const auto type :
             {InventoryType::BoosterHammer, InventoryType::BoosterSwapPiles, InventoryType::BoosterSwitchHand})
            Inventory().IncreaseInventoryMember(type, 1);
        _used = Resolve<SignalBus>().Subscribe<AnyBoosterUsedSignal>([this](const AnyBoosterUsedSignal&) {
            ++signals;
            savesAtSignal = preview->Save().Saves();
            hammeredTilesAtSignal = Cell(0, 0).Stack().CurrentTileStackData()->TilesCount();
        });
    }

    IInventoryController& Inventory() const { return Resolve<IInventoryController>(); }
    BoostersController& Boosters() const { return Resolve<BoostersController>(); }
    bool DragEnabled() const { return Resolve<IStackMovementController>().IsMovementEnabled(); }
    int Units(InventoryType type) const { return Inventory().GetInventoryMemberCount(type); }
    std::vector<int> Colors(int column, int row) const { return Cell(column, row).Stack().TileColorList(); }
    void Use(BoosterType type) {
        Detach(Boosters().UseBooster(type));
        preview->Advance(Step);
    }
    void TapCell(int column, int row) { TapAt(preview->PilePixel(column, row)); }
    void TapAt(glm::vec2 at) {
        preview->Press(at);
        preview->Release();
        preview->Advance(0.1);
    }
    // Lifts the pile of a cell and carries it over another, leaving it held there.
    void Carry(hex::Offset from, hex::Offset to) {
        preview->Press(preview->PilePixel(from.X, from.Y));
        preview->MoveTo(preview->CellPixel(to.X, to.Y), 12);
        preview->Advance(0.2);
    }

    static constexpr double Step = BoardPreview::Step;
    int signals = 0;
    int savesAtSignal = -1;
    int hammeredTilesAtSignal = -1;

private:
    ScopedConnection _used;
};

TEST_F(BoosterBoardTest, TheHammerTakesOnlyAnIdleUnlockedPileOnTheBoardAndSavesOnceItHasGone) {
    LogCapture logs;
    Use(BoosterType::Hammer);
    EXPECT_TRUE(Boosters().InBoosterMode());
    EXPECT_FALSE(DragEnabled()) << "no hand pile moves while the hammer waits";

    TapAt(preview->SlotPixel(0));
    EXPECT_FALSE(logs.Contains(LogLevel::Error, "GroundTile is null. Please check this issue!"))
        << "a tap on the hand is refused without an error";
    TapCell(-1, 0);
    // A pile that is merging, or a cell whose pile is being settled, is not the hammer's to take.
    Cell(1, 0).Stack().SetStateMoving();
    TapCell(1, 0);
    Cell(1, 0).Stack().MoveBack(true);
    Cell(0, 0).SetStackSortingAllowed(false);
    TapCell(0, 0);
    Cell(0, 0).SetStackSortingAllowed(true);
    preview->Advance(1.0);
    EXPECT_TRUE(Boosters().IsActive()) << "no refused tap ends the wait";
    EXPECT_EQ(Colors(0, 0).size(), 5u);
    EXPECT_EQ(Colors(1, 0).size(), 4u);
    EXPECT_EQ(Colors(-1, 0).size(), 2u);

    const float coins = Resolve<ILocationCoinsHandler>().LocationCoins();
    TapCell(0, 0);
    preview->Advance(0.1);
    // Once a pile is chosen it goes: the exit does not report a cancel for a pile that is removed and paid.
    Boosters().CancelBoosterMode();
    EXPECT_TRUE(Boosters().IsActive());
    ASSERT_TRUE(WaitForRest());
    EXPECT_TRUE(Colors(0, 0).empty());
    EXPECT_EQ(Resolve<ILocationCoinsHandler>().LocationCoins(), coins + 5.0f);
    EXPECT_EQ(Units(InventoryType::BoosterHammer), 0);
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(savesAtSignal, 1);
    EXPECT_EQ(hammeredTilesAtSignal, 0) << "the save saw the pile's record emptied";
    EXPECT_FALSE(Boosters().InBoosterMode());
    EXPECT_TRUE(DragEnabled());
    ExpectBoardShowsRecords();
}

TEST_F(BoosterBoardTest, AHammerLeftBeforeATapOrEndedByTheLevelTouchesNothing) {
    Use(BoosterType::Hammer);
    Boosters().CancelBoosterMode();
    EXPECT_FALSE(Boosters().IsActive());
    EXPECT_TRUE(DragEnabled());
    EXPECT_EQ(Units(InventoryType::BoosterHammer), 1);
    EXPECT_EQ(savesAtSignal, 1) << "a cancelled booster still saves";

    // The level ends under a waiting hammer: booster mode goes with it and later taps are not heard.
    Use(BoosterType::Hammer);
    Resolve<SignalBus>().Fire(LevelCompletingSignal{});
    EXPECT_FALSE(Boosters().InBoosterMode());
    EXPECT_FALSE(DragEnabled()) << "the drag is the level flow's to set";
    EXPECT_EQ(preview->Save().Saves(), 1) << "nothing is saved after the level's end";
    TapCell(0, 0);
    preview->Advance(1.0);
    EXPECT_EQ(Colors(0, 0).size(), 5u);
    EXPECT_EQ(Units(InventoryType::BoosterHammer), 1);
}

TEST_F(BoosterBoardTest, ASwapDropRefusedKeepsWaitingAndOneOnItsOwnCellEndsIt) {
    struct Case {
        const char* Name;
        hex::Offset Target;
        bool Ends;
    };
    const Case cases[] = {
        {"a barrel", {-1, 0}, false},
        {"the origin", {0, 0}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        Use(BoosterType::SwapPiles);
        Carry({0, 0}, test.Target);
        preview->Release();
        preview->Advance(0.3);
        EXPECT_EQ(Boosters().IsActive(), !test.Ends);
        EXPECT_EQ(Colors(0, 0), (std::vector<int>{1, 1, 1, 2, 2}));
        EXPECT_EQ(Cell(0, 0).Stack().Object().Parent(), &Cell(0, 0).Object()) << "the pile is back on its cell";
        EXPECT_EQ(Cell(0, 0).Stack().CurrentStackState(), StackState::Idle);
        EXPECT_EQ(Colors(-1, 0), (std::vector<int>{4, 4}));
        EXPECT_EQ(Units(InventoryType::BoosterSwapPiles), 1);
    }
    EXPECT_TRUE(DragEnabled());
}

TEST_F(BoosterBoardTest, ASwapExchangesTheGroupsOfTwoCellsOrMovesAPileOntoAFreeCell) {
    Use(BoosterType::SwapPiles);
    Carry({0, 0}, {1, 0});
    const glm::vec3 origin = Cell(0, 0).GetTransform().Position();
    EXPECT_EQ(Cell(0, 0).Stack().CurrentStackState(), StackState::Moving) << "a held pile takes no merge";
    EXPECT_NEAR(glm::distance(Cell(1, 0).Stack().GetTransform().Position(), origin), 0.0f, 1e-3f)
        << "the pile that would come over shows in the lifted one's place";
    preview->Release();
    ASSERT_TRUE(WaitForRest());
    EXPECT_EQ(Colors(1, 0), (std::vector<int>{1, 1, 1, 2, 2}));
    EXPECT_EQ(Colors(0, 0), (std::vector<int>{3, 3, 3, 3}));
    EXPECT_NE(Cell(1, 0).Stack().CurrentTileStackData(), Cell(0, 0).Stack().CurrentTileStackData());
    EXPECT_EQ(Units(InventoryType::BoosterSwapPiles), 0);
    EXPECT_TRUE(DragEnabled());
    EXPECT_EQ(savesAtSignal, 1);

    Inventory().IncreaseInventoryMember(InventoryType::BoosterSwapPiles, 1);
    Use(BoosterType::SwapPiles);
    Carry({0, 0}, {0, 1});
    preview->Release();
    ASSERT_TRUE(WaitForRest());
    EXPECT_TRUE(Colors(0, 0).empty());
    EXPECT_EQ(Colors(0, 1), (std::vector<int>{3, 3, 3, 3}));
    ExpectBoardShowsRecords();
}

TEST_F(BoosterBoardTest, CancellingASwapWhileAPileIsHeldPutsItBack) {
    for (const bool byLevel : {false, true}) {
        SCOPED_TRACE(byLevel ? "the level ends" : "the player leaves");
        Resolve<IStackMovementController>().EnableMovement();
        Use(BoosterType::SwapPiles);
        Carry({0, 0}, {1, 0});
        if (byLevel)
            Resolve<SignalBus>().Fire(ExitLevelSignal{});
        else
            Boosters().CancelBoosterMode();
        EXPECT_FALSE(Boosters().IsActive());
        auto& pile = Cell(0, 0).Stack();
        EXPECT_EQ(pile.Object().Parent(), &Cell(0, 0).Object());
        EXPECT_NEAR(glm::length(pile.GetTransform().LocalPosition()), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(Cell(1, 0).Stack().GetTransform().LocalPosition()), 0.0f, 1e-4f);
        EXPECT_EQ(pile.CurrentStackState(), StackState::Idle);
        EXPECT_EQ(DragEnabled(), !byLevel);
        // The release that follows drops nothing anywhere.
        preview->Release();
        preview->Advance(0.3);
        EXPECT_EQ(Colors(0, 0), (std::vector<int>{1, 1, 1, 2, 2}));
        EXPECT_EQ(Colors(1, 0), (std::vector<int>{3, 3, 3, 3}));
        EXPECT_EQ(Units(InventoryType::BoosterSwapPiles), 1);
    }
}

TEST_F(BoosterBoardTest, SwitchHandDealsSingleColourPilesWithTheDragOffUntilTheyAreIn) {
    Use(BoosterType::SwitchHand);
    EXPECT_FALSE(Boosters().InBoosterMode()) << "switch hand is on the exception list";
    EXPECT_FALSE(DragEnabled()) << "a pile lifted now would be pooled in the player's hand";
    EXPECT_EQ(Units(InventoryType::BoosterSwitchHand), 1) << "spent only once the new hand is in";
    preview->Advance(3.0);
    EXPECT_FALSE(Boosters().IsActive());
    EXPECT_TRUE(DragEnabled());
    EXPECT_EQ(Units(InventoryType::BoosterSwitchHand), 0);
    EXPECT_EQ(savesAtSignal, 1);
    ASSERT_EQ(Hand().TileStackList().size(), 3u);
    for (const auto& pile : Hand().TileStackList()) EXPECT_EQ(pile->GroupCount(), 1);
    ExpectBoardShowsRecords();
}

}  // namespace
}  // namespace plumerin::testing
