/*
 * Checks how panels are fitted to the part of the screen left free by the insets. FittedPanel
 * builds a canvas and a panel and lets the caller add the component under test before the panel
 * joins the world, which is when the fit happens. The tests then read the panel's anchors as
 * fractions of a 540 x 960 screen, with y growing downwards.
 */
#include "ui/controls/safe_area.h"
#include "engine/gui/canvas.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

struct SafeAreaCase {
    const char* Name;
    UiInsets Insets;  // window pixels of a 540 x 960 screen
    bool Revert;
    // Bits of the sides whose anchors keep the values they had before the fit.
    int Ignore;
    glm::vec2 AnchorMin;  // top-left terms
    glm::vec2 AnchorMax;
};

// Builds a canvas with the given insets and a panel whose component fits it when it joins the world.
template <class Fit>
RectTransform& FittedPanel(World& world, Container& container, const UiInsets& insets, Fit fit) {
    auto canvasObject = SceneObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>().Stretch();
    // Screen and insets are set before the panel joins the world, because the fit reads them at
    // that moment.
    canvasObject->AddComponent<Canvas>().SetScreen({540.0f, 960.0f}, insets);
    auto panel = SceneObject::Create("Panel");
    auto& rect = panel->AddComponent<RectTransform>();
    // Sides at a quarter and three quarters differ from any fitted result here, so a kept side can
    // be told from one moved to 0 or 1.
    rect.SetAnchors({0.25f, 0.0f}, {0.75f, 1.0f});
    fit(*panel);
    canvasObject->AddChild(panel);
    world.AddScene("Ui", container).Root().AddChild(canvasObject);
    return rect;
}

TEST(SafeAreaTest, PanelsFitTheSafeArea) {
    // Insets run left, top, right, bottom: 96 / 960 puts the top anchor at 0.1 and 48 / 960 puts
    // the bottom one at 0.95. The reverted case assumes a parent already inside the safe area, 0.9
    // of the screen high, so reaching the screen's top takes -0.1 / 0.9, about -0.111.
    const SafeAreaCase cases[] = {
        {"full screen", {}, false, 0, {0.0f, 0.0f}, {1.0f, 1.0f}},
        {"full screen reverted", {}, true, 0, {0.0f, 0.0f}, {1.0f, 1.0f}},
        {"notch and bar, sides kept",
         {0.0f, 96.0f, 0.0f, 48.0f},
         false,
         SafeAreaRectAnchorOverrider::Left | SafeAreaRectAnchorOverrider::Right,
         {0.25f, 0.1f},
         {0.75f, 0.95f}},
        {"reverted over a notch", {0.0f, 96.0f, 0.0f, 0.0f}, true, 0, {0.0f, -0.1f / 0.9f}, {1.0f, 1.0f}},
    };
    for (const auto& test : cases) {
        FrameScheduler scheduler;
        World world(scheduler);
        Container container;
        auto& rect = FittedPanel(world, container, test.Insets, [&](SceneObject& panel) {
            auto& overrider = panel.AddComponent<SafeAreaRectAnchorOverrider>();
            std::vector<TemplateAttribute> attributes{{"revert", test.Revert ? "true" : "false"}};
            // The names are joined by a space, as a template would write them; with no side
            // ignored the attribute is still passed, but empty.
            std::string ignore;
            if (test.Ignore & SafeAreaRectAnchorOverrider::Left) ignore += "Left ";
            if (test.Ignore & SafeAreaRectAnchorOverrider::Right) ignore += "Right";
            attributes.push_back({"ignore", ignore});
            overrider.Load(TemplateAttributes(attributes, test.Name));
        });
        EXPECT_NEAR(rect.AnchorMin().x, test.AnchorMin.x, 1e-5f) << test.Name;
        EXPECT_NEAR(rect.AnchorMin().y, test.AnchorMin.y, 1e-5f) << test.Name;
        EXPECT_NEAR(rect.AnchorMax().x, test.AnchorMax.x, 1e-5f) << test.Name;
        EXPECT_NEAR(rect.AnchorMax().y, test.AnchorMax.y, 1e-5f) << test.Name;
        world.Shutdown();
    }
}

TEST(SafeAreaTest, TheScalerHoldsTheBottomInsetToFortyPixels) {
    FrameScheduler scheduler;
    World world(scheduler);
    Container container;
    // The bottom inset of 100 is above the limit and counts as 40, while the top inset of 48 is
    // used in full.
    auto& rect = FittedPanel(world, container, {0.0f, 48.0f, 0.0f, 100.0f},
                             [](SceneObject& panel) { panel.AddComponent<SafeAreaScaler>(); });
    EXPECT_NEAR(rect.AnchorMax().y, 1.0f - 40.0f / 960.0f, 1e-5f) << "bottom edge 40 pixels above the screen's";
    EXPECT_NEAR(rect.AnchorMin().y, 48.0f / 960.0f, 1e-5f) << "top edge at the safe area's top";
    world.Shutdown();
}

}  // namespace
}  // namespace plumerin
