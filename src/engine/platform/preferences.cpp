/*
 * Keeps preferences in a map of texts that is read once at construction and written back as a
 * whole. Typed getters all go through Find and then parse the text, while the typed setters turn
 * their value into text and hand it to SetString. SetString, DeleteKey and DeleteAll raise
 * _unsaved only on a real change, and Save does nothing without that flag. Load reports trouble to
 * the log rather than to the caller, so construction leaves a usable store even when the file
 * cannot be read.
 */
#include "engine/platform/preferences.h"

#include "engine/base/log.h"
#include "engine/base/record.h"
#include "engine/base/text.h"
#include "engine/platform/file_system.h"

#include <charconv>

namespace plumerin {
namespace {

// The whole text has to be a number: "12" gives 12, while "12px", " 12", an empty text or a value
// too large for the type gives the fallback.
template <class Number>
Number ParsedOr(const std::string* text, Number fallback) {
    if (!text) return fallback;
    Number value{};
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    return error == std::errc() && end == text->data() + text->size() ? value : fallback;
}

}  // namespace

Preferences::Preferences(const std::filesystem::path& dataFolder) : _file(dataFolder / FileName) { Load(); }

Preferences::~Preferences() {
    // A destructor has no way to return the error, so it goes to the log. Call Save beforehand
    // where the caller must know the outcome.
    if (auto saved = Save(); !saved) LogError("preferences not saved: " + saved.Error());
}

void Preferences::Load() {
    // Passing an error code keeps exists from throwing; a failed check then counts as no file.
    std::error_code missing;
    if (!std::filesystem::exists(_file, missing)) return;
    auto bytes = ReadFile(_file);
    if (!bytes) {
        LogError("preferences start empty: " + bytes.Error());
        return;
    }
    auto read = FromJson<std::map<std::string, std::string, std::less<>>>(bytes.Value());
    if (read.HasValue()) {
        _values = std::move(read).Get();
        return;
    }
    // A null result counts as an empty store: the file stays where it is and nothing is logged.
    if (read.IsNull()) return;
    // Save writes to this same path, so the damaged file is moved away first to keep its contents
    // from being overwritten.
    const auto aside = SetAside(_file, ".corrupt");
    LogError("preferences file \"" + _file.string() + "\" is damaged (" + read.Error() + "); " +
             (aside ? "set aside as \"" + aside.Value().string() + "\"" : aside.Error()) + "; starting empty");
}

// The pointer leads into the map and holds until that entry is erased. The map's std::less<> lets
// a string_view be looked up without building a string.
const std::string* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* text = Find(key);
    return text ? *text : std::string(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    const auto found = _values.find(key);
    // Setting the value already held leaves _unsaved alone, so it causes no write.
    if (found != _values.end() && found->second == value) return;
    _values.insert_or_assign(std::string(key), std::string(value));
    _unsaved = true;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return ParsedOr(Find(key), fallback); }

void Preferences::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return ParsedOr(Find(key), fallback); }

void Preferences::SetFloat(std::string_view key, float value) { SetString(key, FloatText(value)); }

bool Preferences::GetBool(std::string_view key, bool fallback) const {
    const auto* text = Find(key);
    if (text && EqualsIgnoreCase(*text, "true")) return true;
    if (text && EqualsIgnoreCase(*text, "false")) return false;
    return fallback;
}

void Preferences::SetBool(std::string_view key, bool value) { SetString(key, LowerBoolText(value)); }

bool Preferences::HasKey(std::string_view key) const { return _values.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end()) return;
    _values.erase(found);
    _unsaved = true;
}

void Preferences::DeleteAll() {
    if (_values.empty()) return;
    _values.clear();
    _unsaved = true;
}

Result<> Preferences::Save() {
    if (!_unsaved) return {};
    if (auto created = CreateDirectories(_file.parent_path()); !created) return created;
    auto written = WriteFileAtomically(_file, ToJson(_values, 2));
    // Cleared only after a successful write, so a failed save is tried again by the next Save or
    // by the destructor.
    if (written) _unsaved = false;
    return written;
}

}  // namespace plumerin
