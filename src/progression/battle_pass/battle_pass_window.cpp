/*
 * Builds the season screen's contents as the window opens and carries its presses to the handlers
 * that hold the season's state. The window spawns a row per configured stage, and each row fills
 * two reward cells; the bar, the scroll position, the final chest and the claim-all button follow,
 * in that order, because each relies on the rows or on the step before. Template paths and timings
 * come in through `Load`, handlers through `Construct`, and only then can `Init` or `Refresh` draw
 * anything. A claim, from one cell or from the claim-all button, ends in the same cell method,
 * while taps for tooltips leave as signals carrying a point on the screen.
 */
#include "progression/battle_pass/battle_pass_window.h"

#include "contracts/level/game_window.h"
#include "contracts/progression/chest_opening.h"
#include "core/time/real_time_provider.h"
#include "economy/rewards/general_rewards_settings.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "engine/gui/scroll_view.h"
#include "engine/gui/slider.h"
#include "engine/render/cameras.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween_runner.h"
#include "progression/battle_pass/battle_pass_settings.h"
#include "ui/animators/tween_helpers.h"
#include "ui/animators/ui_view_animators.h"
#include "ui/controls/raw_image.h"
#include "ui/timers/text_timer.h"

#include <algorithm>
#include <stdexcept>

namespace plumerin {
namespace {

// Puts the count into the caption format: "x{0}" with 5 gives "x5". A format that throws
// `std::invalid_argument` costs a log line and leaves the bare number, so one bad setting does not
// stop the window from filling.
std::string FormatCount(const std::string& format, std::int32_t count) {
    try {
        return Format(format, count);
    } catch (const std::invalid_argument& fault) {
        LogError(std::string("Reward caption format \"") + format + "\": " + fault.what());
        return std::to_string(count);
    }
}

// Where a tooltip about an element points: the middle of its top edge, in interface design pixels.
glm::vec2 TooltipPoint(SceneObject& object) {
    // The empty path means the component on the object itself. A rectangle from x 100 to 180 with
    // its top at 40 gives the point (140, 40).
    const auto& rect = Require<RectTransform>(object, "").Rect();
    return {rect.Center().x, rect.Y};
}

// Keeps the rewards with a count above zero, in their order. The choice between icon and chest and
// the list of prizes for the chest both come from here, so they agree on what counts as a reward.
std::vector<BattlePassVariationRewardInfo> PaidRewards(const BattlePassVariationInfo& variation) {
    std::vector<BattlePassVariationRewardInfo> paid;
    std::ranges::copy_if(variation.Rewards, std::back_inserter(paid), [](const auto& r) { return r.Count > 0; });
    return paid;
}

}  // namespace

void BattlePassRewardInfoView::Load(const TemplateAttributes& attributes) {
    _iconPath = attributes.String("icon", "Icon");
    _captionPath = attributes.String("caption", "Caption");
    _checkmarkPath = attributes.String("checkmark", "Checkmark");
    _chestPath = attributes.String("chest", "Chest");
    _claimPath = attributes.String("claim", "Claim");
    _animatedIconPath = attributes.String("animatedIcon", "Flying");
    _cardPath = attributes.String("card", "Card");
    _skipChest = attributes.Bool("skipChest", false);
    // Each of the four timings passes its member as the fallback, so an attribute left out of the
    // template keeps the value set in the class.
    _appearDisappearDuration = attributes.Float("appearDisappearDuration", _appearDisappearDuration);
    _movementDuration = attributes.Float("movementDuration", _movementDuration);
    _awaitBeforeDisappearance = attributes.Float("awaitBeforeDisappearance", _awaitBeforeDisappearance);
    _verticalOffset = attributes.Float("verticalOffset", _verticalOffset);
}

// Keeps addresses only: the services belong to others and have to outlive the cell. `Init` already
// uses the rewards handler and the icon settings, so this has to come first.
void BattlePassRewardInfoView::Construct(SignalBus& bus, IChestWithRewardsOpeningHandler& chests,
                                         IBattlePassRewardsHandler& rewards, GeneralRewardsSettings& icons,
                                         TweenRunner& tweens, FrameScheduler& scheduler) {
    _bus = &bus;
    _chests = &chests;
    _rewards = &rewards;
    _icons = &icons;
    _tweens = &tweens;
    _scheduler = &scheduler;
}

void BattlePassRewardInfoView::OnCreated() {
    _tap = Require<Button>(Object(), _cardPath).Clicked.Connect([this] { OnCellClicked(); });
}

void BattlePassRewardInfoView::OnCellClicked() {
    // Measured at the tap and not stored, because the cell moves with the scrolling list.
    const auto point = TooltipPoint(Object());
    _bus->Fire(BattlePassStageRewardsCellClickedSignal{
        .StageIndex = _stageIndex, .Type = _battlePassVariationInfo.Type, .X = point.x, .Y = point.y});
}

// Draws the cell for one track of one stage, and keeps a copy of the track because a later claim
// needs its type and its rewards. Counts of 50 and 0 leave one paid reward, shown as icon and
// caption; 50 and 3 leave two, shown as the chest alone.
void BattlePassRewardInfoView::Init(const BattlePassVariationInfo& variation, std::int32_t stageIndex) {
    _battlePassVariationInfo = variation;
    _stageIndex = stageIndex;
    RequireNode(Object(), _animatedIconPath).SetActive(false);

    auto& chest = RequireNode(Object(), _chestPath);
    auto& icon = RequireNode(Object(), _iconPath);
    auto& caption = Require<Label>(Object(), _captionPath);
    chest.SetActive(false);
    const auto paid = PaidRewards(variation);
    _rewardsCount = static_cast<int>(paid.size());
    if (_rewardsCount > 1) {
        chest.SetActive(true);
        icon.SetActive(false);
        caption.Object().SetActive(false);
    } else if (_rewardsCount == 1) {
        icon.SetActive(true);
        caption.Object().SetActive(true);
        // A type without an entry in the settings still shows its count as a bare number; the icon
        // then keeps the sprite it had.
        if (const auto* entry = _icons->Find(paid.front().Type)) {
            Require<Image>(icon, "").SetSprite(entry->Icon);
            caption.SetText(FormatCount(entry->CaptionFormat, paid.front().Count));
        } else {
            caption.SetText(std::to_string(paid.front().Count));
        }
    } else {
        Require<Image>(icon, "").SetSprite("");
        caption.Object().SetActive(false);
    }
    auto& claim = RequireNode(Object(), _claimPath);
    // The handler decides whether the button shows, and from then on the button's visibility is
    // the cell's own record of being claimable: `ViewReadyToClaim` reads it, and a claim clears
    // it.
    claim.SetActive(_rewards->CanStageVariationRewardsBeClaimed(stageIndex, variation.Type));
    _claim = Require<Button>(claim, "").Clicked.Connect([this] { OnButtonClick(_skipChest); });
    RequireNode(Object(), _checkmarkPath)
        .SetActive(_rewards->AreStageVariationRewardsClaimed(stageIndex, variation.Type));
}

// Goes by the button on screen, not by the handler, so a cell under an inactive parent does not
// count as ready, and neither does one that has just been claimed.
bool BattlePassRewardInfoView::ViewReadyToClaim() const {
    return RequireNode(Object(), _claimPath).IsActiveInHierarchy();
}

// Claims the track and then plays its presentation. The handler is asked again first, since the
// button shows what was true when it was last drawn; a refusal is logged and changes nothing.
void BattlePassRewardInfoView::OnButtonClick(bool skipChestAnimation) {
    const auto type = _battlePassVariationInfo.Type;
    if (!_rewards->CanStageVariationRewardsBeClaimed(_stageIndex, type)) {
        LogError(
            "You cannot claim these rewards because they are not available yet!You better find out how come this "
            "button was activebecause it must have been hidden!");
        return;
    }
    // The claim is made before any animation starts, and the animations are detached, so closing
    // the window halfway through one does not undo it.
    _rewards->ClaimStageVariationRewards(_stageIndex, type);
    // A count below 2 takes the flying picture; 2 or more takes the chest unless the caller skips
    // it. The claim-all button passes true, so its claims open no chests, though single rewards
    // still fly.
    if (_rewardsCount < 2)
        Detach(PlaySingleRewardAnimation());
    else if (!skipChestAnimation)
        Detach(PlaySeveralRewardsAnimation(PaidRewards(_battlePassVariationInfo)));
    // The button goes at once, which keeps a second press from reaching the error above; the
    // checkmark shows what the handler now answers.
    RequireNode(Object(), _claimPath).SetActive(false);
    RequireNode(Object(), _checkmarkPath).SetActive(_rewards->AreStageVariationRewardsClaimed(_stageIndex, type));
}

// The reward's picture rises from the cell, grows, waits a moment and fades.
Task<void> BattlePassRewardInfoView::PlaySingleRewardAnimation() {
    auto& flying = RequireNode(Object(), _animatedIconPath);
    flying.GetTransform().SetLocalScale(glm::vec3(0.0f));
    flying.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    // The flight shows whatever sprite the cell's icon has now, so it needs no lookup of its own.
    Require<Image>(flying, "").SetSprite(Require<Image>(Object(), _iconPath).Sprite());
    auto& group = Require<CanvasGroup>(flying, "");
    // An earlier flight ended with the alpha at 0, so it has to be restored before the picture is
    // shown again.
    group.Alpha = 1.0f;
    flying.SetActive(true);
    // Not awaited: the rise runs beside the steps below. With the default timings the growth ends
    // at 0.2, the pause at 0.8 and the fade at 1.0, so the rise, done at 0.5, is over before the
    // fade begins. The offset is negative because y grows downwards.
    _tweens->Move(flying, glm::vec3(0.0f, -_verticalOffset, 0.0f), _movementDuration).SetTarget(flying);
    co_await _tweens->Scale(flying, 1.0f, _appearDisappearDuration).SetTarget(flying).Wait(DestroyToken());
    co_await _scheduler->Delay(_awaitBeforeDisappearance, DestroyToken());
    co_await FadeCanvasGroup(*_tweens, group, 0.0f, _appearDisappearDuration).Wait(DestroyToken());
}

// The chest window is not this cell's: it runs on when the pass window closes, so it holds nothing of the cell.
Task<void> BattlePassRewardInfoView::PlaySeveralRewardsAnimation(std::vector<BattlePassVariationRewardInfo> rewards) {
    // The list of prizes is finished before the first `co_await`, while the cell and its icon
    // settings can still be read. The rewards come by value, so they live in the coroutine and not
    // in the cell.
    std::vector<ChestPrizeInfo> prizes;
    for (const auto& reward : rewards) {
        // Without an entry the caption format is "{0}", which is the count alone.
        const auto* entry = _icons->Find(reward.Type);
        prizes.push_back({EnumName(reward.Type), entry ? entry->CaptionFormat : std::string("{0}"), reward.Count});
    }
    // After the first wait the cell may be gone, and reading `_chests` through it would then be
    // invalid; the local pointer does not depend on the cell.
    auto* chests = _chests;
    co_await chests->ShowChestAnimationView();
    co_await chests->PlayChestAnim(std::move(prizes));
    Detach(chests->HideChestAnimationView());
}

void BattlePassStageView::Load(const TemplateAttributes& attributes) {
    _lampPaths = attributes.Paths("lamps");
    _lampIcons = attributes.Paths("lampIcons");
    _sliderPath = attributes.String("slider", "Bar");
    _numberPath = attributes.String("number", "Number");
    _starPath = attributes.String("star", "Star");
    _cellPaths = attributes.Paths("cells");
    _numberButtonPath = attributes.String("numberButton", "Track/Badge");
    // Falls back to the number button's path, so it has to be read after that path.
    _tooltipCenterPath = attributes.String("tooltipCenter", _numberButtonPath);
    _progressFillDuration = attributes.Float("progressFillDuration", _progressFillDuration);
    // `Init` takes cells 0 and 1 without checking, so a template with fewer is refused here, at
    // loading.
    if (_cellPaths.size() < 2) throw std::invalid_argument("There must be at least 2 Reward Info Views");
}

void BattlePassStageView::Construct(SignalBus& bus, IBattlePassHandler& battlePass,
                                    IBattlePassProgressHandler& progress, TweenRunner& tweens) {
    _bus = &bus;
    _battlePass = &battlePass;
    _progress = &progress;
    _tweens = &tweens;
}

void BattlePassStageView::OnCreated() {
    _tap = Require<Button>(Object(), _numberButtonPath).Clicked.Connect([this] { OnStageNumberClicked(); });
}

void BattlePassStageView::OnStageNumberClicked() {
    const auto point = TooltipPoint(RequireNode(Object(), _tooltipCenterPath));
    _bus->Fire(BattlePassLevelIndexButtonClickedSignal{.StageIndex = _stageIndex, .X = point.x, .Y = point.y});
}

// Looks the cells up anew at each call, in the order of the template's paths; the pointers are
// borrowed from the row's own objects.
std::vector<BattlePassRewardInfoView*> BattlePassStageView::Cells() const {
    std::vector<BattlePassRewardInfoView*> cells;
    for (const auto& path : _cellPaths) cells.push_back(&Require<BattlePassRewardInfoView>(Object(), path));
    return cells;
}

// Draws the row for one stage. The row must already hang under the list's root, because the lamps
// choose their sprite by its place among its siblings.
void BattlePassStageView::Init(std::int32_t stageIndex, const BattlePassConfigItem& item) {
    _stageIndex = stageIndex;
    const bool passed = _progress->IsStagePassed(stageIndex);
    for (const auto& path : _lampPaths) {
        auto& lamp = RequireNode(Object(), path);
        lamp.SetActive(passed);
        // Places 0, 2, 4 take the first sprite and 1, 3, 5 the second. With fewer than two sprites
        // given, the lamps keep the template's own.
        if (passed && _lampIcons.size() >= 2)
            Require<Image>(lamp, "").SetSprite(_lampIcons[Object().SiblingIndex() % 2 == 0 ? 0 : 1]);
    }
    auto& slider = Require<Slider>(Object(), _sliderPath);
    // A stage marked as ready has its bar filled from empty before the player's eyes, and the mark
    // is removed straight away so that the fill is not played again for it. Other stages get a
    // full or an empty bar at once.
    if (_battlePass->IsStageReady(stageIndex)) {
        slider.SetValue(0.0f);
        TweenSliderValue(*_tweens, slider, 1.0f, _progressFillDuration).SetEase(Ease::InOutCubic);
        _battlePass->RemoveReadyStage(stageIndex);
    } else {
        slider.SetValue(passed ? 1.0f : 0.0f);
    }
    auto& number = Require<Label>(Object(), _numberPath);
    // Stages count from 0 in the code and from 1 on screen: index 0 reads "1". Once the stage is
    // passed, the star takes the number's place.
    number.SetText(std::to_string(stageIndex + 1));
    number.Object().SetActive(!passed);
    RequireNode(Object(), _starPath).SetActive(passed);

    const auto cells = Cells();
    // Finds a track by its type, so the order of tracks in the configuration does not matter. A
    // stage without one of the two throws instead of showing a half-filled row.
    const auto variation = [&item](BattlePassVariationTypes type) {
        const auto found = std::ranges::find(item.Variations, type, &BattlePassVariationInfo::Type);
        if (found == item.Variations.end()) throw std::invalid_argument("a battle pass stage lacks a track");
        return *found;
    };
    // The order of cells does matter: the template's first cell is the free track, its second the
    // gold one.
    cells[0]->Init(variation(BattlePassVariationTypes::Free), stageIndex);
    cells[1]->Init(variation(BattlePassVariationTypes::Gold), stageIndex);
}

// Cells without a visible claim button are passed over, so none of them runs into the refusal in
// `OnButtonClick`.
void BattlePassStageView::TryClaimAllStageRewards() {
    for (auto* cell : Cells())
        if (cell->ViewReadyToClaim()) cell->OnButtonClick(true);
}

bool BattlePassStageView::StageViewHasRewardsToClaim() const {
    return std::ranges::any_of(Cells(), [](const auto* cell) { return cell->ViewReadyToClaim(); });
}

void BattlePassFinalChestView::Load(const TemplateAttributes& attributes) {
    _animatorPath = attributes.String("animator", "Opening");
    _checkmarkPath = attributes.String("checkmark", "Checkmark");
    _lockedPath = attributes.String("locked", "Locked");
    _coinsPath = attributes.String("coins", "Coins/Caption");
    _iconPath = attributes.String("icon", "Chest");
    _tooltipCenter1Path = attributes.String("tooltipCenter1", "Label");
    // Falls back to the chest icon's path, which therefore has to be read before it.
    _tooltipCenter2Path = attributes.String("tooltipCenter2", _iconPath);
}

void BattlePassFinalChestView::Construct(SignalBus& bus, IBattlePassHandler& battlePass,
                                         IBattlePassFinalChestHandler& chest, BattlePassSettings& settings,
                                         FrameScheduler& scheduler, TweenRunner& tweens) {
    _bus = &bus;
    _battlePass = &battlePass;
    _chest = &chest;
    _settings = &settings;
    _scheduler = &scheduler;
    _tweens = &tweens;
}

// The row's own button and the chest's button are separate targets with separate signals; both
// connections stay in one group, cleared together when the view goes.
void BattlePassFinalChestView::OnCreated() {
    _taps.Add(Require<Button>(Object(), "").Clicked.Connect([this] { OnBackgroundClicked(); }));
    _taps.Add(Require<Button>(Object(), _iconPath).Clicked.Connect([this] { OnIconClicked(); }));
}

void BattlePassFinalChestView::OnBackgroundClicked() {
    const auto point = TooltipPoint(RequireNode(Object(), _tooltipCenter1Path));
    _bus->Fire(BattlePassFinalChestViewClickedSignal{.X = point.x, .Y = point.y});
}

void BattlePassFinalChestView::OnIconClicked() {
    const auto point = TooltipPoint(RequireNode(Object(), _tooltipCenter2Path));
    _bus->Fire(BattlePassFinalChestIconClickedSignal{.X = point.x, .Y = point.y});
}

// Shows one of three states: the lock while the chest can neither be opened nor has been, nothing
// while it waits to be opened, the checkmark afterwards. Testing `opened` as well keeps the lock
// off a chest that is already open.
void BattlePassFinalChestView::Refresh() {
    const bool opened = _battlePass->SavedInfo()->FinalChestOpened;
    RequireNode(Object(), _lockedPath).SetActive(!_chest->CanOpenFinalChest() && !opened);
    RequireNode(Object(), _checkmarkPath).SetActive(opened);
    Require<Label>(Object(), _coinsPath).SetText(std::to_string(_chest->CalculateFinalChestCoinsCount()));
}

Task<void> BattlePassFinalChestView::OpenFinalChest() {
    co_await _scheduler->Delay(_settings->FinalChestOpenDelay, DestroyToken());
    auto& opening = RequireNode(Object(), _animatorPath);
    opening.SetActive(true);
    // Starts small at 0.2 and grows to 1 with a slight overshoot. Setting the scale here also
    // undoes the 0 at which `CloseAfterDelay` leaves it.
    opening.GetTransform().SetLocalScale(glm::vec3(0.2f));
    _tweens->Scale(opening, 1.0f, 0.4f).SetEase(Ease::OutBack).SetTarget(opening);
    // The coins are paid with the chest's opening, whatever becomes of the window after it.
    if (_chest->CanOpenFinalChest()) _chest->MarkFinalChestAsOpened();
    // Has to follow the marking, so that the checkmark and the coins show the state after the
    // opening.
    Refresh();
    co_await _scheduler->Delay(_settings->DelayBeforeFinalChestClose, DestroyToken());
    // Detached, so the window goes on to its claim-all button without waiting for the chest to
    // shrink.
    Detach(CloseAfterDelay());
}

Task<void> BattlePassFinalChestView::CloseAfterDelay() {
    auto& opening = RequireNode(Object(), _animatorPath);
    // The tween and the wait below last equally long, so the presentation is switched off as it
    // reaches zero size.
    _tweens->Scale(opening, 0.0f, _settings->DelayAfterFinalChestClose).SetEase(Ease::InBack).SetTarget(opening);
    co_await _scheduler->Delay(_settings->DelayAfterFinalChestClose, DestroyToken());
    opening.SetActive(false);
}

void BattlePassAnimatedView::Load(const TemplateAttributes& attributes) {
    _cameraPath = attributes.Required("camera");
    _rawImagePath = attributes.Required("rawImage");
    _targetSizePath = attributes.Required("targetSize");
}

// Holding the pointer keeps the object's memory but not the picture itself, which may be destroyed
// along with the camera's object; hence the test for both.
RenderTexture* BattlePassAnimatedView::Texture() const {
    return _texture && !_texture->IsDestroyed() ? _texture.get() : nullptr;
}

void BattlePassAnimatedView::OnCreated() {
    // The window was just built: its rectangles are laid out before one is measured.
    if (auto* canvas = Object().GetComponentInParent<Canvas>()) canvas->Refresh();
    auto& camera = RequireNode(Object(), _cameraPath);
    // The result is not used: the call only insists that the object has a camera, so a wrong
    // template shows up here and not as an empty picture.
    Require<GameCamera>(camera, "");
    auto& texture = Require<RenderTexture>(camera, "");
    texture.SetSize(TargetSize());
    texture.SetDepth(false);
    texture.SetSeeThrough(true);
    Require<RawImage>(Object(), _rawImagePath).SetTexture(&texture);
    // Shares ownership with the camera's object. The cast needs no check, as the component was
    // fetched as a `RenderTexture` just above.
    _texture = std::static_pointer_cast<RenderTexture>(texture.shared_from_this());
    SetUpdating(true);
}

// The rectangle as laid out, before any scale: a press that shrinks it for a moment keeps the picture's size.
glm::ivec2 BattlePassAnimatedView::TargetSize() const {
    const glm::vec2 size = Require<RectTransform>(Object(), _targetSizePath).LayoutRect().Size();
    // Fractions are cut off and each side is at least 1, so a rectangle not yet given a size still
    // yields a valid picture: 240.8 by 0 becomes 240 by 1.
    return {std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y))};
}

