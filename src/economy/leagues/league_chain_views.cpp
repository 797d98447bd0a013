/*
 * Builds the league chain, its rewards tooltip and the end-of-league view out of templates.
 * LeaguesBanchView creates an item per league and connects its press and release events to one
 * shared tooltip, which reads the rewards back from the item. NextLeagueView first shows its next
 * content; its button either starts the next league at once or swaps to the claim content, whose
 * button runs the chest, the payout and then the start. That claim is a detached coroutine that
 * can outlive the view, so it works on copies taken before its first wait. Services arrive through
 * Construct as plain pointers the views do not own, and must be set before the other calls.
 */
#include "economy/leagues/league_chain_views.h"
#include "economy/rewards/general_rewards_settings.h"

#include "contracts/level/level_complete_animation_config.h"
#include "contracts/progression/chest_opening.h"
#include "core/sounds/sounds_player.h"
#include "economy/inventory/inventory_controller.h"
#include "economy/leagues/leaderboard_views.h"
#include "economy/leagues/leagues_asset_repository.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <cmath>

namespace plumerin {
namespace {

// A double, so that dividing by it keeps the fraction: 90 minutes are 1.5 hours, not 1.
constexpr double MinutesInHour = 60.0;

// Callers may drop the returned pointer, as the reward views do, and then rely on the parent to
// keep the new child alive.
std::shared_ptr<SceneObject> InstantiateUnder(SceneObject& parent, TemplateLibrary& templates,
                                              ComponentRegistry& components, const std::string& address) {
    auto object = components.Instantiate(templates.Get(address));
    parent.AddChild(object);
    return object;
}

}  // namespace

std::string RewardAmountText(const Reward& reward) {
    // The limit itself is excluded: 120 minutes become 120 / 60 = 2 hours, while exactly 60 goes
    // on to the caption below.
    if (reward.Type == InventoryType::InfinityLives && reward.Amount > MinutesInHour)
        return Format("{0}h", reward.Amount / MinutesInHour);
    // The caption is itself the format pattern, so "x{0}" with an amount of 5 gives "x5"; without
    // a caption the bare amount is shown.
    return Format(reward.Caption.empty() ? std::string_view("{0}") : std::string_view(reward.Caption), reward.Amount);
}

// The current value is passed as the fallback, so an attribute missing from the template leaves
// the default from the header in place. The other Load methods work the same way.
void RewardView::Load(const TemplateAttributes& attributes) {
    _iconPath = attributes.String("icon", _iconPath);
    _amountPath = attributes.String("amount", _amountPath);
}

void RewardView::Initialize(const std::string& icon, const std::string& amount) {
    Require<Image>(Object(), _iconPath).SetSprite(icon);
    Require<Label>(Object(), _amountPath).SetText(amount);
}

void LeaguesBanchItemView::Load(const TemplateAttributes& attributes) {
    _iconPath = attributes.String("icon", _iconPath);
    _glowPath = attributes.String("glow", _glowPath);
    _activeScale = attributes.Float("activeScale", _activeScale);
}

void LeaguesBanchItemView::Initialize(const League& league, const std::string& icon, bool isCurrent) {
    // The item keeps its own copy, so the tooltip can read the rewards on a later press without
    // going back to the tournament config.
    _league = league;
    Require<Image>(Object(), _iconPath).SetSprite(icon);
    // Scale and glow are written for both outcomes, so initializing an item again also undoes the
    // highlight.
    RequireNode(Object(), _iconPath).GetTransform().SetLocalScale(glm::vec3(isCurrent ? _activeScale : 1.0f));
    RequireNode(Object(), _glowPath).SetActive(isCurrent);
}

// The item passes itself along, which lets one tooltip serve the whole chain and still know which
// league is held.
void LeaguesBanchItemView::OnPointerDown(const PointerInfo&) { PointerDown.Raise(*this); }
void LeaguesBanchItemView::OnPointerUp(const PointerInfo&) { PointerUp.Raise(*this); }

void LeagueInfoTooltipView::Load(const TemplateAttributes& attributes) {
    _contentPath = attributes.String("content", _contentPath);
    _rewardAddress = attributes.String("reward", _rewardAddress);
    _hideDuration = attributes.Float("hideDuration", _hideDuration);
    _showDuration = attributes.Float("showDuration", _showDuration);
}

void LeagueInfoTooltipView::Construct(GeneralRewardsSettings& icons, TweenRunner& tweens, TemplateLibrary& templates,
                                      ComponentRegistry& components) {
    _icons = &icons;
    _tweens = &tweens;
    _templates = &templates;
    _components = &components;
}

void LeagueInfoTooltipView::OnCreated() {
    // Reward views already placed in the template start the pool; FillRewards adds to it when a
    // league has more rewards.
    _rewardViews = RequireNode(Object(), _contentPath).GetComponentsInChildren<RewardView>(true);
}

// Ends the fade in progress before starting another, so that Show and Hide do not both drive the
// group's alpha.
Tween LeagueInfoTooltipView::FadeTo(float alpha, float speed) {
    _fade.Kill();
    _fade = FadeGroup(*_tweens, Require<CanvasGroup>(Object(), ""), alpha, speed);
    return _fade;
}

// Stands over the held league; the extras of the first places are not listed.
Task<void> LeagueInfoTooltipView::Show(LeaguesBanchItemView& item) {
    // A league without rewards leaves the tooltip as it was, instead of opening an empty one.
    if (item.ConfigLeague().Rewards.empty()) co_return;
    auto& own = Require<RectTransform>(Object(), "");
    const auto& target = Require<RectTransform>(item.Object(), "").Rect();
    const auto* parent = Object().Parent() ? Object().Parent()->GetComponent<RectTransform>() : nullptr;
    // Under the held league, kept inside the chain's width.
    if (parent) {
        // Half of the width left over is how far the tooltip may move from the centre: a parent
        // 600 wide and a tooltip 200 wide give 200. The floor of zero covers a tooltip wider than
        // its parent, where std::clamp would otherwise get a lower bound above the upper one.
        const float reach = std::max(0.0f, (parent->Rect().Width - own.Size().x) * 0.5f);
        // Turns the item's centre into an offset from the parent's centre. With the parent at X
        // 100 and 600 wide, its centre is 400; an item centred at 650 gives 250, which a reach of
        // 200 cuts to 200.
        const float x = target.Center().x - parent->Rect().X - parent->Rect().Width * 0.5f;
        own.SetPosition(glm::vec2(std::clamp(x, -reach, reach), own.Position().y));
    }
    Object().SetActive(true);
    FillRewards(item.ConfigLeague());
    co_await FadeTo(1.0f, _showDuration).WaitOrKill(DestroyToken());
}

Task<void> LeagueInfoTooltipView::Hide(LeaguesBanchItemView&) {
    co_await FadeTo(0.0f, _hideDuration).WaitOrKill(DestroyToken());
    // Comes after the wait, because switching the object off first would hide the fade-out.
    Object().SetActive(false);
}

// Reuses the pooled views from the front. With three views, a league of five rewards creates two
// more; a following league of two fills the first two and leaves the other three hidden.
void LeagueInfoTooltipView::FillRewards(const League& league) {
    for (auto* view : _rewardViews) view->Object().SetActive(false);
    auto& content = RequireNode(Object(), _contentPath);
    for (std::size_t i = 0; i < league.Rewards.size(); ++i) {
        // The pool grows by one at a time, so the new view lands exactly at index i.
        if (i >= _rewardViews.size())
            _rewardViews.push_back(
                &Require<RewardView>(*InstantiateUnder(content, *_templates, *_components, _rewardAddress), ""));
        const auto& reward = league.Rewards[i];
        _rewardViews[i]->Initialize(_icons->IconOf(reward.Type), RewardAmountText(reward));
        _rewardViews[i]->Object().SetActive(true);
    }
}

void LeaguesBanchView::Load(const TemplateAttributes& attributes) {
    _tooltipPath = attributes.String("tooltip", _tooltipPath);
    _contentPath = attributes.String("content", _contentPath);
    _itemAddress = attributes.String("item", _itemAddress);
    _separatorAddress = attributes.String("separator", _separatorAddress);
}

void LeaguesBanchView::Construct(ITournamentService& tournaments, LeaguesAssetRepository& assets,
                                 TemplateLibrary& templates, ComponentRegistry& components) {
    _tournaments = &tournaments;
    _assets = &assets;
    _templates = &templates;
    _components = &components;
}

// Each build shows every league once.
void LeaguesBanchView::UpdateView(const TournamentDataPtr& data) {
    // The handlers belong to the items destroyed next, so they are disconnected first.
    _itemEvents.Clear();
    for (const auto& object : _built) object->Destroy();
    _built.clear();
    // Checked after the old chain is gone: without a config the view stays empty rather than
    // showing outdated leagues.
    const auto config = _tournaments->Config();
    if (!config) return;
    auto& content = RequireNode(Object(), _contentPath);
    auto& tooltip = Require<LeagueInfoTooltipView>(Object(), _tooltipPath);
    const auto& leagues = config->Leagues;
    for (std::size_t i = 0; i < leagues.size(); ++i) {
        // An id the repository does not know yields its empty entry, so the league still gets its
        // place in the chain.
        const auto& entry = (*_assets)[leagues[i].Id];
        auto object = InstantiateUnder(content, *_templates, *_components, _itemAddress);
        auto& item = Require<LeaguesBanchItemView>(*object, "");
        // With no current league no item is raised. The data pointer itself is not checked and
        // must not be null once there are leagues to show.
        item.Initialize(leagues[i], entry.Icon, data->Current && entry.Id == data->Current->Id);
        object->SetActive(true);
        // The handlers hold the tooltip by reference, so it has to live as long as these
        // connections. The tasks are detached because a pointer event cannot wait for a fade.
        _itemEvents.Add(
            item.PointerDown.Connect([&tooltip](LeaguesBanchItemView& held) { Detach(tooltip.Show(held)); }));
        _itemEvents.Add(item.PointerUp.Connect([&tooltip](LeaguesBanchItemView& held) { Detach(tooltip.Hide(held)); }));
        _built.push_back(object);
        // Separators go between items and not after the last: three leagues make five objects.
        // They are kept in the same list, so the next build removes them too.
        if (i + 1 < leagues.size())
            _built.push_back(InstantiateUnder(content, *_templates, *_components, _separatorAddress));
    }
}

void LeaguesBanchView::OnDestroyed() {
    _itemEvents.Clear();
    ALeaguesView::OnDestroyed();
}

void NextLeagueView::Load(const TemplateAttributes& attributes) {
    _nextPath = attributes.String("next", _nextPath);
    _claimPath = attributes.String("claim", _claimPath);
    _rankPath = attributes.String("rank", _rankPath);
    _nextLeagueNamePath = attributes.String("nextLeagueName", _nextLeagueNamePath);
    _nextLeagueImagePath = attributes.String("nextLeagueImage", _nextLeagueImagePath);
    _nextButtonPath = attributes.String("nextButton", _nextButtonPath);
    _claimButtonPath = attributes.String("claimButton", _claimButtonPath);
    _rewardsPath = attributes.String("rewards", _rewardsPath);
    _rewardAddress = attributes.String("reward", _rewardAddress);
}

void NextLeagueView::Construct(LeaguesAssetRepository& assets, ITournamentService& tournaments,
                               IInventoryController& inventory, IChestWithRewardsOpeningHandler& chests,
                               ISoundsPlayer& sounds, LevelCompleteAnimationConfig& celebration,
                               GeneralRewardsSettings& icons, TemplateLibrary& templates,
                               ComponentRegistry& components) {
    _assets = &assets;
    _tournaments = &tournaments;
    _inventory = &inventory;
    _chests = &chests;
    _sounds = &sounds;
    _celebration = &celebration;
    _icons = &icons;
    _templates = &templates;
    _components = &components;
}

// Fills both contents at once while the claim stays hidden, so GoToNextLeague has nothing left to
// do but switch them. The data must not be null here.
void NextLeagueView::Initialize(const TournamentDataPtr& data) {
    _data = data;
    ALeaguesView::Initialize(data);
    Require<Image>(Object(), _nextLeagueImagePath).SetSprite((*_assets)[data->Next.Id].Icon);
    Require<Label>(Object(), _nextLeagueNamePath).SetText(data->Next.Name);
    Require<Label>(Object(), _rankPath).SetText(std::to_string(data->Rank));
    RequireNode(Object(), _nextPath).SetActive(true);
    RequireNode(Object(), _claimPath).SetActive(false);
    ShowRewards(data->CurrentRewards.value_or(std::vector<Reward>{}));
}

void NextLeagueView::OnEnabled() {
    ALeaguesView::OnEnabled();
    // Connected on enabling and cleared on disabling, so a view shown several times still reacts
    // once to a click.
    _buttons.Add(Require<Button>(Object(), _nextButtonPath).Clicked.Connect([this] { GoToNextLeague(); }));
    _buttons.Add(Require<Button>(Object(), _claimButtonPath).Clicked.Connect([this] { ClaimReward(); }));
}

void NextLeagueView::OnDisabled() {
    _buttons.Clear();
    ALeaguesView::OnDisabled();
}

// Collects the views under the holder on each call, which also finds those created by an earlier
// call, so no list is kept in a member. An empty list just hides them.
void NextLeagueView::ShowRewards(const std::vector<Reward>& rewards) {
    auto& holder = RequireNode(Object(), _rewardsPath);
    auto views = holder.GetComponentsInChildren<RewardView>(true);
    for (auto* view : views) view->Object().SetActive(false);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (i >= views.size())
            views.push_back(
                &Require<RewardView>(*InstantiateUnder(holder, *_templates, *_components, _rewardAddress), ""));
        views[i]->Initialize(_icons->IconOf(rewards[i].Type), RewardAmountText(rewards[i]));
        views[i]->Object().SetActive(true);
    }
}

