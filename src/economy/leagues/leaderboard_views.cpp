/*
 * Fills a league's leaderboard and plays the animation that leads the eye to the player's place.
 * UpdateView comes first: the list section takes rows from a pool for the places around the
 * player, the top section fills its fixed cells, and both remember which one is the player's.
 * OpenAnimationFinished then works from that memory and does nothing when it is empty. In the
 * list, a coroutine scrolls to the player, or lets a placeholder row rise from the previous rank,
 * and then shows the tooltip under the player's row. Rows go back to the pool by being
 * deactivated.
 */
#include "economy/leagues/leaderboard_views.h"
#include "economy/rewards/general_rewards_settings.h"

#include "core/sounds/sounds_player.h"
#include "economy/leagues/league_chain_views.h"
#include "economy/leagues/leagues_asset_repository.h"
#include "economy/profile/user_avatar_handler.h"
#include "engine/async/scheduler.h"
#include "engine/base/text.h"
#include "engine/gui/canvas.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "engine/gui/scroll_view.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween_runner.h"
#include "ui/controls/scroll_rect_extensions.h"

#include <algorithm>
#include <cmath>

namespace plumerin {
namespace {

// Index of the y component in the scroll's normalized position, and the axis handed to the
// centring helpers.
constexpr int Vertical = 1;

}  // namespace

std::string AvatarSprite(const IUserAvatarHandler& avatars, const UserProfile* profile) {
    // A record without a profile gets an empty sprite name too, just like an avatar the handler
    // does not know.
    if (!profile) return {};
    const auto* sprite = avatars.GetAvatarSprite(profile->AvatarID);
    return sprite ? *sprite : std::string();
}

void LeaderboardCellView::Load(const TemplateAttributes& attributes) {
    _backgroundPath = attributes.String("background", "Background");
    _rankPath = attributes.String("rank", "Rank");
    _avatarPath = attributes.String("avatar", "Avatar");
    _namePath = attributes.String("name", "Name");
    // The default league icon and score paths lead through "ScoreBackground", so a template that
    // renames this node has to give those two paths as well.
    _scoreBackgroundPath = attributes.String("scoreBackground", "ScoreBackground");
    _leagueIconPath = attributes.String("leagueIcon", "ScoreBackground/League");
    _scorePath = attributes.String("score", "ScoreBackground/Score");
}

void LeaderboardCellView::Decorate(const LeaderboardCellStyle& style) {
    auto& background = Require<Image>(Object(), _backgroundPath);
    background.SetSprite(style.Background);
    background.Color = style.BackgroundColor;
    // The score plate takes the style's reward sprite, which the top cells also put behind their
    // extra reward. The score's text colour is not touched here, unlike rank and name.
    Require<Image>(Object(), _scoreBackgroundPath).SetSprite(style.RewardBackground);
    Require<Label>(Object(), _rankPath).Color = style.LabelColor;
    Require<Label>(Object(), _namePath).Color = style.LabelColor;
}

void LeaderboardCellView::Initialize(const LeaderboardRecord& record, const std::string& avatar,
                                     const std::string& leagueIcon) {
    UpdateView(record);
    Require<Image>(Object(), _avatarPath).SetSprite(avatar);
    Require<Image>(Object(), _leagueIconPath).SetSprite(leagueIcon);
    // A pooled row may come back with alpha 0 if the rise was cut short after hiding it, so
    // filling a row also makes it visible.
    Show();
}

void LeaderboardCellView::UpdateView(const LeaderboardRecord& record) {
    // The copy outlives the call because the list later finds rows by the rank in it and fills the
    // placeholder from it.
    _record = record;
    Require<Label>(Object(), _namePath).SetText(record.Profile ? record.Profile->Username : std::string());
    Require<Label>(Object(), _rankPath).SetText(std::to_string(record.Rank));
    Require<Label>(Object(), _scorePath).SetText(std::to_string(record.Score));
}

// Only alpha changes, so a hidden row stays active and the pool does not take it for an idle one.
void LeaderboardCellView::Show() { Require<CanvasGroup>(Object(), "").Alpha = 1.0f; }
void LeaderboardCellView::Hide() { Require<CanvasGroup>(Object(), "").Alpha = 0.0f; }

LeaderboardCellView& LeaderboardCellView::Pool::Spawn(SceneObject& parent) {
    // A row's own active flag is the pool's only mark of use. The flag of the row itself is asked,
    // not that of the hierarchy, so rows in a window that is switched off still count as taken.
    const auto idle = std::ranges::find_if(_rows, [](const auto& row) { return !row->IsActiveSelf(); });
    std::shared_ptr<SceneObject> row;
    if (idle != _rows.end()) {
        row = *idle;
    } else {
        row = _components.Instantiate(_templates.Get(_address));
        // A new row starts inactive like a reused one, so both are activated only after they have
        // been parented and reset.
        row->SetActive(false);
        _rows.push_back(row);
    }
    parent.AddChild(row);
    // A reused row may already sit somewhere among this parent's children; moving it to the end
    // makes the order on screen the order of the Spawn calls.
    row->SetAsLastSibling();
    // A row that served as the placeholder can return still enlarged when its animation was
    // interrupted.
    row->GetTransform().SetLocalScale(glm::vec3(1.0f));
    row->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    row->SetActive(true);
    return Require<LeaderboardCellView>(*row, "");
}

// The row stays under its last parent and the pool keeps its pointer; the next Spawn may hand out
// the same object, so callers must drop their reference.
void LeaderboardCellView::Pool::Despawn(LeaderboardCellView& row) { row.Object().SetActive(false); }

void LeaderboardTopCellView::Load(const TemplateAttributes& attributes) {
    LeaderboardCellView::Load(attributes);
    _rewardBackgroundPath = attributes.String("rewardBackground", "Reward");
    _rewardTextPath = attributes.String("rewardText", "Reward/Amount");
    _rewardIconPath = attributes.String("rewardIcon", "Reward/Icon");
}

void LeaderboardTopCellView::Decorate(const LeaderboardCellStyle& style) {
    LeaderboardCellView::Decorate(style);
    Require<Image>(Object(), _rewardBackgroundPath).SetSprite(style.RewardBackground);
}

void LeaderboardTopCellView::SetReward(std::int32_t amount, const std::string& icon) {
    Require<Label>(Object(), _rewardTextPath).SetText(Format("x{0}", amount));
    Require<Image>(Object(), _rewardIconPath).SetSprite(icon);
}

void LeaguesRankTooltipView::Load(const TemplateAttributes& attributes) {
    _promotionPath = attributes.String("promotion", "Promotion");
    _demotionPath = attributes.String("demotion", "Demotion");
    _hideDuration = attributes.Float("hideDuration", _hideDuration);
    _showDuration = attributes.Float("showDuration", _showDuration);
}

Tween FadeGroup(TweenRunner& tweens, CanvasGroup& group, float alpha, float speed) {
    // The time follows from the distance left: from 0 to 1 at speed 5 takes 0.2 s, from 0.5 only
    // 0.1 s. A speed of 0 or less gives a duration of 0 instead of a division by zero. The group
    // is captured by reference and has to outlive the tween.
    const float distance = std::abs(group.Alpha - alpha);
    return tweens.Fade([&group] { return group.Alpha; }, [&group](const float& a) { group.Alpha = a; }, alpha,
                       speed > 0.0f ? distance / speed : 0.0f);
}

Tween LeaguesRankTooltipView::FadeTo(float alpha, float speed) {
    // Show and Hide can overlap. Killing the running fade keeps two tweens from writing the same
    // alpha, and the new one starts from the value reached so far.
    _fade.Kill();
    _fade = FadeGroup(*_tweens, Require<CanvasGroup>(Object(), ""), alpha, speed);
    return _fade;
}

// The tooltip becomes the row's child, so it scrolls with it.
Task<void> LeaguesRankTooltipView::Show(SceneObject* parent, bool isPromotion) {
    // Without a parent the tooltip fades in where it is, with the content chosen last.
    if (parent) {
        RequireNode(Object(), _promotionPath).SetActive(isPromotion);
        RequireNode(Object(), _demotionPath).SetActive(!isPromotion);
        parent->AddChild(Object().shared_from_this());
        Object().SetAsLastSibling();
    }
    Object().SetActive(true);
    co_await FadeTo(1.0f, _showDuration).WaitOrKill(DestroyToken());
}

Task<void> LeaguesRankTooltipView::Hide() {
    co_await FadeTo(0.0f, _hideDuration).WaitOrKill(DestroyToken());
    // Deactivated only after the fade, since switching it off earlier would cut the fade from
    // view.
    Object().SetActive(false);
}

void LeaderboardSectionView::Load(const TemplateAttributes& attributes) {
    // Each field serves as its own fallback, so an attribute the template leaves out keeps the
    // default from the header.
    _scrollPath = attributes.String("scroll", _scrollPath);
    _tooltipPath = attributes.String("tooltip", _tooltipPath);
    _rowAddress = attributes.String("row", _rowAddress);
    _scrollDuration = attributes.Float("scrollDuration", _scrollDuration);
    _tooltipDuration = attributes.Float("tooltipDuration", _tooltipDuration);
    _scaleDuration = attributes.Float("scaleDuration", _scaleDuration);
    _scrollToPlayerDuration = attributes.Float("scrollToPlayerDuration", _scrollToPlayerDuration);
    _scrollToPlayerDelay = attributes.Float("scrollToPlayerDelay", _scrollToPlayerDelay);
    _placeholderPositionCorrectionDuration =
        attributes.Float("placeholderCorrectionDuration", _placeholderPositionCorrectionDuration);
    _placeholderScaleMultiplayer = attributes.Float("placeholderScale", _placeholderScaleMultiplayer);
}

void LeaderboardSectionView::Construct(ITournamentService& tournaments, LeaguesAssetRepository& assets,
                                       IUserAvatarHandler& avatars, ISoundsPlayer& sounds, TweenRunner& tweens,
                                       FrameScheduler& scheduler, TemplateLibrary& templates,
                                       ComponentRegistry& components) {
    _tournaments = &tournaments;
    _assets = &assets;
    _avatars = &avatars;
    _sounds = &sounds;
    _tweens = &tweens;
    _scheduler = &scheduler;
    // The pool copies the row address here, so Load has to run before Construct: an address read
    // later would not reach it.
    _pool = std::make_unique<LeaderboardCellView::Pool>(templates, components, _rowAddress);
}

// Found once: after its first showing the tooltip lives under a row, not at its path.
void LeaderboardSectionView::OnCreated() { _tooltip = &Require<LeaguesRankTooltipView>(Object(), _tooltipPath); }

ScrollView& LeaderboardSectionView::Scroll() const { return Require<ScrollView>(Object(), _scrollPath); }

// The list's own scrolling needs its axis; the player's drags are kept off it instead.
// The rows' places as of now: they are read right after the list was filled or moved.
void LeaderboardSectionView::RefreshLayout() {
    // Without a canvas above the view nothing is refreshed.
    if (auto* canvas = Object().GetComponentInParent<Canvas>()) canvas->Refresh();
}

void LeaderboardSectionView::AllowUserScrolling(bool allowed) {
    Require<CanvasGroup>(Object(), _scrollPath).BlocksRaycasts = allowed;
}

std::pair<std::int32_t, std::int32_t> LeaderboardSectionView::ShownRange(std::int32_t rank, std::int32_t recordCount) {
    // Ranks count from 1 and indexes from 0. Rank 20 of 50 gives [9, 29), which is ranks 10 to 29:
    // ten rows above the player and nine below. Rank 2 gives [3, 11), as the first three places
    // belong to the top section. With three records or fewer the end does not pass the start, and
    // the list stays empty.
    return {std::max(rank - DisplayUsersOffset - 1, MinStartIndex),
            std::min(rank + DisplayUsersOffset - 1, recordCount)};
}

LeaderboardCellView& LeaderboardSectionView::SpawnRow(SceneObject& parent, const LeaderboardRecord& record,
                                                      bool isPlayer) {
    auto& row = _pool->Spawn(parent);
    // The row is not entered in _rows here: UpdateView does that for list rows, while the
    // placeholder stays out of the list and is handed back by the rise. The league icon must be
    // set before the first call.
    row.Decorate(isPlayer ? _assets->CurrentCell : _assets->NormalCell);
    row.Initialize(record, AvatarSprite(*_avatars, record.Profile.get()), _leagueIcon);
    return row;
}

void LeaderboardSectionView::UpdateView(const TournamentDataPtr& data) {
    _data = data;
    _leagueIcon = data->Current ? (*_assets)[data->Current->Id].IconWithStroke : std::string();
    // The tooltip leaves the row it was pinned to before the rows go back to the pool.
    _tooltip->Object().SetActive(false);
    // The old rows are given back before new ones are spawned, so the loop below can reuse them.
    for (auto* row : _rows) _pool->Despawn(*row);
    _rows.clear();
    // Cleared before the early return: with no leaderboard, or with the player outside the shown
    // rows, ScrollToPlayer finds no row and ends at once.
    _playerRow = nullptr;
    if (!data->Leaderboard) return;
    const auto& records = data->Leaderboard->Records;
    const auto [first, last] = ShownRange(data->Rank, static_cast<std::int32_t>(records.size()));
    auto* content = Scroll().Content();
    for (auto i = first; i < last; ++i) {
        const auto& record = records[static_cast<std::size_t>(i)];
        const bool isPlayer = record.Rank == data->Rank;
        auto& row = SpawnRow(*content, record, isPlayer);
        if (isPlayer) _playerRow = &row;
        _rows.push_back(&row);
    }
}

// Detached because this callback cannot wait; the waits inside are tied to the view's destroy
// token.
void LeaderboardSectionView::OpenAnimationFinished() { Detach(ScrollToPlayer(_scrollDuration)); }

Task<void> LeaderboardSectionView::TweenScrollTo(float position, float duration) {
    auto& scroll = Scroll();
    _tweens->KillTweensOf(&scroll);
    const float from = scroll.NormalizedPosition()[Vertical];
    auto tween = _tweens->Value<float>(from, position, duration, [&scroll](const float& value) {
        // The position is read afresh at each step and only its vertical part replaced, so the
        // horizontal one is kept.
        auto normalized = scroll.NormalizedPosition();
        normalized[Vertical] = value;
        scroll.SetNormalizedPosition(normalized);
    });
    co_await WaitFor(tween);
}

// The list's going ends the wait, and so does the going of a row a tween moves, which comes first as the window
// is taken down: the list then stops where it is rather than go on with rows that are gone.
Task<void> LeaderboardSectionView::WaitFor(Tween tween) {
    co_await tween.WaitOrKill(DestroyToken());
    // The exception unwinds the coroutines waiting on this one, so none of their later steps
    // touches a row.
    if (Object().IsDestroying()) throw OperationCancelled();
}

Task<void> LeaderboardSectionView::ScrollToPlayer(float duration) {
    if (!_playerRow || !Object().IsActiveInHierarchy()) co_return;
    // UpdateView can run during this wait and change the rows, so both scroll methods check the
    // player's row again.
    co_await _scheduler->NextFrame(DestroyToken());
    if (_data->PreviousRank)
        co_await ScrollPlayerFromPreviousPosition(duration);
    else
        co_await ScrollToPlayerAsync(duration);
    // Both ways of scrolling block the player's drags, and neither gives them back; that happens
    // here, before the tooltip, so the list can be dragged while it shows.
    AllowUserScrolling(true);
    auto& scroll = Scroll();
    scroll.SetOffset(scroll.Offset());
    // Rank 4 heads the list and gets no tooltip; the first to get one is rank 5.
    if (!_playerRow || _playerRow->Record().Rank < 5) co_return;
    const auto config = _tournaments->Config();
    // A rank equal to the limit still counts as promotion. Anything beyond it, or a missing
    // configuration, selects the demotion content.
    const bool promotion = config && _data->NormalizeRank <= config->NormalizedRankToPromoteNext;
    auto& tooltip = *_tooltip;
    co_await tooltip.Show(&_playerRow->Object(), promotion);
    co_await _scheduler->Delay(_tooltipDuration, DestroyToken());
    co_await tooltip.Hide();
}

Task<void> LeaderboardSectionView::ScrollToPlayerAsync(float scrollDuration) {
    if (!_playerRow) co_return;
    auto& scroll = Scroll();
    // The target is computed from the rows' rectangles, so the layout has to be brought up to date
    // first.
    RefreshLayout();
    const float target = ScrollRectExtensions::GetNormalizedPositionToCenter(
        scroll, Require<RectTransform>(_playerRow->Object(), ""), Vertical);
    AllowUserScrolling(false);
    co_await TweenScrollTo(target, scrollDuration);
    // The sound is detached so that it does not hold back the punch, which starts once the scroll
    // has ended.
    Detach(_sounds->PlayShort(std::string(PlaceDefinedSound)));
    co_await WaitFor(_tweens->PunchPosition(_playerRow->Object(), glm::vec3(0.1f), _scaleDuration, 10, 1.0f));
}

// The player's row shows at its old place, grows, travels with the list to its new place and settles there.
Task<void> LeaderboardSectionView::ScrollPlayerFromPreviousPosition(float duration) {
    if (!_playerRow || _rows.empty()) co_return;
    const auto found = std::ranges::find_if(
        _rows, [this](const LeaderboardCellView* row) { return row->Record().Rank == *_data->PreviousRank; });
    // The old rank may lie outside the shown rows. With ranks 10 to 29 in the list and a previous
    // rank of 60, no row matches, and the rise starts from the last row, rank 29.
    auto* previous = found == _rows.end() ? _rows.back() : *found;
    // With the rank unchanged there is nothing to rise through, so the list just scrolls to the
    // player.
    if (*_data->PreviousRank == _data->Rank) {
        co_await ScrollToPlayerAsync(duration);
        co_return;
    }
    auto& scroll = Scroll();
    AllowUserScrolling(false);
    RefreshLayout();
    ScrollRectExtensions::ScrollToCenter(scroll, Require<RectTransform>(previous->Object(), ""), Vertical);
    // The jump to the old place has moved the rows; the target and the old row's rectangle below
    // must be read from the new layout.
    RefreshLayout();
    const float target = ScrollRectExtensions::GetNormalizedPositionToCenter(
        scroll, Require<RectTransform>(_playerRow->Object(), ""), Vertical);
    // Both rows turn transparent but keep their gaps: the placeholder is drawn over the first and
    // will settle on the second.
    previous->Hide();
    _playerRow->Hide();

    // The placeholder's parent is the view and not the scroll's content, so it stays in place
    // while the list moves beneath it. It already carries the player's new rank and score.
    auto& placeholder = SpawnRow(Object(), _playerRow->Record(), true);
    auto& placed = Require<RectTransform>(placeholder.Object(), "");
    const auto& own = Require<RectTransform>(Object(), "").Rect();
    const auto from = Require<RectTransform>(previous->Object(), "").Rect();
    // Anchored to the parent's minimum corner with a central pivot, the position is the row's
    // centre measured from that corner. For a view whose minimum is (100, 200) and a row centred
    // at (400, 500) it is (300, 300).
    placed.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    placed.SetPivot(glm::vec2(0.5f));
    // Anchors that meet in one point do not stretch the row, so it takes its size from the row it
    // covers.
    placed.SetSize(from.Size());
    placed.SetPosition(from.Center() - own.Min());
    co_await WaitFor(_tweens->Scale(placeholder.Object(), _placeholderScaleMultiplayer, _scrollToPlayerDuration)
                         .SetEase(Ease::OutQuad));
    co_await _scheduler->Delay(_scrollToPlayerDelay, DestroyToken());
    co_await TweenScrollTo(target, duration);
    // The list has moved again, and the player's row has to be measured where it came to rest.
    RefreshLayout();
    const auto to = Require<RectTransform>(_playerRow->Object(), "").Rect().Center() - own.Min();
    // The player's row need not stop exactly beneath the placeholder. Any distance left is covered
    // by a short slide; without one the slide and its duration are skipped.
    if (placed.Position() != to) {
        const auto start = placed.Position();
        co_await WaitFor(_tweens
                             ->Value<glm::vec2>(start, to, _placeholderPositionCorrectionDuration,
                                                [&placed](const glm::vec2& position) { placed.SetPosition(position); })
                             .SetEase(Ease::InOutSine));
    }
    Detach(_sounds->PlayShort(std::string(PlaceDefinedSound)));
    co_await WaitFor(_tweens->Scale(placeholder.Object(), 1.0f, _scrollToPlayerDuration).SetEase(Ease::InQuad));
    // Nothing waits between these three steps, so the real row replaces the placeholder within one
    // frame, at the same place and scale. The old row, hidden since the start, returns too.
    _pool->Despawn(placeholder);
    _playerRow->Show();
    previous->Show();
}

void LeaderboardSectionView::OnDestroyed() {
    // Looked up with Find and a null check, since Require expects the node to be there and it may
    // be gone during teardown.
    if (auto* scroll = Object().Find(_scrollPath)) _tweens->KillTweensOf(scroll->GetComponent<ScrollView>());
    ALeaguesView::OnDestroyed();
}

void LeaderboardTopSectionView::Load(const TemplateAttributes& attributes) {
    _cellPaths = attributes.Paths("cells");
    _punchDuration = attributes.Float("punchDuration", _punchDuration);
}

void LeaderboardTopSectionView::Construct(LeaguesAssetRepository& assets, IUserAvatarHandler& avatars,
                                          ISoundsPlayer& sounds, TweenRunner& tweens, GeneralRewardsSettings& icons) {
    _icons = &icons;
    _assets = &assets;
    _avatars = &avatars;
    _sounds = &sounds;
    _tweens = &tweens;
}

void LeaderboardTopSectionView::UpdateView(const TournamentDataPtr& data) {
    // Cleared ahead of the early return, so that OpenAnimationFinished does not celebrate a cell
    // from earlier data.
    _playerCell = nullptr;
    if (!data->Leaderboard || !data->Current) return;
    const auto& records = data->Leaderboard->Records;
    const auto& icon = (*_assets)[data->Current->Id].IconWithStroke;
    for (std::size_t i = 0; i < _cellPaths.size(); ++i) {
        auto& cell = Require<LeaderboardTopCellView>(Object(), _cellPaths[i]);
        // With only two records the third cell is switched off; it comes back as soon as an update
        // brings a third.
        cell.Object().SetActive(i < records.size());
        if (i >= records.size()) continue;
        const auto& record = records[i];
        const bool isPlayer = record.Rank == data->Rank;
        if (isPlayer) _playerCell = &cell;
        cell.Decorate(isPlayer ? _assets->CurrentCell : _assets->TopCell);
        const auto& extras = data->Current->TopThreePlaceAddReward;
        // Extras are matched by position, the first entry to the first cell, and the list may be
        // shorter than the cells.
        if (i < extras.size()) cell.SetReward(extras[i].Amount, _icons->IconOf(extras[i].Type));
        cell.Initialize(record, AvatarSprite(*_avatars, record.Profile.get()), icon);
    }
}

void LeaderboardTopSectionView::OpenAnimationFinished() {
    // A player outside the top cells leaves this null, and neither sound nor punch plays.
    if (!_playerCell || !Object().IsActiveInHierarchy()) return;
    Detach(_sounds->PlayShort(std::string(TopThreeReachedSound)));
    _tweens->PunchScale(_playerCell->Object(), glm::vec3(0.1f), _punchDuration, 1, 1.0f);
}

}  // namespace plumerin