void BattlePassAnimatedView::OnLateUpdate(float /*deltaSeconds*/) {
    // The size is passed on every frame, changed or not; once the picture is gone there is nothing
    // to do.
    if (auto* texture = Texture()) texture->SetSize(TargetSize());
}

void BattlePassAnimatedView::OnDestroyed() {
    // Released explicitly, because the camera's object may still share the pointer and dropping
    // this one would then free nothing.
    if (_texture) _texture->Release();
    _texture.reset();
}

void BattlePassWindow::Load(const TemplateAttributes& attributes) {
    UIWindow::Load(attributes);
    _stagesRootPath = attributes.Required("stagesRoot");
    _scrollPath = attributes.Required("scroll");
    _progressViewPath = attributes.Required("progressView");
    _timerPath = attributes.Required("timer");
    _finalChestPath = attributes.Required("finalChest");
    _claimAllPath = attributes.Required("claimAll");
    // The information button and the panel it unfolds are optional: an empty path for either means
    // the window does without it.
    _infoPath = attributes.String("info");
    _unfoldingStepsPath = attributes.String("unfoldingSteps");
    _stageRowAddress = attributes.Required("stageRow");
}

void BattlePassWindow::Construct(IRealTimeProvider& realTime, IBattlePassHandler& battlePass,
                                 BattlePassSettings& settings, IBattlePassFinalChestHandler& finalChest,
                                 IBattlePassProgressHandler& progress, IBattlePassConfigsProvider& configs,
                                 FrameScheduler& scheduler, BattlePassStageViewPool& pool, Container& container) {
    _realTime = &realTime;
    _battlePass = &battlePass;
    _settings = &settings;
    _finalChest = &finalChest;
    _progress = &progress;
    _configs = &configs;
    _scheduler = &scheduler;
    _pool = &pool;
    // The container itself is kept because the tutorial starter is optional and is looked up only
    // once the opening animation has finished.
    _container = &container;
}

