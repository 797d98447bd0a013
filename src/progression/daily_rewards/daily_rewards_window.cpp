#include "progression/daily_rewards/daily_rewards_window.h"

#include "contracts/ads/ad_handlers.h"
#include "core/analytics/level_analytics_services.h"
#include "core/notifications/notifications_manager.h"
#include "core/time/real_time_provider.h"
#include "economy/inventory/inventory_controller.h"
#include "economy/lives/lives_data_handler.h"
#include "engine/async/scheduler.h"
#include "engine/base/text.h"
#include "engine/di/signal_bus.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween_runner.h"
#include "progression/daily_rewards/daily_rewards_handler.h"
#include "ui/effects/particle_view_options.h"
#include "ui/effects/ui_effects_provider.h"

#include <algorithm>
#include <cmath>

namespace plumerin {
namespace {

std::shared_ptr<ParticleViewOptions> FromCentreOf(const Component& component) {
    const auto centre = Require<RectTransform>(component.Object(), "").Rect().Center();
    return std::make_shared<ParticleViewOptions>(glm::vec3(centre, 0.0f));
}

template <class T>
std::vector<T*> ViewsAt(SceneObject& root, const std::vector<std::string>& paths) {
    std::vector<T*> views;
    views.reserve(paths.size());
    for (const auto& path : paths) views.push_back(&Require<T>(root, path));
    return views;
}

}  // namespace

std::string DailyRewardCountdownText(TimeSpan left) {
    if (left < TimeSpan::Zero()) left = TimeSpan::Zero();
    return Format("{0}m {1}s", left.Ticks() / TimeSpan::TicksPerMinute, left.Seconds());
}

template <class T>
void BaseDailyRewardPickView<T>::Init(T rewardItem) {
    _rewardItem = std::move(rewardItem);
    Require<Label>(this->Object(), _captionPath).SetText(Format(_rewardItem.Caption, _rewardItem.Count));
}

template <class T>
void BaseDailyRewardPickView<T>::CollectButton() {
    RewardOfTypePicked.Raise(_rewardItem.Type, _rewardItem.Count);
}

template class BaseDailyRewardPickView<FreeDailyRewardItem>;
template class BaseDailyRewardPickView<PaidDailyRewardItem>;

void DailyRewardItemCountdownView::Init(DateTime lastPickedTime, int minutes) {
    _resetTime = lastPickedTime.AddMinutes(minutes);
    std::exchange(_routine, {}).Cancel();
    Detach(Run(_routine.Token()));
}

Task<void> DailyRewardItemCountdownView::Run(CancellationToken token) {
    auto& caption = Require<Label>(Object(), _captionPath);
    while (true) {
        caption.SetText(DailyRewardCountdownText(_resetTime - _realTime->GetRealDateTime()));
        co_await _scheduler->Delay(1.0, token);
        if (_realTime->GetRealDateTime() > _resetTime) break;
    }
    CountdownFinished.Raise();
}

void FreeDailyRewardPickView::Load(const TemplateAttributes& attributes) {
    BaseDailyRewardPickView::Load(attributes);
    _collectPath = attributes.Required("collect");
    _buttonPath = attributes.Required("button");
    _countdownPath = attributes.Required("countdown");
}

void FreeDailyRewardPickView::OnCreated() {
    _connections.Add(Require<DailyRewardItemCountdownView>(Object(), _countdownPath).CountdownFinished.Connect([this] {
        Refresh();
    }));
    _connections.Add(Require<Button>(Object(), _buttonPath).Clicked.Connect([this] { CollectButton(); }));
}

void FreeDailyRewardPickView::Init(FreeDailyRewardItem rewardItem) {
    BaseDailyRewardPickView::Init(std::move(rewardItem));
    Refresh();
}

void FreeDailyRewardPickView::Refresh() {
    const bool available = _free->FreeDailyRewardWithIDIsAvailable(_rewardItem.Id);
    auto& countdown = Require<DailyRewardItemCountdownView>(Object(), _countdownPath);
    RequireNode(Object(), _collectPath).SetActive(available);
    countdown.Object().SetActive(!available);
    if (available) return;
    const auto& history = _handler->SavedInfo().FreeItemCollectionHistory;
    const auto entry = std::ranges::find_if(history, [&](const auto& item) { return item.Id == _rewardItem.Id; });
    if (entry != history.end()) countdown.Init(entry->LastPickedTime, _rewardItem.ResetDuration);
}

// The prize is paid inside the pick's event, in this very call, before the collection is marked.
void FreeDailyRewardPickView::CollectButton() {
    if (!_free->FreeDailyRewardWithIDIsAvailable(_rewardItem.Id)) return;
    BaseDailyRewardPickView::CollectButton();
    _handler->MarkFreeDailyRewardItemAsCollected(_rewardItem.Id);
    _notifications->Send(NotificationType::DailyReward, TimeSpan::FromMinutes(_rewardItem.ResetDuration));
    Refresh();
}

void PaidDailyRewardPickView::Load(const TemplateAttributes& attributes) {
    BaseDailyRewardPickView::Load(attributes);
    _viewId = attributes.Int("viewId", 0);
    _collectPath = attributes.Required("collect");
    _buttonPath = attributes.Required("button");
    _toBeUnlockedPath = attributes.Required("toBeUnlocked");
    _claimedPath = attributes.Required("claimed");
}

void PaidDailyRewardPickView::OnCreated() {
    _click = Require<Button>(Object(), _buttonPath).Clicked.Connect([this] { CollectButton(); });
}

void PaidDailyRewardPickView::SetState(PaidDailyRewardPickViewStates state) {
    _state = state;
    RequireNode(Object(), _collectPath).SetActive(state == PaidDailyRewardPickViewStates::Available);
    RequireNode(Object(), _toBeUnlockedPath).SetActive(state == PaidDailyRewardPickViewStates::Unavailable);
    RequireNode(Object(), _claimedPath).SetActive(state == PaidDailyRewardPickViewStates::Claimed);
}

void PaidDailyRewardPickView::CollectButton() {
    if (_watching || _state != PaidDailyRewardPickViewStates::Available) return;
    Detach(WatchAdAndCollect());
}

// An ad that was watched pays even when the window went meanwhile; nothing was ready at once means nothing is paid.
Task<void> PaidDailyRewardPickView::WatchAdAndCollect() {
    _watching = true;
    const auto item = _rewardItem;
    auto* handler = _handler;
    auto* noInternet = _noInternet;
    const Handle<Component> self(this);
    const bool earned = co_await _ads->ShowRewardedAd(0.0f);
    if (self) _watching = false;
    if (!earned) {
        co_await noInternet->ShowNoInternetWindowIfNecessary();
        co_return;
    }
    if (self) {
        BaseDailyRewardPickView::CollectButton();
        _analytics.Get().PushDailyAd(_viewId);
    }
    handler->MarkPaidDailyRewardItemAsCollected(item.Id);
}

void FreeDailyRewardsView::Init() {
    const auto& rewards = _handler->GetFreeDailyRewardsInfo().Info.Rewards;
    const auto views = RewardItems();
    for (std::size_t i = 0; i < views.size(); ++i) {
        views[i]->Object().SetActive(i < rewards.size());
        if (i < rewards.size()) views[i]->Init(rewards[i]);
    }
}

std::vector<FreeDailyRewardPickView*> FreeDailyRewardsView::RewardItems() const {
    return ViewsAt<FreeDailyRewardPickView>(Object(), _itemPaths);
}

std::vector<PaidDailyRewardPickView*> PaidDailyRewardsView::RewardItems() const {
    return ViewsAt<PaidDailyRewardPickView>(Object(), _itemPaths);
}

// On a fresh day the first item is available and the rest wait; each collection moves it one item on.
void PaidDailyRewardsView::SetUpPaidRewardItems() {
    const auto& rewards = _handler->GetPaidDailyRewardsInfo().Info.Rewards;
    const auto views = RewardItems();
    bool placed = false;
    for (std::size_t i = 0; i < views.size(); ++i) {
        auto& view = *views[i];
        view.Object().SetActive(i < rewards.size());
        if (i >= rewards.size()) continue;
        view.Init(rewards[i]);
        const auto& id = rewards[i].Id;
        if (_paid->PaidDailyRewardWithIDIsClaimed(id)) {
            view.SetState(PaidDailyRewardPickViewStates::Claimed);
        } else if (placed) {
            view.SetState(PaidDailyRewardPickViewStates::Unavailable);
        } else if (_paid->PaidDailyRewardWithIDIsAvailable(id)) {
            view.SetState(PaidDailyRewardPickViewStates::Available);
            placed = true;
        } else {
            view.SetState(PaidDailyRewardPickViewStates::Unavailable);
        }
    }
}

void DailyRewardProgressItemView::Load(const TemplateAttributes& attributes) {
    _checkMarkPath = attributes.Required("checkMark");
    _currentPath = attributes.Required("current");
}

void DailyRewardProgressItemView::Show(bool claimed, bool current) {
    RequireNode(Object(), _checkMarkPath).SetActive(claimed);
    RequireNode(Object(), _currentPath).SetActive(current);
}

void DailyRewardsCollectionProgressView::Load(const TemplateAttributes& attributes) {
    _pointPaths = attributes.Paths("points");
    _progressPath = attributes.Required("progress");
    _fillDuration = attributes.Float("fillDuration", _fillDuration);
}

void DailyRewardsCollectionProgressView::Init(int index, bool abruptly) {
    const auto points = ViewsAt<DailyRewardProgressItemView>(Object(), _pointPaths);
    const int count = static_cast<int>(points.size());
    if (index < 0) index = count;
    for (int p = 0; p < count; ++p) points[static_cast<std::size_t>(p)]->Show(p < index, p == index);
    const float fill =
        count > 1 ? std::clamp(static_cast<float>(index) / static_cast<float>(count - 1), 0.0f, 1.0f) : 1.0f;
    _tween.Kill();
    const Handle<Component> image(&Require<Image>(Object(), _progressPath));
    auto set = [image](const float& value) {
        if (image) static_cast<Image&>(*image).FillAmount = value;
    };
    if (abruptly) {
        set(fill);
        return;
    }
    _tween = _tweens->To<float>([image] { return image ? static_cast<Image&>(*image).FillAmount : 0.0f; }, set, fill,
                                _fillDuration);
}

void CoinRewardClaimProcessor::Load(const TemplateAttributes& attributes) {
    _type = attributes.String("type", "Coins");
    _countCaptionPath = attributes.Required("countCaption");
    _offset = attributes.Vec3("offset", _offset);
    _moveDuration = attributes.Float("moveDuration", _moveDuration);
    _fadeDuration = attributes.Float("fadeDuration", _fadeDuration);
}

void CoinRewardClaimProcessor::OnCreated() {
    auto& caption = RequireNode(Object(), _countCaptionPath);
    _startPosition = caption.GetTransform().LocalPosition();
    caption.SetActive(false);
}

void CoinRewardClaimProcessor::OnEnabled() { RequireNode(Object(), _countCaptionPath).SetActive(false); }

void CoinRewardClaimProcessor::GrantReward(const std::string& receipt, int count) {
    _inventory->IncreaseInventoryMembersOnce(
        {.Receipt = receipt, .Items = {{.Type = InventoryType::Coins, .Amount = count}}});
}

Task<void> CoinRewardClaimProcessor::ProcessRewardClaiming(int count) {
    ShowCountText(count);
    co_await _effects->PlayEffect("Coins", FromCentreOf(*this));
}

void CoinRewardClaimProcessor::ShowCountText(int count) {
    auto& caption = RequireNode(Object(), _countCaptionPath);
    auto& label = Require<Label>(Object(), _countCaptionPath);
    label.SetText("+" + std::to_string(count));
    label.Color.a = 0.0f;
    caption.GetTransform().SetLocalPosition(_startPosition);
    caption.SetActive(true);
    const Handle<Component> held(&label);
    _tweens->Fade([held] { return held ? static_cast<Label&>(*held).Color.a : 0.0f; },
                  [held](const float& alpha) {
                      if (held) static_cast<Label&>(*held).Color.a = alpha;
                  },
                  1.0f, _fadeDuration);
    _coinsTextTween.Kill();
    const Handle<SceneObject> node(&caption);
    _coinsTextTween =
        _tweens->Move(caption, _startPosition + _offset, _moveDuration).SetEase(Ease::InOutCubic).OnComplete([node] {
            if (node) node->SetActive(false);
        });
}

void InfiniteLivesRewardClaimProcessor::Load(const TemplateAttributes& attributes) {
    _type = attributes.String("type", "InfinityLives");
    _minutes = attributes.Int("minutes", _minutes);
}

void InfiniteLivesRewardClaimProcessor::GrantReward(const std::string& receipt, int) {
    _lives->AddInfiniteLivesOnce(receipt, TimeSpan::FromMinutes(_minutes));
}

Task<void> InfiniteLivesRewardClaimProcessor::ProcessRewardClaiming(int) {
    co_await _effects->PlayEffect("Lives", FromCentreOf(*this));
}

void DailyRewardsClaimProcessingController::Load(const TemplateAttributes& attributes) {
    _freePath = attributes.Required("free");
    _paidPath = attributes.Required("paid");
    _processorPaths = attributes.Paths("processors");
    _overlayPath = attributes.Required("overlay");
    _fadeDuration = attributes.Float("fadeDuration", _fadeDuration);
}

void DailyRewardsClaimProcessingController::OnCreated() { RequireNode(Object(), _overlayPath).SetActive(false); }

void DailyRewardsClaimProcessingController::OnDestroyed() {
    _coinsTween.Kill();
    _picks.Clear();
}

void DailyRewardsClaimProcessingController::Init() {
    _picks.Clear();
    auto onPick = [this](const std::string& type, int count) { Claim(type, count); };
    for (auto* view : Require<FreeDailyRewardsView>(Object(), _freePath).RewardItems())
        _picks.Add(view->RewardOfTypePicked.Connect(onPick));
    for (auto* view : Require<PaidDailyRewardsView>(Object(), _paidPath).RewardItems())
        _picks.Add(view->RewardOfTypePicked.Connect(onPick));
}

bool DailyRewardsClaimProcessingController::Claim(const std::string& type, int count) {
    for (const auto& path : _processorPaths) {
        auto& processor = Require<DailyRewardsClaimProcessor>(Object(), path);
        if (processor.Type() != type) continue;
        // The collection this pick is about to mark has not counted yet, so a retry after a kill before the mark
        // carries the same receipt.
        processor.GrantReward(Format("DailyRewards/{0}", _handler->SavedInfo().Collections + 1), count);
        Detach(Animate(processor, count));
        return true;
    }
    return false;
}

Task<void> DailyRewardsClaimProcessingController::Animate(DailyRewardsClaimProcessor& processor, int count) {
    const Handle<Component> held(&processor);
    co_await FadeOverlay(1.0f);
    if (held) co_await processor.ProcessRewardClaiming(count);
    co_await FadeOverlay(0.0f);
    RequireNode(Object(), _overlayPath).SetActive(false);
}

Task<void> DailyRewardsClaimProcessingController::FadeOverlay(float alpha) {
    auto& overlay = Require<CanvasGroup>(Object(), _overlayPath);
    if (alpha > 0.0f) {
        overlay.Alpha = 0.0f;
        overlay.Object().SetActive(true);
    }
    const Handle<Component> held(&overlay);
    _coinsTween.Kill();
    _coinsTween = _tweens->Fade([held] { return held ? static_cast<CanvasGroup&>(*held).Alpha : 0.0f; },
                                [held](const float& value) {
                                    if (held) static_cast<CanvasGroup&>(*held).Alpha = value;
                                },
                                alpha, _fadeDuration);
    co_await _scheduler->Delay(_fadeDuration, DestroyToken());
}

void DailyRewardsWindow::Load(const TemplateAttributes& attributes) {
    UIWindow::Load(attributes);
    _freePath = attributes.Required("free");
    _paidPath = attributes.Required("paid");
    _progressPath = attributes.Required("progress");
    _claimsPath = attributes.String("claims");
    _countdownPath = attributes.Required("countdown");
}

void DailyRewardsWindow::Construct(SignalBus& bus, IRealTimeProvider& realTime, IDailyRewardsHandler& handler) {
    _bus = &bus;
    _realTime = &realTime;
    _handler = &handler;
}

void DailyRewardsWindow::OnCreated() {
    Require<Label>(Object(), _countdownPath).SetText("");
    SetUpdating(true);
}

Task<void> DailyRewardsWindow::OnWindowOpened() {
    Require<FreeDailyRewardsView>(Object(), _freePath).Init();
    SetUpChain(true);
    StartCountdownIfNecessary();
    Require<DailyRewardsClaimProcessingController>(Object(), _claimsPath).Init();
    _signals.Add(_bus->Subscribe<FreeDailyRewardClaimedSignal>(
        [this](const FreeDailyRewardClaimedSignal&) { _handler->EnableDailyRewardsWindowAutoOpening(true); }));
    _signals.Add(_bus->Subscribe<PaidDailyRewardClaimedSignal>([this](const PaidDailyRewardClaimedSignal&) {
        SetUpChain(false);
        StartCountdownIfNecessary();
        _handler->EnableDailyRewardsWindowAutoOpening(true);
    }));
    _handler->EnableDailyRewardsWindowAutoOpening(false);
    return UIWindow::OnWindowOpened();
}

Task<void> DailyRewardsWindow::OnWindowClosed() {
    _countDownMethodDelegate = nullptr;
    _signals.Clear();
    return UIWindow::OnWindowClosed();
}

void DailyRewardsWindow::OnDestroyed() {
    _countDownMethodDelegate = nullptr;
    _signals.Clear();
    UIWindow::OnDestroyed();
}

void DailyRewardsWindow::OnLateUpdate(float) {
    if (_countDownMethodDelegate) _countDownMethodDelegate();
}

void DailyRewardsWindow::SetUpChain(bool abruptly) {
    auto& paid = Require<PaidDailyRewardsView>(Object(), _paidPath);
    paid.SetUpPaidRewardItems();
    const auto views = paid.RewardItems();
    int index = -1;
    for (std::size_t i = 0; i < views.size(); ++i)
        if (views[i]->Object().IsActiveSelf() && views[i]->CurrentState() == PaidDailyRewardPickViewStates::Available) {
            index = static_cast<int>(i);
            break;
        }
    Require<DailyRewardsCollectionProgressView>(Object(), _progressPath).Init(index, abruptly);
}

void DailyRewardsWindow::StartCountdownIfNecessary() {
    auto& caption = Require<Label>(Object(), _countdownPath);
    const auto views = Require<PaidDailyRewardsView>(Object(), _paidPath).RewardItems();
    const bool anyClaimed = std::ranges::any_of(
        views, [](const auto* view) { return view->CurrentState() == PaidDailyRewardPickViewStates::Claimed; });
    if (!anyClaimed) {
        caption.Object().SetActive(false);
        return;
    }
    caption.SetText("");
    caption.Object().SetActive(true);
    _endTime = _handler->GetResetTime();
    _countDownMethodDelegate = [this] { CountDown(); };
}

// The new day makes the chain available again while the window is open.
void DailyRewardsWindow::CountDown() {
    const auto now = _realTime->GetRealDateTime();
    if (_endTime >= now) {
        const auto left = _endTime - now;
        Require<Label>(Object(), _countdownPath)
            .SetText(
                Format("Resets in {0}h {1}m {2}s", left.Days() * 24 + left.Hours(), left.Minutes(), left.Seconds()));
        return;
    }
    _countDownMethodDelegate = nullptr;
    Require<Label>(Object(), _countdownPath).Object().SetActive(false);
    SetUpChain(false);
}

void WindowOpenWithPulseAnimator::Load(const TemplateAttributes& attributes) {
    UIWindowAnimator::Load(attributes);
    _targetPath = attributes.String("target");
    _animationDuration = attributes.Float("duration", _animationDuration);
}

Task<void> WindowOpenWithPulseAnimator::PlayAnimationFlow() {
    auto* window = Object().GetComponentInParent<UIWindow>();
    auto& target = window ? RequireNode(window->Object(), _targetPath) : Object();
    target.GetTransform().SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
    co_await _tweens->Scale(target, glm::vec3(1.0f), _animationDuration)
        .SetEase(Ease::OutBack)
        .WaitOrKill(DestroyToken());
}

}  // namespace plumerin
