/*
 * Drives the completed-level panel: it shows the amounts earned and then lets the player leave
 * once, directly or after a rewarded ad. SetupViewAsync is started by the window that holds the
 * panel, while the buttons are connected as soon as the panel is created, so a press can come
 * while the amounts are still counting. Two flags govern the presses: one marks that the level has
 * been left and is never set back, the other that an ad is pending. Both ways out end in
 * NextLevelButton, which fires the exit signal.
 */
#include "level/ui/level_end/level_completed_view.h"

#include "contracts/ads/ad_handlers.h"
#include "contracts/economy/location_coins.h"
#include "contracts/level/level_complete_animation_config.h"
#include "contracts/level/level_data.h"
#include "contracts/level/level_flow.h"
#include "core/analytics/level_analytics_services.h"
#include "core/configs/general_settings.h"
#include "core/haptics/vibrations_player.h"
#include "core/sounds/sounds_player.h"
#include "economy/rewards/level_rewards_controller.h"
#include "engine/async/scheduler.h"
#include "engine/async/when_all.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/label.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween_runner.h"
#include "ui/controls/loading_button.h"

#include <cmath>

namespace plumerin {
namespace {

constexpr const char* CountingSound = "Points_counting_2.1.ogg";

}  // namespace

void LevelCompletedView::Load(const TemplateAttributes& attributes) {
    _levelFormat = attributes.String("levelFormat", _levelFormat);
    _levelText = attributes.String("levelText", _levelText);
    _locationCoinsText = attributes.String("locationCoinsText", _locationCoinsText);
    _coinsText = attributes.String("coinsText", _coinsText);
    _piggyBankText = attributes.String("piggyBankText", _piggyBankText);
    _next = attributes.String("next", _next);
    _double = attributes.String("double", _double);
    _controls = attributes.String("controls", _controls);
}

void LevelCompletedView::Construct(ISoundsPlayer& sounds, IVibrationsPlayer& vibrations,
                                   Lazy<IAdsAnalyticsService> adsAnalytics, GeneralGameSettings& settings,
                                   ILevelDataHandler& levels, INoInternetNotifier& noInternet, IRewardedAdsHandler& ads,
                                   Lazy<ILevelFlowController> flow, ILocationCoinsHandler& locationCoins,
                                   ILevelRewardsController& rewards, LevelCompleteAnimationConfig& config,
                                   TweenRunner& tweens, FrameScheduler& scheduler) {
    _sounds = &sounds;
    _vibrations = &vibrations;
    _adsAnalytics = std::move(adsAnalytics);
    _settings = &settings;
    _levels = &levels;
    _noInternet = &noInternet;
    _ads = &ads;
    _flow = std::move(flow);
    _locationCoins = &locationCoins;
    _rewards = &rewards;
    _config = &config;
    _tweens = &tweens;
    _scheduler = &scheduler;
}

void LevelCompletedView::OnCreated() {
    // The panel handles its own buttons, so a window around it must not connect them to the same
    // methods again.
    _buttons.Add(Require<Button>(Object(), _next).Clicked.Connect([this] { NextLevelButton(); }));
    _buttons.Add(Require<Button>(Object(), _double).Clicked.Connect([this] { GetPrizesForAdWatchButton(); }));
}

Task<void> LevelCompletedView::SetupViewAsync() {
    // Read before the level index moves on, so it is the number of the level just completed.
    const auto* saved = _levels->SavedInfo();
    // Without saved info the number shown is 1, the same fallback as in the level window's
    // caption.
    Require<Label>(Object(), _levelText).SetText(Format(_levelFormat, saved ? saved->currentLevelIndex : 1));
    for (const auto* path : {&_locationCoinsText, &_coinsText, &_piggyBankText})
        Require<Label>(Object(), *path).SetText("0");
    _vibrations->LightFeedback();
    // If the panel is destroyed during this pause, the cancellation leaves the method before the
    // sound has started, so there is nothing to stop; that is why the wait stands outside the try
    // block.
    co_await _scheduler->Delay(_config->PanelAnimDuration, DestroyToken());
    Detach(_sounds->PlayAudioSimultaneously(CountingSound, AudioFadeOptions::Immediate(),
                                            AudioSourceOptions(AudioMixerType::SFX, true, 1.0f, 1.0f)));
    // With no reward to report, a default LevelReward takes its place and the counting still runs.
    const auto reward = _rewards->LevelReward().value_or(LevelReward{});
    // Rounded down, so 12.9 location coins are shown as 12.
    const int locationCoins = static_cast<int>(std::floor(_locationCoins->LocationCoins()));
    try {
        // The three counts run side by side for the same duration, so they end together whatever
        // their amounts, and one stop of the sound covers them all.
        co_await WhenAll(CountUp(Require<Label>(Object(), _locationCoinsText), locationCoins),
                         CountUp(Require<Label>(Object(), _coinsText), reward.Coins),
                         CountUp(Require<Label>(Object(), _piggyBankText), reward.PiggyBankCoins));
    } catch (const OperationCancelled&) {
        // The window went mid-count: the loop must not outlive it.
        Detach(_sounds->StopAudio(CountingSound));
        // Passed on so that the task still ends as cancelled rather than as a finished count.
        throw;
    }
    Detach(_sounds->StopAudio(CountingSound));
}

// Counts from 0 to the amount, quickly at first and slower towards the end. For 50, half the time
// gives 50 x 0.875 = 43.75, shown as 43.
Task<void> LevelCompletedView::CountUp(Label& label, int to) {
    const Handle<Label> held(&label);
    co_await _tweens
        ->Value<float>(0.0f, static_cast<float>(to), _config->TextAnimDuration,
                       [held](const float& value) {
                           if (held) held->SetText(Format("{0}", static_cast<int>(std::floor(value))));
                       })
        .SetEase(Ease::OutCubic)
        .SetTarget(*this)
        .Wait(DestroyToken());
    // Writes the exact amount last, so the final text does not depend on how the last float value
    // was rounded down.
    if (held) held->SetText(Format("{0}", to));
}

void LevelCompletedView::NextLevelButton() {
    // The flags are checked here and not only through the controls' state, because the method is
    // public and windows call it directly.
    if (_left || _awaitingAd) return;
    _left = true;
    SetControlsInteractable(false);
    // The optional is empty until Construct has run; the controller itself is fetched only now,
    // through the Lazy.
    if (_flow) _flow->Get().FireExitLevelSignal();
}

void LevelCompletedView::GetPrizesForAdWatchButton() {
    if (_left || _awaitingAd) return;
    Detach(DoubleRewardsForAd());
}

void LevelCompletedView::SetControlsInteractable(bool interactable) {
    Require<CanvasGroup>(Object(), _controls).Interactable = interactable;
}

// Until the ad answers nothing here can be pressed: a late success would otherwise leave the level a second time.
Task<void> LevelCompletedView::DoubleRewardsForAd() {
    // Taken before the wait, because the panel can be destroyed while the ad is showing. After the
    // wait no member may be touched until the handle has been tested.
    const Handle<LevelCompletedView> self(this);
    _awaitingAd = true;
    SetControlsInteractable(false);
    Require<LoadingButton>(Object(), _double).SetLoading(true);
    const bool watched = co_await _ads->ShowRewardedAd(_settings->RewardedAdLoadingAwaitTime);
    if (!self) co_return;
    // Must be cleared before NextLevelButton below, which refuses to act while an ad is pending:
    // the reward would be given but the level not left.
    _awaitingAd = false;
    Require<LoadingButton>(Object(), _double).SetLoading(false);
    if (watched) {
        LogInfo("====== Receiving Rewards for watching rewarded ads.");
        if (_adsAnalytics) _adsAnalytics->Get().PushCollectX2();
        // Reached only when the ad was watched. The reward is given before the exit signal is
        // fired, and the controls stay disabled from here on.
        _rewards->SetupAndGiveRewards();
        NextLevelButton();
        co_return;
    }
    LogWarning("====== Failed to receive rewards for rewarded ads!");
    Detach(_noInternet->ShowNoInternetWindowIfNecessary());
    // A failed ad leaves the panel as it was before the press: the player can try again or go on
    // without doubling.
    SetControlsInteractable(true);
}

}  // namespace plumerin