void BattlePassWindow::OnCreated() {
    UIWindow::OnCreated();
    // Both stay hidden until the window knows the current stage and how many rows have something
    // to claim.
    RequireNode(Object(), _progressViewPath).SetActive(false);
    RequireNode(Object(), _claimAllPath).SetActive(false);
    if (!_infoPath.empty()) _info = Require<Button>(Object(), _infoPath).Clicked.Connect([this] { StartTutorial(); });
}

void BattlePassWindow::OnDestroyed() {
    _claimAll.Disconnect();
    _info.Disconnect();
    UIWindow::OnDestroyed();
}

void BattlePassWindow::OnOpenAnimationFinished() {
    UIWindow::OnOpenAnimationFinished();
    if (const auto tutorials = _container->TryResolveShared<ITutorialStarter>())
        tutorials->TryStartTutorial(std::string(BattlePassTutorialId), false);
}

void BattlePassWindow::StartTutorial() {
    if (_unfoldingStepsPath.empty()) return;
    Detach(Require<BattlePassTutorialWithUnfoldingStepsView>(Object(), _unfoldingStepsPath).Animate());
}

// Fills the window in a fixed order: the timer, the rows, the bar among them, the chest, then the
// scroll position, and last the claim-all button once any chest opening is over. Waits carry the
// window's destroy token.
Task<void> BattlePassWindow::OnWindowOpened() {
    Require<TextTimer>(Object(), _timerPath)
        .SetTime(_battlePass->SavedInfo()->FinishTime - _realTime->GetRealDateTime());
    // `PopulateStages` uses the configuration without checking it, so without one the window
    // closes here and none of the later steps run.
    if (!_configs->Config()) {
        InnerClose();
        co_return;
    }
    PopulateStages();
    // Comes after the rows, because the bar takes its place by counting them.
    ShowStageProgressView();
    auto& chest = Require<BattlePassFinalChestView>(Object(), _finalChestPath);
    chest.Refresh();
    co_await _scheduler->NextFrame(DestroyToken());
    FocusScrollView();
    // Awaited, so the claim-all button does not appear over the chest's opening.
    if (_finalChest->CanOpenFinalChest()) co_await chest.OpenFinalChest();
    TryShowClaimAllButton();
    co_await UIWindow::OnWindowOpened();
}

