// The offer when the board is full: revive for coins or for a rewarded ad, give up for a life, or go home. A
// second view asks the player to confirm giving up, and a hold control fades the interface to show the board.
#pragma once

#include "board/records/grid_data.h"
#include "core/analytics/game_analytics_enums.h"
#include "engine/async/completion_source.h"
#include "engine/base/event.h"
#include "engine/di/container.h"
#include "ui/windows/ui_window.h"

#include <optional>
#include <vector>

namespace plumerin {

class IInventoryController;
class INoInternetNotifier;
class IRewardedAdsHandler;
class ISoundsPlayer;
class TweenRunner;
class UIHider;
struct GeneralGameSettings;
struct ObjectivesConfig;

struct ReviveWindowParameters {
    using InjectedByValue = void;
    // The objectives still to meet, the largest remaining amount first.
    std::vector<ObjectiveItem> Objectives;
    bool CanReviveForAds = false;
    int ReviveForCoinsCost = 0;
};

struct ReviveWindowResult {
    bool IsRevived = false;
    bool HomeScreenRequested = false;
    // Present only with IsRevived.
    std::optional<::plumerin::ReviveType> ReviveType;
};

class ReviveWindow final : public UIWindowWithParams<ReviveWindowParameters> {
public:
    TypeId WindowType() const override { return TypeId::Of<ReviveWindow>(); }
    // The objectives' icons are the board's settings, looked up when the offer first shows one.
    void Construct(UIHider& hider, ISoundsPlayer& sounds, Lazy<ObjectivesConfig> objectives, IRewardedAdsHandler& ads,
                   GeneralGameSettings& settings, INoInternetNotifier& noInternet, IInventoryController& inventory,
                   TweenRunner& tweens);

    // The player's answer; only the first counts. A window closed before an answer ends the wait as cancelled.
    Task<ReviveWindowResult> AwaitUserReviveResponse();

    void ReviveForCoinsButton();
    void ReviveForAdsButton();
    void TolerateLevelFailureButton();
    void OpenHomeWindow();
    void ShowGiveUpView();
    void ShowReviveView();
    // The hold-to-see control, pressed and released.
    void HideViews();
    void ShowViews();

    bool IsReviveViewShown() const { return _isReviveViewShown; }

protected:
    Task<void> OnWindowOpened() override;
    Task<void> OnWindowClosed() override;
    void OnDestroyed() override;

private:
    void ConnectControls();
    void ShowRevive();
    void ShowObjective();
    Task<void> ReviveForAds();
    void Answer(const ReviveWindowResult& result);

    UIHider* _hider = nullptr;
    ISoundsPlayer* _sounds = nullptr;
    std::optional<Lazy<ObjectivesConfig>> _objectives;
    IRewardedAdsHandler* _ads = nullptr;
    GeneralGameSettings* _settings = nullptr;
    INoInternetNotifier* _noInternet = nullptr;
    IInventoryController* _inventory = nullptr;
    TweenRunner* _tweens = nullptr;
    ConnectionGroup _controls;
    CompletionSource<ReviveWindowResult> _response;
    bool _isReviveViewShown = false;
    // The interface is faded out by the hold control and must come back if the window goes meanwhile.
    bool _viewsHidden = false;
};

}  // namespace plumerin
