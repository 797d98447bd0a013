/*
 * Draws a tray that follows the outline of the board. It listens for the grid generator's build
 * event and then makes one mesh out of two slabs per cell, a top and a rim. The colours and radius
 * come from the template, and the grid generator must sit on the same object.
 */
#include "board/grid/board_tray.h"

#include "board/grid/grid_generator.h"
#include "board/grid/ground_tile.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"

#include <glm/gtc/matrix_transform.hpp>

namespace plumerin {

void BoardTray::Load(const TemplateAttributes& attributes) {
    _color = attributes.Color("color", _color);
    _rimColor = attributes.Color("rimColor", _rimColor);
    _radius = attributes.Float("radius", _radius);
}

void BoardTray::OnCreated() {
    auto& grid = Require<GridGenerator>(Object(), "");
    // The connection is held in a member, so the callback, which captures this, ends with the
    // tray.
    _built = grid.GridBuilt().Connect([this] { Rebuild(); });
}

// Neighbouring slabs overlap, so their tops merge into one surface and only the board's outline shows a wall;
// a lower, wider rim in a deeper shade gives the tray its lip.
void BoardTray::Rebuild() {
    auto& grid = Require<GridGenerator>(Object(), "");
    auto& holder = grid.TilesHolder();
    // The tray object is made once and found by name on later builds, which then just replace its
    // mesh.
    auto* tray = holder.FindChild("Tray");
    if (!tray) {
        auto created = SceneObject::Create("Tray");
        created->AddComponent<MeshRenderer>();
        holder.AddChild(created);
        tray = created.get();
    }
    MeshRecipe recipe;
    const HexSlabShape top{_radius, 0.3f, 0.08f, 3, HexOrientation::FlatTop};
    const HexSlabShape rim{_radius + 0.1f, 0.26f, 0.1f, 3, HexOrientation::FlatTop};
    for (const auto& cell : grid.GroundTiles()) {
        // Local positions fit because the tray hangs under the same holder as the cells, and it
        // moves with them.
        const glm::vec3 at = cell->GetTransform().LocalPosition();
        recipe.Parts.push_back({top, glm::translate(glm::mat4(1.0f), at + glm::vec3(0.0f, -0.1f, 0.0f)), _color});
        recipe.Parts.push_back({rim, glm::translate(glm::mat4(1.0f), at + glm::vec3(0.0f, -0.16f, 0.0f)), _rimColor});
    }
    auto& renderer = *tray->GetComponent<MeshRenderer>();
    // With no cells there is nothing to build, so the renderer is hidden and its old mesh is left
    // alone.
    renderer.SetVisible(!recipe.Parts.empty());
    if (!recipe.Parts.empty()) renderer.SetMeshData(std::make_shared<const MeshData>(recipe.Build()));
}

}  // namespace plumerin
