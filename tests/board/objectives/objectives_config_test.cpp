/*
 * Loads the packed objective settings and checks that they initialise, cover every objective kind
 * with views and an icon file on disk, and reject a repeated kind.
 */
#include "board/objectives/objectives_config.h"
#include "support/packed_records.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace plumerin {
namespace {

TEST(ObjectivesConfig, TheShippedSettingsGiveEveryKindItsViewsAndADrawnIcon) {
    auto config = testing::ReadPacked<ObjectivesConfig>("Settings/ObjectivesConfig.json");
    ASSERT_NO_THROW(config.Initialize());
    for (const auto kind : EnumValues<ObjectiveType>()) {
        const auto* entry = config.Find(kind);
        ASSERT_NE(entry, nullptr) << EnumName(kind);
        EXPECT_FALSE(entry->Prefab.empty()) << EnumName(kind);
        EXPECT_FALSE(entry->AnnouncePrefab.empty()) << EnumName(kind);
        // Sprite is stored without its extension, which is added here to reach the source drawing.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(PLUMERIN_ART_DIR) / (entry->Sprite + ".svg")))
            << entry->Sprite;
    }
}

TEST(ObjectivesConfig, RefusesAKindListedTwice) {
    auto config = testing::ReadPacked<ObjectivesConfig>("Settings/ObjectivesConfig.json");
    // The packed list already has an entry for Gem, so one more makes the duplicate.
    config.List.push_back({ObjectiveType::Gem, "A", "B", "icons/gem"});
    // Caught by hand because the message, which must name the kind, is checked too.
    try {
        config.Initialize();
        ADD_FAILURE() << "a kind listed twice was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "ObjectivesConfig lists the kind Gem twice");
    }
}

}  // namespace
}  // namespace plumerin
