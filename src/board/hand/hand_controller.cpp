/*
 * Turns hand contents into pooled piles and keeps two views of them: `_tileStackList` for the live
 * piles and `_handData` for the record by slot ID. CreateHand or GenerateHandFromData chooses the
 * contents, CreateTileStack builds each pile hidden in its slot, and a detached ColumnAppear shows
 * it. A pile's release signal leads to ReleaseStack, which deals again once the list is empty.
 * Construct and the slot search in OnCreated have to come before any dealing.
 */
#include "board/hand/hand_controller.h"

#include "board/grid/board_raycaster.h"
#include "board/hand/hand_holder.h"
#include "board/movement/stack_movement_controller.h"
#include "board/tiles/tile_stack.h"
#include "contracts/level/game_stats.h"
#include "core/sounds/sounds_player.h"
#include "engine/async/scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/tween/tween_runner.h"
#include "ui/cameras/game_camera_resizer.h"
#include "ui/cameras/game_cameras_controller.h"

#include <algorithm>

namespace plumerin {
namespace {

// The game camera looks from -z, so the screen's right runs along world -x (as `BoardPointToLocal` says): a new
// hand slides in from the right edge and an old one leaves to the left.
constexpr float ScreenRight = -1.0f;

}  // namespace

void HandController::Load(const TemplateAttributes& attributes) {
    _screenOffsetFromCenterPercent = attributes.Float("screenOffsetFromCenterPercent", _screenOffsetFromCenterPercent);
    _appearDelay = attributes.Float("appearDelay", _appearDelay);
    _appearDuration = attributes.Float("appearDuration", _appearDuration);
    _disappearDelay = attributes.Float("disappearDelay", _disappearDelay);
    _disappearDuration = attributes.Float("disappearDuration", _disappearDuration);
    _punchScaleDuration = attributes.Float("punchScaleDuration", _punchScaleDuration);
    _punchScalePower = attributes.Float("punchScalePower", _punchScalePower);
}

void HandController::Construct(ScenePool<TileStack>& piles, IHandGenerator& generator, ITutorialHandProvider& tutorial,
                               IGameStatsProvider& stats, ISoundsPlayer& sounds, IGameCamerasController& cameras,
                               BoardRaycaster& screen, IStackMovementController& movement, TweenRunner& tweens,
                               FrameScheduler& scheduler) {
    // HandServices is made of references, so it can only be built once all of them are known, and
    // each service must outlive this component.
    _services = std::make_unique<HandServices>(
        HandServices{piles, generator, tutorial, stats, sounds, cameras, screen, movement, tweens, scheduler});
}

// The slots in the scene's order: every HandHolder below the hand.
void HandController::OnCreated() {
    // This order pairs piles with slots in CreateHand: pile i goes to slot i.
    for (auto* slot : Object().GetComponentsInChildren<HandHolder>(true)) _handHolders.emplace_back(slot);
}

void HandController::Setup(std::optional<HandGenerationSettings> settings) {
    _services->Generator.Setup(std::move(settings));
}

void HandController::GenerateHand() {
    // Nothing is despawned here, so piles still in the hand must have gone back to the pool first,
    // as ReleaseStack sees to.
    _tileStackList.clear();
    CreateHand(false);
}

void HandController::CreateHand(bool simplified) {
    auto& stats = _services->Stats.Stats();
    // The tutorial is asked first; the generator runs only when it has no hand for this draw.
    auto hand = _services->Tutorial.TryGetHand(stats.DrawCount);
    if (!hand) {
        hand = _services->Generator.GenerateHand(static_cast<int>(_handHolders.size()), stats.DrawCount,
                                                 stats.MoveCount, simplified);
    }
    // Replaced before the check below, so a failed deal leaves an empty record and not the
    // previous hand's.
    _handData = std::make_shared<HandData>();
    if (!hand) return;
    // Piles beyond the slot count are dropped, and with fewer piles the last slots stay empty.
    const std::size_t count = std::min(hand->size(), _handHolders.size());
    for (std::size_t i = 0; i < count; ++i) {
        auto* slot = _handHolders[i].Get();
        if (!slot) continue;
        auto pile = CreateTileStack(*slot, (*hand)[i]);
        // Detached, so the columns overlap in time and the loop doesn't wait for each slide.
        Detach(ColumnAppear(pile, static_cast<int>(i)));
        _handData->TileStackDataList.push_back({slot->HandPositionID(), (*hand)[i]});
    }
}

std::shared_ptr<TileStack> HandController::CreateTileStack(HandHolder& slot, std::shared_ptr<TileStackData> data) {
    auto pile = _services->Piles.Spawn();
    pile->Init();
    slot.Object().AddChild(pile->Object().shared_from_this());
    pile->SetHandHolder(slot);
    // Zero is relative to the slot, so the pile has to be its child by now.
    pile->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    pile->CreateStack(std::move(data));
    // The connection is stored by pile, so ReleaseStack and RefreshHand can drop it before the
    // pile returns to the pool.
    _released[pile.get()] = pile->StackReleased().Connect(
        [this](TileStack& released, HandHolder* holder) { ReleaseStack(released, holder); });
    _tileStackList.push_back(pile);
    // Hidden until ColumnAppear has waited out its delay; otherwise later piles would show in
    // their slots before sliding in.
    pile->Object().SetActive(false);
    return pile;
}

void HandController::GenerateHandFromData(std::shared_ptr<HandData> handData) {
    const bool anyTiles =
        handData && std::any_of(handData->TileStackDataList.begin(), handData->TileStackDataList.end(),
                                [](const HandListItem& item) {
                                    if (!item.TileStackData) return false;
                                    const auto& groups = item.TileStackData->StackDataList;
                                    return std::any_of(groups.begin(), groups.end(),
                                                       [](const StackData& group) { return group.StackSize > 0; });
                                });
    if (!anyTiles) {
        GenerateHand();
        return;
    }
    _tileStackList.clear();
    // The caller's record is adopted, not copied, so later releases remove entries from that same
    // object.
    _handData = std::move(handData);
    // Counts only the piles dealt, so a record without a matching slot leaves no gap in the
    // stagger.
    int queue = 0;
    for (const auto& item : _handData->TileStackDataList) {
        const auto slot = std::find_if(_handHolders.begin(), _handHolders.end(), [&](const Handle<HandHolder>& h) {
            return h && h->HandPositionID() == item.HandPositionID;
        });
        if (slot == _handHolders.end()) continue;
        auto pile = CreateTileStack(**slot, item.TileStackData);
        Detach(ColumnAppear(pile, queue++));
    }
}

void HandController::ReleaseStack(TileStack& pile, HandHolder* slot) {
    // An owning pointer is taken first, so the pile stays alive while the list lets go of it.
    const auto shared = std::static_pointer_cast<TileStack>(pile.shared_from_this());
    std::erase(_tileStackList, shared);
    _released.erase(shared.get());
    _services->Piles.Despawn(shared);
    // This must come before the deal below: GenerateHand replaces `_handData`, and a later search
    // would remove the new pile's entry for the same slot.
    if (slot) {
        auto& items = _handData->TileStackDataList;
        const auto item = std::find_if(items.begin(), items.end(), [&](const HandListItem& listed) {
            return listed.HandPositionID == slot->HandPositionID();
        });
        if (item != items.end()) items.erase(item);
    }
    if (_tileStackList.empty()) {
        // Raised before dealing because CreateHand reads it to choose the tutorial hand, the
        // colours and the presets.
        ++_services->Stats.Stats().DrawCount;
        GenerateHand();
    }
}

Task<void> HandController::RefreshHand(bool simplified) {
    // A pile in the hand is taken away here: one held now goes back first, and none can be lifted meanwhile.
    _services->Movement.ReleaseHeldPile();
    // A copy, so the same piles are animated and despawned even if the list changes during the
    // wait.
    const auto leaving = _tileStackList;
    for (const auto& pile : leaving) pile->SetStateMoving();
    for (std::size_t i = 0; i < leaving.size(); ++i) Detach(ColumnDisappear(leaving[i], static_cast<int>(i)));
    // Long enough for the last column: with the default timings and three piles this waits 1.2 s,
    // while the last slide starts at 0.6 s and ends at 0.9 s.
    co_await _services->Scheduler.Delay(_disappearDelay * static_cast<float>(leaving.size()) + _disappearDuration,
                                        DestroyToken());
    for (const auto& pile : leaving) {
        _released.erase(pile.get());
        _services->Piles.Despawn(pile);
    }
    _tileStackList.clear();
    // DrawCount is not raised, so the replacement hand is generated for the same draw.
    CreateHand(simplified);
    co_await _services->Scheduler.Delay(_appearDuration + _appearDelay * static_cast<float>(_handHolders.size()),
                                        DestroyToken());
}

void HandController::ClearCellHolder() {
    for (const auto& pile : _tileStackList) pile->ClearAllElements();
}

float HandController::ViewWidth() const {
    return CameraHelper::OrthographicWidth(_services->Cameras.MainCamera(), _services->Screen.Aspect());
}

Task<void> HandController::ColumnAppear(std::shared_ptr<TileStack> pile, int index) {
    const auto token = pile->DestroyToken();
    co_await _services->Scheduler.Delay(_appearDelay * static_cast<float>(index), token);
    // Looked up after the delay, since the pile may have lost its slot meanwhile; it then stays
    // hidden.
    auto* slot = pile->CurrentHandHolder();
    if (!slot) co_return;
    pile->Object().SetActive(true);
    pile->GetTransform().SetLocalScale(glm::vec3(1.0f));
    auto& transform = pile->GetTransform();
    const glm::vec3 target = slot->GetTransform().Position();
    // Only x differs from the target, so the slide is level. With a view 10 wide and the default
    // 0.66 it starts at x = -6.6.
    transform.SetPosition({ScreenRight * _screenOffsetFromCenterPercent * ViewWidth(), target.y, target.z});
    co_await _services->Tweens.Move(*pile, target, _appearDuration, Space::World).SetEase(Ease::OutCubic).Wait(token);
    Detach(_services->Sounds.PlayShort("TL_Pile_of_tiles_draw_3.1.ogg",
                                       AudioSourceOptions(AudioMixerType::None, false, 1.0f, 0.7f)));
    co_await _services->Tweens.PunchScale(*pile, glm::vec3(_punchScalePower), _punchScaleDuration, 1, 1.0f)
        .SetEase(_animationEase)
        .Wait(token);
}

Task<void> HandController::ColumnDisappear(std::shared_ptr<TileStack> pile, int index) {
    const auto token = pile->DestroyToken();
    co_await _services->Scheduler.Delay(_disappearDelay * static_cast<float>(index), token);
    // Starts from wherever the pile is now and leaves towards the opposite sign of x. Despawning
    // is left to RefreshHand, which waits for all columns.
    const glm::vec3 from = pile->GetTransform().Position();
    co_await _services->Tweens
        .Move(*pile, {-ScreenRight * _screenOffsetFromCenterPercent * ViewWidth(), from.y, from.z}, _disappearDuration,
              Space::World)
        .SetEase(Ease::InCubic)
        .Wait(token);
}

}  // namespace plumerin
