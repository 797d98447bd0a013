/*
 * Checks that the packed lock settings give one distinct template per kind, and that Initialize
 * rejects broken ones. Initialize has to succeed before PrefabOf can answer; after a throw,
 * PrefabOf returns nothing.
 */
#include "board/locks/locked_tiles_config.h"
#include "support/packed_records.h"

#include <gtest/gtest.h>

#include <set>

namespace plumerin {
namespace {

TEST(LockedTilesConfig, TheShippedSettingsGiveEveryKindATemplateOfItsOwn) {
    auto config = testing::ReadPacked<LockedTilesConfig>("Settings/LockedTilesConfig.json");
    ASSERT_NO_THROW(config.Initialize());
    std::set<std::string> templates;
    for (const auto kind : EnumValues<LockedTileType>()) {
        const auto prefab = config.PrefabOf(kind);
        ASSERT_TRUE(prefab) << EnumName(kind);
        EXPECT_TRUE(prefab->starts_with("Board/Locks/")) << *prefab;
        templates.insert(*prefab);
    }
    // Equal sizes mean that no two kinds share a template, since the set would have merged
    // duplicates.
    EXPECT_EQ(templates.size(), EnumValues<LockedTileType>().size());
    EXPECT_FALSE(config.CarDisappearanceEffectPrefab.empty());
    EXPECT_EQ(config.GemFlyToPositionOffset, glm::vec3(0.0f, 0.5f, 0.0f));
}

TEST(LockedTilesConfig, RefusesAListThatLeavesAKindWithoutOneTemplate) {
    const auto complete = testing::ReadPacked<LockedTilesConfig>("Settings/LockedTilesConfig.json");
    struct Row {
        const char* Fault;
        void (*Break)(LockedTilesConfig&);
    };
    // Two rows depend on the order of the settings list: AdLocked has to be the first entry and
    // CarTile the one at index 7, or the message would name another kind.
    const Row rows[] = {
        {"the kind GemTile twice", [](LockedTilesConfig& c) { c.List.push_back({LockedTileType::GemTile, "X"}); }},
        {"no template for the kind AdLocked", [](LockedTilesConfig& c) { c.List.erase(c.List.begin()); }},
        {"the kind CarTile has no template", [](LockedTilesConfig& c) { c.List[7].Prefab.clear(); }},
        {"CarMovementSpeed must be a positive number", [](LockedTilesConfig& c) { c.CarMovementSpeed = 0.0f; }},
        {"CarOutOfBoardOffset must be 0 or more", [](LockedTilesConfig& c) { c.CarOutOfBoardOffset = -1.0f; }},
    };
    for (const auto& row : rows) {
        auto config = complete;
        row.Break(config);
        try {
            config.Initialize();
            ADD_FAILURE() << row.Fault << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(row.Fault), std::string::npos) << error.what();
        }
        // No row touches the entry of StackLocked, so an empty answer shows that the failed
        // Initialize kept no partial lookup.
        EXPECT_EQ(config.PrefabOf(LockedTileType::StackLocked), std::nullopt) << "nothing half-built is kept";
    }
}

}  // namespace
}  // namespace plumerin
