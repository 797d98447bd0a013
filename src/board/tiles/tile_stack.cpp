/*
 * Keeps a pile's tiles, their colours and its record of colour groups in step while groups are
 * added, merged, taken out or cleared. The lists and the record run from the bottom up, so the
 * back is the top, and the top colour is -1 for an empty pile. A merge is two calls, Insert on the
 * receiver and then TakeOut on the giver. A clear marks the pile Moving, lowers the ready flag and
 * queues one shrink tween a tile; FinishRemoval then returns the tiles, trims the record and
 * restores both.
 */
#include "board/tiles/tile_stack.h"

#include "board/grid/ground_tile.h"
#include "board/hand/hand_holder.h"
#include "board/stacking/board_signals.h"
#include "board/stacking/ready_to_check.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_stack_disappear.h"
#include "core/sounds/sounds_player.h"
#include "engine/async/scheduler.h"
#include "engine/di/signal_bus.h"
#include "engine/render/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace plumerin {
namespace {

constexpr const char* TileDisappearSound = "TL_Single_tile_disappear_1.1.ogg";
// Where the cell's floor is, below every tile: the shadow stays there while the pile is lifted.
constexpr float ShadowHeight = 0.13f;
constexpr float ClearBurstLightening = 0.2f;

}  // namespace

void TileStack::Load(const TemplateAttributes& attributes) {
    _colliderHeight = attributes.Float("colliderHeight", _colliderHeight);
    _localSpacingY = attributes.Float("localSpacingY", _localSpacingY);
    _removeTopDuration = attributes.Float("removeTopDuration", _removeTopDuration);
    _removeTopDelay = attributes.Float("removeTopDelay", _removeTopDelay);
    _movingBackDuration = attributes.Float("movingBackDuration", _movingBackDuration);
    _moveSoundPitchAddAmount = attributes.Float("moveSoundPitchAddAmount", _moveSoundPitchAddAmount);
}

void TileStack::Construct(SignalBus& bus, ScenePool<Tile>& tiles, ITileStackDisappearController& disappear,
                          ISoundsPlayer& sounds, TweenRunner& tweens, FrameScheduler& scheduler,
                          ReadyToCheckFlag& ready) {
    _bus = &bus;
    _tiles = &tiles;
    _disappear = &disappear;
    _sounds = &sounds;
    _tweens = &tweens;
    _scheduler = &scheduler;
    _ready = &ready;
}

void TileStack::OnCreated() {
    Init();
    SetUpdating(true);
}

void TileStack::Init() {
    _tilesList.clear();
    _tileColorList.clear();
    _topColorID = -1;
    _state = StackState::Idle;
    UpdateColliderHeight();
}

void TileStack::SetHandHolder(HandHolder& slot) {
    _handHolder = Handle<HandHolder>(&slot);
    GetTransform().SetPosition(slot.GetTransform().Position());
}

// Shares the caller's record instead of copying it, so later merges and clears edit that same
// object. Tiles are added to those already in _tilesList, so the pile must be empty for list and
// record to agree.
void TileStack::CreateStack(std::shared_ptr<TileStackData> record) {
    _record = std::move(record);
    SpawnTiles(*_record);
    UpdateStack();
    UpdateColliderHeight();
}

void TileStack::Insert(const std::shared_ptr<TileStackData>& record) {
    if (!record) return;
    if (!_record) {
        CreateStack(std::make_shared<TileStackData>(*record));
        return;
    }
    // Copies: the source's list is emptied by its owner right after, and its groups must not go with it.
    const TileStackData added = *record;
    for (const auto& group : added.StackDataList) _record->StackDataList.push_back(group);
    SpawnTiles(added);
    UpdateStack();
    UpdateColliderHeight();
}

void TileStack::SpawnTiles(const TileStackData& record) {
    for (const auto& group : record.StackDataList) {
        for (int i = 0; i < group.StackSize; ++i) {
            auto tile = _tiles->Spawn();
            Object().AddChild(tile->Object().shared_from_this());
            // The new tile is not in the list yet, hence the + 1: at the default spacing of 0.25
            // the first tile stands at 0.25 and the fourth at 1.0.
            const float height = _localSpacingY * static_cast<float>(_tilesList.size() + 1);
            tile->GetTransform().SetLocalPosition({0.0f, height, 0.0f});
            tile->Init(group.ColorID);
            _tilesList.push_back(tile);
            _tileColorList.push_back(group.ColorID);
        }
    }
}

