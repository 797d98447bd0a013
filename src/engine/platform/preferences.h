// Preferences: a key-to-text store kept as one JSON object in the data folder and written atomically.
#pragma once

#include "engine/base/result.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace plumerin {

// Loads at construction; a file that does not read as an object of texts is set aside with a ".corrupt" suffix,
// logged, and replaced by an empty store. Changes reach the disk on Save and, if still unsaved, at destruction.
// Numbers and flags are kept as their texts ("12", "0.5", "true"); one that does not read gives the fallback.
class Preferences {
public:
    static constexpr std::string_view FileName = "preferences.json";

    explicit Preferences(const std::filesystem::path& dataFolder);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences();

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string_view value);
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float fallback = 0) const;
    void SetFloat(std::string_view key, float value);
    bool GetBool(std::string_view key, bool fallback = false) const;
    void SetBool(std::string_view key, bool value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes when something changed since loading or the last save; the error names the file.
    Result<> Save();
    bool HasUnsavedChanges() const { return _unsaved; }
    const std::filesystem::path& File() const { return _file; }

private:
    void Load();
    const std::string* Find(std::string_view key) const;

    std::filesystem::path _file;
    std::map<std::string, std::string, std::less<>> _values;
    bool _unsaved = false;
};

}  // namespace plumerin
