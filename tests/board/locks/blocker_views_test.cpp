// The blocker views on the real board: what each shows matches what its record has left, at rest and after
// hits; rockets, gems and cars finish what they started when the view that launched them is gone; the car's
// engine stops however its drive ends; gems never land where a car is driving; and the ad lock's tap.
#include <chrono>
#include <thread>

#include "board/locks/blocker_views.h"
#include "board/locks/car_blockers.h"
#include "board/locks/flying_blockers.h"
#include "board/locks/locked_tiles_controller.h"
#include "board/objectives/objectives_handler.h"
#include "board/support/board_fixture.h"
#include "contracts/economy/location_coins.h"
#include "core/sounds/audio_file_provider.h"
#include "core/sounds/sounds_player.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"
#include "support/log_capture.h"

namespace plumerin::testing {
namespace {

using enum LockedTileType;

std::shared_ptr<LockedTileData> CarFacing(CarDriveDirections direction) {
    auto lock = Lock(CarTile, 0);
    lock->OverrideData.Text = R"({"DriveDirection":)" + std::to_string(static_cast<int>(direction)) + "}";
    return lock;
}

// What a view shows of its record: stages standing, rockets or gems on the pad or in the basket, coins asked for.
int Shown(BaseLockedView& view) {
    if (auto* staged = dynamic_cast<StagedLockedView*>(&view)) {
        int standing = 0;
        for (std::size_t i = 0; i < staged->StageCount(); ++i) standing += staged->IsStageActive(i) ? 1 : 0;
        return standing;
    }
    if (auto* pad = dynamic_cast<RocketTileView*>(&view)) {
        const auto standing =
            std::ranges::count_if(view.Object().GetComponentsInChildren<FlyingRocketView>(),
                                  [](auto* rocket) { return rocket->Object().IsActiveInHierarchy(); });
        EXPECT_EQ(static_cast<std::size_t>(standing), pad->RocketsLeft()) << "a standing rocket is one left to fire";
        return static_cast<int>(standing);
    }
    if (auto* basket = dynamic_cast<GemBasketTileView*>(&view)) {
        const auto lying = std::ranges::count_if(view.Object().GetComponentsInChildren<GemView>(),
                                                 [](auto* gem) { return gem->Object().IsActiveInHierarchy(); });
        EXPECT_EQ(static_cast<std::size_t>(lying), basket->GemsLeft()) << "a gem in the basket is one left to drop";
        return static_cast<int>(lying);
    }
    if (auto* coins = dynamic_cast<ScoreLockedView*>(&view)) return coins->CoinsShown();
    ADD_FAILURE() << "no count to read on " << view.Object().Name();
    return -1;
}

class BlockerViewsTest : public BoardTest {
protected:
    explicit BlockerViewsTest(std::optional<HouseAdsSettings::Mode> ads = std::nullopt) : BoardTest(1, {}, ads) {}

