/*
 * Holds the parts of the level and save records that need more than a field list: the JSON form of
 * a cell coordinate, small queries on piles, locks and hands, and the seeding of colour progress.
 * The queries change nothing; Reseed and SeedIfEmpty rewrite the progress list in place.
 */
#include "board/records/grid_data.h"

#include <algorithm>

namespace plumerin {

namespace hex {

void WriteJson(JsonWriter& writer, const Offset& offset) {
    writer.BeginObject();
    writer.Key("X");
    writer.Int(offset.X);
    writer.Key("Y");
    writer.Int(offset.Y);
    writer.EndObject();
}

void ReadJson(const JsonReader& reader, Offset& offset) {
    reader.ForEachMember([&offset](std::string_view key, const JsonReader& member) {
        // Qualified because the ReadJson of this namespace hides the outer one that reads an int.
        // A member that is missing leaves its coordinate as it was.
        if (key == "X") ::plumerin::ReadJson(member, offset.X);
        if (key == "Y") ::plumerin::ReadJson(member, offset.Y);
    });
}

}  // namespace hex

int TileStackData::TilesCount() const {
    int count = 0;
    for (const auto& group : StackDataList) count += group.StackSize;
    return count;
}

int TileStackData::TopColorID() const {
    // Only the last group is looked at: sizes 2 then 0 give -1, though TilesCount gives 2.
    if (StackDataList.empty() || StackDataList.back().StackSize <= 0) return -1;
    return StackDataList.back().ColorID;
}

std::optional<CarDriveDirections> LockedTileData::CarDirection() const {
    auto data = FromJson<CarAdditionalData>(OverrideData.Text);
    if (!data) return std::nullopt;
    // The number is not checked against the declared directions here; grid validation does that.
    return data.Get().DriveDirection;
}

const DrawSettings* HandGenerationSettings::ForDraw(int draw) const {
    const auto found = std::ranges::find(DrawSettings, draw, &DrawSettings::Draw);
    return found == DrawSettings.end() ? nullptr : &*found;
}

bool HandData::HasAnyTile() const {
    return std::ranges::any_of(TileStackDataList, [](const HandListItem& item) {
        return item.TileStackData && item.TileStackData->TilesCount() > 0;
    });
}

void ObjectiveProgressData::Reseed(const std::vector<std::shared_ptr<ObjectiveItem>>& objectives) {
    TileColorObjectiveProgressList.clear();
    // A Grass objective with colour 0 and a TileColorCount one with colour 4 give entries 0 and 4,
    // both at amount 0.
    for (const auto& objective : objectives)
        if (objective) TileColorObjectiveProgressList.push_back({objective->ColorID, 0});
}

void ObjectiveProgressData::SeedIfEmpty(const std::vector<std::shared_ptr<ObjectiveItem>>& objectives) {
    if (TileColorObjectiveProgressList.empty()) Reseed(objectives);
}

void NeverNullProgressJson::Write(JsonWriter& writer, const std::shared_ptr<ObjectiveProgressData>& value) {
    WriteJson(writer, value);
}

void NeverNullProgressJson::Read(const JsonReader& reader, std::shared_ptr<ObjectiveProgressData>& value) {
    // A new record replaces the old one before reading, so another holder of the old pointer sees
    // no change.
    value = std::make_shared<ObjectiveProgressData>();
    if (!reader.IsNull()) ReadJson(reader, *value);
}

}  // namespace plumerin
