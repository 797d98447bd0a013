/*
 * Runs the offer as two views in one window and reduces the player's choice to a single
 * ReviveWindowResult. Opening connects the controls and shows the revive view; from there a
 * control switches views, starts an ad or goes through Answer, which completes the source behind
 * the task from AwaitUserReviveResponse. Answering does not close the window, so the controls stay
 * connected until OnWindowClosed clears them and cancels a wait that is still open. Construct has
 * to come before opening, because the services are used without a null check.
 */
#include "level/ui/level_end/revive_window.h"

#include "board/objectives/objectives_config.h"
#include "contracts/ads/ad_handlers.h"
#include "core/configs/general_settings.h"
#include "core/sounds/sounds_player.h"
#include "economy/inventory/inventory_controller.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"
#include "ui/controls/click_and_hold_button_handler.h"
#include "ui/controls/loading_button.h"
#include "ui/controls/ui_hider.h"

namespace plumerin {
namespace {

constexpr const char* LoseSound = "Lose_2.2.ogg";
constexpr const char* RegretSound = "Lose_regret_2.1.ogg";

constexpr const char* ReviveViewPath = "SafeArea/Views/ReviveView";
constexpr const char* GiveUpViewPath = "SafeArea/Views/GiveUpView";
// Parent of both views but not of the hold control, so this group can be disabled while the hold
// control still hears its release.
constexpr const char* ViewsPath = "SafeArea/Views";
constexpr const char* HoldToSeePath = "SafeArea/HoldToSee";
constexpr const char* BodyPath = "SafeArea/Views/ReviveView/Body";

}  // namespace

void ReviveWindow::Construct(UIHider& hider, ISoundsPlayer& sounds, Lazy<ObjectivesConfig> objectives,
                             IRewardedAdsHandler& ads, GeneralGameSettings& settings, INoInternetNotifier& noInternet,
                             IInventoryController& inventory, TweenRunner& tweens) {
    _hider = &hider;
    _sounds = &sounds;
    _objectives = std::move(objectives);
    _ads = &ads;
    _settings = &settings;
    _noInternet = &noInternet;
    _inventory = &inventory;
    _tweens = &tweens;
}

Task<ReviveWindowResult> ReviveWindow::AwaitUserReviveResponse() {
    // A new source per call: an answer given before the call is not carried into the new wait, so
    // ask for the task before the player can press anything.
    _response = CompletionSource<ReviveWindowResult>();
    return _response.AsTask();
}

// An ad can finish after the player has chosen something else; the Try form drops that late result
// instead of failing on a source already completed.
void ReviveWindow::Answer(const ReviveWindowResult& result) { _response.TrySetResult(result); }

void ReviveWindow::ConnectControls() {
    const auto connect = [this](const std::string& path, void (ReviveWindow::*action)()) {
        // The method pointer is captured by value, because the handler runs long after this local
        // lambda is gone.
        _controls.Add(Require<Button>(Object(), path).Clicked.Connect([this, action] { (this->*action)(); }));
    };
    connect(std::string(BodyPath) + "/Offers/Coins", &ReviveWindow::ReviveForCoinsButton);
    connect(std::string(BodyPath) + "/Offers/Ad", &ReviveWindow::ReviveForAdsButton);
    connect(std::string(BodyPath) + "/NoThanks", &ReviveWindow::ShowGiveUpView);
    // Closing a popup is not an answer: the cross of the offer leads to the give-up question, and
    // the cross there leads back to the offer.
    connect(std::string(ReviveViewPath) + "/Popup/Frame/Close", &ReviveWindow::ShowGiveUpView);
    connect(std::string(ReviveViewPath) + "/Home", &ReviveWindow::OpenHomeWindow);
    connect(std::string(GiveUpViewPath) + "/Body/GiveUp", &ReviveWindow::TolerateLevelFailureButton);
    connect(std::string(GiveUpViewPath) + "/Body/KeepPlaying", &ReviveWindow::ShowReviveView);
    connect(std::string(GiveUpViewPath) + "/Popup/Frame/Close", &ReviveWindow::ShowReviveView);
    auto& hold = Require<ClickAndHoldButtonHandler>(Object(), std::string(HoldToSeePath) + "/Peek");
    _controls.Add(hold.ButtonPressed.Connect([this] { HideViews(); }));
    _controls.Add(hold.ButtonReleased.Connect([this] { ShowViews(); }));
}

Task<void> ReviveWindow::OnWindowOpened() {
    ConnectControls();
    // Detached, so opening the window does not wait on the sound's task.
    Detach(_sounds->PlayAudio(LoseSound));
    ShowRevive();
    return UIWindowWithParams::OnWindowOpened();
}

// The flow closes the window; a close before any answer (a win meanwhile) ends the wait without one, and an
// interface faded by the hold control comes back.
Task<void> ReviveWindow::OnWindowClosed() {
    // Disconnected first, so no press can answer or switch views during the rest of the close.
    _controls.Clear();
    _response.TrySetCanceled();
    // The release handler was disconnected above and can no longer undo the fade, so it is undone
    // here.
    if (_viewsHidden) {
        _viewsHidden = false;
        _hider->Show();
    }
    return UIWindowWithParams::OnWindowClosed();
}

// A window destroyed without closing (the game shutting down) still ends the wait, even while an ad it started
// keeps its memory.
void ReviveWindow::OnDestroyed() {
    // After an ordinary close the wait has already ended and this changes nothing.
    _response.TrySetCanceled();
    UIWindowWithParams::OnDestroyed();
}

void ReviveWindow::ShowObjective() {
    const auto& parameters = WindowParameters();
    auto& amount = Require<Label>(Object(), std::string(BodyPath) + "/Goal/Amount");
    if (!parameters || parameters->Objectives.empty()) {
        amount.SetText("");
        return;
    }
    // Only the first objective is shown and nothing is sorted here; the caller's order decides.
    // With 12 and 5 left, in that order, the window shows 12.
    const auto& first = parameters->Objectives.front();
    amount.SetText(Format("{0}", first.Amount));
    if (!_objectives) return;
    // A type without an entry, or with an empty sprite, keeps the icon the image already has.
    if (const auto* entry = _objectives->Get().Find(first.Type); entry && !entry->Sprite.empty())
        Require<Image>(Object(), std::string(BodyPath) + "/Goal/Icon").SetSprite(entry->Sprite);
}

void ReviveWindow::ShowRevive() {
    // Without parameters the defaults apply: a cost of 0 and no ad offer.
    const auto parameters = WindowParameters().value_or(ReviveWindowParameters{});
    Require<Label>(Object(), std::string(BodyPath) + "/Offers/Coins/Content/Cost")
        .SetText(Format("{0}", parameters.ReviveForCoinsCost));
    RequireNode(Object(), std::string(BodyPath) + "/Offers/Ad").SetActive(parameters.CanReviveForAds);
    // Needed on the way back from the give-up view, which switches the hold control off.
    RequireNode(Object(), HoldToSeePath).SetActive(true);
    RequireNode(Object(), ReviveViewPath).SetActive(true);
    RequireNode(Object(), GiveUpViewPath).SetActive(false);
    _isReviveViewShown = true;
    ShowObjective();
}

void ReviveWindow::ReviveForCoinsButton() {
    const int cost = WindowParameters().value_or(ReviveWindowParameters{}).ReviveForCoinsCost;
    // The balance is only compared here; no coins are taken. Having exactly the cost is enough:
    // 100 coins pass for a cost of 100, 99 do not.
    if (_inventory->GetInventoryMemberCount(InventoryType::Coins) < cost) {
        // Short of coins the offer stays as it is; the price punches so the player sees what is missing.
        auto& price = RequireNode(Object(), std::string(BodyPath) + "/Offers/Coins/Content");
        // A punch still running from an earlier tap is ended first, so quick taps do not pile up
        // on the scale. SetTarget below ties the new tween to the node, which is how this call
        // finds it next time.
        _tweens->KillTweensOf(&price, true);
        _tweens->PunchScale(price, glm::vec3(0.18f), 0.35f, 6).SetTarget(price);
        return;
    }
    Answer({.IsRevived = true, .HomeScreenRequested = false, .ReviveType = ReviveType::ForCoins});
}

void ReviveWindow::ReviveForAdsButton() { Detach(ReviveForAds()); }

Task<void> ReviveWindow::ReviveForAds() {
    // Taken before the wait, since `this` may no longer be valid when the coroutine resumes.
    const Handle<ReviveWindow> self(this);
    auto& button = Require<Button>(Object(), std::string(BodyPath) + "/Offers/Ad");
    auto& loading = Require<LoadingButton>(Object(), std::string(BodyPath) + "/Offers/Ad");
    // Blocks a second tap from starting another ad. The other controls are not disabled here, so a
    // different answer can still come first.
    button.SetInteractable(false);
    loading.SetLoading(true);
    const bool watched = co_await _ads->ShowRewardedAd(_settings->RewardedAdLoadingAwaitTime);
    // The window may have gone while the ad ran: nothing of it is touched then.
    if (!self) co_return;
    if (watched) {
        LogInfo("====== Reviving after watching a rewarded ad.");
        Answer({.IsRevived = true, .HomeScreenRequested = false, .ReviveType = ReviveType::ForAds});
    } else {
        LogWarning("====== Failed to revive after watching a rewarded ad!");
        Detach(_noInternet->ShowNoInternetWindowIfNecessary());
    }
    // Reached after success and failure alike, so a player whose ad failed can try again. The
    // no-internet notice is detached and does not hold this up.
    loading.SetLoading(false);
    button.SetInteractable(true);
}

// Both flags false mean the level is given up; going home sets its own flag, so the waiting caller
// can tell the two apart.
void ReviveWindow::TolerateLevelFailureButton() { Answer({.IsRevived = false, .HomeScreenRequested = false}); }

void ReviveWindow::OpenHomeWindow() { Answer({.IsRevived = false, .HomeScreenRequested = true}); }

void ReviveWindow::ShowGiveUpView() {
    // With the flag down, HideViews and ShowViews do nothing, which keeps the fade to the revive
    // view.
    _isReviveViewShown = false;
    RequireNode(Object(), HoldToSeePath).SetActive(false);
    RequireNode(Object(), ReviveViewPath).SetActive(false);
    RequireNode(Object(), GiveUpViewPath).SetActive(true);
    Detach(_sounds->StopAudio(LoseSound));
    Detach(_sounds->PlayAudio(RegretSound));
}

void ReviveWindow::ShowReviveView() { ShowRevive(); }

void ReviveWindow::HideViews() {
    if (!_isReviveViewShown) return;
    // Stops the views' buttons from taking presses while the interface is faded.
    Require<CanvasGroup>(Object(), ViewsPath).Interactable = false;
    // Remembered so that a close in the middle of a hold brings the interface back.
    _viewsHidden = true;
    _hider->Hide();
}

void ReviveWindow::ShowViews() {
    if (!_isReviveViewShown) return;
    Require<CanvasGroup>(Object(), ViewsPath).Interactable = true;
    _viewsHidden = false;
    _hider->Show();
}

}  // namespace plumerin
