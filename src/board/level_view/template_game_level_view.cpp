/*
 * Names the parts of a level scene by path and hands them out on request. Load reads the paths,
 * OnCreated registers the view with the provider, and the accessors look each part up below the
 * view's object at every call, so no pointer to a part is kept here.
 */
#include "board/level_view/template_game_level_view.h"

#include "board/grid/grid_generator.h"
#include "board/hand/hand_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"

namespace plumerin {

void LevelViewProvider::InitializeLevelView(TemplateGameLevelView& view) {
    _view = Handle<TemplateGameLevelView>(&view);
}

void TemplateGameLevelView::Load(const TemplateAttributes& attributes) {
    _grid = attributes.String("gridGenerator", _grid);
    _hand = attributes.String("hand", _hand);
    _cameraTarget = attributes.String("cameraTarget", _cameraTarget);
    _endCameraTarget = attributes.String("endCameraTarget", _endCameraTarget);
}

void TemplateGameLevelView::OnCreated() {
    // The provider comes from Construct, which must run earlier for the view to be registered.
    if (_provider) _provider->InitializeLevelView(*this);
}

GridGenerator& TemplateGameLevelView::Grid() const { return Require<GridGenerator>(Object(), _grid); }
HandController& TemplateGameLevelView::Hand() const { return Require<HandController>(Object(), _hand); }
SceneObject& TemplateGameLevelView::DummyTargetTransform() const { return RequireNode(Object(), _cameraTarget); }
SceneObject& TemplateGameLevelView::EndCameraTarget() const { return RequireNode(Object(), _endCameraTarget); }

}  // namespace plumerin
