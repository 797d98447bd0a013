// Work handed back to the main thread by other threads; the frame drains it before anything else runs.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace plumerin {

class MainThreadQueue {
public:
    // Safe from any thread.
    void Post(std::function<void()> work);
    // Runs everything posted so far, on the calling (main) thread, in posting order.
    void Drain();
    // Drops what is pending; posts after this are dropped too.
    void Close();

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
    bool _closed = false;
};

}  // namespace plumerin
