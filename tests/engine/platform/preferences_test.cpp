/*
 * Checks that the preference store survives being closed and reopened, using the JSON file in its
 * folder as the only link between two runs. A run is played by a Preferences object in its own
 * block: its destruction writes pending changes, and the next object reads the file again. Damaged
 * files and failed saves are covered as well.
 */
#include "engine/platform/preferences.h"

#include "engine/base/log.h"
#include "engine/platform/file_system.h"
#include "engine/platform/temp_folder.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

TEST(Preferences, KeepsTextsNumbersAndFlagsAcrossRuns) {
    TempFolder folder;
    {
        Preferences preferences(folder.Path());
        preferences.SetString("name", "Ada \xE2\x9C\xBF");
        preferences.SetInt("level", -12);
        preferences.SetFloat("volume", 0.1f);
        preferences.SetBool("music", false);
        preferences.SetString("gone", "soon");
        preferences.DeleteKey("gone");
        ASSERT_TRUE(preferences.Save());
        EXPECT_FALSE(preferences.HasUnsavedChanges());
    }
    // Numbers and flags are stored as JSON strings, keys are in alphabetical order, and the
    // deleted key leaves no trace. Changing this layout would affect files already written by
    // players.
    EXPECT_EQ(ReadFile(folder / "preferences.json").Value(),
              "{\n  \"level\": \"-12\",\n  \"music\": \"false\",\n  \"name\": \"Ada \xE2\x9C\xBF\",\n  \"volume\": "
              "\"0.1\"\n}");
    Preferences preferences(folder.Path());
    EXPECT_EQ(preferences.GetString("name"), "Ada \xE2\x9C\xBF");
    EXPECT_EQ(preferences.GetInt("level"), -12);
    EXPECT_EQ(preferences.GetFloat("volume"), 0.1f);
    // The fallback is the opposite of the stored value, so a lookup that misses the key would be
    // noticed.
    EXPECT_FALSE(preferences.GetBool("music", true));
    EXPECT_FALSE(preferences.HasKey("gone"));
    EXPECT_EQ(preferences.GetString("gone", "fallback"), "fallback");
    EXPECT_EQ(preferences.GetInt("name", 7), 7) << "text that is not a number gives the fallback";
    // The stored text is -12, which is neither true nor false, so the fallback comes back.
    EXPECT_EQ(preferences.GetBool("level", true), true);
    EXPECT_FALSE(preferences.HasUnsavedChanges());
}

TEST(Preferences, UnsavedChangesAreWrittenAtDestruction) {
    TempFolder folder;
    {
        // The object is a temporary, so it is destroyed at the end of this statement, and that
        // alone writes the file.
        Preferences(folder.Path()).SetString("k", "v");
    }
    EXPECT_EQ(Preferences(folder.Path()).GetString("k"), "v");
    {
        Preferences preferences(folder.Path());
        preferences.DeleteAll();
    }
    EXPECT_EQ(ReadFile(folder / "preferences.json").Value(), "{}");
}

TEST(Preferences, ADamagedFileIsSetAsideLoggedAndReplaced) {
    TempFolder folder;
    const auto file = folder / "preferences.json";
    // Three kinds of damage: text cut off in the middle, a value that is a number instead of a
    // string, and an array where an object belongs. Each round moves its file aside under the next
    // free name, which is why the third ends up in .corrupt.3.
    for (const auto* damaged : {"{\"music\": \"on\",", "{\"volume\": 1}", "[\"a\"]"}) {
        ASSERT_TRUE(WriteFileAtomically(file, damaged));
        Preferences preferences(folder.Path());
        EXPECT_FALSE(preferences.HasKey("music")) << damaged;
        // Loading moves the damaged file away but writes no new one while nothing has been set.
        EXPECT_FALSE(std::filesystem::exists(file)) << damaged;
        const auto errors = logging::ErrorLines();
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.back().find("\"" + file.string() + "\" is damaged"), std::string::npos) << errors.back();
    }
    EXPECT_EQ(ReadFile(folder / "preferences.json.corrupt").Value(), "{\"music\": \"on\",");
    EXPECT_EQ(ReadFile(folder / "preferences.json.corrupt.3").Value(), "[\"a\"]");

    ASSERT_TRUE(WriteFileAtomically(file, "null"));
    Preferences empty(folder.Path());
    EXPECT_TRUE(std::filesystem::exists(file)) << "null is an empty store, not damage";
}

TEST(Preferences, ASaveThatFailsNamesTheFile) {
    TempFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder / "data", "a file where the folder should be"));
    Preferences preferences(folder / "data");
    preferences.SetString("k", "v");
    const auto saved = preferences.Save();
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.Error().find((folder / "data").string()), std::string::npos) << saved.Error();
    // After a failed save the changes still count as unsaved, so they can be tried again.
    EXPECT_TRUE(preferences.HasUnsavedChanges());
    preferences.DeleteAll();
}

}  // namespace
}  // namespace plumerin
