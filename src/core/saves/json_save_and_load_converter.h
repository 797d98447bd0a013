// Writes a service's record to its own JSON file and reads it back; one instance serves every service.
#pragma once

#include "engine/async/task.h"
#include "engine/base/record.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace plumerin {

// A key is the full path of a file without its ".json".
class IJsonSaveAndLoadConverter {
public:
    static constexpr std::string_view Extension = ".json";
    // A file that cannot be read or parsed is renamed to "<name>.json" plus this, and its record starts afresh.
    static constexpr std::string_view SetAsideSuffix = ".unreadable";

    virtual ~IJsonSaveAndLoadConverter() = default;

    // The file is complete, or left as it was, when this returns: owners need not await it.
    template <class T>
    Task<void> Save(const T& record, std::string key) {
        WriteText(key, ToJson(record));
        co_return;
    }

    // None when the file is missing, holds null, or does not read as a T (then it is set aside, logged).
    template <class T>
    std::optional<T> Load(const std::string& key) {
        auto text = ReadText(key);
        if (!text) return std::nullopt;
        auto record = FromJson<T>(*text);
        if (record.IsError()) {
            SetAsideUnreadable(key, record.Error());
            return std::nullopt;
        }
        if (record.IsNull()) return std::nullopt;
        return std::move(record).Get();
    }

protected:
    // Logs the file's name, then writes it whole; on a failure the old file stays, and the text is written again
    // with the next save of any record.
    virtual void WriteText(const std::string& key, const std::string& text) = 0;
    // None for a missing file; a file that exists but cannot be read is set aside first.
    virtual std::optional<std::string> ReadText(const std::string& key) = 0;
    virtual void SetAsideUnreadable(const std::string& key, const std::string& fault) = 0;
};

class JsonSaveAndLoadConverter final : public IJsonSaveAndLoadConverter {
protected:
    void WriteText(const std::string& key, const std::string& text) override;
    std::optional<std::string> ReadText(const std::string& key) override;
    void SetAsideUnreadable(const std::string& key, const std::string& fault) override;

private:
    // True when the file is written; a failure is logged once, until a write of that file succeeds again.
    bool TryWrite(const std::string& key, const std::string& text);

    // The newest text of each file whose last write failed, by key.
    std::map<std::string, std::string> _unwritten;
    // The text each file was last written with, by key, so a save that changes nothing is not written again.
    std::map<std::string, std::string> _written;
};

}  // namespace plumerin