    BaseLockedView& ViewOn(hex::Offset at) const {
        auto* view = Cell(at).View().View();
        EXPECT_NE(view, nullptr) << ToText(at);
        return *view;
    }
    int ScoreOn(hex::Offset at) const { return Cell(at).LockedTileData()->UnlockScore; }
    SoundsPlayer& Sounds() const { return dynamic_cast<SoundsPlayer&>(Resolve<ISoundsPlayer>()); }
    bool EngineRuns() const {
        const auto engine = Sounds().TrackSource(CarView::EngineSound);
        return engine && engine->IsPlaying();
    }
};

struct ShownCase {
    LockedTileType Kind;
    int Score;
    // Stages, rockets, gems or coins shown; a model shows no more than it holds.
    int Shown;
};

TEST_F(BlockerViewsTest, EachViewShowsWhatItsRecordHasLeft) {
    const ShownCase cases[] = {
        {StackLocked, 1, 1},    {StackLocked, 2, 2},    {StackLocked, 3, 3},    {StackLocked, 5, 3},
        {IceShardLocked, 1, 1}, {IceShardLocked, 2, 2}, {IceShardLocked, 4, 2}, {RocketTile, 1, 1},
        {RocketTile, 3, 3},     {RocketTile, 4, 4},     {GemBasketTile, 2, 2},  {GemBasketTile, 4, 4},
        {ScoreLocked, 7, 7},    {ScoreLocked, 30, 30},
    };
    // The cells of a flower of radius 2 but the centre take one case each.
    std::vector<hex::Offset> at;
    for (const auto offset : FlowerCells(2))
        if (!(offset == hex::Offset{0, 0}) && at.size() < std::size(cases)) at.push_back(offset);
    ASSERT_EQ(at.size(), std::size(cases));
    std::vector<CellSpec> cells;
    for (std::size_t i = 0; i < at.size(); ++i) cells.push_back({at[i], {}, Lock(cases[i].Kind, cases[i].Score)});
    Play(FlowerLevel(2, cells));
    preview->Advance(0.5);
    for (std::size_t i = 0; i < at.size(); ++i) {
        SCOPED_TRACE(EnumName(cases[i].Kind) + " " + std::to_string(cases[i].Score));
        EXPECT_EQ(Shown(ViewOn(at[i])), cases[i].Shown);
    }
}

// Hits take a stage, a rocket or a gem each, and a rocket's hit on another blocker takes one of its stages too:
// whatever the order, each view ends showing what its record has left.
TEST_F(BlockerViewsTest, HitsTakeFromTheViewWhatTheyTakeFromTheRecord) {
    Play(FlowerLevel(2, {{Beside(0), {}, Lock(StackLocked, 3)},
                         {Beside(1), {}, Lock(IceShardLocked, 2)},
                         {Beside(2), {}, Lock(RocketTile, 3)},
                         {Beside(3), {}, Lock(GemBasketTile, 3)},
                         {Beside(4), {}, Lock(CameraTile, 3)}}));
    for (int clear = 1; clear <= 2; ++clear) {
        SCOPED_TRACE(clear);
        ClearOn({0, 0}, clear == 1 ? 3 : 4);
        for (const int i : {0, 1, 2, 3}) {
            if (!Cell(Beside(i)).IsLocked()) continue;
            EXPECT_EQ(Shown(ViewOn(Beside(i))), std::max(ScoreOn(Beside(i)), 0)) << ToText(Beside(i));
        }
        EXPECT_EQ(ScoreOn(Beside(2)), 3 - clear) << "the pad fired one rocket a clear";
        EXPECT_EQ(ScoreOn(Beside(3)), 3 - clear) << "the basket dropped one gem a clear";
        if (Cell(Beside(4)).IsLocked()) {
            auto& camera = dynamic_cast<CameraTileLockedView&>(ViewOn(Beside(4)));
            EXPECT_EQ(camera.PhotosTaken(), 3 - ScoreOn(Beside(4))) << "one photo a hit";
        }
    }
}

// The lock shows the score it asks for while the balance climbs, and opens when the balance reaches it.
TEST_F(BlockerViewsTest, ACoinLockShowsItsScoreAndOpensWhenTheBalanceReachesIt) {
    Play(FlowerLevel(1, {{Beside(0), {}, Lock(ScoreLocked, 12)}}));
    auto& coins = Resolve<ILocationCoinsHandler>();
    coins.ResetLocationCoins();
    auto& view = dynamic_cast<ScoreLockedView&>(ViewOn(Beside(0)));
    EXPECT_EQ(view.CoinsShown(), 12);
    coins.IncreaseLocationCoins(11.5f);
    EXPECT_EQ(view.CoinsShown(), 12);
    EXPECT_TRUE(Cell(Beside(0)).IsLocked()) << "half a coin short";
    coins.IncreaseLocationCoins(0.5f);
    ASSERT_TRUE(WaitForRest());
    EXPECT_FALSE(Cell(Beside(0)).IsLocked());
}

// A rocket and a gem in the air land although the pad and the basket that launched them are gone.
TEST_F(BlockerViewsTest, RocketsAndGemsLandAfterTheirLauncherIsGone) {
    const hex::Offset pad = Beside(0);
    const hex::Offset basket = Beside(3);
    const hex::Offset barrel{2, 1};
    std::vector<CellSpec> cells = {
        {pad, {}, Lock(RocketTile, 2)}, {basket, {}, Lock(GemBasketTile, 2)}, {barrel, {}, Lock(StackLocked, 1)}};
    // Ad locks, which nothing hits, on every other cell but one, so the gem has one place to land.
    const hex::Offset landing{-2, 0};
    for (const auto offset : FlowerCells(2))
        if (!(offset == pad || offset == basket || offset == barrel || offset == landing))
            cells.push_back({offset, {}, Lock(AdLocked)});
    Play(FlowerLevel(2, cells));
    auto& locks = Resolve<ILockedTilesController>();
    Detach(locks.HitTileExplicitly(Cell(pad)));
    Detach(locks.HitTileExplicitly(Cell(basket)));
    preview->Advance(BoardPreview::Step);
    Cell(pad).View().Clear();
    Cell(basket).View().Clear();
    // The board rests while they fly; the rocket takes longest.
    preview->Advance(3.0);
    ASSERT_TRUE(WaitForRest());
    EXPECT_FALSE(Cell(barrel).IsLocked()) << "the rocket struck the barrel";
    auto* gem = dynamic_cast<GemTileView*>(Cell(landing).View().View());
    ASSERT_NE(gem, nullptr) << "the gem's cell is locked as a gem";
    EXPECT_TRUE(gem->ShowsGem()) << "the gem arrived and shows on its cell";
}

struct DriveCase {
    const char* Name;
    // What happens to the car a moment into its drive.
    std::function<void(CarView&, TweenRunner&)> Meanwhile;
};

// The engine runs while the car drives and stops when the drive ends, when its tween is killed and when the model
// is destroyed; a car leaving the board has opened its cell and counted as it set off, so each case counts it.
TEST_F(BlockerViewsTest, TheCarsEngineStopsHoweverItsDriveEnds) {
    const DriveCase cases[] = {
        {"drive ends", [](CarView&, TweenRunner&) {}},
        {"drive cut short", [](CarView& car, TweenRunner& tweens) { tweens.KillTweensOf(&car.Object()); }},
        {"model destroyed", [](CarView& car, TweenRunner&) { car.Object().Destroy(); }},
    };
    // The engine's clip decodes on a worker thread; have it ready, so that a slow machine's decode is not read as
    // an engine that never started.
    const auto clip = Resolve<IAudioFileProvider>().GetClip(std::string(CarView::EngineSound));
    for (int i = 0; i < 10000 && !clip.IsDone(); ++i) {
        preview->Advance(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(clip.IsDone());
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        auto level = FlowerLevel(2, {{{0, -2}, {}, CarFacing(CarDriveDirections::Up)}});
        level->Objectives.push_back(std::make_shared<ObjectiveItem>(ObjectiveItem{ObjectiveType::Car, 0, 1}));
        Play(level);
        auto* view = dynamic_cast<CarTileView*>(Cell(0, -2).View().View());
        ASSERT_NE(view, nullptr);
        const Handle<CarView> car(&view->Car());
        Resolve<SignalBus>().Fire(StackingFinishedSignal{});
        preview->Advance(0.2);
        ASSERT_TRUE(car.Get() && car.Get()->IsCurrentlyDriving());
        EXPECT_TRUE(EngineRuns()) << "the engine runs while it drives";
        row.Meanwhile(*car.Get(), Resolve<TweenRunner>());
        preview->Advance(2.0);
        EXPECT_FALSE(EngineRuns());
        if (auto* live = car.Get()) EXPECT_FALSE(live->IsCurrentlyDriving());
        EXPECT_FALSE(Cell(0, -2).IsLocked()) << "the car's cell opened";
        EXPECT_FALSE(Resolve<CarTilesHandler>().IsHandlingCarsNow());
        EXPECT_EQ(preview->View().Grid().Data()->Objectives.back()->Amount, 0);
    }
}

// A car drives round the board to its edge, parking before what stands in its way, and goes on once it clears.
TEST_F(BlockerViewsTest, ACarParksBeforeAPileAndDrivesOffOnceItClears) {
    Play(FlowerLevel(2, {{{0, -2}, {}, CarFacing(CarDriveDirections::Up)}, {{0, 1}, {{4, 3}}, nullptr}}));
    Resolve<SignalBus>().Fire(StackingFinishedSignal{});
    ASSERT_TRUE(WaitForRest());
    EXPECT_FALSE(Cell(0, -2).IsLocked());
    ASSERT_TRUE(Cell(0, 0).IsLocked()) << "it parked on the last free cell before the pile";
    EXPECT_EQ(Cell(0, 0).LockedTileData()->LockedTileType, CarTile);
    Cell(0, 1).Stack().RemoveAllStack(true);
    ASSERT_TRUE(WaitForRest());
    Resolve<SignalBus>().Fire(StackingFinishedSignal{});
    ASSERT_TRUE(WaitForRest());
    for (const auto& cell : Grid().GroundTiles()) EXPECT_FALSE(cell->IsLocked()) << cell->Object().Name();
}

// A gem never lands on a cell a car is crossing: with that the only free cell, the gem counts at once and the car
// parks there as itself.
TEST_F(BlockerViewsTest, AGemDroppedWhileACarDrivesSkipsTheCarsCells) {
    std::vector<CellSpec> cells = {{{0, -2}, {}, CarFacing(CarDriveDirections::Up)},
                                   {{0, 0}, {}, Lock(GemBasketTile, 2)}};
    for (int i = 0; i < 6; ++i)
        if (!(Beside(i) == hex::Offset{0, -1})) cells.push_back({Beside(i), {{6, 1}, {i, 1}}, nullptr});
    auto level = FlowerLevel(2, cells);
    level->Objectives.push_back(std::make_shared<ObjectiveItem>(ObjectiveItem{ObjectiveType::Gem, 0, 2}));
    Play(level);
    Resolve<SignalBus>().Fire(StackingFinishedSignal{});
    preview->Advance(0.1);
    ASSERT_TRUE(Cell(0, -1).PlacementExplicitlyBlocked()) << "the car is crossing";
    Detach(Resolve<ILockedTilesController>().HitTileExplicitly(Cell(0, 0)));
    ASSERT_TRUE(WaitForRest());
    EXPECT_EQ(preview->View().Grid().Data()->Objectives.back()->Amount, 1) << "the gem counted at once";
    ASSERT_TRUE(Cell(0, -1).IsLocked());
    EXPECT_EQ(Cell(0, -1).LockedTileData()->LockedTileType, CarTile);
    for (const auto& cell : Grid().GroundTiles())
        if (cell->IsLocked()) EXPECT_NE(cell->LockedTileData()->LockedTileType, GemTile) << cell->Object().Name();
}

// A tap on an ad lock plays a rewarded ad; one that is not watched leaves the lock, shows it again without its
// loading mark and tells the board, which counted the cell as free meanwhile.
TEST_F(BlockerViewsTest, ATappedAdLockWhoseAdIsRefusedStaysAndSaysSo) {
    Play(FlowerLevel(1, {{Beside(0), {}, Lock(AdLocked)}}));
    int refused = 0;
    auto heard = Resolve<SignalBus>().Subscribe<AdLockRefusedSignal>([&](const auto&) { ++refused; });
    preview->Tap(Beside(0).X, Beside(0).Y);
    preview->Advance(1.0);
    EXPECT_TRUE(Cell(Beside(0)).IsUnlocking()) << "waiting for an ad to load";
    EXPECT_EQ(refused, 0);
    // The game's wait for an ad to load runs out.
    preview->Advance(10.0);
    EXPECT_EQ(refused, 1);
    auto& cell = Cell(Beside(0));
    EXPECT_TRUE(cell.IsLocked());
    EXPECT_FALSE(cell.IsUnlocking()) << "a later tap may try again";
    EXPECT_TRUE(ViewOn(Beside(0)).Object().IsActiveInHierarchy());
}

class WatchedAdTest : public BlockerViewsTest {
protected:
    WatchedAdTest() : BlockerViewsTest(HouseAdsSettings::Mode::Fill) {}
};

// With the ad watched to its end the lock opens, and is reported opened once.
TEST_F(WatchedAdTest, ATappedAdLockOpensOnceTheAdIsWatched) {
    Play(FlowerLevel(1, {{Beside(0), {}, Lock(AdLocked)}}));
    int refused = 0;
    int opened = 0;
    auto heard = Resolve<SignalBus>().Subscribe<AdLockRefusedSignal>([&](const auto&) { ++refused; });
    auto unlocked = Resolve<ILockedTilesController>().LockedTileUnlocked().Connect([&](ILockable&) { ++opened; });
    preview->Tap(Beside(0).X, Beside(0).Y);
    preview->Advance(1.0);
    EXPECT_TRUE(Cell(Beside(0)).IsUnlocking()) << "the ad is playing";
    ASSERT_TRUE(WaitForRest());
    preview->Advance(6.0);
    EXPECT_FALSE(Cell(Beside(0)).IsLocked());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(refused, 0);
}

// A pad or basket template holds exactly four models; any other count is reported with where the template says
// it, and four says nothing.
TEST(BlockerTemplateTest, APadOrBasketOfOtherThanFourModelsIsReported) {
    struct Case {
        const char* Models;
        const char* List;
        bool Reported;
    };
    for (const Case& entry : {Case{"rockets", "A, B, C, D", false}, Case{"rockets", "A, B, C", true},
                              Case{"gems", "A, B, C, D, E", true}, Case{"gems", "A, B, C, D", false}}) {
        const LogCapture log;
        const TemplateAttributes attributes({{entry.Models, entry.List}}, "Board/Locks/Pad.xml:3");
        auto object = SceneObject::Create("Blocker");
        if (std::string_view(entry.Models) == "rockets")
            object->AddComponent<RocketTileView>().Load(attributes);
        else
            object->AddComponent<GemBasketTileView>().Load(attributes);
        const auto errors = log.Lines(LogLevel::Error);
        if (!entry.Reported) {
            EXPECT_TRUE(errors.empty()) << entry.Models << " " << entry.List;
            continue;
        }
        ASSERT_EQ(errors.size(), 1U) << entry.Models << " " << entry.List;
        EXPECT_EQ(errors[0], std::string("Board/Locks/Pad.xml:3: The number of ") + entry.Models +
                                 " in the basket must be 4! Please fix this!!!");
    }
}

}  // namespace
}  // namespace plumerin::testing
