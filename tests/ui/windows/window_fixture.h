// The interface canvas of the game with its window manager, kit templates from the packed assets, a sample window
// from the test data and an asset loader whose loads can be held back.
#pragma once

#include "engine/async/scheduler.h"
#include "engine/di/container.h"
#include "engine/gui/canvas.h"
#include "engine/gui/gui_components.h"
#include "engine/gui/ui_input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_runner.h"
#include "support/log_capture.h"
#include "ui/animators/window_open_close_fade_animator.h"
#include "ui/assets/assets_loader.h"
#include "ui/controls/ui_effects_holder.h"
#include "ui/controls/ui_hider.h"
#include "ui/windows/no_internet_window.h"
#include "ui/windows/ui_blocker.h"
#include "ui/windows/ui_builder_factory.h"
#include "ui/windows/ui_handler.h"
#include "ui/windows/window_signals.h"
#include "ui/windows/windows_installer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace plumerin {

// The sample: its main action and its way out both close it.
class SampleWindow final : public UIWindow {
public:
    TypeId WindowType() const override { return TypeId::Of<SampleWindow>(); }
    int Closings = 0;

protected:
    Task<void> OnWindowOpened() override;
    Task<void> OnWindowClosed() override {
        ++Closings;
        return UIWindow::OnWindowClosed();
    }

private:
    ConnectionGroup _buttons;
};

struct SampleParameters {
    int Coins = 0;
};

// Remembers the record it had when its opening hook ran.
class ParamsWindow final : public UIWindowWithParams<SampleParameters> {
public:
    TypeId WindowType() const override { return TypeId::Of<ParamsWindow>(); }
    int CoinsAtOpen = -1;

protected:
    Task<void> OnWindowOpened() override {
        CoinsAtOpen = WindowParameters() ? WindowParameters()->Coins : -1;
        return UIWindow::OnWindowOpened();
    }
};

class OtherWindow final : public UIWindow {
public:
    TypeId WindowType() const override { return TypeId::Of<OtherWindow>(); }
};

// Serves templates at addresses; while `Hold` is set every load waits for Release.
class TestAssetsLoader final : public IAssetsLoader {
public:
    bool TryRelease(const std::string& address) override {
        Released.push_back(address);
        return true;
    }
    bool CheckAssetExistence(const std::string& address) const override { return Templates.contains(address); }
    Task<void> DownloadDependenciesAsync(LoadCompletion) override { return CompletedTask(); }
    Task<bool> IsAssetCached(std::string) override { return FromResult(true); }
    void Release() { std::exchange(_gate, {}).TrySetResult(); }

    bool Hold = false;
    std::map<std::string, TemplateNode> Templates;
    std::vector<std::string> Loaded;
    std::vector<std::string> Released;

protected:
    Task<std::shared_ptr<const TemplateNode>> LoadTemplateAsync(std::string address) override {
        Loaded.push_back(address);
        if (Hold) co_await CompletionSource<>(_gate).Wait();
        const auto it = Templates.find(address);
        co_return it == Templates.end() ? nullptr : std::make_shared<const TemplateNode>(it->second);
    }
    Task<std::shared_ptr<const std::string>> LoadTextAsync(std::string) override {
        return FromResult(std::shared_ptr<const std::string>());
    }
    Task<std::shared_ptr<const std::vector<std::uint8_t>>> LoadBytesAsync(std::string) override {
        return FromResult(std::shared_ptr<const std::vector<std::uint8_t>>());
    }

private:
    CompletionSource<> _gate;
};

class WindowTest : public ::testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    static std::optional<std::string> ReadTemplate(std::string_view address);

    UIHandler& Handler() { return container.Resolve<UIHandler>(); }
    SignalBus& Bus() { return container.Resolve<SignalBus>(); }
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) Frame();
    }
    void Frame() {
        scheduler.Tick(1.0 / 60.0);
        world.Update(1.0f / 60.0f);
        tweens.Update(1.0f / 60.0f);
    }
    // Taps the middle of a node of the canvas, as a player would.
    void Tap(std::string_view path);
    // Every window signal as "Name(Type[, Previous])", in order.
    std::vector<std::string> journal;

    testing::LogCapture log;
    FrameScheduler scheduler;
    TweenRunner tweens;
    World world{scheduler};
    Container container;
    ComponentRegistry registry;
    std::shared_ptr<Theme> theme = std::make_shared<Theme>();
    std::shared_ptr<TemplateLibrary> templates;
    std::shared_ptr<TestAssetsLoader> loader = std::make_shared<TestAssetsLoader>();
    Canvas* canvas = nullptr;
    std::unique_ptr<UiInput> input;
    ConnectionGroup subscriptions;
    double now = 0.0;
};

}  // namespace plumerin
