/*
 * Leaves one report file when the process dies by a fatal signal or std::terminate.
 * InstallCrashHandler fills a static CrashState and hooks the handlers, RememberForCrashReport
 * keeps adding log lines to its ring, and both handlers end in WriteReport, which reads that state
 * and writes through a bare descriptor. The handlers then let the process die.
 */
#include "engine/platform/crash_handler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>
#include <memory>

namespace plumerin {
namespace {

constexpr std::array FatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t LineCount = 64;
// Includes the terminator, so a kept line holds at most 239 bytes.
constexpr std::size_t LineBytes = 240;

// Everything a signal handler reads is here, preformatted, since it may not allocate or lock.
struct CrashState {
    std::array<char, 4096> Folder{};
    std::array<char, 512> Header{};
    std::array<std::array<char, LineBytes>, LineCount> Lines{};
    std::atomic<std::size_t> NextLine{0};
    std::atomic<bool> Installed{false};
    std::atomic<bool> Writing{false};
    std::terminate_handler PreviousTerminate = nullptr;
    std::array<struct sigaction, FatalSignals.size()> Previous{};
};

// InstallCrashHandler calls this before it hooks a signal, so the static is already constructed
// when a handler asks for it.
CrashState& State() {
    static CrashState state;
    return state;
}

// Cuts text that is too long and terminates it in every case; the capacity must be at least 1, or
// the subtraction wraps.
void CopyText(char* target, std::size_t capacity, std::string_view text) {
    const auto size = std::min(text.size(), capacity - 1);
    std::memcpy(target, text.data(), size);
    target[size] = '\0';
}

void WriteText(int descriptor, const char* text) {
    // One write may take only part of the text, so the loop goes on from where it stopped. An
    // error ends it quietly, as there is nowhere left to report it.
    for (auto left = std::strlen(text); left > 0;) {
        const auto written = write(descriptor, text, left);
        if (written <= 0) return;
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

// Decimal digits without the C library's formatting, which is not safe in a signal handler.
void WriteNumber(int descriptor, long long value) {
    std::array<char, 24> digits{};
    // Digits fill the buffer from the back, and its last byte stays zero as the terminator.
    std::size_t at = digits.size() - 1;
    const bool negative = value < 0;
    // Negating as unsigned also works for the lowest long long, whose positive value does not fit
    // the signed type.
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value) : value;
    do {
        digits[--at] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) digits[--at] = '-';
    WriteText(descriptor, &digits[at]);
}

int OpenReport() {
    auto& state = State();
    // The longest path fits: 4095 bytes of folder, 7 of prefix, at most 20 digits and 5 for the
    // ending with its terminator make 4127.
    std::array<char, 4200> path{};
    std::size_t at = std::strlen(state.Folder.data());
    std::memcpy(path.data(), state.Folder.data(), at);
    const char prefix[] = "/crash-";
    std::memcpy(&path[at], prefix, sizeof prefix - 1);
    at += sizeof prefix - 1;
    std::array<char, 24> digits{};
    std::size_t digit = digits.size();
    // The first half of the condition lets one digit through even when the time is 0.
    for (auto seconds = static_cast<unsigned long long>(time(nullptr)); digit == digits.size() || seconds != 0;
         seconds /= 10)
        digits[--digit] = static_cast<char>('0' + seconds % 10);
    for (; digit < digits.size(); ++digit) path[at++] = digits[digit];
    // Five bytes, since the terminator is copied too.
    std::memcpy(&path[at], ".txt", 5);
    return open(path.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

void WriteReport(const char* cause, int signalNumber) {
    auto& state = State();
    // The flag is never cleared, so a process writes one report at most. It also keeps the abort
    // at the end of OnTerminate, which arrives here as SIGABRT, from replacing the report that
    // names the exception.
    if (state.Writing.exchange(true)) return;  // a crash inside the report itself
    const int descriptor = OpenReport();
    if (descriptor < 0) return;
    WriteText(descriptor, state.Header.data());
    WriteText(descriptor, "\nFatal: ");
    WriteText(descriptor, cause);
    if (signalNumber != 0) {
        WriteText(descriptor, " (signal ");
        WriteNumber(descriptor, signalNumber);
        WriteText(descriptor, ")");
    }
    WriteText(descriptor, "\n\nStack:\n");
    std::array<void*, 64> frames{};
    // This variant writes straight to the descriptor, whereas backtrace_symbols allocates its
    // result.
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), static_cast<int>(frames.size())), descriptor);
    WriteText(descriptor, "\nLast log lines:\n");
    const auto next = state.NextLine.load();
    // Oldest line first: with next at 70 it runs from 6 to 69, which reads slots 6 to 63 and then
    // 0 to 5.
    for (std::size_t i = next > LineCount ? next - LineCount : 0; i < next; ++i) {
        WriteText(descriptor, state.Lines[i % LineCount].data());
        WriteText(descriptor, "\n");
    }
    close(descriptor);
}

// The signal stays blocked while its handler runs, so the one raised at the end is delivered when
// the handler returns.
void OnFatalSignal(int signalNumber) {
    WriteReport(strsignal(signalNumber), signalNumber);
    // SA_RESETHAND put the default action back; raising again ends the process as the signal meant to.
    raise(signalNumber);
}

void OnTerminate() {
    const char* cause = "std::terminate";
    // Declared out here because cause points into it until WriteReport is done.
    std::string what;
    if (auto error = std::current_exception()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& exception) {
            what = std::string("uncaught exception: ") + exception.what();
        } catch (...) {
            what = "uncaught exception of an unknown type";
        }
        cause = what.c_str();
    }
    WriteReport(cause, 0);
    std::abort();
}

}  // namespace

std::string CurrentStackText() {
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // The result is a single malloc block that holds the pointers and their texts, so one free
    // releases it all.
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count), &std::free);
    std::string text;
    for (int i = 0; symbols && i < count; ++i) text.append(symbols.get()[i]).push_back('\n');
    return text;
}

void InstallCrashHandler(const std::filesystem::path& folder, std::string_view header) {
    auto& state = State();
    CopyText(state.Folder.data(), state.Folder.size(), folder.string());
    CopyText(state.Header.data(), state.Header.size(), header);
    // The folder and header above are replaced on each call, but the handlers are hooked once; a
    // second time would save our own handlers as the previous ones.
    if (state.Installed.exchange(true)) return;
    // The first backtrace loads the unwinder; do it here rather than inside a signal handler.
    CurrentStackText();
    struct sigaction action{};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < FatalSignals.size(); ++i) sigaction(FatalSignals[i], &action, &state.Previous[i]);
    state.PreviousTerminate = std::set_terminate(OnTerminate);
}

void UninstallCrashHandler() {
    auto& state = State();
    if (!state.Installed.exchange(false)) return;
    for (std::size_t i = 0; i < FatalSignals.size(); ++i) sigaction(FatalSignals[i], &state.Previous[i], nullptr);
    std::set_terminate(state.PreviousTerminate);
}

bool IsCrashHandlerInstalled() { return State().Installed.load(); }

void RememberForCrashReport(std::string_view line) {
    auto& state = State();
    // Each caller draws its own number, and number 64 wraps to slot 0, over the oldest line.
    const auto slot = state.NextLine.fetch_add(1) % LineCount;
    CopyText(state.Lines[slot].data(), LineBytes, line);
}

}  // namespace plumerin
