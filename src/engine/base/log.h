// The game's one global: a levelled log that stays cheap when a line repeats every frame.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plumerin {

enum class LogLevel { Debug, Info, Warning, Error };

// A destination for finished log lines. The colour tags of a line are kept; sinks decide what to do with them.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

// Writes to standard error, turning <color=#RRGGBB> tags into terminal colours when it is a terminal.
class TerminalLogSink final : public LogSink {
public:
    explicit TerminalLogSink(bool colours);
    void Write(LogLevel level, std::string_view line) override;

private:
    bool _colours;
};

struct LogLine {
    LogLevel Level = LogLevel::Info;
    std::string Text;
};

namespace logging {

void Write(LogLevel level, std::string_view line);
void SetMinimumLevel(LogLevel level);
// Replaces every sink; the recent-lines memory stays.
void SetSinks(std::vector<std::shared_ptr<LogSink>> sinks);
void AddSink(std::shared_ptr<LogSink> sink);
// The last lines written, oldest first, for crash reports.
std::vector<LogLine> RecentLines();
// Every error line so far, capped; the playtest driver reports them.
std::vector<std::string> ErrorLines();
// Flushes a pending "repeated" summary.
void Flush();

}  // namespace logging

inline void LogDebug(std::string_view line) { logging::Write(LogLevel::Debug, line); }
inline void LogInfo(std::string_view line) { logging::Write(LogLevel::Info, line); }
inline void LogWarning(std::string_view line) { logging::Write(LogLevel::Warning, line); }
inline void LogError(std::string_view line) { logging::Write(LogLevel::Error, line); }

// Removes <color=...> and </color> tags.
std::string StripColorTags(std::string_view line);

}  // namespace plumerin
