// Captures log lines for the length of a test; the terminal sink stays, so failures still show the log.
#pragma once

#include "engine/base/log.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace plumerin::testing {

// Replaces the log sinks with a fresh terminal sink and a recording one, and lets a test search
// the recorded lines by level. Contains works on the copy that Lines returns. Destruction installs
// a terminal sink alone, whatever was set before, so two captures must not overlap.
class LogCapture {
public:
    LogCapture() : _sink(std::make_shared<Sink>()) {
        // Flushing first leaves lines logged before this point to the earlier sinks.
        logging::Flush();
        logging::SetSinks({std::make_shared<TerminalLogSink>(false), _sink});
    }
    ~LogCapture() { logging::SetSinks({std::make_shared<TerminalLogSink>(false)}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines(LogLevel level) const {
        std::vector<std::string> lines;
        for (const auto& line : _sink->Lines)
            if (line.Level == level) lines.push_back(line.Text);
        return lines;
    }
    bool Contains(LogLevel level, const std::string& fragment) const {
        const auto lines = Lines(level);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }

private:
    struct Sink final : LogSink {
        // A view owns no text, so the line is copied to stay readable after the call.
        void Write(LogLevel level, std::string_view line) override { Lines.push_back({level, std::string(line)}); }
        std::vector<LogLine> Lines;
    };
    std::shared_ptr<Sink> _sink;
};

}  // namespace plumerin::testing