void TileStack::UpdateStack() {
    const auto& groups = _record->StackDataList;
    _topColorID = !groups.empty() && groups.back().StackSize > 0 ? groups.back().ColorID : -1;
}

void TileStack::UpdateColliderHeight() {
    if (auto* collider = Object().GetComponent<BoxCollider>()) {
        const float height = _colliderHeight * static_cast<float>(_tilesList.size());
        collider->Size.y = height;
        collider->Centre = {0.0f, height * 0.5f, 0.0f};
    }
    UpdateShadow();
}

void TileStack::UpdateShadow() {
    if (auto* shadow = Object().FindChild("Shadow")) {
        if (auto* renderer = shadow->GetComponent<MeshRenderer>()) renderer->SetVisible(!_tilesList.empty());
    }
}

// The blob stays on the floor under the pile while it is carried, softer and lighter the higher it flies.
void TileStack::OnLateUpdate(float /*deltaSeconds*/) {
    auto* shadow = Object().FindChild("Shadow");
    if (!shadow || _tilesList.empty()) return;
    const glm::vec3 at = GetTransform().Position();
    const float floor = _groundTile ? _groundTile->GetTransform().Position().y + ShadowHeight : ShadowHeight;
    shadow->GetTransform().SetPosition({at.x, floor, at.z});
    // ShadowHeight cancels out, leaving the pile's height above its cell: at y 2 over a cell at y
    // 0, floor is 0.13, lift is 2 and the blob is scaled to 1.24.
    const float lift = std::max(at.y - floor + ShadowHeight, 0.0f);
    shadow->GetTransform().SetLocalScale(glm::vec3(1.0f + 0.12f * lift));
    SpreadShadow(*shadow, lift);
}

// Light from high above: the higher the pile, the fainter and softer its blob. Set only when the height changes,
// so a pile at rest leaves its frames still.
void TileStack::SpreadShadow(SceneObject& shadow, float lift) {
    auto* renderer = shadow.GetComponent<MeshRenderer>();
    if (!renderer) return;
    // Taken once, before the first SetShadow below, so each spread starts from the resting values
    // and does not build on the last one. At lift 2 the opacity is divided by 2.2 and the softness
    // grows by 0.24.
    if (!_restingShadow) _restingShadow = renderer->Shadow();
    if (!_restingShadow || std::abs(lift - _shownLift) < 0.01f) return;
    _shownLift = lift;
    ShadowSettings spread = *_restingShadow;
    spread.Opacity = _restingShadow->Opacity / (1.0f + 0.6f * lift);
    spread.Softness = std::min(_restingShadow->Softness + 0.12f * lift, 1.0f);
    renderer->SetShadow(spread);
}

int TileStack::TopGroupSize() const {
    return _record && !_record->StackDataList.empty() ? _record->StackDataList.back().StackSize : 0;
}

int TileStack::GroupCount() const { return _record ? static_cast<int>(_record->StackDataList.size()) : 0; }

// Must run before the giver's TakeOut, as it reads the group size, colour and tiles that TakeOut
// drops. The receiver needs a top group of the same colour, because that group is enlarged and no
// new one is added.
void TileStack::Insert(TileStack& giver) {
    const int size = giver.TopGroupSize();
    assert(size > 0 && giver._tilesList.size() >= static_cast<std::size_t>(size));
    assert(TopColorID() == giver.TopColorID());
    const auto& moved = giver._tilesList;
    for (int q = 0; q < size; ++q) {
        _tileColorList.push_back(giver._topColorID);
        // Walks the giver from its top down, which reverses the order: a giver of a, b, c with a
        // top group of 2 adds c, then b, and b becomes the top tile.
        _tilesList.push_back(moved[moved.size() - 1 - static_cast<std::size_t>(q)]);
    }
    _record->StackDataList.back().StackSize += size;
    UpdateColliderHeight();
}

// Drops the tiles without returning them to the pool, since they live on in the receiver.
// StackEmpty is raised after the lists and record are trimmed but before the collider is resized.
void TileStack::TakeOut() {
    const int size = TopGroupSize();
    _tileColorList.resize(_tileColorList.size() - static_cast<std::size_t>(size));
    _tilesList.resize(_tilesList.size() - static_cast<std::size_t>(size));
    _record->StackDataList.pop_back();
    if (_tilesList.empty()) {
        _topColorID = -1;
        _stackEmpty.Raise();
    } else {
        _topColorID = _record->StackDataList.back().ColorID;
    }
    UpdateColliderHeight();
}

