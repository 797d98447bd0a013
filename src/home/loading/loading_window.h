// The window of every later load (a level, the way home): the game's logo, a loading tip, and a bar that shows
// the downloads still running, in megabytes, or a scripted progress when nothing downloads.
#pragma once

#include "engine/base/event.h"
#include "ui/animators/window_open_close_fade_animator.h"
#include "ui/assets/addressables_assets_settings.h"
#include "ui/windows/ui_window.h"

#include <deque>
#include <string>

namespace plumerin {

class FakeProgressView;
class IAddressableDataContainer;
class Label;
class Random;
class Slider;
class TweenRunner;
struct ContentDownloadStatus;
struct GeneralGameSettings;
struct TipsSettingRepository;

struct LoadingWindowOptions {
    using InjectedByValue = void;
    // The class of downloads to watch; none (0) by default.
    LoadCompletion Completion = static_cast<LoadCompletion>(0);
};

class LoadingWindow final : public UIWindowWithParams<LoadingWindowOptions> {
public:
    using Options = LoadingWindowOptions;

    TypeId WindowType() const override { return TypeId::Of<LoadingWindow>(); }
    void Construct(TipsSettingRepository& tips, Random& random, IAddressableDataContainer& assets, TweenRunner& tweens);

    // Queues a key whose download the window waits for; after the window has finished, starts it again.
    void AddToObserve(std::string assetKey);
    // Set when a run of the loading flow ends; cleared when one starts.
    bool IsFinished() const { return _isFinished; }
    // Raised at the end of every run; a run cut short by the window's destruction raises nothing.
    Event<> ProgressFinished;

protected:
    Task<void> OnWindowOpened() override;
    void OnOpenAnimationFinished() override;
    Task<void> OnWindowHidden() override;
    Task<void> OnWindowShown() override;

private:
    Task<void> StartLoadingFlow();
    // Waits for one observation; a failed download is logged and counts as ended, so no load stalls on it.
    Task<void> Observe(Task<bool> observation);
    void OnProgress(const ContentDownloadStatus& status);
    void ResetBar();
    void ShowTip();
    FakeProgressView& FakeProgress() const;
    Slider& Bar() const;
    Label& Description() const;

    TipsSettingRepository* _tips = nullptr;
    Random* _random = nullptr;
    IAddressableDataContainer* _assets = nullptr;
    TweenRunner* _tweens = nullptr;
    std::deque<std::string> _assetsToObserve;
    bool _isFinished = false;
};

// The loading windows' close: a fade that starts after the general settings' wait before closing.
class LoadingWindowCloseAnimator final : public WindowOpenCloseFadeAnimator {
public:
    void Construct(TweenRunner& tweens, GeneralGameSettings& settings) {
        WindowOpenCloseFadeAnimator::Construct(tweens);
        _settings = &settings;
    }

protected:
    float InitialAwaitTime() const override;

private:
    GeneralGameSettings* _settings = nullptr;
};

}  // namespace plumerin
