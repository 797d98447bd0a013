// Opens a web page or a mail draft in the program the desktop has chosen for it.
#pragma once

#include "engine/base/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace plumerin {

// Only http, https and mailto links are opened; the link must not start with '-' (the opener would take it for an
// option) and holds no blank or control character, so what the game shipped is all that can reach the opener.
Result<> CheckExternalLink(std::string_view link);

class ExternalLinks {
public:
    virtual ~ExternalLinks() = default;
    // Starts the opener and returns without waiting for it; the error names the link and the fault.
    virtual Result<> Open(std::string_view link) = 0;
};

// Runs `program link` directly, found on the PATH, as one argument vector: no shell ever reads the link. The child
// is reaped in the background, so a desktop that keeps its opener running holds nothing of the game.
class SystemExternalLinks final : public ExternalLinks {
public:
    explicit SystemExternalLinks(std::string program = "xdg-open") : _program(std::move(program)) {}
    Result<> Open(std::string_view link) override;

private:
    std::string _program;
};

// Checks and logs each link instead of opening it: for the test driver and the tools, which run with no desktop.
class LoggedExternalLinks final : public ExternalLinks {
public:
    Result<> Open(std::string_view link) override;
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

}  // namespace plumerin
