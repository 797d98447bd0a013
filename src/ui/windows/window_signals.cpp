/*
 * Copies type ids out of the windows, so the signals keep no pointer to them.
 */
#include "ui/windows/window_signals.h"

#include "ui/windows/ui_window.h"

namespace plumerin {

BaseWindowSignal::BaseWindowSignal(const UIWindow& window) : WindowType(window.WindowType()) {}

UIWindowFocusedSignal::UIWindowFocusedSignal(const UIWindow& window, const UIWindow* previous)
    : BaseWindowSignal(window) {
    // Otherwise the type stays unset.
    if (previous && !previous->IsDestroyed()) PreviousWindowType = previous->WindowType();
}

}  // namespace plumerin
