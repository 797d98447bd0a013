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

void PreviewLocationCoins::IncreaseLocationCoins(float amount) {
    _coins += amount;
    Show();
    _increased.Raise(_coins);
}

void PreviewLocationCoins::SpendLocationCoins(float amount) {
    _coins = std::max(0.0f, _coins - amount);
    Show();
}

void PreviewLocationCoins::ResetLocationCoins() {
    _coins = 0.0f;
    Show();
    _reset.Raise();
}

void PreviewLocationCoins::ShowIn(Label& label) {
    _label = Handle<Label>(&label);
    Show();
}

void PreviewLocationCoins::Show() {
    if (auto* label = _label.Get()) label->SetText(Format("{0}", static_cast<int>(_coins)));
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
