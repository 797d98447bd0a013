#include "core/saves/json_save_and_load_converter.h"

#include "engine/base/log.h"
#include "engine/platform/file_system.h"

namespace plumerin {
namespace {

std::filesystem::path FileOf(const std::string& key) { return key + std::string(IJsonSaveAndLoadConverter::Extension); }

}  // namespace

void JsonSaveAndLoadConverter::WriteText(const std::string& key, const std::string& text) {
    const auto file = FileOf(key);
    LogInfo(file.string());
    // A relative key would land wherever the game was started from.
    if (!file.is_absolute()) {
        LogError("Save refused for \"" + file.string() + "\": the path is not absolute");
        return;
    }
    // A disk that failed before is tried again with each later save, so every record reaches it once it can.
    for (auto unwritten = _unwritten.begin(); unwritten != _unwritten.end();) {
        if (unwritten->first != key && TryWrite(unwritten->first, unwritten->second)) {
            _written.insert_or_assign(unwritten->first, std::move(unwritten->second));
            unwritten = _unwritten.erase(unwritten);
        } else {
            ++unwritten;
        }
    }
    // A record that has not changed since it last reached the disk is on it already, byte for byte.
    if (!_unwritten.contains(key)) {
        if (const auto last = _written.find(key); last != _written.end() && last->second == text) return;
    }
    if (TryWrite(key, text)) {
        _unwritten.erase(key);
        _written.insert_or_assign(key, text);
    } else {
        _written.erase(key);
        _unwritten.insert_or_assign(key, text);
    }
}

bool JsonSaveAndLoadConverter::TryWrite(const std::string& key, const std::string& text) {
    const auto file = FileOf(key);
    const bool failedBefore = _unwritten.contains(key);
    auto written = WriteFileAtomically(file, text);
    if (written) {
        if (failedBefore) LogInfo("Saved \"" + file.string() + "\" after an earlier failure");
        return true;
    }
    if (!failedBefore)
        LogError("Save failed: " + written.Error() + "; the previous file is kept and the save is tried again");
    return false;
}

std::optional<std::string> JsonSaveAndLoadConverter::ReadText(const std::string& key) {
    const auto file = FileOf(key);
    if (!IsFile(file)) return std::nullopt;
    auto text = ReadFile(file);
    if (text) return std::move(text).Value();
    SetAsideUnreadable(key, text.Error());
    return std::nullopt;
}

void JsonSaveAndLoadConverter::SetAsideUnreadable(const std::string& key, const std::string& fault) {
    const auto file = FileOf(key);
    _written.erase(key);
    auto aside = SetAside(file, SetAsideSuffix);
    if (!aside) {
        LogError("Unreadable save \"" + file.string() + "\" (" + fault + ") could not be set aside: " + aside.Error());
        return;
    }
    LogError("Unreadable save \"" + file.string() + "\" (" + fault + ") was set aside as \"" + aside.Value().string() +
             "\"; starting from a fresh record");
}

}  // namespace plumerin
