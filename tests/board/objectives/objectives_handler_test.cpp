// Objectives counted on the real board: each kind from the events that count it, the first objective of a kind
// counting down, colour progress kept in the in-level save across a resume and started afresh from level data.
#include "board/objectives/objectives_handler.h"
#include "board/locks/locked_tiles_controller.h"
#include "board/support/board_fixture.h"
#include "contracts/economy/location_coins.h"

namespace plumerin::testing {
namespace {

using Objectives = std::vector<ObjectiveItem>;

std::shared_ptr<GridData> Level(std::vector<CellSpec> cells, const Objectives& objectives) {
    auto level = FlowerLevel(2, cells);
    level->Objectives.clear();
    for (const auto& objective : objectives) level->Objectives.push_back(std::make_shared<ObjectiveItem>(objective));
    return level;
}

class ObjectivesTest : public BoardTest {
protected:
    void Play(std::shared_ptr<GridData> level) {
        BoardTest::Play(level);
        Watch();
    }
    void Resume(GameStateSaveData saved) {
        preview->Resume(std::move(saved));
        Watch();
    }
    std::vector<int> Amounts() const {
        std::vector<int> amounts;
        for (const auto& objective : preview->View().Grid().Data()->Objectives) amounts.push_back(objective->Amount);
        return amounts;
    }
    std::vector<TileColorObjectiveProgress>& ProgressList() {
        return preview->Save().SaveData().ObjectiveProgressData->TileColorObjectiveProgressList;
    }
    // Colour and amount of each entry, in list order.
    std::vector<std::pair<int, int>> Progress() {
        std::vector<std::pair<int, int>> entries;
        for (const auto& entry : ProgressList()) entries.emplace_back(entry.ColorID, entry.CurrentAmount);
        return entries;
    }
    IObjectivesHandler& Handler() const { return Resolve<IObjectivesHandler>(); }