// Needs at least one tile. A group whose size reaches 0 is dropped, so sizes 3, 1 become 3 and the
// top colour is then the lower group's.
void TileStack::TakeOutOne() {
    _tileColorList.pop_back();
    _tilesList.pop_back();
    auto& groups = _record->StackDataList;
    if (--groups.back().StackSize <= 0) groups.pop_back();
    if (_tilesList.empty()) {
        _topColorID = -1;
        _stackEmpty.Raise();
    } else {
        _topColorID = groups.back().ColorID;
    }
    UpdateColliderHeight();
}

void TileStack::RemoveTopTile() {
    if (_tilesList.empty()) return;
    _tiles->Despawn(_tilesList.back());
    TakeOutOne();
}

// The slot wins over the cell when the pile has both. Older tweens are killed first, so that they
// do not pull against the new flight. The pile turns Idle only on reaching the target's origin,
// which keeps it from being picked up on the way.
void TileStack::MoveBack(bool immediate) {
    _state = StackState::Moving;
    _tweens->KillTweensOf(&Object());
    SceneObject* target = nullptr;
    if (auto* slot = _handHolder.Get()) {
        target = &slot->Object();
    } else if (auto* cell = _groundTile.Get()) {
        target = &cell->Object();
    }
    if (!target) return;
    target->AddChild(Object().shared_from_this(), true);
    if (immediate) {
        GetTransform().SetLocalPosition(glm::vec3(0.0f));
        _state = StackState::Idle;
        return;
    }
    _tweens->Move(*this, glm::vec3(0.0f), _movingBackDuration).SetEase(Ease::Linear).OnComplete([this] {
        _state = StackState::Idle;
    });
}

void TileStack::Clear() {
    _tilesList.clear();
    if (_record) _record->StackDataList.clear();
    GetTransform().SetLocalPosition(glm::vec3(0.0f));
    _tileColorList.clear();
    _handHolder.Reset();
    _topColorID = -1;
    // A pile pooled in the middle of a clear or a return would otherwise wait for a tween that is gone.
    _state = StackState::Idle;
    // Fresh events drop the listeners of the pile's last use, which would otherwise hear the next
    // one too.
    _stackEmpty = Event<>();
    _stackReleased = Event<TileStack&, HandHolder*>();
    UpdateColliderHeight();
}

void TileStack::ClearAllElements() {
    if (_tilesList.empty()) return;
    for (const auto& tile : _tilesList) _tiles->Despawn(tile);
    Clear();
}

// Needs a top group. The pile is marked Moving before DisappearStack is called, because that waits
// for Idle and could otherwise go on before the tiles have shrunk.
Task<void> TileStack::RemoveTopStack() {
    _ready->Set(false);
    _state = StackState::Moving;
    // A copy, because FinishRemoval pops this group from the record before the signal below is
    // filled in.
    const auto group = _record->StackDataList.back();
    const int n = group.StackSize;
    const int total = static_cast<int>(_tilesList.size());
    // The group's second tile from its bottom (its only one, for a group of one).
    const int effectTile = total - n + std::min(n - 1, 1);
    // With 10 tiles and a top group of 4, the group is at 6 to 9 and the burst at 7; a group of 1
    // gives 9.
    PlayRemoveTopVFX(*_tilesList[static_cast<std::size_t>(effectTile)]);
    Detach(_disappear->DisappearStack(*this, n, _topColorID));
    for (int q = 0; q < n; ++q)
        RemoveElementInTop(_tilesList[static_cast<std::size_t>(total - 1 - q)], q, n - 1, false);
    // The last tile finishes after delay * (n - 1) + duration, so this wait is one delay longer
    // and the signal comes after FinishRemoval: for 5 tiles at the defaults, 0.48 s against 0.40
    // s.
    co_await _scheduler->Delay(_removeTopDelay * static_cast<float>(n) + _removeTopDuration, DestroyToken());
    TopStackRemovedSignal removed;
    removed.ColorID = group.ColorID;
    removed.StackSize = n;
    _bus->Fire(removed);
}

