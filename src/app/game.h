// The whole game: the composition root, the world, the order of a frame and its drawing. A window or the test
// driver hosts it; the simulation runs the same without a GL context.
#pragma once

#include "engine/gui/ui_rect.h"
#include "engine/platform/host.h"
#include "engine/platform/network.h"
#include "engine/services/ads/house_ads_provider.h"
#include "engine/services/remote_config/remote_config_provider.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace plumerin {

class AssetStore;
class AudioDevice;
class Container;
class FrameScheduler;
class SignalBus;
class WallClock;
class Window;
class World;
class ApplicationState;
class Canvas;
class SceneObject;

class EventJournal;
class ExternalLinks;

struct GameOptions {
    std::filesystem::path DataFolder;
    std::filesystem::path PackedAssets;
    // Files here take the place of packed ones with the same name.
    std::filesystem::path AssetsOverride;
    std::uint64_t Seed = 0;
    std::shared_ptr<WallClock> Clock;
    bool Silent = false;
    HouseAdsSettings Ads;
    // The device's link: asked of the operating system, or fixed by a host that replays play.
    NetworkAccess::Link Network = NetworkAccess::Link::Device;
    // Remote values published on top of every fetch, by key, as a server would publish them.
    RemoteConfigValues PublishedRemoteValues;
    // Opens the support mail and the privacy page; the desktop's own opener when none is given.
    std::shared_ptr<ExternalLinks> Links;
    // Design-pixel size used when there is no window.
    glm::ivec2 ScreenSize{540, 960};
    // The scene that starts the game; a development tool may start with none and build its own.
    std::string FirstScene = "Scenes/LoadingScene";
    // Feature installers a development tool leaves out, by name, to bind its own services in their place.
    std::vector<std::string> LeftOutInstallers;
    // Bindings a development tool adds after the feature installers, before the services start.
    std::function<void(Container&)> ExtraBindings;
};

class Game final : public HostClient {
public:
    // Throws with one clear line when the packed assets cannot be opened.
    Game(GameOptions options, Window* window);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game() override;

    void OnInput(const InputEvent& event) override;
    void OnPauseChanged(bool paused) override;
    void OnResize(glm::ivec2 windowSize, glm::ivec2 drawableSize) override;
    void OnFrame(double deltaSeconds) override;
    bool OnDraw() override;
    bool WantsQuit() const override;
    int TargetFrameRate() const override;
    std::optional<UiRect> TextInputArea() const override;

    Container& ProjectContainer();
    World& GameWorld();
    FrameScheduler& Scheduler();
    // Draws into this window from now on (the test driver makes one for its first screenshot).
    void SetWindow(Window* window);
    // The interface canvas that windows open on.
    Canvas& Screen();
    // The last frame left the world out: an opaque window covered the whole screen.
    bool WorldCovered() const;
    // Where analytics, attribution and app events go; tools tap it to report what the game sent.
    EventJournal& Events();

private:
    std::shared_ptr<SceneObject> CreateScreen();

    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace plumerin
