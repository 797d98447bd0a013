/*
 * Checks the connection first and asks the UI for the notice only when the answer is offline.
 */
#include "economy/ads/no_internet_notifier.h"

#include "core/time/internet_availability_provider.h"
#include "ui/windows/no_internet_window.h"
#include "ui/windows/ui_handler.h"

namespace plumerin {

Task<void> NoInternetNotifier::ShowNoInternetWindowIfNecessary() {
    if (co_await _internet.IsInternetAvailable()) co_return;
    co_await _ui.CreateWindow<NoInternetWindow>();
}

}  // namespace plumerin
