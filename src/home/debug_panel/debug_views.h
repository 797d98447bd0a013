// The panel's pages: its own (the debug button, the saves, sounds and haptics, and three caption-only ones) and the
// game's (ads, inventory and lives, leagues, the level flow, the location coins and the colouring, the
// remote-configuration variant and the real time).
// Each page holds only the services it calls; its controls are named parts of its template.
#pragma once

#include "core/analytics/game_analytics_enums.h"
#include "home/debug_panel/debug_panel.h"

#include <optional>
#include <string>
#include <string_view>

namespace plumerin {

class AccountDeletion;
class ColorableLocationViewProvider;
class ColorableLocationsConfig;
class FrameScheduler;
class IBattlePassHandler;
class ICurrentColorableLocationInfoHandler;
class ILocationCoinsHandler;
class ILocationColoringCoinsSpendingHandler;
class ILocationColoringProgressInfoHandler;
class SignalBus;
class UIBlocker;
class UIHandler;
class Dropdown;
class IBannerAdsHandler;
class IInterstitialAdsHandler;
class IInventoryController;
class ILevelFlowController;
class ILivesDataHandler;
class InputField;
class IRealTimeProvider;
class IRemoteConfigSuffixHandler;
class IRewardedAdsHandler;
class ISoundsPlayer;
class ITournamentService;
class IVibrationsPlayer;
class LevelDataHandler;
class SoundsAvailabilityHandler;
class Toggle;
class VibrationsAvailabilityHandler;

// A whole decimal integer, blanks around it allowed; anything else is none.
std::optional<int> ParseDebugInteger(std::string_view text);

// A page with controls: it binds them while it is active and sets its switches from their sources the first time.
class DebugControlsView : public DebugView {
protected:
    void OnEnabled() override;
    void OnDisabled() override { _controls.Clear(); }
    // Sets the controls from their sources; runs once, before anything is bound.
    virtual void OnFirstActive() {}
    virtual void BindControls() = 0;
    void OnClick(std::string_view button, std::function<void()> action);
    void OnSwitch(std::string_view toggle, std::function<void(bool)> action);
    void OnChoice(std::string_view dropdown, std::function<void(int)> action);
    Toggle& Switch(std::string_view path) const;
    InputField& Field(std::string_view path) const;
    Dropdown& Choice(std::string_view path) const;

private:
    ConnectionGroup _controls;
    bool _seenActive = false;
};

class DebugButtonVisibilityDebugView final : public DebugControlsView {
public:
    void Construct(DebugPanelButtonVisibilityApplier& visibility) { _visibility = &visibility; }

protected:
    void OnFirstActive() override;
    void BindControls() override;

private:
    DebugPanelButtonVisibilityApplier* _visibility = nullptr;
};

// Erases the stored preferences, the saved files or both; with the quit switch on, the game quits after, and
// nothing it saves on the way out comes back.
class SavedAppInfoDebugView final : public DebugControlsView {
public:
    void Construct(AccountDeletion& deletion) { _deletion = &deletion; }
    void DeleteAllPreferences(bool quit);
    void ClearPersistentSaves(bool quit);
    void ResetAllSaves(bool quit);

protected:
    void BindControls() override;

private:
    bool QuitAfter() const;
    void Finish(bool quit);
    AccountDeletion* _deletion = nullptr;
};

class SoundsAndVibrationsDebugView final : public DebugControlsView {
public:
    static constexpr std::string_view PackedSound = "TestSoundFromResources";
    static constexpr std::string_view DownloadedSound = "TestSoundFromAddressables";