// Makes the rows in stage order, so `_stageViews[i]` is the row of stage i, which
// `FocusScrollView` relies on. The pointers are borrowed: the root owns the rows.
void BattlePassWindow::PopulateStages() {
    _stageViews.clear();
    auto& root = RequireNode(Object(), _stagesRootPath);
    const auto& stages = _configs->Config()->Info;
    for (std::size_t index = 0; index < stages.size(); ++index) {
        auto row = _pool->Spawn(_stageRowAddress);
        // Named by the stage the player reads on it, so each row can be told apart.
        row->SetName(Format("Stage{0}", index + 1));
        // Before `Init`, since the lamps need the row's place among its siblings; the scale is
        // then set to 1 whatever the parent's is.
        root.AddChild(row);
        row->GetTransform().SetLocalScale(glm::vec3(1.0f));
        auto& view = Require<BattlePassStageView>(*row, "");
        view.Init(static_cast<std::int32_t>(index), stages[index]);
        _stageViews.push_back(&view);
    }
}

// The current stage's levels, in a bar just above the current stage's row.
void BattlePassWindow::ShowStageProgressView() {
    auto& view = RequireNode(Object(), _progressViewPath);
    const auto saved = _battlePass->SavedInfo();
    const auto* stage = _battlePass->GetConfigInfoForStage(saved->CurrentStageIndex);
    if (_progress->AreAllStagesPassed() || !stage) {
        view.SetActive(false);
        return;
    }
    view.SetParent(&RequireNode(Object(), _stagesRootPath));
    view.SetSiblingIndex(static_cast<int>(saved->CurrentStageIndex));
    view.SetActive(true);
    Require<Slider>(view, "Bar").SetValue(_battlePass->CalculateCurrentStageProgress());
    Require<Label>(view, "Bar/Caption")
        .SetText(std::to_string(saved->CurrentResourceLevelsCount) + "/" + std::to_string(stage->Resources));
}

