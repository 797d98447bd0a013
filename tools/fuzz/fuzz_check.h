// What every fuzzer shares: the input as text, and a check that stops the run with a message when a reader breaks
// one of its own promises (sanitizer faults stop it by themselves).
#pragma once

#include "engine/base/record.h"
#include "engine/platform/file_system.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plumerin::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void Require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

// A record that reads writes a text that reads back and writes the same text again, so a save never turns into
// one the game refuses on the next launch. Returns the record read, if any.
template <class T>
std::optional<T> RequireRoundTrip(std::string_view text) {
    auto read = FromJson<T>(text);
    if (!read) return std::nullopt;
    const auto written = ToJson(read.Get());
    auto again = FromJson<T>(written);
    Require(again.HasValue(), "a record's own text reads back");
    Require(ToJson(again.Get()) == written, "a record's text is the same after one more round");
    return std::move(read).Get();
}

// A packed record the fuzzer needs as its setting, read from the source tree once.
template <class T>
T ReadPackedRecord(const std::string& relative) {
    const std::string path = std::string(PLUMERIN_FUZZ_PACKED_DIR) + "/" + relative;
    auto text = ReadFile(path);
    if (!text.Ok()) throw std::runtime_error(text.Error());
    auto record = FromJson<T>(text.Value());
    if (!record) throw std::runtime_error(path + " does not read");
    return std::move(record).Get();
}

}  // namespace plumerin::fuzz
