/*
 * Takes readings of a process, the machine and the file system, and sums up a list of durations.
 * Each call opens its source afresh and keeps nothing between calls, so CPU use over a period is
 * the difference of two CpuSeconds readings. A source that can't be opened reads as 0, which a
 * caller can't tell from a real zero.
 */
#include "measures.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {

double ResidentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (!line.starts_with("VmRSS:")) continue;
        // The line looks like "VmRSS:   2048 kB". Extraction skips the blanks and stops before the
        // unit, so 2048 comes back as 2.0 MiB.
        std::istringstream fields(line.substr(6));
        double kib = 0;
        fields >> kib;
        return kib / 1024.0;
    }
    return 0;
}

double CpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The command name is in parentheses and may hold blanks; the fields count on from its closing one.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    // Skips the parenthesis and the blank after it, so the first field read is the state, number
    // 3.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    // State is field 3, utime 14 and stime 15.
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index >= 14) ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::int64_t MonotonicNanoseconds(Clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

double LoadAverage() {
    std::ifstream load("/proc/loadavg");
    double minute = 0;
    load >> minute;
    return minute;
}

Spread SpreadOf(std::vector<double> milliseconds) {
    Spread spread;
    spread.Count = milliseconds.size();
    if (milliseconds.empty()) return spread;
    std::ranges::sort(milliseconds);
    const auto at = [&](double share) {
        // Nearest rank, counted from 0: of 10 samples P50 is index 4 (ceil of 5, less 1) and P99
        // index 9 (ceil of 9.9, less 1). An empty list would wrap below zero here, hence the early
        // return above.
        const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(milliseconds.size()))) - 1;
        return milliseconds[std::min(index, milliseconds.size() - 1)];
    };
    spread.P50 = at(0.50);
    spread.P99 = at(0.99);
    spread.Max = milliseconds.back();
    return spread;
}

std::uintmax_t SizeOnDisk(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) {
        const auto size = std::filesystem::file_size(path, error);
        return error ? 0 : size;
    }
    std::uintmax_t total = 0;
    // Adds up file lengths, not allocated blocks. Links to folders are not entered, while a link
    // to a file counts with its target's length.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, error))
        if (entry.is_regular_file(error)) total += entry.file_size(error);
    return total;
}

}  // namespace bench
