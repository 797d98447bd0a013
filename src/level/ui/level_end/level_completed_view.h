// The completed-level panel: the level's number, the location coins, coins and piggy-bank coins counting up, and
// the way on, with or without doubling the reward for a rewarded ad.
#pragma once

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/di/container.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <optional>
#include <string>

namespace plumerin {

class FrameScheduler;
class IAdsAnalyticsService;
class ILevelDataHandler;
class ILevelFlowController;
class ILevelRewardsController;
class ILocationCoinsHandler;
class INoInternetNotifier;
class IRewardedAdsHandler;
class ISoundsPlayer;
class IVibrationsPlayer;
class Label;
class TweenRunner;
struct GeneralGameSettings;
struct LevelCompleteAnimationConfig;

class LevelCompletedView final : public Component {
public:
    // levelFormat: the level text with {0} for the number; the paths of its parts below this object
    void Load(const TemplateAttributes& attributes);
    // The flow and the analytics are looked up at the press, so the panel can be built before level play is.
    void Construct(ISoundsPlayer& sounds, IVibrationsPlayer& vibrations, Lazy<IAdsAnalyticsService> adsAnalytics,
                   GeneralGameSettings& settings, ILevelDataHandler& levels, INoInternetNotifier& noInternet,
                   IRewardedAdsHandler& ads, Lazy<ILevelFlowController> flow, ILocationCoinsHandler& locationCoins,
                   ILevelRewardsController& rewards, LevelCompleteAnimationConfig& config, TweenRunner& tweens,
                   FrameScheduler& scheduler);

    // Writes the level's number at once, then counts the three amounts up after the panel's pause.
    Task<void> SetupViewAsync();
    // Leaves the level; only the first press counts, and none while the doubling ad is under way.
    void NextLevelButton();
    void GetPrizesForAdWatchButton();

    bool AwaitsAd() const { return _awaitingAd; }

protected:
    void OnCreated() override;

private:
    Task<void> CountUp(Label& label, int to);
    Task<void> DoubleRewardsForAd();
    void SetControlsInteractable(bool interactable);

    std::string _levelFormat = "Level {0}";
    std::string _levelText = "Level";
    std::string _locationCoinsText = "Amounts/Score/Amount";
    std::string _coinsText = "Amounts/Coins/Amount";
    std::string _piggyBankText = "Amounts/PiggyBank/Amount";
    std::string _next = "Next";
    std::string _double = "Double";
    std::string _controls = "Controls";

    ISoundsPlayer* _sounds = nullptr;
    IVibrationsPlayer* _vibrations = nullptr;
    std::optional<Lazy<IAdsAnalyticsService>> _adsAnalytics;
    GeneralGameSettings* _settings = nullptr;
    ILevelDataHandler* _levels = nullptr;
    INoInternetNotifier* _noInternet = nullptr;
    IRewardedAdsHandler* _ads = nullptr;
    std::optional<Lazy<ILevelFlowController>> _flow;
    ILocationCoinsHandler* _locationCoins = nullptr;
    ILevelRewardsController* _rewards = nullptr;
    LevelCompleteAnimationConfig* _config = nullptr;
    TweenRunner* _tweens = nullptr;
    FrameScheduler* _scheduler = nullptr;
    ConnectionGroup _buttons;
    bool _awaitingAd = false;
    bool _left = false;
};

}  // namespace plumerin
