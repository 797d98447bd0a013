/*
 * Runs one board cell: its floor colour, its lock and the way a pile is let onto it. Lock stores
 * the record and shows it, Hit counts its score down, and Unlock plays the opening and ends in
 * ClearLockedState, which announces the change on the signal bus. Unlocking can span an
 * advertisement and an animation, so _unlocking bars a second unlock and any placing meanwhile.
 * Cells are pooled, so a cell's state may change while a coroutine waits.
 */
#include "board/grid/ground_tile.h"

#include "board/locks/lock_rules.h"
#include "board/locks/locked_tiles_controller.h"
#include "board/locks/locked_view.h"
#include "board/merging/mergeable_stack_finder.h"
#include "board/records/grid_data.h"
#include "board/stacking/board_signals.h"
#include "board/tiles/tile_stack.h"
#include "contracts/ads/ad_handlers.h"
#include "core/configs/general_settings.h"
#include "engine/di/signal_bus.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"

namespace plumerin {

void GroundTile::Load(const TemplateAttributes& attributes) {
    _defaultColor = attributes.Color("defaultColor", _defaultColor);
    _highlightColor = attributes.Color("highlightColor", _highlightColor);
    _lockedColor = attributes.Color("lockedColor", _lockedColor);
    _floorPath = attributes.String("floor", _floorPath);
}

void GroundTile::Construct(SignalBus& bus, ILockedTilesController& locks, IRewardedAdsHandler& ads,
                           std::shared_ptr<GeneralGameSettings> settings) {
    _bus = &bus;
    _locks = &locks;
    _ads = &ads;
    _settings = std::move(settings);
}

void GroundTile::OnCreated() {
    auto& stack = Require<TileStack>(Object(), "TileStack");
    _tileStack = std::static_pointer_cast<TileStack>(stack.shared_from_this());
    _tileStack->SetCurrentGroundTile(*this);
    _lockedView = &Require<LockedView>(Object(), "LockedView");
    _stackSortingAllowed = true;
}

MeshRenderer& GroundTile::Floor() const { return Require<MeshRenderer>(Object(), _floorPath); }

void GroundTile::SetColor(const glm::vec4& color) { Floor().SetColor(color); }

// The rules hold the list of kinds a clear next to them hits; the cell asks them as they would see it.
bool GroundTile::CanBeAffectedByNearMerge() const {
    MergeCell seen;
    seen.IsLocked = _isLocked;
    if (_lockedTileData) seen.LockKind = _lockedTileData->LockedTileType;
    return seen.CanBeAffectedByNearMerge();
}

bool GroundTile::IsUsed() const { return !_tileStack->TilesList().empty(); }

void GroundTile::Lock(std::shared_ptr<struct LockedTileData> data) {
    // The record and flag are set before the view is called, since the view is handed this cell
    // and may read them.
    _lockedTileData = std::move(data);
    _isLocked = true;
    SetColor(_lockedColor);
    _lockedView->Lock(*this, _lockedTileData);
}

Task<void> GroundTile::Hit(int amount) {
    // The local copy keeps the record alive and the same through the whole hit, even if the cell
    // is given another lock.
    auto data = _lockedTileData;
    if (!data) co_return;
    data->UnlockScore -= amount;
    _lockedView->Reduce(amount);
    // The score may drop below zero: with 3 left, a hit of 2 leaves 1 and the next hit of 2 leaves
    // -1, which opens the lock. A lock that is not unlockable still counts down but stays shut.
    if (data->IsUnlockable && _isLocked && data->UnlockScore <= 0) co_await Unlock(false);
}

Task<void> GroundTile::Unlock(bool immediate) {
    if (_unlocking) co_return;
    _unlocking = true;
    if (immediate) {
        SetColor(_defaultColor);
        _lockedView->UnlockImmediately();
        ClearLockedState();
        co_return;
    }
    // The colour changes only after this check, so a refused advertisement leaves the floor
    // looking locked.
    if (_lockedTileData && _lockedTileData->LockedTileType == LockedTileType::AdLocked && !co_await WatchAdToUnlock())
        co_return;
    SetColor(_defaultColor);
    co_await _lockedView->Unlock();
    // The locked flag falls only when the view has finished, so the cell still counts as locked
    // during its animation.
    ClearLockedState();
}

Task<bool> GroundTile::WatchAdToUnlock() {
    const auto lock = _lockedTileData;
    const auto tiles = static_cast<float>(_tileStack->TilesList().size());
    // Places the loading sign one tile step above the pile: over 4 tiles it stands 5 spacings up.
    _lockedView->ShowLoading(_tileStack->LocalSpacingY() * (tiles + 1.0f));
    const bool watched = co_await _ads->ShowRewardedAd(_settings->RewardedAdLoadingAwaitTime);
    // The cell may have gone back to its pool while the ad ran; what it holds now is another lock's business.
    if (_lockedTileData != lock || !_isLocked) co_return false;
    if (AfterRewardedAd(watched) == AdLockAnswer::Unlocks) co_return true;
    _lockedView->HideLoading(true);
    // Lets the player try again; with the flag still set, the next Unlock would return at once.
    _unlocking = false;
    _bus->Fire(AdLockRefusedSignal{});
    co_return false;
}

// The lock record itself stays in _lockedTileData, so _isLocked, not the record, tells whether the
// cell is locked.
void GroundTile::ClearLockedState() {
    _lockedView->Clear();
    _unlocking = false;
    _isLocked = false;
    SetColor(_defaultColor);
    _bus->Fire(LockedStateClearedSignal{});
}

void GroundTile::Insert(const std::shared_ptr<TileStackData>& record) {
    _tileStack->Insert(record);
    // An advertisement lock that allows placing opens at once under a placed pile, without an ad.
    if (_isLocked) _locks->CheckAndUnlockAdLockedTile(*this, true);
}

bool GroundTile::StackPlacingAllowed() const {
    // An empty pile is required even on an unlocked cell; a locked one must also have a record
    // that allows placing.
    if (!_tileStack || !_tileStack->TilesList().empty() || _unlocking || _placementExplicitlyBlocked) return false;
    return !_isLocked || (_lockedTileData && _lockedTileData->IsPlacingAllowed);
}

void GroundTile::Highlight() { SetColor(_highlightColor); }

// Goes by the lock flag, so a highlight passing over a locked cell does not leave it looking open.
void GroundTile::Unhighlight() { SetColor(_isLocked ? _lockedColor : _defaultColor); }

void GroundTile::Clear() {
    Floor().SetVisible(true);
    ClearLockedState();
    _tileStack->ClearAllElements();
}

void GroundTile::SetNeighbours(std::vector<Handle<GroundTile>> neighbours) {
    _neighbours = std::move(neighbours);
    // The second list is rebuilt from the first, so the two keep the same cells in the same order.
    _neighbourViews.clear();
    for (const auto& cell : _neighbours) _neighbourViews.push_back(cell.Get());
}

}  // namespace plumerin
