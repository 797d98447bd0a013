// The daily rewards window: a row of free rewards, each with its collect button or the countdown to its return,
// and the chain paid with rewarded ads, collected one item after another each universal day, with its progress
// points and the countdown to the next day. A claim pays at once and then plays its item's animation.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/di/container.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "progression/daily_rewards/daily_rewards_configs.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_window_animator.h"

#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <vector>

namespace plumerin {

class FrameScheduler;
class IAdsAnalyticsService;
class IDailyRewardsHandler;
class IFreeDailyRewardsInfoProvider;
class IInventoryController;
class ILivesDataHandler;
class INoInternetNotifier;
class INotificationsManager;
class IPaidDailyRewardsInfoProvider;
class IRealTimeProvider;
class IRewardedAdsHandler;
class IUIEffectsProvider;
class SignalBus;
class TweenRunner;

// "{0}m {1}s" with the total minutes, so an hour and a half left reads "90m 0s".
std::string DailyRewardCountdownText(TimeSpan left);

// One item of either list: its caption and the event its collection raises with the item's type and count.
template <class T>
class BaseDailyRewardPickView : public Component {
public:
    // `caption`: the path of the item's caption.
    void Load(const TemplateAttributes& attributes) { _captionPath = attributes.Required("caption"); }

    virtual void Init(T rewardItem);
    virtual void CollectButton();
    const T& RewardItem() const { return _rewardItem; }

    Event<const std::string&, int> RewardOfTypePicked;

protected:
    std::string _captionPath;
    T _rewardItem;
};

// Counts a free item's return down, by the real clock, once a second of game time.
class DailyRewardItemCountdownView final : public Component {
public:
    // `caption`: the path of the label.
    void Load(const TemplateAttributes& attributes) { _captionPath = attributes.Required("caption"); }
    void Construct(IRealTimeProvider& realTime, FrameScheduler& scheduler) {
        _realTime = &realTime;
        _scheduler = &scheduler;
    }
    void Init(DateTime lastPickedTime, int minutes);

    Event<> CountdownFinished;

protected:
    void OnDisabled() override { std::exchange(_routine, {}).Cancel(); }

private:
    Task<void> Run(CancellationToken token);

    std::string _captionPath;
    DateTime _resetTime;
    CancellationSource _routine;
    IRealTimeProvider* _realTime = nullptr;
    FrameScheduler* _scheduler = nullptr;
};

class FreeDailyRewardPickView final : public BaseDailyRewardPickView<FreeDailyRewardItem> {
public:
    // Also `collect`: the object shown while the item can be collected; `button`: its collect button;
    // `countdown`: the path of the countdown view.
    void Load(const TemplateAttributes& attributes);
    void Construct(IDailyRewardsHandler& handler, IFreeDailyRewardsInfoProvider& free,
                   INotificationsManager& notifications) {
        _handler = &handler;
        _free = &free;
        _notifications = &notifications;
    }
    void Init(FreeDailyRewardItem rewardItem) override;
    void CollectButton() override;

protected:
    void OnCreated() override;

private:
    void Refresh();

    std::string _collectPath;
    std::string _buttonPath;
    std::string _countdownPath;
    IDailyRewardsHandler* _handler = nullptr;
    IFreeDailyRewardsInfoProvider* _free = nullptr;
    INotificationsManager* _notifications = nullptr;
    ConnectionGroup _connections;
};

PLUMERIN_ENUM(PaidDailyRewardPickViewStates, int, Unknown = 0, Claimed = 1, Available = 2, Unavailable = 3)

class PaidDailyRewardPickView final : public BaseDailyRewardPickView<PaidDailyRewardItem> {
public:
    // Also `viewId`: the number the ad's analytics carries; `collect` (with its button at `button`),
    // `toBeUnlocked`, `claimed`: the three looks.
    void Load(const TemplateAttributes& attributes);
    void Construct(INoInternetNotifier& noInternet, IDailyRewardsHandler& handler, IRewardedAdsHandler& ads,
                   Lazy<IAdsAnalyticsService> analytics) {
        _noInternet = &noInternet;
        _handler = &handler;
        _ads = &ads;
        _analytics = std::move(analytics);
    }
    void CollectButton() override;
    void SetState(PaidDailyRewardPickViewStates state);
    PaidDailyRewardPickViewStates CurrentState() const { return _state; }

protected:
    void OnCreated() override;

private:
    Task<void> WatchAdAndCollect();

