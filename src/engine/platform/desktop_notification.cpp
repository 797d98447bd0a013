/*
 * Shows a desktop notification by running gdbus as a child process. ShowDesktopNotification writes
 * the texts as GVariant strings, and RunAndWait blocks the calling thread until the child ends or
 * its time is up.
 */
#include "engine/platform/desktop_notification.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <vector>

extern char** environ;

namespace plumerin {
namespace {

// The bus call wants GVariant texts: single-quoted, with quotes and backslashes escaped.
std::string VariantText(const std::string& text) {
    // For example, it's becomes 'it\'s'.
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'' || c == '\\') quoted.push_back('\\');
        quoted.push_back(c);
    }
    return quoted + "'";
}

// Takes the strings by value because argv needs writable pointers, which stay valid while this
// copy lives.
bool RunAndWait(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    // 200 polls 10 ms apart make the limit of about two seconds. WNOHANG returns 0 while the child
    // still runs.
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    // Reaps the killed child, which would otherwise stay behind as a zombie.
    waitpid(child, &status, 0);
    return false;
}

}  // namespace

bool ShowDesktopNotification(const std::string& appName, const std::string& title, const std::string& text) {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Without a session bus no child is started.
    if (bus == nullptr || *bus == '\0') return false;
    return RunAndWait({"gdbus", "call", "--session", "--dest", "org.freedesktop.Notifications", "--object-path",
                       "/org/freedesktop/Notifications", "--method", "org.freedesktop.Notifications.Notify",
                       VariantText(appName), "0", "''", VariantText(title), VariantText(text), "[]", "{}", "-1"});
}

}  // namespace plumerin
