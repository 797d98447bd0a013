/*
 * Filters log lines by level, folds back-to-back repeats and passes the rest to every sink. The
 * functions in the logging namespace share one state and hold its mutex for their whole run, sink
 * calls included. A line that passes the level test may enter the error list, is then compared
 * with the last line, and only if it differs reaches the recent lines and the sinks. Repeats are
 * just counted until a different line, a change of sinks or a flush writes the summary.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace plumerin {
namespace {

constexpr std::size_t RecentCapacity = 200;
constexpr std::size_t ErrorCapacity = 500;

// All log state in one place; guarded so that a provider thread's line never tears.
struct LogState {
    std::mutex Mutex;
    LogLevel Minimum = LogLevel::Debug;
    std::vector<std::shared_ptr<LogSink>> Sinks{std::make_shared<TerminalLogSink>(false)};
    std::deque<LogLine> Recent;
    std::vector<std::string> Errors;
    // A line repeated back to back is written once, then summarised when another line arrives.
    LogLevel LastLevel = LogLevel::Info;
    std::string LastLine;
    std::size_t Repeats = 0;
};

// Built on first use, so code that logs during static initialisation elsewhere still finds a ready
// state.
LogState& State() {
    static LogState state;
    return state;
}

// Runs with the mutex held; the mutex is not recursive, so a sink must not log from its own Write.
void Emit(LogState& state, LogLevel level, std::string_view line) {
    for (auto& sink : state.Sinks) sink->Write(level, line);
}

void FlushRepeats(LogState& state) {
    if (state.Repeats == 0) return;
    Emit(state, state.LastLevel, "(previous line repeated " + std::to_string(state.Repeats) + " more times)");
    state.Repeats = 0;
}

const char* LevelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

}  // namespace

TerminalLogSink::TerminalLogSink(bool colours) : _colours(colours) {}

void TerminalLogSink::Write(LogLevel level, std::string_view line) {
    std::string text;
    if (_colours) {
        text.reserve(line.size() + 16);
        std::size_t i = 0;
        while (i < line.size()) {
            // A full tag is 15 characters: 8 for the opening, 6 hex digits and the '>'.
            // "<color=#FF8000>" becomes 255;128;0, and a tag of another length is copied as plain
            // text.
            if (line.compare(i, 8, "<color=#") == 0 && i + 15 <= line.size() && line[i + 14] == '>') {
                const auto hex = std::string(line.substr(i + 8, 6));
                const unsigned long rgb = std::strtoul(hex.c_str(), nullptr, 16);
                text += "\033[38;2;" + std::to_string((rgb >> 16) & 0xFF) + ";" + std::to_string((rgb >> 8) & 0xFF) +
                        ";" + std::to_string(rgb & 0xFF) + "m";
                i += 15;
            } else if (line.compare(i, 8, "</color>") == 0) {
                text += "\033[0m";
                i += 8;
            } else {
                text += line[i++];
            }
        }
    } else {
        text = StripColorTags(line);
    }
    std::fprintf(stderr, "[%s] %s\n", LevelTag(level), text.c_str());
}

std::string StripColorTags(std::string_view line) {
    std::string text;
    text.reserve(line.size());
    std::size_t i = 0;
    while (i < line.size()) {
        if (line.compare(i, 7, "<color=") == 0) {
            const auto close = line.find('>', i);
            // An opening tag that is never closed by '>' falls through and stays in the text.
            if (close != std::string_view::npos) {
                i = close + 1;
                continue;
            }
        }
        if (line.compare(i, 8, "</color>") == 0) {
            i += 8;
            continue;
        }
        text += line[i++];
    }
    return text;
}

namespace logging {

void Write(LogLevel level, std::string_view line) {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    if (level < state.Minimum) return;
    // Comes before the repeat test, so each repeat of an error takes its own entry. The first 500
    // are kept, whereas the recent lines keep the newest 200.
    if (level == LogLevel::Error && state.Errors.size() < ErrorCapacity) state.Errors.push_back(StripColorTags(line));
    if (level == state.LastLevel && line == state.LastLine) {
        ++state.Repeats;
        return;
    }
    // Must run before LastLevel changes, since the summary uses the old level. Five equal lines
    // give one written line, then "repeated 4 more times" just ahead of the next one.
    FlushRepeats(state);
    state.LastLevel = level;
    state.LastLine = line;
    state.Recent.push_back({level, std::string(line)});
    if (state.Recent.size() > RecentCapacity) state.Recent.pop_front();
    Emit(state, level, line);
}

void SetMinimumLevel(LogLevel level) {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    state.Minimum = level;
}

void SetSinks(std::vector<std::shared_ptr<LogSink>> sinks) {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    // The old sinks saw the repeated line, so they get its summary before they are replaced.
    FlushRepeats(state);
    state.Sinks = std::move(sinks);
}

void AddSink(std::shared_ptr<LogSink> sink) {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    state.Sinks.push_back(std::move(sink));
}

std::vector<LogLine> RecentLines() {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    return {state.Recent.begin(), state.Recent.end()};
}

std::vector<std::string> ErrorLines() {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    return state.Errors;
}

void Flush() {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    FlushRepeats(state);
}

}  // namespace logging
}  // namespace plumerin
