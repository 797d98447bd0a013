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
    if (auto written = WriteFileAtomically(file, text); !written) LogError("Save failed: " + written.Error());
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
    auto aside = SetAside(file, SetAsideSuffix);
    if (!aside) {
        LogError("Unreadable save \"" + file.string() + "\" (" + fault + ") could not be set aside: " + aside.Error());
        return;
    }
    LogError("Unreadable save \"" + file.string() + "\" (" + fault + ") was set aside as \"" + aside.Value().string() +
             "\"; starting from a fresh record");
}

}  // namespace plumerin
