// The last words of a dying process: fatal signals and std::terminate leave a report file with the stack and the
// last log lines.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace plumerin {

// The current call stack, one frame a line, innermost first.
std::string CurrentStackText();

// Installs handlers for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT and for std::terminate. Each writes
// "<folder>/crash-<unix seconds>.txt" with the cause, the stack and the lines `Remember` kept, then lets the
// process die as it would have. Installing again changes the folder and the header. The handler state is the
// one place outside the log that must be reachable from a signal, so it is static here.
void InstallCrashHandler(const std::filesystem::path& folder, std::string_view header);
void UninstallCrashHandler();
bool IsCrashHandlerInstalled();

// Keeps a line for the next fatal report, in a fixed ring that the signal handler can read without allocating.
void RememberForCrashReport(std::string_view line);

}  // namespace plumerin
