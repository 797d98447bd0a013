/*
 * Runs the loading bar: once the opening animation ends, a run either watches a class of downloads
 * or plays the scripted progress, then takes the queued asset keys one at a time and raises the
 * finished event. Download statuses reach the slider and caption through a callback into
 * OnProgress. The key queue and the finished flag link the run with AddToObserve, which may be
 * called before, during or after it.
 */
#include "home/loading/loading_window.h"

#include "core/configs/general_settings.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/gui/label.h"
#include "engine/gui/slider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/handle.h"
#include "home/loading/loading_tips.h"
#include "ui/animators/tween_helpers.h"
#include "ui/assets/addressable_data_container.h"
#include "ui/controls/fake_progress_view.h"

namespace plumerin {
namespace {

// A whole bar in half a second.
constexpr float BarSpeed = 2.0f;
// For example, 1,572,864 bytes come out as 1.5.
constexpr double BytesPerMegabyte = 1024.0 * 1024.0;

}  // namespace

void LoadingWindow::Construct(TipsSettingRepository& tips, Random& random, IAddressableDataContainer& assets,
                              TweenRunner& tweens) {
    _tips = &tips;
    _random = &random;
    _assets = &assets;
    _tweens = &tweens;
}

FakeProgressView& LoadingWindow::FakeProgress() const {
    return Require<FakeProgressView>(Object(), "SafeArea/Progress");
}
Slider& LoadingWindow::Bar() const { return FakeProgress().GetSlider(); }
Label& LoadingWindow::Description() const { return Require<Label>(Object(), "SafeArea/Progress/Caption"); }

void LoadingWindow::AddToObserve(std::string assetKey) {
    _assetsToObserve.push_back(std::move(assetKey));
    // While the flag is false, before a first run has ended or during a later one, the key just
    // waits in the queue for the loop in StartLoadingFlow.
    if (_isFinished) Detach(StartLoadingFlow());
}

void LoadingWindow::ShowTip() {
    // Sizes left by an earlier load must not stand beside the new tip; OnProgress fills the
    // caption again.
    Description().SetText("");
    ShowRandomTip(Object(), *_tips, *_random);
}

Task<void> LoadingWindow::OnWindowOpened() {
    ResetBar();
    ShowTip();
    return UIWindowWithParams::OnWindowOpened();
}

void LoadingWindow::OnOpenAnimationFinished() {
    UIWindowWithParams::OnOpenAnimationFinished();
    Detach(StartLoadingFlow());
}

// A hidden window forgets what it was asked to wait for.
Task<void> LoadingWindow::OnWindowHidden() {
    _assetsToObserve.clear();
    return UIWindowWithParams::OnWindowHidden();
}

Task<void> LoadingWindow::OnWindowShown() {
    ShowTip();
    return UIWindowWithParams::OnWindowShown();
}

// The keys queued while a run goes on join it; the window's destruction ends it without the finished event.
Task<void> LoadingWindow::StartLoadingFlow() {
    _isFinished = false;
    const auto completion = WindowParameters().value_or(Options{}).Completion;
    const bool nothingRuns = _assets->GetDownloadStatus(completion).IsDone;
    // The callback holds a handle instead of the bare pointer, so a status that arrives after the
    // window is gone is dropped.
    const Handle<LoadingWindow> self(this);
    const auto progress = [self](const ContentDownloadStatus& status) {
        if (self) self->OnProgress(status);
    };
    // The scripted progress needs both conditions: one queued key is enough to skip it, even when
    // the watched class has nothing left to download.
    if (nothingRuns && _assetsToObserve.empty()) {
        co_await FakeProgress().Init();
    } else {
        ResetBar();
        co_await Observe(_assets->TryObserveDownloadProgress(completion, progress, DestroyToken()));
    }
    while (!_assetsToObserve.empty()) {
        // The key is moved out and popped before the wait, because AddToObserve and OnWindowHidden
        // may change the queue while this run is suspended.
        auto key = std::move(_assetsToObserve.front());
        _assetsToObserve.pop_front();
        ResetBar();
        co_await Observe(_assets->TryObserveDownloadProgress(std::move(key), progress, DestroyToken()));
    }
    _isFinished = true;
    ProgressFinished.Raise();
}

Task<void> LoadingWindow::Observe(Task<bool> observation) {
    try {
        // The bool result is not used. Cancellation is passed on, since swallowing it would let
        // the run continue to the next key and raise the finished event.
        co_await std::move(observation);
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        LogWarning("The loading window stops waiting for a failed download: " + std::string(error.what()));
    }
}

void LoadingWindow::ResetBar() {
    auto& bar = Bar();
    // A tween still running would overwrite the zero with its next step.
    KillSliderTweens(*_tweens, bar);
    bar.SetValue(0.0f);
}

void LoadingWindow::OnProgress(const ContentDownloadStatus& status) {
    auto& bar = Bar();
    KillSliderTweens(*_tweens, bar);
    // The duration follows from the distance: at 2 per second, moving from 0.25 to 0.75 takes a
    // quarter of a second.
    TweenSliderValue(*_tweens, bar, status.Percent(), BarSpeed).SetSpeedBased().SetEase(Ease::Linear);
    Description().SetText(Format("<mspace=0.5em>{0:N2}/{1:N2} MB",
                                 static_cast<double>(status.DownloadedBytes) / BytesPerMegabyte,
                                 static_cast<double>(status.TotalBytes) / BytesPerMegabyte));
}

float LoadingWindowCloseAnimator::InitialAwaitTime() const { return _settings->AwaitBeforeClosingLoadingWindow; }

}  // namespace plumerin