// Rewards are claimed before the next league can start.
void NextLeagueView::GoToNextLeague() {
    if (!_data) return;
    Detach(_sounds->PlayShort(std::string(PromotionSound)));
    // With rewards this click merely changes the content; StartNextLeague is then left to
    // ClaimAndStart.
    if (_data->HasRewards()) {
        RequireNode(Object(), _nextPath).SetActive(false);
        RequireNode(Object(), _claimPath).SetActive(true);
        return;
    }
    ThrowConfetti();
    _tournaments->StartNextLeague();
}

void NextLeagueView::ClaimReward() {
    // A second click during the payout is dropped here; without the flag it would start another
    // payout of the same rewards.
    if (_claiming || !_data) return;
    _claiming = true;
    // The coroutine receives its own list, so it does not depend on what happens to the stored
    // data while the chest is open.
    Detach(ClaimAndStart(_data->CurrentRewards.value_or(std::vector<Reward>{})));
}

// Neither the payout nor the next league depends on the view still being there.
Task<void> NextLeagueView::ClaimAndStart(std::vector<Reward> rewards) {
    // Copied out of the view, since members cannot be reached after the wait if the view has been
    // destroyed. The handle tells whether it still exists before the flag is reset.
    auto* tournaments = _tournaments;
    const Handle<NextLeagueView> self(this);
    try {
        co_await ApplyReward(std::move(rewards));
    } catch (...) {
        // A failed chest must not hold the player in the ended league, so the next one starts
        // before the error is passed on.
        tournaments->StartNextLeague();
        if (self) _claiming = false;
        throw;
    }
    tournaments->StartNextLeague();
    if (self) _claiming = false;
}

