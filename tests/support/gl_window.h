// One hidden window for the whole test process, never closed: closing it unloads the GL driver, whose own
// allocations then read as leaks to the sanitizer.
#pragma once

#include "engine/platform/window.h"

#include <string>

namespace plumerin {

// The window, or none with the reason in `error`.
inline Window* SharedTestWindow(std::string& error) {
    static std::string failure;
    static Window* window = []() -> Window* {
        try {
            return Window::Create({"test", {64, 64}, false, false, true, 1, false}).release();
        } catch (const WindowError& problem) {
            failure = problem.what();
            return nullptr;
        }
    }();
    error = failure;
    return window;
}

}  // namespace plumerin
