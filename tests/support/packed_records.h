// Reads the records shipped under assets/packed/ straight from the source tree, for tests of shipped content.
#pragma once

#include "engine/base/record.h"
#include "engine/platform/file_system.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace plumerin::testing {

inline const std::filesystem::path PackedRoot = std::filesystem::path(PLUMERIN_SOURCE_DIR) / "assets/packed";

// Throws naming the file when it is missing or does not read as T.
template <class T>
T ReadRecord(const std::filesystem::path& path) {
    auto text = ReadFile(path);
    if (!text.Ok()) throw std::runtime_error(text.Error());
    auto record = FromJson<T>(text.Value());
    if (!record) throw std::runtime_error(path.string() + ": " + (record.IsNull() ? "null" : record.Error()));
    return std::move(record).Get();
}

template <class T>
T ReadPacked(const std::string& relative) {
    return ReadRecord<T>(PackedRoot / relative);
}

template <class T>
std::shared_ptr<T> ReadPackedShared(const std::string& relative) {
    return std::make_shared<T>(ReadPacked<T>(relative));
}

}  // namespace plumerin::testing