// Up to the third stage the list stays at its top; after the last, at its bottom; otherwise it brings the
// current stage, with the bar of its levels above it, into the middle. The rows were spawned this frame, so the
// canvas lays them out first: the list's range and the rows' places are known only then.
void BattlePassWindow::FocusScrollView() {
    const std::int32_t current = _battlePass->SavedInfo()->CurrentStageIndex;
    auto& scroll = Require<ScrollView>(Object(), _scrollPath);
    if (current <= 2) return;
    if (auto* canvas = Object().GetComponentInParent<Canvas>()) canvas->Refresh();
    if (current >= static_cast<std::int32_t>(_stageViews.size())) {
        scroll.SetNormalizedPosition(glm::vec2(0.0f, 1.0f));
        return;
    }
    const auto* viewport = scroll.Viewport();
    const auto* row = _stageViews[static_cast<std::size_t>(current)]->Object().GetComponent<RectTransform>();
    const auto* port = viewport ? viewport->GetComponent<RectTransform>() : nullptr;
    if (!row || !port) return;
    const auto& bar = RequireNode(Object(), _progressViewPath);
    const auto* barRect = bar.IsActiveSelf() ? bar.GetComponent<RectTransform>() : nullptr;
    const float top = barRect ? barRect->LayoutRect().Min().y : row->LayoutRect().Min().y;
    const float middle = 0.5f * (top + row->LayoutRect().Max().y);
    scroll.SetOffset(glm::vec2(0.0f, middle - port->LayoutRect().Center().y));
}

