/*
 * Wraps a handler that takes names in a subscription to the focus signal, converting window types
 * to short names.
 */
#include "ui/windows/window_focus_reports.h"

#include "engine/di/signal_bus.h"
#include "ui/windows/window_signals.h"

namespace plumerin {

ScopedConnection WindowFocusReports::SubscribeFocused(Handler handler) {
    return _bus.Subscribe<UIWindowFocusedSignal>([handler = std::move(handler)](const UIWindowFocusedSignal& signal) {
        // Stays empty when the signal carries no previous type.
        std::optional<std::string> previous;
        if (signal.PreviousWindowType) previous = std::string(signal.PreviousWindowType->ShortName());
        handler(previous, std::string(signal.WindowType.ShortName()));
    });
}

}  // namespace plumerin
