// The level record and the in-level save: cells with their locks and piles, hand rules, objectives, the hand.
#pragma once

#include "board/hex/hex_coordinates.h"
#include "engine/base/enum.h"
#include "engine/base/record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace plumerin {

PLUMERIN_ENUM(LockedTileType, std::int32_t, AdLocked, ScoreLocked, StackLocked, IceShardLocked, CameraTile, GrassTile,
              RocketTile, CarTile, GemBasketTile, GemTile)

PLUMERIN_ENUM(ObjectiveType, std::int32_t, Score, StackBlockers, IceShard, PolaroidPhoto, Grass, Car, TileColorCount,
              Gem)

// There is no 0: a car always faces one of the six directions.
PLUMERIN_ENUM(CarDriveDirections, std::int32_t, Up = 1, UpRight = 2, DownRight = 3, Down = 4, DownLeft = 5, UpLeft = 6)

namespace hex {
// The saved cell coordinate, {"X": column, "Y": row}.
void WriteJson(JsonWriter& writer, const Offset& offset);
void ReadJson(const JsonReader& reader, Offset& offset);
}  // namespace hex

// Lists that a file may give as null read as empty; the game never keeps a list that is absent.
struct NullAsEmptyJson {
    template <class T>
    static void Write(JsonWriter& writer, const std::vector<T>& values) {
        WriteJson(writer, values);
    }
    template <class T>
    static void Read(const JsonReader& reader, std::vector<T>& values) {
        values.clear();
        if (!reader.IsNull()) ReadJson(reader, values);
    }
};

// A cell's centre on the board plane: X is the world x and Y the depth z.
struct GridPosition {
    float X = 0.0f;
    float Y = 0.0f;
    PLUMERIN_RECORD(GridPosition, X, Y)
};

// One colour group of a pile.
struct StackData {
    int ColorID = 0;
    int StackSize = 0;
    bool operator==(const StackData&) const = default;
    PLUMERIN_RECORD(StackData, ColorID, StackSize)
};

// A pile's groups, bottom first; the last is the top group. The live pile works on this very object.
struct TileStackData {
    std::vector<StackData> StackDataList;
    PLUMERIN_RECORD(TileStackData, StackDataList)
    PLUMERIN_RECORD_CONVERTER(StackDataList, NullAsEmptyJson)

    int TilesCount() const;
    // -1 for a pile without tiles on top (no group, or a top group of no tile).
    int TopColorID() const;
};

// The direction a car faces, kept in its lock's OverrideData.
struct CarAdditionalData {
    CarDriveDirections DriveDirection = CarDriveDirections::Up;
    PLUMERIN_RECORD(CarAdditionalData, DriveDirection)
};

// A cell's lock. UnlockScore is what remains (hits, coins, rockets or gems) and may go below 0.
struct LockedTileData {
    ::plumerin::LockedTileType LockedTileType = ::plumerin::LockedTileType::AdLocked;
    int UnlockScore = 0;
    // False: hits only count towards the objective (cameras).
    bool IsUnlockable = true;
    bool IsPlacingAllowed = false;
    // Free JSON of the kind, written back as it came; only cars use it.
    JsonText OverrideData;
    PLUMERIN_RECORD(LockedTileData, LockedTileType, UnlockScore, IsUnlockable, IsPlacingAllowed, OverrideData)

    // The car's direction; none when OverrideData is absent or holds no whole number under DriveDirection.
    std::optional<CarDriveDirections> CarDirection() const;
};

// One cell of the board. Position alone places the cell; Coordinate is written by saves and never read back.
struct GridItem {
    GridPosition Position;
    hex::Offset Coordinate;
    std::shared_ptr<::plumerin::LockedTileData> LockedTileData;
    // Null or an empty list for an empty cell.
    std::shared_ptr<::plumerin::TileStackData> TileStackData;
    PLUMERIN_RECORD(GridItem, Position, Coordinate, LockedTileData, TileStackData)
};

struct DrawSettings {
    // The one draw (hand number, 1 for the first) the rule applies to.
    int Draw = 0;
    int ColorsCount = 0;
    bool AdditiveColorBlack = false;
    bool AdditiveColorWhite = false;
    PLUMERIN_RECORD(DrawSettings, Draw, ColorsCount, AdditiveColorBlack, AdditiveColorWhite)
};

