#include "app/board_preview/preview_services.h"

#include "board/grid/board_raycaster.h"
#include "board/grid/grid_generator.h"
#include "board/grid/ground_tile.h"
#include "board/level_view/template_game_level_view.h"
#include "engine/base/text.h"
#include "engine/gui/label.h"

#include <algorithm>

namespace plumerin {

void PreviewCoinsCounter::ShowIn(ILocationCoinsHandler& coins, Label& label) {
    _coins = &coins;
    _label = Handle<Label>(&label);
    _increased = coins.LocationCoinsIncreased([this](float) { Show(); });
    _reset = coins.LocationCoinsReset([this] { Show(); });
    Show();
}

void PreviewCoinsCounter::Show() const {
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
    if (!_data.GridData) return;
    if (_fromLevelData)
        _data.ObjectiveProgressData->Reseed(_data.GridData->Objectives);
    else
        _data.ObjectiveProgressData->SeedIfEmpty(_data.GridData->Objectives);
}

std::vector<WorldBox> PreviewFitSource::CellBounds() const {
    std::vector<WorldBox> boxes;
    auto* view = _levels.GetLevelView();
    if (!view) throw std::runtime_error("no level is loaded");
    for (const auto& cell : view->Grid().GroundTiles()) {
        const glm::vec3 at = cell->GetTransform().Position();
        boxes.push_back({at - glm::vec3(1.13f, 0.1f, 0.98f), at + glm::vec3(1.13f, 0.2f, 0.98f)});
    }
    return boxes;
}

std::optional<GameFreeField> PreviewFitSource::FreeField() const {
    return GameFreeField{{1.0f, 0.86f}, _screen.Aspect()};
}

}  // namespace plumerin
