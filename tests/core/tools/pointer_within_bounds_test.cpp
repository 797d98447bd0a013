#include "core/tools/pointer_within_bounds.h"

#include "engine/gui/canvas.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/scene_object.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

struct PressCase {
    const char* Name;
    glm::vec2 Pixels;  // window pixels, y up
    bool Within;
};

// A window twice as wide as the design's shape at twice its density: the column starts 270 design pixels in, so the
// element at (100, 200) of the column, 100 x 50, covers window pixels x 740..940 and, y up, 1420..1520.
TEST(PointerWithinBoundsHelper, HoldsTheLeftAndBottomEdgesAndNotTheRightAndTop) {
    auto screen = SceneObject::Create("Canvas");
    auto& canvas = screen->AddComponent<Canvas>();
    canvas.SetScreen({2160.0f, 1920.0f});
    auto element = SceneObject::Create("Chest");
    auto& rect = element->AddComponent<RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetPosition({100.0f, 200.0f});
    rect.SetSize({100.0f, 50.0f});
    screen->AddChild(element);
    canvas.Refresh();

    const PressCase cases[] = {
        {"inside", {800, 1450}, true},
        {"left edge", {740, 1450}, true},
        {"bottom edge", {800, 1420}, true},
        {"right edge", {940, 1450}, false},
        {"top edge", {800, 1520}, false},
        {"just inside the right", {939.5f, 1519.5f}, true},
        {"left of it", {739, 1450}, false},
        {"below it", {800, 1419}, false},
        {"where y down would be", {800, 450}, false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(PointerWithinBoundsHelper::IsPointerWithinBounds(test.Pixels, rect), test.Within) << test.Name;

    element->SetParent(nullptr);
    EXPECT_FALSE(PointerWithinBoundsHelper::IsPointerWithinBounds({800, 1450}, rect)) << "on no canvas";
}

}  // namespace
}  // namespace plumerin
