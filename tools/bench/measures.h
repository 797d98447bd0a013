// What the benchmark reads of a process and how it sums up a run of frames.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// Resident memory of a process in MiB, from /proc/<pid>/status; 0 once the process is gone.
double ResidentMiB(pid_t pid);
// User and system CPU time a process has used so far, in seconds, from /proc/<pid>/stat.
double CpuSeconds(pid_t pid);
// The monotonic clock in nanoseconds, the same in every process of the machine.
std::int64_t MonotonicNanoseconds(Clock::time_point at = Clock::now());
// The 1-minute load average.
double LoadAverage();

// Percentiles and the largest of a set of durations, in milliseconds.
struct Spread {
    double P50 = 0;
    double P99 = 0;
    double Max = 0;
    std::size_t Count = 0;
};
Spread SpreadOf(std::vector<double> milliseconds);

// Bytes under a file or folder, followed into folders.
std::uintmax_t SizeOnDisk(const std::string& path);

}  // namespace bench
