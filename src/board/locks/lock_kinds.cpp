#include "board/locks/lock_kinds.h"

#include <array>

namespace plumerin {
namespace {

using enum LockOpening;
using Kind = LockedTileType;

// In enumeration order, so a kind's value is its index.
constexpr std::array<LockKindRule, 10> Rules{{
    {Kind::AdLocked, false, false, RewardedAdOrPile, std::nullopt},
    {Kind::ScoreLocked, false, false, LocationCoins, std::nullopt},
    {Kind::StackLocked, true, true, Hits, ObjectiveType::StackBlockers},
    {Kind::IceShardLocked, true, true, Hits, ObjectiveType::IceShard},
    {Kind::CameraTile, true, true, Hits, ObjectiveType::PolaroidPhoto},
    {Kind::GrassTile, false, false, ClearOfOwnPile, ObjectiveType::Grass},
    // Each hit launches a rocket and each hit on a basket drops a gem; what those count is their own.
    {Kind::RocketTile, true, false, Hits, std::nullopt},
    {Kind::CarTile, false, false, DrivingAway, ObjectiveType::Car},
    {Kind::GemBasketTile, true, false, Hits, std::nullopt},
    {Kind::GemTile, true, false, Hits, ObjectiveType::Gem},
}};

constexpr bool InEnumerationOrder() {
    for (std::size_t i = 0; i < Rules.size(); ++i)
        if (static_cast<std::size_t>(Rules[i].Type) != i) return false;
    return true;
}
static_assert(InEnumerationOrder());

constexpr LockKindRule Unknown{Kind::AdLocked, false, false, Never, std::nullopt};

}  // namespace

const LockKindRule& RuleOf(LockedTileType type) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= Rules.size()) return Unknown;
    return Rules[index];
}

bool IsHitByNearMerge(LockedTileType type) { return RuleOf(type).HitByNearMerge; }

std::optional<ObjectiveType> ToObjective(LockedTileType type) { return RuleOf(type).Objective; }

}  // namespace plumerin
