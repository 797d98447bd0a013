/*
 * Keeps the coins label and the in-memory save in step with the board, and tells the camera what
 * to fit. TakeLevelData or TakeSaved comes before the board is built and UpdateDataToCurrentLevel
 * after, because the flag set by the first two decides how the progress is seeded.
 */
#include "app/board_preview/preview_services.h"

#include "board/grid/board_raycaster.h"
#include "board/grid/grid_generator.h"
#include "board/grid/ground_tile.h"
#include "board/level_view/template_game_level_view.h"
#include "engine/base/text.h"
#include "engine/gui/label.h"
#include "level/scene/level_scene_loading_handler.h"

#include <algorithm>

namespace plumerin {

// Shows the amount once at the end, since coins already held raise no signal.
void PreviewCoinsCounter::ShowIn(ILocationCoinsHandler& coins, Label& label) {
    _coins = &coins;
    _label = Handle<Label>(&label);
    _increased = coins.LocationCoinsIncreased([this](float) { Show(); });
    _reset = coins.LocationCoinsReset([this] { Show(); });
    Show();
}

void PreviewCoinsCounter::Show() const {
    // The cast drops the fraction, so 12.9 coins show as 12. A label that is gone is skipped.
    if (auto* label = _label.Get()) label->SetText(Format("{0}", static_cast<int>(_coins->LocationCoins())));
}

void PreviewGameStateSave::TakeLevelData(std::shared_ptr<GridData> level) {
    _data.GridData = std::move(level);
    _data.HandData = nullptr;
    _fromLevelData = true;
}

void PreviewGameStateSave::TakeSaved(GameStateSaveData saved) {
    _data = std::move(saved);
    _fromLevelData = false;
}

void PreviewGameStateSave::UpdateDataToCurrentLevel() {
    // Without a board there are no objectives to seed from.
    if (!_data.GridData) return;
    if (_fromLevelData)
        _data.ObjectiveProgressData->Reseed(_data.GridData->Objectives);
    else
        _data.ObjectiveProgressData->SeedIfEmpty(_data.GridData->Objectives);
}

std::vector<WorldBox> PreviewFitSource::CellBounds() const { return BoardCellBounds(_levels); }

std::optional<GameFreeField> PreviewFitSource::FreeField() const {
    return GameFreeField{{1.0f, 0.86f}, _screen.Aspect()};
}

}  // namespace plumerin
