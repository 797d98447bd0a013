/*
 * Runs the chest show with tweens and coroutines: the animator plays the chest itself, and the
 * window adds sound, particles, prizes and the closing tap. One coroutine opens the chest and
 * waits on a completion source; a tap starts another, which plays the ending and completes that
 * source. The prize throw runs beside them on its own delay and shares the row with them. Load and
 * Construct must come first, as node paths and service pointers are used unchecked, and OnCreated
 * must record the row's place before a hover or an opening reads it.
 */
#include "progression/chest_opening/chest_open_animation_window.h"

#include "core/sounds/sounds_player.h"
#include "engine/async/scheduler.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween_runner.h"
#include "progression/chest_opening/chest_opening_settings.h"
#include "ui/animators/tween_helpers.h"
#include "ui/animators/ui_view_animators.h"

#include <glm/gtc/quaternion.hpp>

namespace plumerin {
namespace {

constexpr std::string_view ChestOpenSound = "TL_Treasure_chest_get_1.1.ogg";

// The offset that puts `object`, as drawn now, with its centre on the drawn centre of `target`.
glm::vec3 LocalPositionOver(SceneObject& object, SceneObject& target) {
    const glm::vec2 from = Require<RectTransform>(object, "").Rect().Center();
    const glm::vec2 to = Require<RectTransform>(target, "").Rect().Center();
    const glm::vec3 local = object.GetTransform().LocalPosition();
    // With the object centred at (10, 0), the target at (40, 20) and a local position of (5, 5),
    // the result is (35, 25) at the object's own depth.
    return {glm::vec2(local) + (to - from), local.z};
}

void RefreshCanvasOf(SceneObject& object) {
    if (auto* canvas = object.GetComponentInParent<Canvas>()) canvas->Refresh();
}

}  // namespace

void ChestAnimator::Load(const TemplateAttributes& attributes) {
    _closedPath = attributes.Required("closed");
    _openPath = attributes.Required("open");
    _glowPath = attributes.Required("glow");
    _shakeDuration = attributes.Float("shake", _shakeDuration);
}

void ChestAnimator::SetTrigger(std::string_view trigger) {
    if (trigger == "ShowChest") Show();
    if (trigger == "HideChest") Hide();
}

void ChestAnimator::SetGlow(float alpha) const { Require<CanvasGroup>(Object(), _glowPath).Alpha = alpha; }

// The closed chest drops in and rattles, then the lid gives way: the open chest pops up over a burst of light.
void ChestAnimator::Show() {
    auto& closed = RequireNode(Object(), _closedPath);
    auto& open = RequireNode(Object(), _openPath);
    auto& glow = RequireNode(Object(), _glowPath);
    // The show's sequence and the hide's shrink are both targeted at this object, so an earlier
    // one is stopped before the state is reset.
    _tweens->KillTweensOf(&Object());
    // Hide leaves the scale at zero; without this a chest shown again would stay invisible.
    Object().GetTransform().SetLocalScale(glm::vec3(1.0f));
    closed.SetActive(true);
    open.SetActive(false);
    SetGlow(0.0f);
    // A rattle cut short can leave the closed picture moved or tilted, so its place and rotation
    // are both reset.
    closed.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    closed.GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    const Handle<SceneObject> closedHandle(&closed);
    const Handle<SceneObject> openHandle(&open);
    // With the default shake the rattle fills 0 to 0.45 seconds, then the pictures swap; the glow
    // is full at 0.75 and the pop ends at 0.9.
    auto sequence = _tweens->Sequence();
    sequence.Append(_tweens->PunchRotation(closed, glm::vec3(0.0f, 0.0f, 9.0f), _shakeDuration, 14, 0.6f));
    sequence.Join(_tweens->ShakePosition(closed, glm::vec3(6.0f, 3.0f, 0.0f), _shakeDuration, 18, 7u));
    sequence.AppendCallback([closedHandle, openHandle] {
        if (closedHandle) closedHandle->SetActive(false);
        if (openHandle) openHandle->SetActive(true);
    });
    sequence.Append(_tweens->PunchScale(open, glm::vec3(0.22f), 0.45f, 7, 0.8f));
    sequence.Join(FadeCanvasGroup(*_tweens, Require<CanvasGroup>(Object(), _glowPath), 1.0f, 0.3f));
    sequence.SetTarget(Object());
    // A full relative turn at even speed, 30 degrees a second, ends where it began, so the loops
    // join without a jump.
    _tweens->RotateEuler(glow, glm::vec3(0.0f, 0.0f, 360.0f), 12.0f)
        .SetRelative()
        .SetLoops(-1)
        .SetEase(Ease::Linear)
        .SetTarget(glow);
}

void ChestAnimator::Hide() {
    _tweens->Scale(Object(), 0.0f, 0.35f).SetEase(Ease::InBack).SetTarget(Object());
    FadeCanvasGroup(*_tweens, Require<CanvasGroup>(Object(), _glowPath), 0.0f, 0.3f);
}

void ChestOpenAnimationWindow::Load(const TemplateAttributes& attributes) {
    // Each number passes its member as the fallback, so the defaults in the class stand for
    // attributes the template leaves out.
    UIWindow::Load(attributes);
    _rewardsRootScaleAnimatorPath = attributes.Required("rewardsRootScaleAnimator");
    _chestAnimationDuration = attributes.Float("chestAnimationDuration", _chestAnimationDuration);
    _chestAnimatorPath = attributes.Required("chestAnimator");
    _chestHideDuration = attributes.Float("chestHideDuration", _chestHideDuration);
    _closeButtonPath = attributes.Required("closeButton");
    _closeButtonOnBackgroundPath = attributes.Required("closeButtonOnBackground");
    _chestOpenParticlesPath = attributes.Required("chestOpenParticles");
    _rewardCellsRootPath = attributes.Required("rewardCellsRoot");
    _rewardCellPlaceholderAddress = attributes.Required("rewardCellPlaceholder");
    _chestRewardCellViewTemplateAddress = attributes.Required("chestRewardCellViewTemplate");
    _rewardCellsInstantiationPositionPath = attributes.Required("rewardCellsInstantiationPosition");
    _rewardCellsFlySpeed = attributes.Float("rewardCellsFlySpeed", _rewardCellsFlySpeed);
    _rewardsRootHoverDuration = attributes.Float("rewardsRootHoverDuration", _rewardsRootHoverDuration);
    _rewardsRootMovementDistance = attributes.Float("rewardsRootMovementDistance", _rewardsRootMovementDistance);
    _rewardsRootDestinationParticlesPath = attributes.Required("rewardsRootDestinationParticles");
    _rewardsRootDestinationTargetPath = attributes.Required("rewardsRootDestinationTarget");
    _rewardsRootDownwardsMovementDuration =
        attributes.Float("rewardsRootDownwardsMovementDuration", _rewardsRootDownwardsMovementDuration);
}

void ChestOpenAnimationWindow::Construct(ChestOpeningSettings& settings, ISoundsPlayer& sounds, TweenRunner& tweens,
                                         FrameScheduler& scheduler, TemplateLibrary& templates,
                                         ComponentRegistry& components) {
    _settings = &settings;
    _sounds = &sounds;
    _tweens = &tweens;
    _scheduler = &scheduler;
    _templates = &templates;
    _components = &components;
}

SceneObject& ChestOpenAnimationWindow::Node(std::string_view path) const { return RequireNode(Object(), path); }

void ChestOpenAnimationWindow::OnCreated() {
    UIWindow::OnCreated();
    _rewardCellsRootPosition = Node(_rewardCellsRootPath).GetTransform().LocalPosition();
}

void ChestOpenAnimationWindow::OnDestroyed() {
    // The click handlers hold a bare pointer to this window, so they are dropped before the base
    // class tears down.
    _closeClicks.Clear();
    UIWindow::OnDestroyed();
}

void ChestOpenAnimationWindow::StartHover() {
    auto& row = Node(_rewardCellsRootPath);
    _hover.Kill();
    // The target is measured from the recorded place, not the current one, so restarts do not
    // drift. With the default distance, a row recorded at y = 100 swings between 100 and 70, 0.75
    // seconds each way.
    _hover = _tweens
                 ->Move(row, _rewardCellsRootPosition - glm::vec3(0.0f, _rewardsRootMovementDistance, 0.0f),
                        _rewardsRootHoverDuration)
                 .SetEase(Ease::InOutSine)
                 .SetLoops(-1, LoopType::Yoyo);
}

Task<void> ChestOpenAnimationWindow::OnWindowOpened() {
    StartHover();
    return UIWindow::OnWindowOpened();
}

Task<void> ChestOpenAnimationWindow::OnWindowClosed() {
    _hover.Kill();
    return UIWindow::OnWindowClosed();
}

void ChestOpenAnimationWindow::SetParticles(std::string_view path, bool active) { Node(path).SetActive(active); }

Task<void> ChestOpenAnimationWindow::PlayChestAnim() {
    // The earlier show's caller is let go rather than left waiting on a source nobody will complete.
    std::exchange(_completion, {}).TrySetResult();
    return PlayChest(_completion);
}

// The source is taken by value because a later PlayChestAnim replaces the member while this
// coroutine may still be waiting. Copies stand for the same wait, which is how CloseChest can end
// it.
Task<void> ChestOpenAnimationWindow::PlayChest(CompletionSource<> completion) {
    _closeClicks.Clear();
    Require<ChestAnimator>(Object(), _chestAnimatorPath).SetTrigger("ShowChest");
    SetParticles(_chestOpenParticlesPath, true);
    auto& row = Node(_rewardCellsRootPath);
    // Killed before the row is put back, or a running tween would move it away again on its next
    // step.
    _tweens->KillTweensOf(&row);
    row.GetTransform().SetLocalPosition(_rewardCellsRootPosition);
    StartHover();
    Detach(_sounds->PlayShort(std::string(ChestOpenSound)));
    // Taps count only after this delay, by default 1.5 seconds against the chest's 0.9 second
    // sequence. Destroying the window cancels the wait, and the cancellation reaches the awaiting
    // caller.
    co_await _scheduler->Delay(_chestAnimationDuration, DestroyToken());
    for (const auto& path : {_closeButtonPath, _closeButtonOnBackgroundPath})
        _closeClicks.Add(Require<Button>(Object(), path).Clicked.Connect([this] { OnCloseClicked(); }));
    co_await completion.Wait(DestroyToken());
}

// Only the first tap counts.
void ChestOpenAnimationWindow::OnCloseClicked() {
    _closeClicks.Clear();
    Detach(CloseChest());
}

Task<void> ChestOpenAnimationWindow::CloseChest() {
    // Copied before the delay: if a new opening swaps in its own source meanwhile, this close
    // still completes the old one and leaves the new show waiting.
    const auto completion = _completion;
    SetParticles(_rewardsRootDestinationParticlesPath, false);
    Require<ChestAnimator>(Object(), _chestAnimatorPath).SetTrigger("HideChest");
    Detach(Require<UIViewAppearDisappearScaleAnimator>(Object(), _rewardsRootScaleAnimatorPath).Disappear());
    // The hover must stop before the drop starts, since both move the row.
    _hover.Kill();
    auto& row = Node(_rewardCellsRootPath);
    const Handle<SceneObject> particles(&Node(_rewardsRootDestinationParticlesPath));
    _tweens
        ->Move(row, LocalPositionOver(row, Node(_rewardsRootDestinationTargetPath)),
               _rewardsRootDownwardsMovementDuration)
        .OnComplete([particles] {
            // Lit only when the row lands, having been switched off at the start of the close; by
            // default that is at 0.3 seconds, well before the close ends at 1.0.
            if (particles) particles->SetActive(true);
        });
    co_await _scheduler->Delay(_chestHideDuration, DestroyToken());
    SetParticles(_chestOpenParticlesPath, false);
    CompletionSource<>(completion).TrySetResult();
}

void ChestOpenAnimationWindow::ShowChestRewards(std::vector<ChestPrizeInfo> prizes) {
    Detach(ThrowRewards(std::move(prizes)));
}

// Hides every pooled object and adds what is lacking: 3 prizes and then 5 create two more of each,
// and a later 2 creates none. The caller then shows the slots it needs.
void ChestOpenAnimationWindow::FillPools(std::size_t count) {
    auto& row = Node(_rewardCellsRootPath);
    for (const auto& slot : _slots) slot->SetActive(false);
    while (_slots.size() < count) {
        auto slot = _components->Instantiate(_templates->Get(_rewardCellPlaceholderAddress));
        slot->SetActive(false);
        row.AddChild(slot);
        _slots.push_back(std::move(slot));
    }
    for (const auto& cell : _cells) cell->SetActive(false);
    while (_cells.size() < count) {
        auto cell = _components->Instantiate(_templates->Get(_chestRewardCellViewTemplateAddress));
        cell->SetActive(false);
        Object().AddChild(cell);
        _cells.push_back(std::move(cell));
    }
}

// The prizes are taken by value so that they live in the coroutine across its waits, after the
// caller has returned.
Task<void> ChestOpenAnimationWindow::ThrowRewards(std::vector<ChestPrizeInfo> prizes) {
    co_await _scheduler->Delay(_settings->ChestRewardsFlyOutDelay, DestroyToken());
    auto& rowAnimator = Require<UIViewAppearDisappearScaleAnimator>(Object(), _rewardsRootScaleAnimatorPath);
    rowAnimator.Object().SetActive(true);
    // The last close scaled the row away, so it is brought back at once, before anything is
    // measured against it.
    rowAnimator.AppearImmediately();
    FillPools(prizes.size());
    for (std::size_t i = 0; i < prizes.size(); ++i) _slots[i]->SetActive(true);
    co_await _scheduler->NextFrame(DestroyToken());

    auto& origin = Node(_rewardCellsInstantiationPositionPath);
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        auto& cell = *_cells[i];
        // A cell still flying from an earlier throw would otherwise be pulled along by its old
        // tween.
        _tweens->KillTweensOf(&cell);
        // Once the cell is a child of its slot, local zero is the slot's own place, and the cell
        // follows the hovering row even in flight.
        _slots[i]->AddChild(_cells[i]);
        cell.GetTransform().SetLocalPosition(glm::vec3(0.0f));
        cell.GetTransform().SetLocalScale(glm::vec3(1.0f));
        const auto* icon = _settings->IconOf(prizes[i].Type);
        // A type with no icon entry is still shown, with an empty icon name.
        Require<ChestRewardCellView>(cell, "").Init(prizes[i], icon ? *icon : std::string());
    }
    // Each cell starts over the chest's mouth, as drawn with the row where it is now, and flies home to its slot.
    RefreshCanvasOf(Object());
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        auto& cell = *_cells[i];
        // If the cell is drawn at (200, -100) and the origin at (0, 50), it starts at (-200, 150)
        // and moves to zero.
        cell.GetTransform().SetLocalPosition(LocalPositionOver(cell, origin));
        // The "speed" is passed as the duration in seconds, so a larger value makes a slower
        // flight, and near and far slots are reached at the same time.
        _tweens->Move(cell, glm::vec3(0.0f), _rewardCellsFlySpeed).SetEase(Ease::InOutCubic).SetTarget(cell);
    }
}

}  // namespace plumerin
