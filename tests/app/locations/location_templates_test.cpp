// Every packed location builds with the game's components and keeps to the rules of the home screen: it fits its
// slot while it swings, it is authored open (the scenery coloured, the objects in clay, each ready to pump when
// paid) and, once coloured, something on it moves.
#include "app/component_list.h"
#include "coloring/scene/colorable_object.h"
#include "engine/gui/gui_components.h"
#include "engine/render/animation_clip_player.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_components.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace plumerin {
namespace {

const std::filesystem::path kPacked = std::filesystem::path(PLUMERIN_SOURCE_DIR) / "assets" / "packed";

// The slot a location stands in on the home screen and in exploration, and the swing it makes there.
constexpr float SlotWidth = 5.0f;
constexpr float SwingDegrees = 25.0f;

std::optional<std::string> ReadPacked(const std::string& name) {
    std::ifstream file(kPacked / name);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> PackedLocations() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kPacked / "Locations")) {
        if (entry.path().extension() == ".xml") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class LocationTemplateTest : public testing::TestWithParam<std::string> {
protected:
    LocationTemplateTest()
        : templates([](std::string_view address) { return ReadPacked(std::string(address) + ".xml"); },
                    std::make_shared<Theme>()),
          meshes([](std::string_view name) { return ReadPacked("Meshes/" + std::string(name) + ".xml"); }) {
        RegisterRenderComponents(registry);
        RegisterGuiComponents(registry);
        RegisterGameComponents(registry);
        location = registry.Instantiate(templates.Get("Locations/" + GetParam()));
    }

    // Every renderer of the subtree, inactive ones included.
    static std::vector<MeshRenderer*> Renderers(SceneObject& root) {
        return root.GetComponentsInChildren<MeshRenderer>(true);
    }

    TemplateLibrary templates;
    MeshLibrary meshes;
    ComponentRegistry registry;
    std::shared_ptr<SceneObject> location;
};

TEST_P(LocationTemplateTest, FitsItsSlotWhileItSwings) {
    // The widest reach across the screen of any vertex, at every step of the swing either way.
    float widest = 0.0f;
    for (auto* renderer : Renderers(*location)) {
        const auto data = meshes.Data(renderer->MeshName());
        const glm::mat4 world = renderer->Object().GetTransform().LocalToWorld();
        for (float angle = -SwingDegrees; angle <= SwingDegrees; angle += 5.0f) {
            const glm::mat4 swung = glm::rotate(glm::mat4(1.0f), glm::radians(angle), {0.0f, 1.0f, 0.0f}) * world;
            for (const auto& vertex : data->Vertices) {
                widest = std::max(widest, std::abs((swung * glm::vec4(vertex.Position, 1.0f)).x));
            }
        }
    }
    EXPECT_LE(widest, SlotWidth / 2.0f) << GetParam() << " reaches past the edge of its slot";
    EXPECT_GT(widest, SlotWidth * 0.35f) << GetParam() << " leaves much of its slot empty";
}

TEST_P(LocationTemplateTest, IsAuthoredOpenAndEveryObjectAnswersAPayment) {
    const auto objects = location->GetComponentsInChildren<ColorableObject>(true);
    for (auto* object : objects) {
        for (auto* renderer : Renderers(object->Object()))
            EXPECT_EQ(renderer->Fill(), 0.0f) << renderer->Object().Path() << " starts coloured";
        auto* animator = object->Object().GetComponent<AnimationClipPlayer>();
        ASSERT_NE(animator, nullptr) << object->Object().Path() << " has no animator";
        EXPECT_NE(animator->FindClip("pump"), nullptr) << object->Object().Path() << " does not pump when paid";
    }
    // Everything else is the location's own scenery, shown coloured from the start.
    for (auto* renderer : Renderers(*location)) {
        const bool inObject = std::ranges::any_of(objects, [&](ColorableObject* object) {
            return &renderer->Object() == &object->Object() || renderer->Object().IsDescendantOf(object->Object());
        });
        if (!inObject) EXPECT_EQ(renderer->Fill(), 1.0f) << renderer->Object().Path() << " is scenery in clay";
    }
}

TEST_P(LocationTemplateTest, FinishedObjectsMove) {
    const auto objects = location->GetComponentsInChildren<ColorableObject>(true);
    if (objects.empty()) GTEST_SKIP() << GetParam() << " has nothing to colour";
    int idle = 0;
    for (auto* animator : location->GetComponentsInChildren<AnimationClipPlayer>(true)) {
        const auto* clip = animator->FindClip("Idle");
        const std::pair<std::string, bool> onIdle{"idle", true};
        if (clip && clip->Loop && std::ranges::find(clip->When, onIdle) != clip->When.end()) ++idle;
    }
    EXPECT_GE(idle, 2) << GetParam() << " needs idle motion on its finished objects";
}

INSTANTIATE_TEST_SUITE_P(PackedLocations, LocationTemplateTest, testing::ValuesIn(PackedLocations()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace plumerin