    void Construct(SoundsAvailabilityHandler& sounds, VibrationsAvailabilityHandler& vibrations,
                   IVibrationsPlayer& vibrationsPlayer, ISoundsPlayer& player);

protected:
    void OnFirstActive() override;
    void BindControls() override;

private:
    SoundsAvailabilityHandler* _sounds = nullptr;
    VibrationsAvailabilityHandler* _vibrations = nullptr;
    IVibrationsPlayer* _vibrationsPlayer = nullptr;
    ISoundsPlayer* _player = nullptr;
};

class AdvertisementTestDebugView final : public DebugControlsView {
public:
    void Construct(IBannerAdsHandler& banner, IInterstitialAdsHandler& interstitial, IRewardedAdsHandler& rewarded);

protected:
    void BindControls() override;

private:
    IBannerAdsHandler* _banner = nullptr;
    IInterstitialAdsHandler* _interstitial = nullptr;
    IRewardedAdsHandler* _rewarded = nullptr;
};

class InventoryDebugView final : public DebugControlsView {
public:
    void Construct(IInventoryController& inventory, ILivesDataHandler& lives);
    void Add();
    void Reset();

protected:
    void OnFirstActive() override;
    void BindControls() override;

private:
    // The chosen kind, or none with the error logged.
    std::optional<InventoryType> ChosenType() const;
    IInventoryController* _inventory = nullptr;
    ILivesDataHandler* _lives = nullptr;
};

// Moves the season on without playing: one won level, or the rest of the current stage; and opens the pass.
class BattlePassDebugView final : public DebugControlsView {
public:
    void Construct(IBattlePassHandler& battlePass, UIHandler& windows) {
        _battlePass = &battlePass;
        _windows = &windows;
    }
    // Counts won levels until the stage index moves; nothing once the last stage is done or no season runs.
    void CompleteStage();

protected:
    void BindControls() override;

private:
    IBattlePassHandler* _battlePass = nullptr;
    UIHandler* _windows = nullptr;
};

class LeaguesDebugView final : public DebugControlsView {
public:
    void Construct(ITournamentService& leagues) { _leagues = &leagues; }

protected:
    void BindControls() override;

private:
    ITournamentService* _leagues = nullptr;
};

class LevelFlowDebugView final : public DebugControlsView {
public:
    void Construct(ILevelFlowController& flow, LevelDataHandler& levels);
    // Levels count from 1: a typed number below that, or text that is no number, moves nowhere.
    void MoveToTypedLevel();
    void Previous();
    void Next();

protected:
    void OnFirstActive() override;
    void BindControls() override;

private:
    int CurrentIndex() const;
    ILevelFlowController* _flow = nullptr;
    LevelDataHandler* _levels = nullptr;
};

// Empties the location coins, or adds a typed whole number of them.
class LocationColoringCoinsDebugView final : public DebugControlsView {
public:
    void Construct(ILocationColoringCoinsSpendingHandler& spending, ILocationCoinsHandler& coins) {
        _spending = &spending;
        _coins = &coins;
    }
    void Add();

protected:
    void BindControls() override;

private:
    ILocationColoringCoinsSpendingHandler* _spending = nullptr;
    ILocationCoinsHandler* _coins = nullptr;
};

// Jumps to a location with every one before it complete, colours the rest of the current location over the
// colouring window, and switches the debug speed (ten coins a tick, kept in its save).
class LocationColoringDebugView final : public DebugControlsView {
public:
    static constexpr int CompletionDelayMilliseconds = 1000;

    void Construct(ILocationColoringCoinsSpendingHandler& spending, ILocationColoringProgressInfoHandler& progress,
                   ICurrentColorableLocationInfoHandler& current, ColorableLocationsConfig& config,
                   ColorableLocationViewProvider& views, UIBlocker& blocker, SignalBus& bus, FrameScheduler& scheduler);
    // Completes every location listed before the chosen one and makes the chosen one current.
    void JumpToChosenLocation();
    // Opens the colouring and completes the current location's objects one by one; the interface is blocked
    // until they are done, however that ends.
    void CompleteCurrentLocation();
    void SetDebugSpeed(bool enabled);

protected:
    void OnFirstActive() override;
    void BindControls() override;

private:
    ILocationColoringCoinsSpendingHandler* _spending = nullptr;
    ILocationColoringProgressInfoHandler* _progress = nullptr;
    ICurrentColorableLocationInfoHandler* _current = nullptr;
    ColorableLocationsConfig* _config = nullptr;
    ColorableLocationViewProvider* _views = nullptr;
    UIBlocker* _blocker = nullptr;
    SignalBus* _bus = nullptr;
    FrameScheduler* _scheduler = nullptr;
};

class RemoteConfigDebugView final : public DebugControlsView {
public:
    void Construct(IRemoteConfigSuffixHandler& suffix) { _suffix = &suffix; }

protected:
    void OnCreated() override;
    void BindControls() override;

private:
    void Changed(int option);
    IRemoteConfigSuffixHandler* _suffix = nullptr;
};

class TimeDebugView final : public DebugControlsView {
public:
    void Construct(IRealTimeProvider& time) { _time = &time; }

protected:
    void OnFirstActive() override;
    void BindControls() override;

private:
    IRealTimeProvider* _time = nullptr;
};

void RegisterDebugViewComponents(ComponentRegistry& registry);

}  // namespace plumerin