void BattlePassWindow::TryShowClaimAllButton() {
    const auto waiting =
        std::ranges::count_if(_stageViews, [](const auto* row) { return row->StageViewHasRewardsToClaim(); });
    auto& object = RequireNode(Object(), _claimAllPath);
    auto& button = Require<Button>(object, "");
    if (waiting < _settings->ClaimAllButtonActivityCount) {
        object.SetActive(false);
        button.SetInteractable(false);
        return;
    }
    object.SetActive(true);
    Require<UIViewAppearDisappearFadeAnimator>(object, "").AppearImmediately();
    Detach(Require<UIViewAppearDisappearScaleAnimator>(object, "").Appear());
    button.SetInteractable(true);
    _claimAll = button.Clicked.Connect([this] { OnClaimAllButtonClick(); });
}

void BattlePassWindow::OnClaimAllButtonClick() {
    _claimAll.Disconnect();
    for (auto* row : _stageViews) row->TryClaimAllStageRewards();
    Detach(HideClaimAllButton());
}

// The button stays where it is while it fades, but takes no second press.
Task<void> BattlePassWindow::HideClaimAllButton() {
    auto& object = RequireNode(Object(), _claimAllPath);
    Require<Button>(object, "").SetInteractable(false);
    const Handle<SceneObject> held(&object);
    co_await Require<UIViewAppearDisappearFadeAnimator>(object, "").Disappear();
    if (held) held->SetActive(false);
}

std::shared_ptr<SceneObject> BattlePassStageViewPool::Spawn(const std::string& address) {
    return _components.Instantiate(_templates.Get(address));
}

// Created when the panel is first shown: the panel waits hidden in its window until the information button.
void BattlePassTutorialWithUnfoldingStepsView::OnCreated() {
    if (!CloseButtonPath().empty())
        _close = Require<Button>(Find(CloseButtonPath()), "").Clicked.Connect([this] { Hide(); });
}

void BattlePassTutorialWithUnfoldingStepsView::Hide() { Object().SetActive(false); }

}  // namespace plumerin
