/*
 * Builds the weekly quests window from the saved week, then plays back the progress the player has
 * not seen yet. Opening fills the rows, the bar and the chests from the handlers, while a detached
 * pickup task drives the animations through the callbacks made in PickupViews. Child views are
 * found by template paths, so Load and Construct have to run before Init or opening. A view can be
 * destroyed while an animation is awaited, so code that touches one afterwards first checks a
 * handle or a cancellation token. A new-week signal refills the same window in place, and the
 * level screen borrows the quest row.
 */
#include "progression/weekly_quests/weekly_quests_window.h"

#include "contracts/progression/chest_opening.h"
#include "core/analytics/game_analytics_enums.h"
#include "core/tools/destroy_children.h"
#include "economy/rewards/general_rewards_settings.h"
#include "engine/base/enum.h"
#include "engine/base/text.h"
#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "engine/gui/slider.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween_runner.h"
#include "ui/effects/particle_view_options.h"
#include "ui/effects/ui_effects_provider.h"
#include "ui/timers/text_timer.h"
#include "ui/windows/ui_blocker.h"
#include "ui/windows/ui_handler.h"

#include <algorithm>
#include <cmath>

namespace plumerin {

namespace {

// The new object is both attached to the parent and returned, so a caller may keep it for reuse,
// as the chest does with its prize cells, or just look up a component on it.
std::shared_ptr<SceneObject> InstantiateUnder(SceneObject& parent, TemplateLibrary& templates,
                                              ComponentRegistry& components, std::string_view address) {
    auto object = components.Instantiate(templates.Get(address));
    parent.AddChild(object);
    return object;
}

// A fraction of a total that is never NaN: no total is no progress.
float Share(double part, double total) {
    // The clamp keeps overshoot inside the bar: 3 of 4 gives 0.75, and 5 of 4 gives 1.
    return total > 0.0 ? static_cast<float>(std::clamp(part / total, 0.0, 1.0)) : 0.0f;
}

// Progress beyond the goal is cut for display, so 12 of 10 reads "10/10". The 64-bit parameter
// lets callers pass the sum of seen and pending progress without overflow.
std::string ProgressText(std::int64_t progress, std::int32_t maximum) {
    return Format("{0}/{1}", std::min<std::int64_t>(progress, maximum), maximum);
}

}  // namespace

// Each attribute is read with the member's current value as its fallback, so a template names only
// the paths that differ from the defaults in the header.
void WeeklyQuestItemCellView::Load(const TemplateAttributes& attributes) {
    _iconPath = attributes.String("icon", _iconPath);
    _headerPath = attributes.String("header", _headerPath);
    _starsPath = attributes.String("stars", _starsPath);
    _progressPath = attributes.String("progress", _progressPath);
    _progressCaptionPath = attributes.String("progressCaption", _progressCaptionPath);
    _completedPath = attributes.String("completedView", _completedPath);
    _progressViewPath = attributes.String("progressView", _progressViewPath);
    _starIconPath = attributes.String("starIcon", _starIconPath);
    _duration = attributes.Float("duration", _duration);
}

// Fills the row from the catalogue data and the saved record. The record is shared, not copied, so
// a later PickQuestProgressIfAvailable reads the progress as it stands at that moment. With seen
// 4, pending 9 and a count of 10, the full display shows "10/10" and the other shows "4/10".
void WeeklyQuestItemCellView::Init(const ExtractedWeeklyQuestInfo& extracted,
                                   std::shared_ptr<SavedWeeklyQuestInfo> saved, const WeeklyQuestsIconSettings* icon,
                                   bool displayFullProgress) {
    _extracted = extracted;
    _saved = std::move(saved);
    // A quest without icon settings keeps the sprite and colour that its template already has.
    if (icon) {
        auto& image = Require<Image>(Object(), _iconPath);
        image.SetSprite(icon->Icon);
        image.Color = icon->Color;
    }
    Require<Label>(Object(), _headerPath)
        .SetText(FormatQuestText(extracted.Caption, extracted.Variation.CompletionCount));
    Require<Label>(Object(), _starsPath).SetText(Format("{0}", extracted.Variation.StarsCount));
    _maximum = extracted.Variation.CompletionCount;
    // Widened before the pending part is added, so the sum cannot overflow 32 bits.
    auto progress = static_cast<std::int64_t>(_saved->ProgressInfo.LastSeenProgress);
    if (displayFullProgress) progress += _saved->ProgressInfo.PendingProgress;
    auto& slider = Require<Slider>(Object(), _progressPath);
    slider.Min = 0.0f;
    // At least 1, so that a completion count of 0 does not leave the slider with an empty range.
    slider.Max = static_cast<float>(std::max(_maximum, 1));
    Require<Label>(Object(), _progressCaptionPath).SetText(ProgressText(progress, _maximum));
    slider.SetValue(static_cast<float>(std::min<std::int64_t>(progress, _maximum)));
}

// The progress and completed views exclude each other, so both nodes are switched together here
// and in ShowCompletedView. Init touches neither, which is why its callers choose one afterwards.
void WeeklyQuestItemCellView::ShowProgressView() {
    RequireNode(Object(), _progressViewPath).SetActive(true);
    RequireNode(Object(), _completedPath).SetActive(false);
}

void WeeklyQuestItemCellView::ShowCompletedView() {
    RequireNode(Object(), _progressViewPath).SetActive(false);
    RequireNode(Object(), _completedPath).SetActive(true);
}

glm::vec2 WeeklyQuestItemCellView::GetStarsIconPosition() const {
    return Require<RectTransform>(Object(), _starIconPath).Rect().Center();
}

// Animates from the seen progress to seen plus pending, and returns true only if there was
// something to animate. The saved record is only read here; moving pending progress into seen
// progress is left to others.
Task<bool> WeeklyQuestItemCellView::PickQuestProgressIfAvailable() {
    if (!_saved || _saved->ProgressInfo.PendingProgress <= 0) co_return false;
    // Stops a fill still running on this row, so that two tweens do not write to the same slider.
    // A fresh source follows because the cancelled one cannot serve the new animation.
    _animation.Cancel();
    _animation = CancellationSource();
    const auto seen = static_cast<double>(_saved->ProgressInfo.LastSeenProgress);
    const auto reached = seen + _saved->ProgressInfo.PendingProgress;
    // The caption jumps to the final figure at once; only the bar moves over time.
    Require<Label>(Object(), _progressCaptionPath).SetText(ProgressText(static_cast<std::int64_t>(reached), _maximum));
    const float maximum = static_cast<float>(std::max(_maximum, 1));
    auto* slider = &Require<Slider>(Object(), _progressPath);
    auto token = _animation.Token();
    co_await _tweens
        ->Value<float>(Share(seen, _maximum), Share(reached, _maximum), _duration,
                       [slider, maximum](const float& fraction) { slider->SetValue(fraction * maximum); })
        .SetEase(Ease::OutCubic)
        .WaitOrKill(token);
    co_return true;
}

void WeeklyQuestItemsContainer::Load(const TemplateAttributes& attributes) {
    _rootPath = attributes.String("root", _rootPath);
    _rowAddress = attributes.String("row", _rowAddress);
}

void WeeklyQuestItemsContainer::Construct(IWeeklyQuestsHandler& quests, IWeeklyQuestsProgressHandler& progress,
                                          WeeklyQuestsSettings& settings, TemplateLibrary& templates,
                                          ComponentRegistry& components) {
    _quests = &quests;
    _progress = &progress;
    _settings = &settings;
    _templates = &templates;
    _components = &components;
}

// Old rows go at the end of the frame; only the new ones are listed.
void WeeklyQuestItemsContainer::Init() {
    _rows.clear();
    auto& root = RequireNode(Object(), _rootPath);
    DestroyChildrenHelper::DestroyChildren(root);
    for (const auto& quest : _quests->GetAllQuestsInfo()) {
        auto object = InstantiateUnder(root, *_templates, *_components, _rowAddress);
        auto& row = Require<WeeklyQuestItemCellView>(*object, "");
        // Pending progress is left out here, so that the pickup can still show it arriving.
        row.Init(quest.Extracted, quest.Saved, _settings->IconOf(quest.Saved->QuestID), false);
        // A quest completed on an earlier visit starts in its completed look, without a flight of
        // stars.
        if (_progress->IsWeeklyQuestCompleted(*quest.Saved))
            row.ShowCompletedView();
        else
            row.ShowProgressView();
        // Kept as a handle, not a pointer: the scene owns the row, and the handle turns empty once
        // the row is destroyed.
        _rows.emplace_back(&row);
    }
}

// Skips rows that were destroyed, and returns null when the week has no row for the quest. The
// pointer is for immediate use; a caller that waits should hold a handle, as ShowQuestCompletion
// does.
WeeklyQuestItemCellView* WeeklyQuestItemsContainer::Row(std::int32_t questID) const {
    for (const auto& row : _rows)
        if (row && row->QuestID() == questID) return row.Get();
    return nullptr;
}

Task<void> WeeklyQuestItemsContainer::ShowQuestCompletion(std::int32_t questID,
                                                          std::function<Task<void>(glm::vec2)> flyStars) {
    const Handle<WeeklyQuestItemCellView> row = Row(questID);
    if (!row) co_return;
    co_await flyStars(row->GetStarsIconPosition());
    // Checked again because a new week may have rebuilt the rows during the flight.
    if (row) row->ShowCompletedView();
}

void WeeklyQuestsChestView::Load(const TemplateAttributes& attributes) {
    _chestId = attributes.Int("chestId", _chestId);
    _starsPath = attributes.String("stars", _starsPath);
    _checkPath = attributes.String("check", _checkPath);
    _closedIconPath = attributes.String("closedIcon", _closedIconPath);
    _openIconPath = attributes.String("openIcon", _openIconPath);
    _popupPath = attributes.String("popup", _popupPath);
    _cellsPath = attributes.String("cells", _cellsPath);
    _cellAddress = attributes.String("cell", _cellAddress);
}

void WeeklyQuestsChestView::Construct(SignalBus& bus, IWeeklyQuestsChestsHandler& chests,
                                      GeneralRewardsSettings& rewards, TemplateLibrary& templates,
                                      ComponentRegistry& components) {
    _chests = &chests;
    _rewards = &rewards;
    _templates = &templates;
    _components = &components;
    // A new week closes all chests again. The look has to be reset here because
    // SetCompletionViewIfOpened can only turn it on.
    _connections.Add(
        bus.Subscribe<WeeklyQuestsUpdatedSignal>([this](const WeeklyQuestsUpdatedSignal&) { SetOpenedLook(false); }));
}

// A press on the chest shows its prizes; any other press hides them.
void WeeklyQuestsChestView::ListenToPresses() {
    // Init runs again for each new week while the window is open. Without this guard every run
    // would add another connection to the same listener.
    if (_listening) return;
    _listening = true;
    // Walks up the parents and connects to the nearest listener only. This needs the chest to be
    // in its window's tree already, so it is started from Init and not from Construct.
    for (auto* node = Object().Parent(); node; node = node->Parent()) {
        auto* listener = node->GetComponent<WeeklyQuestsPressListener>();
        if (!listener) continue;
        _connections.Add(listener->Pressed.Connect([this](glm::vec2 point) {
            // The rectangle is read at each press, so the test follows the chest to wherever Init
            // has placed it on the bar.
            const bool inside = Require<RectTransform>(Object(), "").Rect().Contains(point);
            RequireNode(Object(), _popupPath).SetActive(inside);
        }));
        return;
    }
}

void WeeklyQuestsChestView::SetOpenedLook(bool opened) {
    RequireNode(Object(), _checkPath).SetActive(opened);
    RequireNode(Object(), _closedIconPath).SetActive(!opened);
    RequireNode(Object(), _openIconPath).SetActive(opened);
}

// Can be called repeatedly: it moves the chest, refills its prizes and adds the opened look if it
// is due. The star count comes from the caller, because it depends on the week's total and not on
// the chest alone.
void WeeklyQuestsChestView::Init(const WeeklyQuestsChestInfo& chest, std::int32_t starsCount) {
    ListenToPresses();
    Require<Label>(Object(), _starsPath).SetText(Format("{0}", starsCount));
    // The chest stands on the bar at its share of the stars.
    auto& place = Require<RectTransform>(Object(), "");
    // A percentage of 35 puts both horizontal anchors at 0.35 of the parent's width. The vertical
    // anchors keep their template values.
    const float x = std::clamp(chest.ProgressPercentage / 100.0f, 0.0f, 1.0f);
    place.SetAnchors({x, place.AnchorMin().y}, {x, place.AnchorMax().y});
    auto& root = RequireNode(Object(), _cellsPath);
    // Cells are only ever added, and the surplus is hidden. Going from 3 prizes to 2 leaves the
    // third cell inactive, ready for a later week.
    while (_cells.size() < chest.Prizes.size())
        _cells.push_back(InstantiateUnder(root, *_templates, *_components, _cellAddress));
    for (const auto& cell : _cells) cell->SetActive(false);
    for (std::size_t i = 0; i < chest.Prizes.size(); ++i) {
        const auto& prize = chest.Prizes[i];
        const auto type = ParseEnum<InventoryType>(prize.Type);
        // A prize type that is not an inventory type gets an empty icon name instead of stopping
        // the whole chest from loading.
        Require<ChestRewardCellView>(*_cells[i], "").Init(prize, type ? _rewards->IconOf(*type) : std::string());
    }
    SetCompletionViewIfOpened();
}

void WeeklyQuestsChestView::SetCompletionViewIfOpened() {
    if (_chests->IsChestOpened(_chestId)) SetOpenedLook(true);
}

void WeeklyQuestsWindowAnimationsPlayer::Load(const TemplateAttributes& attributes) {
    _attractorPath = attributes.String("attractor", _attractorPath);
    _targetPath = attributes.String("target");
}

// The collector waits, hidden, where the stars land: the bar's star. A template that places it there already names
// no target.
void WeeklyQuestsWindowAnimationsPlayer::Init() {
    Object().SetActive(false);
    if (_targetPath.empty()) return;
    // The target path is relative to the window, so the search climbs to the nearest window, or to
    // the topmost node if there is none.
    auto* window = &Object();
    while (window->Parent() && !window->GetComponent<UIWindow>()) window = window->Parent();
    const auto& target = Require<RectTransform>(*window, _targetPath).Rect();
    auto& attractor = Require<RectTransform>(Object(), _attractorPath);
    const auto& own = attractor.Rect();
    attractor.Object().GetTransform().SetLocalPosition(glm::vec3(target.Center() - own.Center(), 0.0f));
}

// Shows the layer for the length of one flight. The layer has to be active before the effect
// starts, and the handle guards the last step, since the window may be destroyed while the stars
// are in the air.
Task<void> WeeklyQuestsWindowAnimationsPlayer::PlayStarsFlyAnim(glm::vec2 start) {
    const Handle<WeeklyQuestsWindowAnimationsPlayer> self(this);
    Object().SetActive(true);
    co_await _effects->PlayEffect("QuestStar",
                                  std::make_shared<ParticleViewOptions>(glm::vec3(start, 0.0f), true, false));
    if (self) Object().SetActive(false);
}

void WeeklyQuestsWindow::Load(const TemplateAttributes& attributes) {
    UIWindow::Load(attributes);
    _timerPath = attributes.String("timer", _timerPath);
    _itemsPath = attributes.String("items", _itemsPath);
    _animationsPath = attributes.String("animations", _animationsPath);
    _chestPaths = attributes.Paths("chests");
    _sliderPath = attributes.String("slider", _sliderPath);
    _sliderCaptionPath = attributes.String("sliderCaption", _sliderCaptionPath);
    _infoPath = attributes.String("info");
    _sliderDuration = attributes.Float("sliderDuration", _sliderDuration);
}

void WeeklyQuestsWindow::Construct(SignalBus& bus, IWeeklyQuestsHandler& quests, IWeeklyQuestsProgressHandler& progress,
                                   IWeeklyQuestsChestsHandler& chests, UIBlocker& blocker, UIHandler& windows,
                                   TweenRunner& tweens, WallClock& clock, Container& container) {
    _clock = &clock;
    _bus = &bus;
    _quests = &quests;
    _progress = &progress;
    _chests = &chests;
    _blocker = &blocker;
    _windows = &windows;
    _tweens = &tweens;
    _container = &container;
    _chestWindow = container.ResolveShared<IChestWithRewardsOpeningHandler>();
    // Shared, because the detached run started in OnWindowOpened takes its own reference and may
    // still be finishing when the window is gone.
    _pickup = std::make_shared<WeeklyQuestsPickup>(quests, progress, chests, _chestWindow);
}

std::vector<WeeklyQuestsChestView*> WeeklyQuestsWindow::ChestViews() const {
    std::vector<WeeklyQuestsChestView*> views;
    for (const auto& path : _chestPaths) views.push_back(&Require<WeeklyQuestsChestView>(Object(), path));
    return views;
}

// Reads the stored total, so _total has to be updated before this is called.
void WeeklyQuestsWindow::SetOverallCaption(std::int32_t completed) {
    Require<Label>(Object(), _sliderCaptionPath).SetText(Format("{0}/{1}", completed, _total));
}

// Covers what depends on the week alone: the countdown and the rows. It is used both on opening
// and when a new week arrives in an open window.
void WeeklyQuestsWindow::ResetForWeek() {
    // Both times are universal time, so the player's time zone does not shift the countdown.
    const auto untilNext = _quests->SavedInfo().ResettableSavedInfo.NextUpdateTime - _clock->UtcNow();
    Require<TextTimer>(Object(), _timerPath).SetTime(untilNext);
    Require<WeeklyQuestItemsContainer>(Object(), _itemsPath).Init();
}

// This is not a coroutine: all the setup runs as soon as it is called, and only the base class's
// task is handed back to be awaited.
Task<void> WeeklyQuestsWindow::OnWindowOpened() {
    Require<WeeklyQuestsWindowAnimationsPlayer>(Object(), _animationsPath).Init();
    ResetForWeek();
    // Started only after the rows exist, because the pickup asks for their quest IDs. It is
    // detached, so opening the window does not wait for the animations.
    Detach(WeeklyQuestsPickup::Run(_pickup, PickupViews(), _animations.Token()));
    const auto [completed, total] = _progress->GetOverallQuestsProgress();
    _total = total;
    SetOverallCaption(completed);
    auto& slider = Require<Slider>(Object(), _sliderPath);
    slider.Min = 0.0f;
    // The overall bar works in fractions from 0 to 1, unlike the rows' sliders, which count in
    // progress units.
    slider.Max = 1.0f;
    slider.SetValue(Share(completed, total));
    for (auto* chest : ChestViews()) {
        // A chest placed in the template but absent from the configuration is hidden.
        if (const auto* info = _chests->GetChestInfo(chest->ChestID()))
            chest->Init(*info, StarsForPercentage(info->ProgressPercentage, total));
        else
            chest->Object().SetActive(false);
    }
    // If the week changes while the window is open, the rows are rebuilt and the bar returns to 0.
    // The total is read again first, since the new week may have a different number of stars and
    // the caption and chest labels depend on it.
    _newWeek = _bus->Subscribe<WeeklyQuestsUpdatedSignal>([this](const WeeklyQuestsUpdatedSignal&) {
        ResetForWeek();
        _total = _progress->GetOverallQuestsProgress().second;
        SetOverallCaption(0);
        Require<Slider>(Object(), _sliderPath).SetValue(0.0f);
        for (auto* chest : ChestViews())
            if (const auto* info = _chests->GetChestInfo(chest->ChestID()))
                chest->Init(*info, StarsForPercentage(info->ProgressPercentage, _total));
    });
    // The info button is optional: a template that names no path for it simply has none.
    if (!_infoPath.empty())
        _info = Require<Button>(Object(), _infoPath).Clicked.Connect([this] { OpenTutorialWindow(); });
    _quests->MarkQuestsAsSeen();
    return UIWindow::OnWindowOpened();
}

void WeeklyQuestsWindow::OnOpenAnimationFinished() {
    // Tutorials are optional here, so a missing starter is passed over. The attempt waits until
    // the opening animation has finished.
    if (const auto tutorials = _container->TryResolveShared<ITutorialStarter>())
        tutorials->TryStartTutorial(std::string(WeeklyQuestsTutorialId), false);
    UIWindow::OnOpenAnimationFinished();
}

Task<void> WeeklyQuestsWindow::OnWindowClosed() {
    // A closed window that has not been destroyed yet no longer reacts to a new week.
    _newWeek = {};
    return UIWindow::OnWindowClosed();
}

void WeeklyQuestsWindow::OnDestroyed() {
    // Cancels the token shared by the pickup and the star bar's tween, so neither goes on to use
    // this window's views. The connections go too, because their callbacks capture this window.
    _animations.Cancel();
    _newWeek = {};
    _info = {};
    UIWindow::OnDestroyed();
}

void WeeklyQuestsWindow::OpenTutorialWindow() { Detach(_windows->CreateWindow<WeeklyQuestsTutorialWindow>()); }

// Runs the end of a quest in order: the stars fly, the row turns completed, and then the caption
// and the bar catch up. It does nothing for a quest that is not completed yet.
Task<void> WeeklyQuestsWindow::ShowWeeklyQuestCompletionIfAvailable(std::int32_t questID) {
    if (!_progress->IsWeeklyQuestCompleted(questID)) co_return;
    // Copied before the first wait, so that cancellation can still be checked afterwards without
    // reading a member of a destroyed window.
    auto token = _animations.Token();
    auto* player = &Require<WeeklyQuestsWindowAnimationsPlayer>(Object(), _animationsPath);
    co_await Require<WeeklyQuestItemsContainer>(Object(), _itemsPath)
        .ShowQuestCompletion(questID, [player](glm::vec2 start) { return player->PlayStarsFlyAnim(start); });
    // From here on the window's members are used again, so a cancelled token has to end the task
    // first.
    if (token.IsCancelled()) co_return;
    const auto completed = _progress->GetOverallQuestsProgress().first;
    SetOverallCaption(completed);
    auto* slider = &Require<Slider>(Object(), _sliderPath);
    co_await _tweens
        ->Value<float>(slider->Value(), Share(completed, _total), _sliderDuration,
                       [slider](const float& value) { slider->SetValue(value); })
        .SetEase(Ease::OutCubic)
        .WaitOrKill(token);
}

// The views are reached only while the window lives: the pickup checks the window's token before each call.
WeeklyQuestsPickupViews WeeklyQuestsWindow::PickupViews() {
    // Copied out so that SetBlocked does not capture the window. The interface can then be
    // unblocked even after the window has been destroyed.
    auto* blocker = _blocker;
    return {
        .RowQuestIds =
            [this] {
                std::vector<std::int32_t> ids;
                for (const auto& row : Require<WeeklyQuestItemsContainer>(Object(), _itemsPath).CachedQuestItemViews())
                    if (row) ids.push_back(row->QuestID());
                return ids;
            },
        .AnimateRow = [this](std::int32_t questID) -> Task<bool> {
            auto* row = Require<WeeklyQuestItemsContainer>(Object(), _itemsPath).Row(questID);
            // A missing row counts as nothing to animate. The inner coroutine captures nothing, so
            // its task does not depend on the temporary lambda that made it.
            if (!row) return []() -> Task<bool> { co_return false; }();
            return row->PickQuestProgressIfAvailable();
        },
        .ShowCompletion = [this](std::int32_t questID) { return ShowWeeklyQuestCompletionIfAvailable(questID); },
        .ChestOpened =
            [this](std::int32_t chestID) {
                for (auto* chest : ChestViews())
                    if (chest->ChestID() == chestID) chest->SetCompletionViewIfOpened();
            },
        .SetBlocked =
            [blocker](bool blocked) {
                if (blocked)
                    blocker->BlockUI();
                else
                    blocker->UnBlockUI();
            }};
}

// Returns false, leaving the cell untouched, when the feature is unavailable or no quest is chosen
// for the level screen. Otherwise it fills the row already in the cell, or makes one the first
// time, so repeated calls do not pile up rows.
bool WeeklyQuestsGameWindowQuestCell::ShowQuestIn(SceneObject& cell) {
    if (!_quests.AreWeeklyQuestsAvailable()) return false;
    const auto quest = _info.GetWeeklyQuestForGameWindow();
    if (!quest) return false;
    auto* row = cell.GetComponentInChildren<WeeklyQuestItemCellView>(true);
    if (!row) row = &Require<WeeklyQuestItemCellView>(*InstantiateUnder(cell, _templates, _components, RowAddress), "");
    // Pending progress is included, because this screen has no later animation to reveal it. The
    // progress view stays even at the goal, where the caption reads like "10/10".
    row->Init(quest->Extracted, quest->Saved, _settings.IconOf(quest->Saved->QuestID), true);
    row->ShowProgressView();
    return true;
}

// Each component is registered under a string equal to its type name, so renaming a type means
// checking its string as well. The level screen's quest cell is not listed because it is a plain
// object and not a component.
void RegisterWeeklyQuestsComponents(ComponentRegistry& registry) {
    registry.Register<WeeklyQuestsWindow>("WeeklyQuestsWindow");
    registry.Register<WeeklyQuestsTutorialWindow>("WeeklyQuestsTutorialWindow");
    registry.Register<WeeklyQuestsTutorialWithUnfoldingStepsView>("WeeklyQuestsTutorialWithUnfoldingStepsView");
    registry.Register<WeeklyQuestItemCellView>("WeeklyQuestItemCellView");
    registry.Register<WeeklyQuestItemsContainer>("WeeklyQuestItemsContainer");
    registry.Register<WeeklyQuestsChestView>("WeeklyQuestsChestView");
    registry.Register<WeeklyQuestsPressListener>("WeeklyQuestsPressListener");
    registry.Register<WeeklyQuestsWindowAnimationsPlayer>("WeeklyQuestsWindowAnimationsPlayer");
}

}  // namespace plumerin
