// Frame times of the sample board on the machine's GL, for each way a frame can reach the window.
#pragma once

#include "engine/platform/window.h"

namespace plumerin {

struct BenchOptions {
    // Frames measured per way, taken in turns of ten so that every way sees the same machine load.
    int Frames = 200;
    // Also waits for the driver between the steps of a frame, to show where the time goes.
    bool Stages = false;
};

// Prints the driver, the machine's load and a line per way; returns the process exit status.
int RunBench(Window& window, const BenchOptions& options);

}  // namespace plumerin