    int _viewId = 0;
    std::string _collectPath;
    std::string _buttonPath;
    std::string _toBeUnlockedPath;
    std::string _claimedPath;
    PaidDailyRewardPickViewStates _state = PaidDailyRewardPickViewStates::Unknown;
    bool _watching = false;
    INoInternetNotifier* _noInternet = nullptr;
    IDailyRewardsHandler* _handler = nullptr;
    IRewardedAdsHandler* _ads = nullptr;
    Lazy<IAdsAnalyticsService> _analytics{nullptr};
    ScopedConnection _click;
};

// The free row: pick views matched to the configuration's items by position.
class FreeDailyRewardsView final : public Component {
public:
    // `items`: the pick views' paths in display order.
    void Load(const TemplateAttributes& attributes) { _itemPaths = attributes.Paths("items"); }
    void Construct(IDailyRewardsHandler& handler) { _handler = &handler; }
    void Init();
    std::vector<FreeDailyRewardPickView*> RewardItems() const;

private:
    std::vector<std::string> _itemPaths;
    IDailyRewardsHandler* _handler = nullptr;
};

// The chain: the items of today are claimed, the first one after them can be collected, the rest wait.
class PaidDailyRewardsView final : public Component {
public:
    void Load(const TemplateAttributes& attributes) { _itemPaths = attributes.Paths("items"); }
    void Construct(IDailyRewardsHandler& handler, IPaidDailyRewardsInfoProvider& paid) {
        _handler = &handler;
        _paid = &paid;
    }
    void SetUpPaidRewardItems();
    std::vector<PaidDailyRewardPickView*> RewardItems() const;

private:
    std::vector<std::string> _itemPaths;
    IDailyRewardsHandler* _handler = nullptr;
    IPaidDailyRewardsInfoProvider* _paid = nullptr;
};

class DailyRewardProgressItemView final : public Component {
public:
    // `checkMark`, `current`: the paths of the two marks.
    void Load(const TemplateAttributes& attributes);
    void Show(bool claimed, bool current);

private:
    std::string _checkMarkPath;
    std::string _currentPath;
};

// One point per chain item and a bar filled to the current one.
class DailyRewardsCollectionProgressView final : public Component {
public:
    // `points`: the points' paths; `progress`: the filled image; `fillDuration` (0.3 s).
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }
    // Index -1 stands for everything collected.
    void Init(int index, bool abruptly);

protected:
    void OnDestroyed() override { _tween.Kill(); }

private:
    std::vector<std::string> _pointPaths;
    std::string _progressPath;
    float _fillDuration = 0.3f;
    TweenRunner* _tweens = nullptr;
    Tween _tween;
};

// Pays an item of its type and shows it flying home.
class DailyRewardsClaimProcessor : public Component {
public:
    virtual const std::string& Type() const { return _type; }
    void SetType(std::string type) { _type = std::move(type); }
    // Hands the prize out with the collection's receipt; called in the same call that marks the collection, and
    // turned away when a kill came between the payment and the mark and the collection is made again.
    virtual void GrantReward(const std::string& receipt, int count) = 0;
    // The animation alone; the prize is already in the inventory.
    virtual Task<void> ProcessRewardClaiming(int count) = 0;

protected:
    std::string _type;
};

class CoinRewardClaimProcessor final : public DailyRewardsClaimProcessor {
public:
    // `countCaption`: the "+50" label; `offset`: how far it rises; `moveDuration` (1 s), `fadeDuration` (0.3 s).
    void Load(const TemplateAttributes& attributes);
    void Construct(IInventoryController& inventory, IUIEffectsProvider& effects, TweenRunner& tweens) {
        _inventory = &inventory;
        _effects = &effects;
        _tweens = &tweens;
    }
    void GrantReward(const std::string& receipt, int count) override;
    Task<void> ProcessRewardClaiming(int count) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override { _coinsTextTween.Kill(); }

private:
    void ShowCountText(int count);

