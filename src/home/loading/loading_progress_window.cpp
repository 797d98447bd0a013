/*
 * Relays start-up's percentages to the progress view below the window and lets callers wait until
 * that bar stands still. The view is looked up by path on each call, so the window keeps no
 * progress of its own.
 */
#include "home/loading/loading_progress_window.h"

#include "engine/scene/component_registry.h"
#include "home/loading/loading_progress_view.h"
#include "home/loading/loading_tips.h"

namespace plumerin {

void LoadingProgressWindow::Construct(TipsSettingRepository& tips, Random& random) {
    _tips = &tips;
    _random = &random;
}

// The bar starts at zero whatever the opening request says; start-up moves it from there.
Task<void> LoadingProgressWindow::OnWindowOpened() {
    Require<LoadingProgressView>(Object(), "SafeArea/Progress").Initialize();
    ShowRandomTip(Object(), *_tips, *_random);
    return UIWindow::OnWindowOpened();
}

// A percentage above 100 moves the bar to full, since the view caps its target.
void LoadingProgressWindow::UpdateLoading(std::uint8_t percentage) {
    Require<LoadingProgressView>(Object(), "SafeArea/Progress").UpdateProgress(percentage);
}

Task<void> LoadingProgressWindow::IsActive() {
    co_await Require<LoadingProgressView>(Object(), "SafeArea/Progress").IsActiveLoading();
}

}  // namespace plumerin
