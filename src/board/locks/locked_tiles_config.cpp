/*
 * Checks the blocker settings and turns their list into a lookup by lock kind. Initialize must
 * succeed before PrefabOf can find anything, and the first fault it meets ends it with an
 * exception.
 */
#include "board/locks/locked_tiles_config.h"

#include "engine/base/text.h"

#include <cmath>
#include <stdexcept>

namespace plumerin {
namespace {

void RequirePositive(const char* name, float value) {
    // The finite test is needed on its own: NaN <= 0 is false, so NaN would pass the comparison,
    // as would infinity.
    if (!std::isfinite(value) || value <= 0.0f)
        throw std::invalid_argument(Format("LockedTilesConfig: {0} must be a positive number, not {1}", name, value));
}

}  // namespace

void LockedTilesConfig::Initialize() {
    // Filled aside and moved into _table last, so a throw leaves the earlier table as it was.
    std::map<LockedTileType, Data> table;
    for (const auto& entry : List) {
        if (entry.Prefab.empty())
            throw std::invalid_argument(Format("LockedTilesConfig: the kind {0} has no template", entry.Type));
        if (!table.emplace(entry.Type, entry).second)
            throw std::invalid_argument(Format("LockedTilesConfig lists the kind {0} twice", entry.Type));
    }
    for (const auto kind : EnumValues<LockedTileType>())
        if (!table.contains(kind))
            throw std::invalid_argument(Format("LockedTilesConfig has no template for the kind {0}", kind));
    RequirePositive("CarMovementSpeed", CarMovementSpeed);
    RequirePositive("CarDisappearDuration", CarDisappearDuration);
    RequirePositive("GemFlyDuration", GemFlyDuration);
    RequirePositive("GemScaleOutDuration", GemScaleOutDuration);
    // Zero is allowed here, unlike the durations: the car then vanishes at its lane's last cell.
    if (!std::isfinite(CarOutOfBoardOffset) || CarOutOfBoardOffset < 0.0f)
        throw std::invalid_argument(
            Format("LockedTilesConfig: CarOutOfBoardOffset must be 0 or more, not {0}", CarOutOfBoardOffset));
    _table = std::move(table);
}

std::optional<std::string> LockedTilesConfig::PrefabOf(LockedTileType type) const {
    const auto found = _table.find(type);
    if (found == _table.end()) return std::nullopt;
    return found->second.Prefab;
}

}  // namespace plumerin