    std::string _countCaptionPath;
    glm::vec3 _offset{0.0f, -60.0f, 0.0f};
    float _moveDuration = 1.0f;
    float _fadeDuration = 0.3f;
    glm::vec3 _startPosition{0.0f};
    IInventoryController* _inventory = nullptr;
    IUIEffectsProvider* _effects = nullptr;
    TweenRunner* _tweens = nullptr;
    Tween _coinsTextTween;
};

// Infinite lives for its own duration, whatever the item's count says; the hearts fly to the top panel's lives.
class InfiniteLivesRewardClaimProcessor final : public DailyRewardsClaimProcessor {
public:
    // `minutes` (15).
    void Load(const TemplateAttributes& attributes);
    void Construct(ILivesDataHandler& lives, IUIEffectsProvider& effects) {
        _lives = &lives;
        _effects = &effects;
    }
    void GrantReward(const std::string& receipt, int count) override;
    Task<void> ProcessRewardClaiming(int count) override;

private:
    int _minutes = 15;
    ILivesDataHandler* _lives = nullptr;
    IUIEffectsProvider* _effects = nullptr;
};

// Pays each pick at once and then plays its processor's animation under an overlay that fades in and out.
class DailyRewardsClaimProcessingController final : public Component {
public:
    // `free`, `paid`: the two lists; `processors`: the processors' paths; `overlay`: the canvas group of the
    // overlay; `fadeDuration` (0.3 s).
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens, FrameScheduler& scheduler, IDailyRewardsHandler& handler) {
        _tweens = &tweens;
        _scheduler = &scheduler;
        _handler = &handler;
    }
    void Init();
    // Pays, then animates; false for a type no processor takes, which pays nothing.
    bool Claim(const std::string& type, int count);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Task<void> Animate(DailyRewardsClaimProcessor& processor, int count);
    Task<void> FadeOverlay(float alpha);

    std::string _freePath;
    std::string _paidPath;
    std::vector<std::string> _processorPaths;
    std::string _overlayPath;
    float _fadeDuration = 0.3f;
    TweenRunner* _tweens = nullptr;
    FrameScheduler* _scheduler = nullptr;
    IDailyRewardsHandler* _handler = nullptr;
    Tween _coinsTween;
    ConnectionGroup _picks;
};

class DailyRewardsWindow final : public UIWindow {
public:
    // Also `free`, `paid`, `progress`, `claims`, `countdown`: the paths of its parts.
    void Load(const TemplateAttributes& attributes);
    TypeId WindowType() const override { return TypeId::Of<DailyRewardsWindow>(); }
    void Construct(SignalBus& bus, IRealTimeProvider& realTime, IDailyRewardsHandler& handler);

protected:
    void OnCreated() override;
    void OnLateUpdate(float deltaSeconds) override;
    void OnDestroyed() override;
    Task<void> OnWindowOpened() override;
    Task<void> OnWindowClosed() override;

private:
    void SetUpChain(bool abruptly);
    void StartCountdownIfNecessary();
    void CountDown();

    std::string _freePath;
    std::string _paidPath;
    std::string _progressPath;
    std::string _claimsPath;
    std::string _countdownPath;
    SignalBus* _bus = nullptr;
    IRealTimeProvider* _realTime = nullptr;
    IDailyRewardsHandler* _handler = nullptr;
    std::function<void()> _countDownMethodDelegate;
    DateTime _endTime;
    ConnectionGroup _signals;
};

// Pops its element in from nothing with a slight overshoot.
class WindowOpenWithPulseAnimator final : public UIWindowAnimator {
public:
    // `target`: the path of the element (this object by default); `duration` (0.35 s).
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }
    Task<void> PlayAnimationFlow() override;

private:
    std::string _targetPath;
    float _animationDuration = 0.35f;
    TweenRunner* _tweens = nullptr;
};

}  // namespace plumerin