// Shrinks the pile as one run from the top, whatever its colours. The signal is fired as soon as
// the tweens are queued, while the tiles and the record stay until FinishRemoval.
void TileStack::RemoveAllStack(bool withStackDisappearAnimation) {
    if (_tilesList.empty()) return;
    _ready->Set(false);
    const int total = static_cast<int>(_tilesList.size());
    if (withStackDisappearAnimation) {
        PlayRemoveTopVFX(*_tilesList.back());
        Detach(_disappear->DisappearStack(*this, total, _topColorID));
    }
    _state = StackState::Moving;
    for (int q = 0; q < total; ++q)
        RemoveElementInTop(_tilesList[static_cast<std::size_t>(total - 1 - q)], q, total - 1, true);
    _bus->Fire(AllStacksRemovedSignal{});
}

// Each tile starts one delay after the one above it: at the defaults the third (queue 2) shrinks
// from 0.16 to 0.24 s, at pitch 1.4. Only the last in the queue gets the completion callback, as
// it finishes last and the tiles can then go back together. The callback holds a shared pointer,
// so the pile lives until it has run.
void TileStack::RemoveElementInTop(const std::shared_ptr<Tile>& tile, int queue, int last, bool full) {
    const float pitch = 1.0f + _moveSoundPitchAddAmount * static_cast<float>(queue);
    auto shrink = _tweens->Scale(*tile, 0.0f, _removeTopDuration)
                      .SetDelay(_removeTopDelay * static_cast<float>(queue))
                      .SetEase(Ease::Linear)
                      .OnStart([sounds = _sounds, pitch] {
                          Detach(sounds->PlayShort(TileDisappearSound,
                                                   AudioSourceOptions(AudioMixerType::SFX, false, pitch, 1.0f)));
                      });
    if (queue == last) {
        shrink.OnComplete(
            [self = std::static_pointer_cast<TileStack>(shared_from_this()), full] { self->FinishRemoval(full); });
    }
}

void TileStack::FinishRemoval(bool full) {
    // Read before the record is trimmed, since TopGroupSize looks at its last group.
    const int count = full ? static_cast<int>(_tilesList.size()) : TopGroupSize();
    ReturnTopTiles(count);
    if (full) {
        _record->StackDataList.clear();
    } else if (!_record->StackDataList.empty()) {
        _record->StackDataList.pop_back();
    }
    _topColorID = _tilesList.empty() ? -1 : _record->StackDataList.back().ColorID;
    UpdateColliderHeight();
    // Comes after the lists, record and collider agree, because Idle ends the wait in
    // DisappearStack and lets a hand pile be picked up again.
    _state = StackState::Idle;
    _ready->Set(true);
}

// Leaves the record to the caller. The second test ends the loop when the pile holds fewer tiles
// than asked for.
void TileStack::ReturnTopTiles(int count) {
    for (int i = 0; i < count && !_tilesList.empty(); ++i) {
        _tiles->Despawn(_tilesList.back());
        _tilesList.pop_back();
        _tileColorList.pop_back();
    }
}

void TileStack::PlayRemoveTopVFX(const Tile& tile) {
    auto* effect = Object().FindChild("ClearEffect");
    if (!effect) return;
    if (!effect->IsActiveSelf()) effect->SetActive(true);
    effect->GetTransform().SetLocalPosition(tile.GetTransform().LocalPosition());
    // A little lighter than the tile, so the sparks read as light off the cleared colour and not as more tiles.
    const glm::vec4 color = tile.Renderer().Color();
    // Each channel goes a fifth of the way to white, so 0.5 becomes 0.6 and 0 becomes 0.2; alpha
    // is 1 whatever the tile's is.
    const glm::vec4 tint(glm::mix(glm::vec3(color), glm::vec3(1.0f), ClearBurstLightening), 1.0f);
    if (auto* emitter = effect->GetComponent<ParticleEmitter>()) emitter->Burst(36, tint);
}

void TileStack::Release() { _stackReleased.Raise(*this, _handHolder.Get()); }

GroundTile* TileStack::CurrentGroundTile() const { return _groundTile.Get(); }
void TileStack::SetCurrentGroundTile(GroundTile& cell) { _groundTile = Handle<GroundTile>(&cell); }
HandHolder* TileStack::CurrentHandHolder() const { return _handHolder.Get(); }

bool TileStack::PickUpAvailable() const { return !_groundTile && _state == StackState::Idle; }

}  // namespace plumerin