// The chest shows the prizes and they are paid once the player has closed it. The view may be gone by then (the
// window closed under the chest), so nothing after the first wait reaches it; a chest cut short still pays, since
// the next league starts whatever happens.
Task<void> NextLeagueView::ApplyReward(std::vector<Reward> rewards) {
    // Nothing to pay means no chest either, and ClaimAndStart goes straight on to the next league.
    if (rewards.empty()) co_return;
    auto* inventory = _inventory;
    auto* chests = _chests;
    // Capturing the list by reference works because a coroutine's parameters live in its frame,
    // and the lambda is called from within this body alone.
    const auto pay = [inventory, &rewards] {
        for (const auto& reward : rewards) inventory->IncreaseInventoryMember(reward.Type, reward.Amount);
    };
    // The chest gets a separate list that is moved into it, which leaves the rewards intact for
    // the payment.
    std::vector<ChestPrizeInfo> prizes;
    prizes.reserve(rewards.size());
    for (const auto& reward : rewards)
        prizes.push_back({.Type = EnumName(reward.Type), .Caption = reward.Caption, .Count = reward.Amount});
    try {
        co_await chests->ShowChestAnimationView();
        co_await chests->PlayChestAnim(std::move(prizes));
    } catch (...) {
        // Each path pays once: here when the chest fails, or below when it finishes. Hiding the
        // chest stands outside the try, so a failure there cannot bring a second payment.
        pay();
        throw;
    }
    pay();
    co_await chests->HideChestAnimationView();
}

