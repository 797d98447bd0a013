#include "app/game.h"

#include "app/component_list.h"
#include "app/installer_list.h"
#include "core/installers/project_context_installer.h"
#include "core/saves/base_save_wrapper.h"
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
#include "engine/gui/rect_transform.h"
#include "engine/gui/text_drawing.h"
#include "engine/gui/ui_input.h"
#include "engine/platform/application_state.h"
#include "engine/platform/external_links.h"
#include "engine/platform/network.h"
#include "engine/platform/preferences.h"
#include "engine/platform/process.h"
#include "engine/platform/wall_clock.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/mesh_library.h"
#include "engine/render/render_components.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "engine/services/ads/house_ads_provider.h"
#include "engine/services/analytics/event_journal.h"
#include "engine/services/content/content_bundles.h"
#include "engine/services/content/content_fetcher.h"
#include "engine/services/haptics/haptics_device.h"
#include "engine/services/notifications/notification_center.h"
#include "engine/services/remote_config/published_values_provider.h"
#include "engine/tween/tween_runner.h"
#include "home/home_hud/home_hud_controller.h"
#include "home/top_panel/top_panel_controller.h"
#include "ui/controls/ui_effects_holder.h"
#include "ui/controls/ui_hider.h"
#include "ui/input/input_provider.h"
#include "ui/windows/ui_blocker.h"
#include "ui/windows/ui_handler.h"

#include <algorithm>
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
    std::shared_ptr<ContentBundles> Content;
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
    UIHandler* Windows = nullptr;
    std::unique_ptr<UiInput> Input;
    // What the interface does not take goes to the game's touch input.
    std::shared_ptr<InputProvider> Touch;
    UiDrawList DrawList;
    std::unique_ptr<Container> Project = std::make_unique<Container>();
    std::shared_ptr<World> GameWorld;
    std::shared_ptr<MeshLibrary> Meshes;
    std::shared_ptr<TextDrawing> WorldTexts;
    std::unique_ptr<FrameRenderer> Renderer;
    std::unique_ptr<SceneRenderer> Scenes;
    std::uint64_t DrawnInterface = 0;
    bool Drawn = false;
    // Steps in a row that showed nothing new: the screen is still.
    int StillSteps = 0;
    std::shared_ptr<EventJournal> Journal;
    std::shared_ptr<HouseAdsProvider> Ads;
    // None without a data folder, where the schedule would have nowhere to live.
    std::shared_ptr<DesktopNotificationCenter> Notifications;
    bool Focused = true;
    bool Paused = false;
};

namespace {

template <class T>
void BindShared(Container& container, const std::shared_ptr<T>& instance) {
    container.Bind<T>().FromInstance(instance);
}

// A service that is a component on the canvas's own object.
template <class T>
void BindCanvasPart(Container& container, SceneObject& canvas) {
    BindShared(container, std::static_pointer_cast<T>(Require<T>(canvas, "").shared_from_this()));
}

// The top panel and the home bar stand over the windows and under the reward flights and the blocker; both are
// bound for the windows that slide or switch them.
void AddHomeBars(Container& container, SceneObject& canvas, ComponentRegistry& components, TemplateLibrary& templates) {
    auto bars = components.Instantiate(templates.Get("UI/HomeBars"));
    const int windows = RequireNode(canvas, "Windows").SiblingIndex();
    canvas.AddChild(bars);
    bars->SetSiblingIndex(windows + 1);
    BindShared(container, std::static_pointer_cast<TopPanelController>(
                              Require<TopPanelController>(*bars, "TopPanel").shared_from_this()));
    BindShared(container, std::static_pointer_cast<HomeHUDController>(
                              Require<HomeHUDController>(*bars, "HomeHUD").shared_from_this()));
}

std::shared_ptr<AssetStore> OpenAssets(const GameOptions& options) {
    auto store = AssetStore::Open(options.PackedAssets, options.AssetsOverride);
    if (!store.Ok()) throw std::runtime_error("Cannot open the game's assets: " + store.Error());
    return std::make_shared<AssetStore>(std::move(store).Value());
}

// Downloaded bundles live in the data folder; without one nothing can be cached, so nothing is downloaded.
std::filesystem::path ContentCacheFolder(const GameOptions& options) {
    return options.DataFolder.empty() ? std::filesystem::path() : options.DataFolder / "ContentCache";
}

std::shared_ptr<IContentFetcher> MakeFetcher(const GameOptions& options) {
    if (options.Network == NetworkAccess::Link::Down) return std::make_shared<UnreachableContentFetcher>();
    return std::make_shared<HttpContentFetcher>();
}

}  // namespace