struct HandGenerationSettings {
    std::vector<::plumerin::DrawSettings> DrawSettings;
    PLUMERIN_RECORD(HandGenerationSettings, DrawSettings)
    PLUMERIN_RECORD_CONVERTER(DrawSettings, NullAsEmptyJson)

    // The first rule for exactly this draw.
    const ::plumerin::DrawSettings* ForDraw(int draw) const;
};

struct ObjectiveItem {
    ObjectiveType Type = ObjectiveType::Score;
    // TileColorCount only; 0 otherwise.
    int ColorID = 0;
    // Blocker kinds count down in place and may go below 0; Score is coins to reach; TileColorCount tiles to clear.
    int Amount = 0;
    PLUMERIN_RECORD(ObjectiveItem, Type, ColorID, Amount)
};

// The level record. GridItemList order is the grid order: cells are built, scanned for merges and saved in it.
struct GridData {
    std::vector<GridItem> GridItemList;
    // Absent in a record that gives the hand no rules.
    std::optional<::plumerin::HandGenerationSettings> HandGenerationSettings;
    // Shared with the objective views and the win check, which read the counted-down amounts.
    std::vector<std::shared_ptr<ObjectiveItem>> Objectives;
    PLUMERIN_RECORD(GridData, GridItemList, HandGenerationSettings, Objectives)
    PLUMERIN_RECORD_CONVERTER(GridItemList, NullAsEmptyJson)
    PLUMERIN_RECORD_CONVERTER(Objectives, NullAsEmptyJson)
};

struct HandListItem {
    int HandPositionID = 0;
    // The very record the hand pile shows.
    std::shared_ptr<::plumerin::TileStackData> TileStackData;
    PLUMERIN_RECORD(HandListItem, HandPositionID, TileStackData)
};

// The piles still in the hand, with their slots.
struct HandData {
    std::vector<HandListItem> TileStackDataList;
    PLUMERIN_RECORD(HandData, TileStackDataList)
    PLUMERIN_RECORD_CONVERTER(TileStackDataList, NullAsEmptyJson)

    // Whether any pile of it has a tile: a saved hand without one is no hand to resume.
    bool HasAnyTile() const;
};

struct TileColorObjectiveProgress {
    int ColorID = 0;
    int CurrentAmount = 0;
    PLUMERIN_RECORD(TileColorObjectiveProgress, ColorID, CurrentAmount)
};

struct ObjectiveProgressData {
    std::vector<TileColorObjectiveProgress> TileColorObjectiveProgressList;
    PLUMERIN_RECORD(ObjectiveProgressData, TileColorObjectiveProgressList)
    PLUMERIN_RECORD_CONVERTER(TileColorObjectiveProgressList, NullAsEmptyJson)

    // Empties the list and puts one zero entry per objective, in objective order, whatever its kind. Runs whenever
    // a board is built from level data, so a new level never inherits the last one's progress.
    void Reseed(const std::vector<std::shared_ptr<ObjectiveItem>>& objectives);
    // At level start: seeds only an empty list, so a resumed level keeps its progress.
    void SeedIfEmpty(const std::vector<std::shared_ptr<ObjectiveItem>>& objectives);
};

// A progress record that a file gives as null reads as an empty one: the save always has one.
struct NeverNullProgressJson {
    static void Write(JsonWriter& writer, const std::shared_ptr<ObjectiveProgressData>& value);
    static void Read(const JsonReader& reader, std::shared_ptr<ObjectiveProgressData>& value);
};

// The in-level save: the board and hand as last saved (null when no level is in progress) and colour progress.
struct GameStateSaveData {
    std::shared_ptr<::plumerin::GridData> GridData;
    std::shared_ptr<::plumerin::HandData> HandData;
    std::shared_ptr<::plumerin::ObjectiveProgressData> ObjectiveProgressData =
        std::make_shared<::plumerin::ObjectiveProgressData>();
    PLUMERIN_RECORD(GameStateSaveData, GridData, HandData, ObjectiveProgressData)
    PLUMERIN_RECORD_CONVERTER(ObjectiveProgressData, NeverNullProgressJson)
};

}  // namespace plumerin