void NextLeagueView::ThrowConfetti() {
    // A missing effect is logged and skipped, so GoToNextLeague still reaches the start of the
    // next league.
    if (!_templates->Exists(_celebration->ConfettiEffects)) {
        LogError("LevelCompleteAnimationConfig: no confetti template at " + _celebration->ConfettiEffects);
        return;
    }
    InstantiateUnder(Object(), *_templates, *_components, _celebration->ConfettiEffects);
}

void NextLeagueAnimation::Load(const TemplateAttributes& attributes) {
    _titlePath = attributes.String("title", _titlePath);
    _rankPath = attributes.String("rank", _rankPath);
    _holderPath = attributes.String("holder", _holderPath);
    _particlePath = attributes.String("particle", _particlePath);
    _fadeDuration = attributes.Float("fadeDuration", _fadeDuration);
    _shakeDuration = attributes.Float("shakeDuration", _shakeDuration);
}

void NextLeagueAnimation::OnEnabled() {
    auto& title = Require<Label>(Object(), _titlePath);
    auto& rank = Require<Label>(Object(), _rankPath);
    auto& particle = RequireNode(Object(), _particlePath);
    // Puts back the starting state on each showing, since an earlier entrance may have finished or
    // been killed halfway.
    title.Color.a = 0.0f;
    rank.Color.a = 0.0f;
    particle.SetActive(false);
    // The closures refer to the label component, not to a local, so they stay usable after this
    // method returns for as long as the label exists. They change the alpha and leave the rest of
    // the colour alone.
    auto fade = [this](Label& label) {
        return _tweens->Fade([&label] { return label.Color.a; }, [&label](const float& a) { label.Color.a = a; }, 1.0f,
                             _fadeDuration);
    };
    auto entrance = _tweens->Sequence();
    // With the default durations the rank fades from 0.30 to 0.45 and the punch follows at 0.45.
    // The title joins the punch with a delay of 0.15 * 0.5 = 0.075 and so begins at 0.525.
    entrance.AppendInterval(0.3f)
        .Append(fade(rank))
        .Append(_tweens->PunchScale(RequireNode(Object(), _holderPath), glm::vec3(0.2f), _shakeDuration, 3, 1.0f))
        .Join(fade(title).SetDelay(_fadeDuration * 0.5f))
        .AppendCallback([&particle] { particle.SetActive(true); });
    entrance.SetTarget(Object());
    _entrance = entrance;
}

// Stops a half-played entrance, so it does not go on changing labels or switch on the sparkles in
// hidden content.
void NextLeagueAnimation::OnDisabled() { _entrance.Kill(); }

}  // namespace plumerin