Game::Game(GameOptions options, Window* window) : _parts(std::make_unique<Parts>()) {
    ReturnLargeBlocksWhenFreed();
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
    RegisterRenderComponents(*parts.Components);
    RegisterGuiComponents(*parts.Components);
    RegisterGameComponents(*parts.Components);
    auto interface = InterfaceResources::Load(parts.Assets);
    if (!interface.Ok()) throw std::runtime_error("Cannot load the interface: " + interface.Error());
    parts.Interface = std::move(interface).Value();
    parts.Meshes =
        std::make_shared<MeshLibrary>([assets = parts.Assets](std::string_view name) -> std::optional<std::string> {
            auto text = assets->ReadText("Meshes/" + std::string(name) + ".xml");
            if (!text.Ok()) return std::nullopt;
            return std::move(text).Value();
        });
    parts.WorldTexts = std::make_shared<TextDrawing>(parts.Interface->Text(), parts.Interface->DefaultFonts());
    parts.Audio = std::make_shared<AudioDevice>(parts.Options.Silent ? AudioOutput::Silent : AudioOutput::Default);
    parts.Mixer = std::make_shared<AudioMixer>();
    parts.Sources = std::make_shared<AudioSourcePool>(parts.Audio);
    parts.Randomness = std::make_shared<Random>(parts.Options.Seed);
    if (!parts.Options.Clock) parts.Options.Clock = std::make_shared<SystemWallClock>();
    parts.GameWorld = std::make_shared<World>(*parts.Scheduler);
    parts.Content =
        std::make_shared<ContentBundles>(*parts.Assets, *parts.Worker, *parts.MainThread, MakeFetcher(parts.Options),
                                         ContentBundlesOptions{.CacheFolder = ContentCacheFolder(parts.Options)});

    auto& container = *parts.Project;
    BindShared(container, parts.Scheduler);
    BindShared(container, parts.MainThread);
    BindShared(container, parts.Worker);
    BindShared(container, parts.Application);
    BindShared(container, parts.Assets);
    BindShared(container, parts.Content);
    BindShared(container, parts.Templates);
    BindShared(container, parts.Components);
    BindShared(container, parts.Audio);
    BindShared(container, parts.Mixer);
    BindShared(container, parts.Sources);
    BindShared(container, parts.Randomness);
    BindShared(container, parts.GameWorld);
    BindShared(container, parts.Tweens);
    BindShared(container, parts.Meshes);
    BindShared(container, parts.WorldTexts);
    container.Bind<WallClock>().FromInstance(parts.Options.Clock);
    container.Bind<NetworkAccess>().FromInstance(std::make_shared<NetworkAccess>(NetworkAccess{parts.Options.Network}));
    if (!parts.Options.PublishedRemoteValues.empty())
        container.Bind<PublishedRemoteValues>().FromInstance(
            std::make_shared<PublishedRemoteValues>(PublishedRemoteValues{parts.Options.PublishedRemoteValues}));
    container.Bind<ExternalLinks>().FromInstance(parts.Options.Links ? parts.Options.Links
                                                                     : std::make_shared<SystemExternalLinks>());
    container.Bind<PersistentDataFolder>().FromInstance(
        std::make_shared<PersistentDataFolder>(PersistentDataFolder{parts.Options.DataFolder}));
    auto screen = CreateScreen();
    if (!parts.Options.DataFolder.empty())
        container.Bind<Preferences>().FromInstance(std::make_shared<Preferences>(parts.Options.DataFolder));
    parts.Journal = std::make_shared<EventJournal>(parts.Options.DataFolder, *parts.Options.Clock);
    container.Bind<EventJournal, IAnalyticsProvider, IAttributionProvider, IAppEventsProvider>().FromInstance(
        parts.Journal);
    parts.Ads = std::make_shared<HouseAdsProvider>(
        parts.Options.Ads, HouseAdsServices{.Scheduler = *parts.Scheduler,
                                            .MainLoop = *parts.MainThread,
                                            .Templates = *parts.Templates,
                                            .Components = *parts.Components,
                                            .Overlay = [&parts]() -> SceneObject* {
                                                return parts.Screen ? &parts.Screen->Object() : nullptr;
                                            },
                                            .EventLog = parts.Journal.get()});
    container.Bind<IAdsProvider>().FromInstance(parts.Ads);
    // Without a window there is no controller to feel.
    container.Bind<HapticsDevice>().FromInstance(window ? OpenHapticsDevice(*parts.Scheduler)
                                                        : std::make_shared<NoHaptics>());
    if (!parts.Options.DataFolder.empty()) {
        parts.Notifications = std::make_shared<DesktopNotificationCenter>(parts.Options.DataFolder, parts.Options.Clock,
                                                                          DesktopOrLogPresenter("Plumerin"));
        container.Bind<NotificationCenter>().FromInstance(parts.Notifications);
    }
    auto installers = FeatureInstallers();
    std::erase_if(installers, [&](const InstallerEntry& entry) {
        return std::ranges::find(parts.Options.LeftOutInstallers, entry.Name) != parts.Options.LeftOutInstallers.end();
    });
    ProjectContextInstaller(std::move(installers)).InstallBindings(container);
    if (parts.Options.ExtraBindings) parts.Options.ExtraBindings(container);
    container.Start();
    parts.Touch = container.ResolveShared<InputProvider>();
    // The canvas joins the world, and its components their services, once every installer has bound them.
    parts.GameWorld->PersistentScene(container).Root().AddChild(screen);
    if (window) SetWindow(window);
    if (parts.Options.FirstScene.empty()) return;
    auto first = parts.Components->Instantiate(parts.Templates->Get(parts.Options.FirstScene));
    parts.GameWorld->AddScene(first->Name(), container).Root().AddChild(first);
}

