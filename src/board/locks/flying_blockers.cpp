/*
 * Flies rockets and gems out of locked cells and lands them on other cells of the level. Reduce on
 * a rocket pad or gem basket starts a detached coroutine that picks a target, takes one random
 * model from the view's list and, if the model has somewhere to fly, waits for the flight before
 * acting on the target cell. Models move to the scene root before they fly, because the view that
 * held them may go first; what is needed after a flight is copied or held by handle beforehand.
 * When no rocket target is left, a signal makes the pads send their remaining rockets away.
 */
#include "board/locks/flying_blockers.h"

#include "board/grid/grid_generator.h"
#include "board/grid/ground_tile.h"
#include "board/level_view/template_game_level_view.h"
#include "board/locks/gem_drops.h"
#include "board/locks/locked_tiles_config.h"
#include "board/locks/locked_tiles_controller.h"
#include "board/objectives/objectives_handler.h"
#include "board/stacking/board_signals.h"
#include "board/stacking/stacking_controller.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_stack.h"
#include "core/sounds/sounds_player.h"
#include "core/tools/parabola_builder.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/di/signal_bus.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace plumerin {
namespace {

const AudioSourceOptions FlightSound(AudioMixerType::SFX, false, 1.0f, 1.0f);

// A pad or basket template must hold exactly as many models as its kind is made for; a wrong count is the
// template author's fault, told where the template says it.
void CheckModelCount(const TemplateAttributes& attributes, std::string_view models, std::size_t obligatory) {
    // Counts the paths the template lists. A mismatch is only logged, and loading carries on with
    // the paths given.
    if (attributes.Paths(models).size() == obligatory) return;
    LogError(attributes.Where() + ": " + Format("The number of {0} in the basket must be {1}! ", models, obligatory) +
             "Please fix this!!!");
}

// Removes (held - wanted) entries at random and hides them, so a pad or basket shows what its record asks for.
template <class View>
void KeepRandom(std::vector<Handle<View>>& views, int wanted, Random& random) {
    // The lower bound of 0 matters: with a negative count the loop would go on to pick from an
    // empty list. Six models with 4 wanted means two are hidden and dropped.
    while (static_cast<int>(views.size()) > std::max(wanted, 0)) {
        const auto index = static_cast<std::size_t>(random.NextInt(0, static_cast<int>(views.size())));
        if (auto* view = views[index].Get()) view->Object().SetActive(false);
        views.erase(views.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

template <class View>
Handle<View> TakeRandom(std::vector<Handle<View>>& views, Random& random) {
    // The list must not be empty; Launch and DropGem check that before they call. Erasing the
    // entry means a model is flown once at most, and the handle may already be dead, so callers
    // test it.
    const auto index = static_cast<std::size_t>(random.NextInt(0, static_cast<int>(views.size())));
    auto taken = views[index];
    views.erase(views.begin() + static_cast<std::ptrdiff_t>(index));
    return taken;
}

template <class View>
std::vector<Handle<View>> ViewsAt(SceneObject& root, const std::vector<std::string>& paths) {
    std::vector<Handle<View>> views;
    for (const auto& path : paths) views.emplace_back(&Require<View>(root, path));
    return views;
}

void ShowBurst(SceneObject& effect, std::size_t count) {
    effect.SetActive(true);
    // Each emitter gets the full count: 40 with three emitters below the effect asks for 120
    // particles.
    for (auto* emitter : effect.GetComponentsInChildren<ParticleEmitter>()) emitter->Burst(count);
}

std::optional<std::size_t> IndexOf(const std::vector<std::shared_ptr<GroundTile>>& cells, const GroundTile* cell) {
    // Cells are matched by address, so a cell that belongs to another grid gives none.
    const auto found = std::ranges::find_if(cells, [&](const auto& listed) { return listed.get() == cell; });
    if (found == cells.end()) return std::nullopt;
    return static_cast<std::size_t>(found - cells.begin());
}

// The strike of a landed rocket. It runs apart from the pad, which may be gone by now. A pile that merges or is
// already being removed is waited for, so a rocket never takes tiles out from under a merge nor pays a pile twice.
Task<void> Strike(Handle<GroundTile> target, ILockedTilesController& locks, FrameScheduler& scheduler) {
    auto cell = target.Lock();
    if (!cell) co_return;
    if (cell->IsLocked()) {
        co_await locks.HitTileExplicitly(*cell);
        co_return;
    }
    // Only an unlocked target waits for its pile; a locked one was hit above without delay. The
    // condition also ends when the cell is gone, since its pile would then never become idle.
    co_await scheduler.WaitUntil(
        [target] {
            auto* live = target.Get();
            return !live || (live->Stack().CurrentStackState() == StackState::Idle && live->StackSortingAllowed());
        },
        cell->DestroyToken());
    // Everything is looked at afresh after the wait: the cell may have been locked meanwhile, for
    // example by a gem from a basket, or its pile may be gone, in which case the rocket removes
    // nothing.
    if (auto live = target.Lock()) {
        if (live->IsLocked())
            co_await locks.HitTileExplicitly(*live);
        else if (live->IsUsed())
            live->Stack().RemoveAllStack(true);
    }
}

}  // namespace

std::vector<glm::vec3> HopPoints(glm::vec3 from, glm::vec3 to, float sections, float last, float tolerance,
                                 float height) {
    std::vector<glm::vec3> points;
    // Points run from k = 0 up to, but not including, sections, each at the fraction k / last. Ten
    // sections with last = 9 end exactly at 1, on the target; with last = 10 the path would stop
    // at 0.9 of the way. Changing one value in a template therefore usually means changing the
    // other.
    for (int k = 0; static_cast<float>(k) < sections; ++k)
        points.push_back(
            ParabolaBuilder::GetPositionOnParabola(from, to, static_cast<float>(k) / last, tolerance, height));
    return points;
}

void DetachToScene(SceneObject& object) {
    SceneObject* root = &object;
    while (root->Parent()) root = root->Parent();
    // An object that is already the root stays as it is, since it cannot become its own parent.
    if (root != &object) object.SetParent(root, true);
}

// ---- RocketTilesHandler ----

GroundTile* RocketTilesHandler::GetTargetToHit() {
    auto* view = _levels.GetLevelView();
    if (!view) return nullptr;
    const auto& cells = view->Grid().GroundTiles();
    const auto chosen = _targets.GetTargetToHit(MergeModelOf(cells), *_random);
    // The result is an index into the merge model and is used on the cells below, so both must
    // list the cells in the same order. No level view returns null silently, while no target also
    // fires the signal that every pad subscribes to in Initialize, the asking pad included.
    if (!chosen) {
        _bus.Fire(NoMoreTargetsForRocketsAvailableSignal{});
        return nullptr;
    }
    return cells[*chosen].get();
}

// ---- FlyingRocketView ----

void FlyingRocketView::Load(const TemplateAttributes& attributes) {
    _flyingEffects = attributes.Paths("flyingEffects");
    // The present member value is passed as the fallback, so an attribute left out of the template
    // keeps the default.
    _rocketReachEffect = attributes.String("reachEffect", _rocketReachEffect);
    _body = attributes.String("body", _body);
    _rocketReachEffectOffset = attributes.Float("reachEffectOffset", _rocketReachEffectOffset);
    _trajectorySectionsCount = attributes.Float("trajectorySections", _trajectorySectionsCount);
    _jumpTrajectoryPosition = attributes.Float("jumpTrajectoryPosition", _jumpTrajectoryPosition);
    _positionDifferenceTolerance = attributes.Float("positionTolerance", _positionDifferenceTolerance);
    _jumpHeight = attributes.Float("jumpHeight", _jumpHeight);
}

void FlyingRocketView::StartFlyingEffects() {
    // A burst of 0 serves only to switch the effect objects on; all of them are active before the
    // second loop starts any emitter.
    for (const auto& path : _flyingEffects) ShowBurst(RequireNode(Object(), path), 0);
    for (const auto& path : _flyingEffects)
        for (auto* emitter : RequireNode(Object(), path).GetComponentsInChildren<ParticleEmitter>()) emitter->Play();
}

Task<void> FlyingRocketView::FlyTowardsTargetPosition(glm::vec3 target, float jumpDuration,
                                                      std::optional<glm::vec3> effectPosition) {
    // Holds the component for the whole coroutine, which still uses its members after the flight.
    const auto keep = shared_from_this();
    auto points = HopPoints(GetTransform().Position(), target, _trajectorySectionsCount, _jumpTrajectoryPosition,
                            _positionDifferenceTolerance, _jumpHeight);
    // The pad shrinks to zero in its own Unlock, and a rocket still below it would shrink along
    // with it.
    DetachToScene(Object());
    Detach(_soundsPlayer->PlayShort("Rocket_fly_1.1.ogg", FlightSound));
    PathOptions path;
    path.Type = PathType::Linear;
    path.Orientation = PathOrientation::LookAlong;
    path.Frame = Space::World;
    co_await _tweens->MovePath(*this, std::move(points), jumpDuration, path)
        .SetEase(Ease::InOutSine)
        .Wait(DestroyToken());
    Detach(_soundsPlayer->PlayShort("Rocket_impact_1.2.ogg", FlightSound));
    auto& reach = RequireNode(Object(), _rocketReachEffect);
    // The effect hangs below the rocket, which is hidden at the end of this method; left there,
    // the burst would vanish with it.
    DetachToScene(reach);
    // The burst appears at the given effect position, or at the flight target when there is none.
    // With the effect position at height 1.2 and an offset of 0.5 it shows at 1.7.
    reach.GetTransform().SetPosition(effectPosition.value_or(target) + glm::vec3(0.0f, _rocketReachEffectOffset, 0.0f));
    ShowBurst(reach, 40);
    Object().SetActive(false);
}

Task<void> FlyingRocketView::FlyUpwards(float maximumHeight, float duration) {
    const auto keep = shared_from_this();
    Detach(_soundsPlayer->PlayShort("Rocket_fly_1.1.ogg", FlightSound));
    StartFlyingEffects();
    DetachToScene(Object());
    // All rockets sent away head for one point above the world origin, wherever their pad stands;
    // maximumHeight is a world height and not a climb from the pad.
    const glm::vec3 sky(0.0f, maximumHeight, 0.0f);
    const glm::vec3 towards = sky - GetTransform().Position();
    // A rocket already at that point has no direction to normalize. The up vector is the z axis
    // because the flight is mostly vertical, and a look direction parallel to up gives no usable
    // rotation. The turn is not awaited and runs beside the move.
    if (glm::length(towards) > 0.0001f)
        _tweens->Rotate(*this, glm::quatLookAtLH(glm::normalize(towards), {0.0f, 0.0f, 1.0f}), duration);
    co_await _tweens->Move(*this, sky, duration, Space::World).Wait(DestroyToken());
    Object().SetActive(false);
}

// ---- RocketTileView ----

void RocketTileView::Load(const TemplateAttributes& attributes) {
    BaseLockedView::Load(attributes);
    _rocketPaths = attributes.Paths("rockets");
    CheckModelCount(attributes, "rockets", ObligatoryRocketCount);
    _rocketViewFlyUpMaximumHeight = attributes.Float("flyUpHeight", _rocketViewFlyUpMaximumHeight);
    _rocketViewFlyDuration = attributes.Float("flyDuration", _rocketViewFlyDuration);
}

void RocketTileView::Construct(ISoundsPlayer& sounds, TweenRunner& tweens, SignalBus& bus,
                               ILockedTilesController& locks, IRocketTilesHandler& rockets, FrameScheduler& scheduler,
                               std::shared_ptr<Random> random) {
    BaseLockedView::Construct(sounds, tweens);
    _signalBus = &bus;
    _lockedTilesController = &locks;
    _rocketTilesHandler = &rockets;
    _scheduler = &scheduler;
    _random = std::move(random);
}

void RocketTileView::Initialize(std::shared_ptr<LockedTileData> data, GroundTile& tile) {
    BaseLockedView::Initialize(std::move(data), tile);
    _flyingRocketViews = ViewsAt<FlyingRocketView>(Object(), _rocketPaths);
    if (static_cast<int>(_flyingRocketViews.size()) < Data()->UnlockScore)
        LogError("The unlock score for rockets cannot be more thanthe actual number of rockets on the launch pad.");
    // UnlockScore is also the number of models kept: a score of 2 leaves two random rockets
    // showing. A score above the number of models is logged, and then all of them stay.
    KeepRandom(_flyingRocketViews, Data()->UnlockScore, *_random);
    _noTargets = _signalBus->Subscribe<NoMoreTargetsForRocketsAvailableSignal>(
        [this](const NoMoreTargetsForRocketsAvailableSignal&) { SendAllAway(); });
}

void RocketTileView::Reduce(int amount) { Detach(Launch(amount)); }

Task<void> RocketTileView::Launch(int amount) {
    LogInfo(Format("Firing {0} rocket(s)", amount));
    // An empty pad leaves before asking for a target, because that request can fire the signal
    // that there are none.
    if (_flyingRocketViews.empty()) {
        LogInfo("No available rockets to fire!");
        co_return;
    }
    auto* target = _rocketTilesHandler->GetTargetToHit();
    if (!target) {
        LogInfo("There is no target for the current rocket to be launched at!");
        co_return;
    }
    // Taken only once a target is known, so a launch without one costs no rocket.
    auto rocket = TakeRandom(_flyingRocketViews, *_random);
    auto* flying = rocket.Get();
    if (!flying) co_return;
    flying->StartFlyingEffects();
    std::optional<glm::vec3> effectPosition;
    // The burst belongs at the last tile of the pile; for an empty pile the position stays unset
    // and the cell's own position is used.
    if (const auto& tiles = target->Stack().TilesList(); !tiles.empty())
        effectPosition = tiles.back()->GetTransform().Position();
    // Copied before the flight: the pad may open and go while the rocket is in the air.
    const Handle<GroundTile> aim(target);
    auto& locks = *_lockedTilesController;
    auto& scheduler = *_scheduler;
    const float duration = _rocketViewFlyDuration;
    co_await flying->FlyTowardsTargetPosition(target->GetTransform().Position(), duration, effectPosition);
    // Code after the flight must use the local copies and not the members, since the pad may no
    // longer exist.
    co_await Strike(aim, locks, scheduler);
}

void RocketTileView::SendAllAway() {
    for (const auto& rocket : _flyingRocketViews)
        if (auto* flying = rocket.Get())
            Detach(flying->FlyUpwards(_rocketViewFlyUpMaximumHeight, _rocketViewFlyDuration));
    // Rockets already launched were taken out of the list earlier, so they keep their course, and
    // a repeated signal finds nothing to send.
    _flyingRocketViews.clear();
}

Task<void> RocketTileView::Unlock(bool immediate) {
    // An immediate unlock plays no sound or tween and does not call Clear here.
    if (immediate) co_return;
    PlayUnlockSound();
    co_await Tweens().Scale(*this, 0.0f, UnlockDuration()).Wait(DestroyToken());
    BaseLockedView::Clear();
}

// ---- GemView ----

void GemView::Load(const TemplateAttributes& attributes) {
    _trajectorySectionsCount = attributes.Float("trajectorySections", _trajectorySectionsCount);
    _jumpTrajectoryPosition = attributes.Float("jumpTrajectoryPosition", _jumpTrajectoryPosition);
    _positionDifferenceTolerance = attributes.Float("positionTolerance", _positionDifferenceTolerance);
    _jumpHeight = attributes.Float("jumpHeight", _jumpHeight);
}

Task<void> GemView::DropOutToPosition(glm::vec3 target, float jumpDuration) {
    const auto keep = shared_from_this();
    auto points = HopPoints(GetTransform().Position(), target, _trajectorySectionsCount, _jumpTrajectoryPosition,
                            _positionDifferenceTolerance, _jumpHeight);
    DetachToScene(Object());
    // The identity rotation sets the gem upright, and as the path is given no orientation, it
    // stays so during the flight.
    GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    PathOptions path;
    path.Type = PathType::Linear;
    path.Frame = Space::World;
    co_await _tweens->MovePath(*this, std::move(points), jumpDuration, path).SetEase(Ease::Linear).Wait(DestroyToken());
    // The flown model is done once it lands; DropGem then shows the landing cell's own gem in its
    // place.
    Object().SetActive(false);
}

// ---- GemTileView ----

void GemTileView::Load(const TemplateAttributes& attributes) {
    BaseLockedView::Load(attributes);
    _gemView = attributes.String("gem", _gemView);
}

void GemTileView::HideGem() {
    if (auto* gem = Object().Find(_gemView)) gem->SetActive(false);
}

void GemTileView::HitByFallingGem() {
    auto* gem = Object().Find(_gemView);
    if (!gem) return;
    gem->SetActive(true);
    // Full scale is restored first so that the punch starts from a known size. Its signs make a
    // squash: wider on x and z, flatter on y.
    gem->GetTransform().SetLocalScale(glm::vec3(1.0f));
    Tweens().PunchScale(*gem, glm::vec3(0.3f, -0.25f, 0.3f), 0.35f, 6);
}

bool GemTileView::ShowsGem() const {
    const auto* gem = Object().Find(_gemView);
    // False both without a gem node and while the gem is hidden, as it is while another gem is
    // still falling towards this cell.
    return gem && gem->IsActiveSelf();
}

Task<void> GemTileView::Unlock(bool immediate) {
    if (immediate) co_return;
    PlayUnlockSound();
    if (auto* gem = Object().Find(_gemView)) {
        Tweens()
            .Move(*gem, gem->GetTransform().LocalPosition() + glm::vec3(0.0f, 1.2f, 0.0f), UnlockDuration() * 0.6f)
            .SetEase(Ease::OutQuad);
        // The shrink overlaps the rise: with an unlock duration of 1 second the gem rises from 0
        // to 0.6 and shrinks from 0.3 to 0.9. The wait below lasts the full second, so both are
        // over before Clear; lengthening either tween must respect that.
        Tweens().Scale(*gem, 0.0f, UnlockDuration() * 0.6f).SetEase(Ease::InBack).SetDelay(UnlockDuration() * 0.3f);
    }
    co_await _scheduler->Delay(UnlockDuration(), DestroyToken());
    BaseLockedView::Clear();
}

// ---- GemBasketTileView ----

void GemBasketTileView::Load(const TemplateAttributes& attributes) {
    BaseLockedView::Load(attributes);
    _gemPaths = attributes.Paths("gems");
    CheckModelCount(attributes, "gems", ObligatoryGemCount);
}

void GemBasketTileView::Construct(ISoundsPlayer& sounds, TweenRunner& tweens, std::shared_ptr<LockedTilesConfig> config,
                                  IObjectivesHandler& objectives, ILevelViewProvider& levels, FrameScheduler& scheduler,
                                  std::shared_ptr<Random> random) {
    BaseLockedView::Construct(sounds, tweens);
    _lockedTilesConfig = std::move(config);
    _objectivesHandler = &objectives;
    _levels = &levels;
    _scheduler = &scheduler;
    _random = std::move(random);
}

void GemBasketTileView::Initialize(std::shared_ptr<LockedTileData> data, GroundTile& tile) {
    BaseLockedView::Initialize(std::move(data), tile);
    _gemViews = ViewsAt<GemView>(Object(), _gemPaths);
    if (static_cast<int>(_gemViews.size()) < Data()->UnlockScore)
        LogError("The unlock score for gems cannot be more thanthe actual number of gems on the launch pad.");
    KeepRandom(_gemViews, Data()->UnlockScore, *_random);
}

// One call drops one gem, whatever the amount.
void GemBasketTileView::Reduce(int /*amount*/) { Detach(DropGem()); }

Handle<GemView> GemBasketTileView::TakeRandomGem() { return TakeRandom(_gemViews, *_random); }

Task<void> GemBasketTileView::DropGem() {
    LogInfo("Either putting a gem out of the basket or directly adding it as a level objective.");
    auto* basket = Cell();
    auto* level = _levels->GetLevelView();
    if (_gemViews.empty() || !basket || !level) co_return;
    const auto& cells = level->Grid().GroundTiles();
    const auto basketIndex = IndexOf(cells, basket);
    // The drop cell is chosen relative to the basket's index, so a basket that is not among the
    // current level's cells drops nothing.
    if (!basketIndex) co_return;
    const auto chosen = ChooseGemDropCell(MergeModelOf(cells), *basketIndex, *_random);
    auto* gem = TakeRandomGem().Get();
    if (!gem) co_return;
    if (!chosen) {
        LogInfo("Adding one gem directly as a resource because there is no empty cell to put it onto.");
        DetachToScene(gem->Object());
        // The gem may be destroyed before the tween ends, so the callback holds a handle and not
        // the pointer. The objective is credited right away and does not wait for the shrink.
        Tweens().Scale(*gem, 0.0f, _lockedTilesConfig->GemScaleOutDuration).OnComplete([handle = Handle<GemView>(gem)] {
            if (auto* live = handle.Get()) live->Object().SetActive(false);
        });
        _objectivesHandler->HandleExplicitObjectiveAddition(*basket, ObjectiveType::Gem, 1);
        co_return;
    }
    LogInfo("Gem falls out of the basket.");
    auto& cell = *cells[*chosen];
    const glm::vec3 landing = cell.GetTransform().Position() + _lockedTilesConfig->GemFlyToPositionOffset;
    // Locked before the gem flies, so the cell refuses piles and no second gem picks it.
    cell.Lock(MakeGemLock());
    // The view is fetched after Lock because it has to be the one that shows the new gem lock.
    auto* view = dynamic_cast<GemTileView*>(cell.View().View());
    if (!view) {
        LogError("The tile is not a gem tile view!This is impossible!");
        co_return;
    }
    // Without this the cell would show its own gem while the other is still in the air.
    view->HideGem();
    const Handle<GemTileView> landed(view);
    const float duration = _lockedTilesConfig->GemFlyDuration;
    co_await gem->DropOutToPosition(landing, duration);
    // The cell's view may have gone during the flight; the landing then has nothing to show.
    if (auto* live = landed.Get()) live->HitByFallingGem();
}

Task<void> GemBasketTileView::Unlock(bool immediate) {
    if (immediate) co_return;
    PlayUnlockSound();
    // Gems in flight are not affected, having left the basket's hierarchy before they moved. Clear
    // waits until the basket has finished popping out.
    co_await PopOut(UnlockDuration());
    BaseLockedView::Clear();
}

}  // namespace plumerin
