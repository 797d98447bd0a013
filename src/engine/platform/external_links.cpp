/*
 * Checks links and hands them to the desktop's opener, or only records them. Both Open methods
 * pass through CheckExternalLink first, so a link refused by one is refused by the other.
 */
#include "engine/platform/external_links.h"

#include "engine/base/log.h"
#include "engine/base/text.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace plumerin {
namespace {

Failure Refused(std::string_view link, std::string_view reason) {
    return Failure{"refusing to open the link \"" + std::string(link) + "\": " + std::string(reason)};
}

bool StartsWithScheme(std::string_view link, std::string_view scheme) {
    return link.size() > scheme.size() && EqualsIgnoreCase(link.substr(0, scheme.size()), scheme);
}

}  // namespace

Result<> CheckExternalLink(std::string_view link) {
    if (link.empty()) return Refused(link, "it is empty");
    if (link.front() == '-') return Refused(link, "it starts with '-'");
    for (const char c : link) {
        // As a signed char, a UTF-8 byte above 0x7F would be negative and pass for a control
        // character.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return Refused(link, "it holds a blank or a control character");
    }
    if (!StartsWithScheme(link, "https://") && !StartsWithScheme(link, "http://") && !StartsWithScheme(link, "mailto:"))
        return Refused(link, "only http, https and mailto links are opened");
    return {};
}

Result<> SystemExternalLinks::Open(std::string_view link) {
    if (auto checked = CheckExternalLink(link); !checked) return checked;
    // The argument vector needs writable, terminated strings, and a string_view promises neither.
    std::string program = _program;
    std::string argument(link);
    std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns its error number instead of setting errno. Success means that the
    // opener started, not that it opened the link.
    if (const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ))
        return Failure{"could not start " + program + " for the link \"" + argument + "\": " + std::strerror(error)};
    // The thread holds only a copy of the process id, so it may outlive this object.
    std::thread([child] {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return {};
}

Result<> LoggedExternalLinks::Open(std::string_view link) {
    if (auto checked = CheckExternalLink(link); !checked) return checked;
    _opened.emplace_back(link);
    LogInfo("Opening the link " + std::string(link));
    return {};
}

}  // namespace plumerin
