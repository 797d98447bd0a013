#include "app/game.h"

#include "app/component_list.h"
#include "app/installer_list.h"
#include "core/installers/project_context_installer.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/interface_resources.h"
#include "engine/async/background_worker.h"
#include "engine/async/scheduler.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source_pool.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/di/container.h"
#include "engine/di/signal_bus.h"
#include "engine/gui/canvas.h"
#include "engine/gui/gui_components.h"
#include "engine/gui/ui_input.h"
#include "engine/platform/application_state.h"
#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "engine/services/ads/house_ads_provider.h"
#include "engine/services/analytics/event_journal.h"
#include "engine/tween/tween_runner.h"

#include <stdexcept>

namespace plumerin {

struct Game::Parts {
    GameOptions Options;
    Window* GameWindow = nullptr;
    glm::ivec2 WindowSize{540, 960};
    glm::ivec2 DrawableSize{540, 960};

    std::shared_ptr<FrameScheduler> Scheduler = std::make_shared<FrameScheduler>();
    std::shared_ptr<MainThreadQueue> MainThread = std::make_shared<MainThreadQueue>();
    std::shared_ptr<BackgroundWorker> Worker = std::make_shared<BackgroundWorker>(*MainThread);
    std::shared_ptr<ApplicationState> Application = std::make_shared<ApplicationState>();
    std::shared_ptr<AssetStore> Assets;
    std::shared_ptr<Theme> GameTheme = std::make_shared<Theme>();
    std::shared_ptr<TemplateLibrary> Templates;
    std::shared_ptr<ComponentRegistry> Components = std::make_shared<ComponentRegistry>();
    std::shared_ptr<AudioDevice> Audio;
    std::shared_ptr<AudioMixer> Mixer;
    std::shared_ptr<AudioSourcePool> Sources;
    std::shared_ptr<Random> Randomness;
    std::shared_ptr<TweenRunner> Tweens = std::make_shared<TweenRunner>();
    std::unique_ptr<InterfaceResources> Interface;
    Canvas* Screen = nullptr;
    std::unique_ptr<UiInput> Input;
    UiDrawList DrawList;
    std::unique_ptr<Container> Project = std::make_unique<Container>();
    std::shared_ptr<World> GameWorld;
    std::unique_ptr<FrameRenderer> Renderer;
    std::shared_ptr<EventJournal> Journal;
    std::shared_ptr<HouseAdsProvider> Ads;
};

namespace {

template <class T>
void BindShared(Container& container, const std::shared_ptr<T>& instance) {
    container.Bind<T>().FromInstance(instance);
}

std::shared_ptr<AssetStore> OpenAssets(const GameOptions& options) {
    auto store = AssetStore::Open(options.PackedAssets, options.AssetsOverride);
    if (!store.Ok()) throw std::runtime_error("Cannot open the game's assets: " + store.Error());
    return std::make_shared<AssetStore>(std::move(store).Value());
}

}  // namespace

Game::Game(GameOptions options, Window* window) : _parts(std::make_unique<Parts>()) {
    auto& parts = *_parts;
    parts.Options = std::move(options);
    parts.GameWindow = window;
    parts.WindowSize = parts.DrawableSize = parts.Options.ScreenSize;
    parts.Assets = OpenAssets(parts.Options);
    if (parts.Assets->Exists("UI/Theme.xml"))
        parts.GameTheme->Load(parts.Assets->ReadText("UI/Theme.xml").Value(), "UI/Theme.xml");
    parts.Templates = std::make_shared<TemplateLibrary>(
        [assets = parts.Assets](std::string_view address) -> std::optional<std::string> {
            auto text = assets->ReadText(std::string(address) + ".xml");
            if (!text.Ok()) return std::nullopt;
            return std::move(text).Value();
        },
        parts.GameTheme);
    RegisterGuiComponents(*parts.Components);
    RegisterGameComponents(*parts.Components);
    auto interface = InterfaceResources::Load(parts.Assets);
    if (!interface.Ok()) throw std::runtime_error("Cannot load the interface: " + interface.Error());
    parts.Interface = std::move(interface).Value();
    parts.Audio = std::make_shared<AudioDevice>(parts.Options.Silent ? AudioOutput::Silent : AudioOutput::Default);
    parts.Mixer = std::make_shared<AudioMixer>();
    parts.Sources = std::make_shared<AudioSourcePool>(parts.Audio);
    parts.Randomness = std::make_shared<Random>(parts.Options.Seed);
    if (!parts.Options.Clock) parts.Options.Clock = std::make_shared<SystemWallClock>();
    parts.GameWorld = std::make_shared<World>(*parts.Scheduler);

    auto& container = *parts.Project;
    BindShared(container, parts.Scheduler);
    BindShared(container, parts.MainThread);
    BindShared(container, parts.Worker);
    BindShared(container, parts.Application);
    BindShared(container, parts.Assets);
    BindShared(container, parts.Templates);
    BindShared(container, parts.Components);
    BindShared(container, parts.Audio);
    BindShared(container, parts.Mixer);
    BindShared(container, parts.Sources);
    BindShared(container, parts.Randomness);
    BindShared(container, parts.GameWorld);
    BindShared(container, parts.Tweens);
    container.Bind<WallClock>().FromInstance(parts.Options.Clock);
    if (!parts.Options.DataFolder.empty())
        container.Bind<Preferences>().FromInstance(std::make_shared<Preferences>(parts.Options.DataFolder));
    parts.Journal = std::make_shared<EventJournal>(parts.Options.DataFolder, *parts.Options.Clock);
    container.Bind<EventJournal, IAnalyticsProvider, IAttributionProvider, IAppEventsProvider>().FromInstance(
        parts.Journal);
    parts.Ads = std::make_shared<HouseAdsProvider>(
        parts.Options.Ads, *parts.Scheduler, *parts.Templates, *parts.Components,
        [&parts]() -> SceneObject* { return parts.Screen ? &parts.Screen->Object() : nullptr; });
    container.Bind<IAdsProvider>().FromInstance(parts.Ads);
    ProjectContextInstaller(FeatureInstallers()).InstallBindings(container);
    container.Start();

    if (window) parts.Renderer = std::make_unique<FrameRenderer>();
    CreateScreen();
    auto& loading = parts.GameWorld->AddScene("LoadingScene", container);
    loading.Root().AddChild(parts.Components->Instantiate(parts.Templates->Get("Scenes/LoadingScene")));
}

// The canvas every window and overlay of the game is placed on; it lives for the whole run.
void Game::CreateScreen() {
    auto& parts = *_parts;
    auto object = SceneObject::Create("UICanvas");
    auto& canvas = object->AddComponent<Canvas>();
    canvas.SetServices(parts.Interface->Services({}));
    canvas.SetScreen(parts.WindowSize);
    parts.GameWorld->PersistentScene(*parts.Project).Root().AddChild(object);
    parts.Screen = &canvas;
    parts.Input = std::make_unique<UiInput>(canvas);
}

Game::~Game() {
    auto& parts = *_parts;
    // Scene objects first (their waits end by their destroy tokens), then the services, then the clocks.
    parts.Input.reset();
    parts.GameWorld->Shutdown();
    parts.Tweens->Shutdown();
    parts.Project->Dispose();
    // Work still on its way back is dropped: its waiters end as cancelled, here on the main thread.
    parts.Worker.reset();
    parts.MainThread->Close();
    parts.Scheduler->Shutdown();
}

void Game::OnInput(const InputEvent& event) {
    if (const auto* focus = std::get_if<FocusEvent>(&event)) {
        _parts->Application->FocusChanged.Raise(focus->Focused);
        return;
    }
    _parts->Screen->Refresh();
    _parts->Input->Handle(event);
}

EventJournal& Game::Events() { return *_parts->Journal; }

void Game::OnPauseChanged(bool paused) { _parts->Application->PauseChanged.Raise(paused); }

void Game::OnResize(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    _parts->WindowSize = windowSize;
    _parts->DrawableSize = drawableSize;
    _parts->Screen->SetScreen(windowSize);
}

void Game::OnFrame(double deltaSeconds) {
    auto& parts = *_parts;
    parts.MainThread->Drain();
    parts.Scheduler->Tick(deltaSeconds);
    parts.Project->Tick();
    parts.GameWorld->Update(static_cast<float>(deltaSeconds));
    parts.Tweens->Update(static_cast<float>(deltaSeconds));
    parts.Project->LateTick();
    parts.Sources->Update(deltaSeconds);
}

void Game::SetWindow(Window* window) {
    _parts->GameWindow = window;
    _parts->Renderer = window ? std::make_unique<FrameRenderer>() : nullptr;
    if (window) OnResize(window->Size(), window->DrawableSize());
}

bool Game::OnDraw() {
    auto& parts = *_parts;
    if (!parts.Renderer) return false;
    Camera camera;
    parts.Renderer->Begin(camera, parts.DrawableSize, parts.GameWindow->PixelDensity());
    parts.Renderer->SetSky(SkyGradient::Home());
    parts.Screen->Refresh();
    parts.DrawList.Clear();
    parts.DrawList.PixelScale = parts.Screen->Screen().Scale * parts.GameWindow->PixelDensity();
    parts.Screen->Draw(parts.DrawList);
    parts.Interface->Draw(parts.DrawList, parts.Renderer->Overlay());
    parts.Renderer->End();
    return true;
}

bool Game::WantsQuit() const { return _parts->Application->QuitRequested; }
int Game::TargetFrameRate() const { return _parts->Application->TargetFrameRate; }

Container& Game::ProjectContainer() { return *_parts->Project; }
World& Game::GameWorld() { return *_parts->GameWorld; }
FrameScheduler& Game::Scheduler() { return *_parts->Scheduler; }
Canvas& Game::Screen() { return *_parts->Screen; }

}  // namespace plumerin