    std::vector<ObjectiveType> counted;
    int stackUpdates = 0;

private:
    void Watch() {
        _watch.Clear();
        _watch.Add(Handler().LockedTilesObjectiveUpdated().Connect(
            [this](ILockable&, std::optional<ObjectiveType> kind) { counted.push_back(kind.value()); }));
        _watch.Add(Handler().StackTilesObjectiveUpdated().Connect([this] { ++stackUpdates; }));
    }
    ConnectionGroup _watch;
};

using Entries = std::vector<std::pair<int, int>>;

struct KindCase {
    const char* Name;
    std::vector<CellSpec> Cells;
    Objectives Goals;
    // Where the groups of ten clear, one after another.
    std::vector<hex::Offset> Clears;
    std::vector<int> Amounts;
    std::vector<ObjectiveType> Counted;
};

using enum LockedTileType;
using enum ObjectiveType;

// Locks that open count once, when they open; a camera that never opens counts each hit; a grass opens under its
// own cleared pile; rocket pads and baskets count nothing and stop nothing. Score is never counted here: it is the
// level's coins.
TEST_F(ObjectivesTest, EachKindCountsFromTheBoardEventsThatCountIt) {
    const std::vector<KindCase> cases = {
        {"barrel opens on its third hit",
         {{Beside(0), {}, Lock(StackLocked, 3)}},
         {{StackBlockers, 0, 1}},
         {{0, 0}, {0, 0}, {0, 0}},
         {0},
         {StackBlockers}},
        {"ice", {{Beside(1), {}, Lock(IceShardLocked)}}, {{IceShard, 0, 1}}, {{0, 0}}, {0}, {IceShard}},
        {"gem", {{Beside(2), {}, Lock(GemTile)}}, {{Gem, 0, 2}}, {{0, 0}}, {1}, {Gem}},
        {"camera that never opens, beside a barrel and a rocket pad",
         {{Beside(3), {}, Lock(RocketTile, 4)},
          {Beside(4), {}, Lock(StackLocked, 5)},
          {Beside(5), {}, Lock(CameraTile, 9, false)}},
         {{StackBlockers, 0, 1}, {PolaroidPhoto, 0, 2}},
         {{0, 0}, {0, 0}},
         {1, 0},
         {PolaroidPhoto, PolaroidPhoto}},
        {"grass under the cleared pile",
         {{{0, 0}, {}, Lock(GrassTile, 1, true, true)}},
         {{Grass, 0, 1}},
         {{0, 0}},
         {0},
         {Grass}},
        {"colours add up, asked for or not; score stays the coins'",
         {},
         {{TileColorCount, 3, 15}, {Score, 0, 40}},
         {{0, 0}, {1, 1}, {0, 0}},
         {15, 40},
         {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        Play(Level(row.Cells, row.Goals));
        counted.clear();
        stackUpdates = 0;
        const float coins = Resolve<ILocationCoinsHandler>().LocationCoins();
        for (std::size_t i = 0; i < row.Clears.size(); ++i) ClearOn(row.Clears[i], i == 1 ? 4 : 3);
        EXPECT_EQ(Amounts(), row.Amounts);
        EXPECT_EQ(counted, row.Counted);
        EXPECT_EQ(stackUpdates, static_cast<int>(row.Clears.size())) << "one update after every cleared group";
        EXPECT_EQ(Resolve<ILocationCoinsHandler>().LocationCoins() - coins,
                  10.0f * static_cast<float>(row.Clears.size()));
    }
    // The last row: both cleared colours have entries, only the asked one counts.
    EXPECT_EQ(Progress(), (Entries{{3, 20}, {0, 0}, {4, 0}}));
}

// A car counts when it drives away, and a gem that finds no cell through the explicit addition; the first
// objective of a kind takes the count, past 0 if need be, and a kind the level does not ask for counts nothing.
TEST_F(ObjectivesTest, TheFirstObjectiveOfAKindCountsDownPastZero) {
    Play(Level({{Beside(0), {}, Lock(CarTile)}, {Beside(1), {}, Lock(CarTile)}, {Beside(2), {}, Lock(AdLocked)}},
               {{Car, 0, 1}, {Car, 0, 5}, {Gem, 0, 1}}));
    auto& locks = Resolve<ILockedTilesController>();
    Detach(locks.CheckAndUnlockAnyLockedTile(Cell(Beside(0).X, Beside(0).Y), true));
    Detach(locks.CheckAndUnlockAnyLockedTile(Cell(Beside(1).X, Beside(1).Y), true));
    Detach(locks.CheckAndUnlockAnyLockedTile(Cell(Beside(2).X, Beside(2).Y), true));
    ASSERT_TRUE(WaitForRest());
    Handler().HandleExplicitObjectiveAddition(Cell(0, 0), Gem, 1);
    Handler().HandleExplicitObjectiveAddition(Cell(0, 0), StackBlockers, 1);
    EXPECT_EQ(Amounts(), (std::vector<int>{-1, 5, 0}));
    EXPECT_EQ(counted, (std::vector<ObjectiveType>{Car, Car, Gem}));
}

// What listens after the objectives (the win check, the settle loop) finds the count already made.
TEST_F(ObjectivesTest, ListenersAfterTheObjectivesSeeTheCountDone) {
    Play(Level({{Beside(0), {}, Lock(StackLocked)}}, {{StackBlockers, 0, 1}, {TileColorCount, 3, 10}}));
    std::vector<int> seenAtUnlock;
    std::vector<int> seenAtUpdate;
    auto unlocked = Resolve<ILockedTilesController>().LockedTileUnlocked().Connect(
        [&](ILockable&) { seenAtUnlock.push_back(Amounts()[0]); });
    auto updated =
        Handler().StackTilesObjectiveUpdated().Connect([&] { seenAtUpdate.push_back(Progress()[1].second); });
    ClearOn({0, 0});
    EXPECT_EQ(seenAtUnlock, std::vector<int>{0});
    EXPECT_EQ(seenAtUpdate, std::vector<int>{10});
}

// The save carries colour progress and counted-down blockers; a resumed board goes on from them.
TEST_F(ObjectivesTest, ColourProgressIsSavedAndResumed) {
    Play(Level({{Beside(0), {}, Lock(StackLocked, 2)}}, {{TileColorCount, 3, 30}, {StackBlockers, 0, 1}}));
    ClearOn({0, 0});
    ASSERT_EQ(Progress(), (Entries{{3, 10}, {0, 0}}));
    auto saved = FromJson<GameStateSaveData>(ToJson(preview->Save().SaveData()));
    ASSERT_FALSE(saved.IsError()) << saved.Error();

    Resume(std::move(saved).Get());
    EXPECT_EQ(Progress(), (Entries{{3, 10}, {0, 0}}));
    ClearOn({0, 0});
    EXPECT_EQ(Progress(), (Entries{{3, 20}, {0, 0}}));
    EXPECT_EQ(Amounts(), (std::vector<int>{30, 0})) << "the resumed barrel took its second hit and opened";
    EXPECT_EQ(counted, std::vector<ObjectiveType>{StackBlockers});
}

// A clear that ends after the level's save was reset leaves an entry behind; the next level, built from its data,
// must not inherit it.
TEST_F(ObjectivesTest, ABoardFromLevelDataStartsItsProgressAfresh) {
    Play(Level({}, {{TileColorCount, 3, 30}}));
    DealHand({{{3, 10}}, {{1, 1}}, {{2, 1}}});
    preview->Drag(0, 0, 0);
    for (int step = 0; step < 60 && Resolve<ReadyToCheckFlag>().Get(); ++step) preview->Advance(BoardPreview::Step);
    ASSERT_FALSE(Resolve<ReadyToCheckFlag>().Get()) << "the clear never started";
    ASSERT_EQ(cleared, 0);
    auto& save = preview->Save().SaveData();
    save.GridData = nullptr;
    save.HandData = nullptr;
    ProgressList().clear();
    ASSERT_TRUE(WaitForRest());
    ASSERT_EQ(Progress(), (Entries{{3, 10}}));

    Play(Level({}, {{TileColorCount, 1, 20}, {TileColorCount, 3, 20}}));
    EXPECT_EQ(Progress(), (Entries{{1, 0}, {3, 0}}));
    ClearOn({0, 0});
    EXPECT_EQ(Progress(), (Entries{{1, 0}, {3, 10}}));
}

}  // namespace
}  // namespace plumerin::testing