// The canvas every window and overlay of the game is placed on; it lives for the whole run. Its window manager,
// blocker, hider and effects holder are bound for the features to inject.
std::shared_ptr<SceneObject> Game::CreateScreen() {
    auto& parts = *_parts;
    auto object = parts.Components->Instantiate(parts.Templates->Get("UI/UICanvas"));
    auto& canvas = Require<Canvas>(*object, "");
    canvas.SetServices(parts.Interface->Services({}));
    canvas.SetScreen(parts.WindowSize);
    parts.Screen = &canvas;
    parts.Windows = &Require<UIHandler>(*object, "");
    parts.Input = std::make_unique<UiInput>(canvas);
    auto& container = *parts.Project;
    BindCanvasPart<UIHandler>(container, *object);
    BindCanvasPart<UIBlocker>(container, *object);
    BindCanvasPart<UIHider>(container, *object);
    BindCanvasPart<UIEffectsHolder>(container, *object);
    AddHomeBars(container, *object, *parts.Components, *parts.Templates);
    return object;
}

Game::~Game() {
    auto& parts = *_parts;
    // Scene objects first (their waits end by their destroy tokens), then the services, then the clocks.
    parts.Input.reset();
    parts.Touch.reset();
    parts.GameWorld->Shutdown();
    parts.Tweens->Shutdown();
    parts.Project->Dispose();
    // Transfers in flight end at once rather than holding the worker's threads.
    parts.Content->Stop();
    // Work still on its way back is dropped: its waiters end as cancelled, here on the main thread.
    parts.Worker.reset();
    parts.MainThread->Close();
    parts.Scheduler->Shutdown();
}

void Game::OnInput(const InputEvent& event) {
    if (const auto* focus = std::get_if<FocusEvent>(&event)) {
        _parts->Focused = focus->Focused;
        _parts->Application->FocusChanged.Raise(focus->Focused);
        return;
    }
    // A player at work gets every step again.
    _parts->StillSteps = 0;
    // A pointer event lays the interface out as it finds its target; text and keys go to the focused control.
    if (_parts->Input->Handle(event)) return;
    if (const auto* pointer = std::get_if<PointerEvent>(&event))
        _parts->Touch->Handle(*pointer, static_cast<float>(_parts->WindowSize.y));
}

EventJournal& Game::Events() { return *_parts->Journal; }

std::optional<UiRect> Game::TextInputArea() const {
    auto* focused = _parts->Input ? _parts->Input->Focused() : nullptr;
    if (!focused || !focused->IsActiveAndEnabled()) return std::nullopt;
    const auto* rect = focused->Object().GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    const UiRect design = rect->Rect();
    return UiRect::FromMinMax(_parts->Screen->ToWindow(design.Min()), _parts->Screen->ToWindow(design.Max()));
}

void Game::OnPauseChanged(bool paused) {
    _parts->Paused = paused;
    // The frame left in a window that comes back from the background may be gone: the next one is drawn afresh.
    if (!paused) _parts->Drawn = false;
    _parts->Application->PauseChanged.Raise(paused);
}

void Game::OnResize(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    _parts->WindowSize = windowSize;
    _parts->DrawableSize = drawableSize;
    _parts->Screen->SetScreen(windowSize);
    _parts->Screen->SetPixelDensity(
        windowSize.x > 0 ? static_cast<float>(drawableSize.x) / static_cast<float>(windowSize.x) : 1.0f);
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
    // Reminders show only while the player is away from the game.
    if (parts.Notifications) parts.Notifications->Update(!parts.Focused || parts.Paused);
}

void Game::SetWindow(Window* window) {
    _parts->GameWindow = window;
    _parts->Renderer = window ? std::make_unique<FrameRenderer>() : nullptr;
    _parts->Scenes = window ? std::make_unique<SceneRenderer>(*_parts->Meshes) : nullptr;
    _parts->Drawn = false;
    if (window) OnResize(window->Size(), window->DrawableSize());
}

bool Game::OnDraw() {
    auto& parts = *_parts;
    // Nobody sees a minimised window: nothing is drawn until it comes back.
    if (!parts.Renderer || parts.Paused) return false;
    // Behind an opaque full-screen window the world is neither gathered nor drawn, however it moves, and neither is
    // the interface beneath it.
    const auto covers = parts.Windows->ScreenCovers();
    parts.Scenes->SetCovered(!covers.empty());
    // A frame is drawn only when the world or the interface shows something new.
    const bool worldChanged = parts.Scenes->Prepare(*parts.GameWorld, parts.DrawableSize);
    // Drawing lays the interface out first, once a frame.
    parts.DrawList.Clear();
    parts.Screen->Draw(parts.DrawList, covers);
    const auto interface = parts.DrawList.Signature();
    if (parts.Drawn && !worldChanged && interface == parts.DrawnInterface) {
        ++parts.StillSteps;
        return false;
    }
    parts.StillSteps = 0;
    parts.Scenes->Submit(*parts.Renderer, parts.DrawableSize, parts.DrawList.PixelScale);
    parts.Interface->Draw(parts.DrawList, parts.Renderer->Overlay());
    parts.Renderer->End();
    parts.DrawnInterface = interface;
    parts.Drawn = true;
    return true;
}

bool Game::WantsQuit() const { return _parts->Application->QuitRequested; }
int Game::TargetFrameRate() const {
    // In the background the game only keeps its clocks, timers and saves going, which needs a few steps a second.
    constexpr int BackgroundFrameRate = 10;
    // A screen that has shown nothing new for half a second steps a third as often until it draws again or the
    // player touches it; the host wakes for an input at once, and the first moving frame costs at most a step.
    constexpr int StillFrameRate = 20;
    constexpr int StillAfterSteps = 30;
    const int rate = _parts->Application->TargetFrameRate;
    if (_parts->Paused) return std::min(rate, BackgroundFrameRate);
    return _parts->StillSteps >= StillAfterSteps ? std::min(rate, StillFrameRate) : rate;
}

Container& Game::ProjectContainer() { return *_parts->Project; }
World& Game::GameWorld() { return *_parts->GameWorld; }
FrameScheduler& Game::Scheduler() { return *_parts->Scheduler; }
Canvas& Game::Screen() { return *_parts->Screen; }
bool Game::WorldCovered() const { return _parts->Scenes && _parts->Scenes->IsCovered(); }

}  // namespace plumerin
