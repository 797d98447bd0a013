/*
 * Builds small interfaces from XML and compares the rectangles the layout gives with values worked
 * out by hand. It goes from a single anchored child, through scale and layout groups, to the fit
 * of the design into a window, safe areas and covered edges. Tests that change the screen or the
 * edges call Refresh before they read a rectangle; the others rely on the refresh inside Build.
 */
#include "gui_fixture.h"

namespace plumerin {
namespace {

// Allows a thousandth of a pixel for float rounding, and checks each value apart so that a failure
// shows which one is off.
void ExpectRect(const UiRect& actual, const UiRect& expected, const std::string& what) {
    EXPECT_NEAR(actual.X, expected.X, 1e-3f) << what;
    EXPECT_NEAR(actual.Y, expected.Y, 1e-3f) << what;
    EXPECT_NEAR(actual.Width, expected.Width, 1e-3f) << what;
    EXPECT_NEAR(actual.Height, expected.Height, 1e-3f) << what;
}

TEST_F(GuiTest, AnchorsPlaceAndStretchInTheParent) {
    struct Case {
        std::string Attributes;
        UiRect Expected;  // the panel is at (20, 40), 400 x 600
    };
    // Without a given pivot the anchor serves as pivot: anchor 1 1 with pos -10 -5 puts the right
    // edge at 420 - 10, so x is 310. Between stretched anchors the size is added to the parent's:
    // -20 on 400 gives 380. Insets run left, top, right, bottom, so 10 and 30 leave 360 of the
    // width.
    const std::vector<Case> cases = {
        {"size=\"100 50\"", {170, 315, 100, 50}},
        {"anchor=\"0 0\" pos=\"10 5\" size=\"100 50\"", {30, 45, 100, 50}},
        {"anchor=\"1 1\" pos=\"-10 -5\" size=\"100 50\"", {310, 585, 100, 50}},
        {"anchor=\"0.5 0\" pivot=\"0.5 1\" size=\"100 50\"", {170, -10, 100, 50}},
        {"stretch=\"true\"", {20, 40, 400, 600}},
        {"inset=\"10 20 30 40\"", {30, 60, 360, 540}},
        {"anchorMin=\"0 1\" anchorMax=\"1 1\" pivot=\"0.5 1\" size=\"-20 80\"", {30, 560, 380, 80}},
        {"anchorMin=\"0 0\" anchorMax=\"0.5 1\" offsetMin=\"5 5\" offsetMax=\"-5 -5\"", {25, 45, 190, 590}},
    };
    for (const auto& item : cases) {
        Build(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
            <object name="Panel"><RectTransform anchor="0 0" pos="20 40" size="400 600"/>
              <object name="Child"><RectTransform )" +
              item.Attributes + R"(/></object></object></object>)");
        ExpectRect(RectOf("Panel/Child"), item.Expected, item.Attributes);
        // Build adds a tree and removes none, so this case's tree goes before the next; root is
        // not used again until Build sets it.
        root->Destroy();
        Frame();
    }
}

// Pivot 0 0 keeps the panel's corner at 100 while its 200 become 100, so it ends at 200. The
// child, 40 wide in the far corner, becomes 20 and starts at 180.
TEST_F(GuiTest, ScaleShrinksAboutThePivotAndCarriesToChildren) {
    Build(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
        <object name="Panel" scale="0.5"><RectTransform anchor="0 0" pivot="0 0" pos="100 100" size="200 200"/>
          <object name="Child"><RectTransform anchor="1 1" pivot="1 1" size="40 40"/></object>
        </object></object>)");
    ExpectRect(RectOf("Panel"), {100, 100, 100, 100}, "panel");
    ExpectRect(RectOf("Panel/Child"), {180, 180, 20, 20}, "child");
    EXPECT_FLOAT_EQ(RequireNode(*root, "Panel/Child").GetComponent<RectTransform>()->LayoutRect().Width, 40)
        << "layout ignores the scale";
}

TEST_F(GuiTest, LayoutGroupsArrangeTheirChildren) {
    struct Case {
        std::string Name;
        std::string Group;     // on a 300 x 200 panel at the origin
        std::string Children;  // A, B and C
        std::vector<UiRect> Expected;
    };
    const std::string fixed = R"(<object name="A"><RectTransform size="50 40"/></object>
        <object name="B"><RectTransform size="70 20"/></object>
        <object name="C"><RectTransform size="30 60"/></object>)";
    const std::string flexible =
        R"(<object name="A"><RectTransform/><LayoutElement preferredWidth="60" minWidth="20"/></object>
        <object name="B"><RectTransform/><LayoutElement preferredWidth="60" flexibleWidth="1"/></object>
        <object name="C"><RectTransform/><LayoutElement preferredWidth="60" flexibleWidth="3"/></object>)";
    // The centred row takes 50 + 70 + 30 and two gaps of 10, 170 in all, which leaves 65 on each
    // side of 300. In the flexible row 120 remain after three preferred widths of 60, and shares
    // of 0, 1 and 3 add 0, 30 and 90. The grid's cell replaces the children's own sizes, and the
    // third child wraps to y 50 + 5.
    const std::vector<Case> cases = {
        {"row keeps own sizes, centred",
         R"(<HorizontalLayoutGroup spacing="10" align="center"/>)",
         fixed,
         {{65, 80, 50, 40}, {125, 90, 70, 20}, {205, 70, 30, 60}}},
        {"column with padding, top left",
         R"(<VerticalLayoutGroup padding="5 10 5 10" spacing="4" align="top-left"/>)",
         fixed,
         {{5, 10, 50, 40}, {5, 54, 70, 20}, {5, 78, 30, 60}}},
        {"row shares the rest by flexibility",
         R"(<HorizontalLayoutGroup controlWidth="true" controlHeight="true" expandHeight="true"/>)",
         flexible,
         {{0, 0, 60, 200}, {60, 0, 90, 200}, {150, 0, 150, 200}}},
        {"grid by columns",
         R"(<GridLayoutGroup cell="80 50" cellSpacing="10 5" constraint="columns" count="2" align="top-left"/>)",
         fixed,
         {{0, 0, 80, 50}, {90, 0, 80, 50}, {0, 55, 80, 50}}},
    };
    for (const auto& item : cases) {
        Build(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
            <object name="Panel"><RectTransform anchor="0 0" size="300 200"/>)" +
              item.Group + item.Children + "</object></object>");
        const char* names[] = {"Panel/A", "Panel/B", "Panel/C"};
        for (int i = 0; i < 3; ++i) ExpectRect(RectOf(names[i]), item.Expected[i], item.Name + " " + names[i]);
        root->Destroy();
        Frame();
    }
}

// Each child gets its minimum plus the same fraction of the way to its preferred size: half of 60
// - 20 makes A 40, and half of 80 - 40 makes B 60.
TEST_F(GuiTest, RowBelowItsPreferredSizeShrinksTowardsTheMinimum) {
    Build(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
        <object name="Row"><RectTransform anchor="0 0" size="100 20"/><HorizontalLayoutGroup controlWidth="true"/>
          <object name="A"><RectTransform/><LayoutElement minWidth="20" preferredWidth="60"/></object>
          <object name="B"><RectTransform/><LayoutElement minWidth="40" preferredWidth="80"/></object>
        </object></object>)");
    // Minimums 60, preferred 140: 100 is half-way.
    EXPECT_FLOAT_EQ(RectOf("Row/A").Width, 40);
    EXPECT_FLOAT_EQ(RectOf("Row/B").Width, 60);
}

// The top pivot keeps the list at y 0 while it grows down. The second row starts at 8 + 30 + 4 =
// 42, and the padding on both sides leaves it 524 of the 540 in place of its own 10.
TEST_F(GuiTest, ContentSizeFitterTakesItsGroupsPreferredSize) {
    Build(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
        <object name="List"><RectTransform anchorMin="0 0" anchorMax="1 0" pivot="0.5 0" size="0 0"/>
          <VerticalLayoutGroup padding="8" spacing="4" controlWidth="true" expandWidth="true"/><ContentSizeFitter vertical="preferred"/>
          <object name="A"><RectTransform size="10 30"/></object>
          <object name="B"><RectTransform size="10 50"/></object>
        </object></object>)");
    ExpectRect(RectOf("List"), {0, 0, 540, 8 + 30 + 4 + 50 + 8}, "list");
    ExpectRect(RectOf("List/B"), {8, 42, 524, 50}, "second row");
}

TEST(FitScreenTest, FitsTheDesignAndCentresAColumnInWideWindows) {
    struct Case {
        glm::vec2 Window;
        float Scale;
        glm::vec2 Visible;
        float ColumnX;
    };
    // The scale is the smaller of width / 540 and height / 960, so the whole design fits. For 1080
    // x 1440 these are 2 and 1.5; at 1.5 the window shows 720 x 960, and the column starts at (720
    // - 540) / 2 = 90.
    const std::vector<Case> cases = {
        {{1080, 2520}, 2.0f, {540, 1260}, 0},  // 9:21, fitted by width
        {{1080, 1920}, 2.0f, {540, 960}, 0},   // 9:16, the design itself
        {{540, 960}, 1.0f, {540, 960}, 0},
        {{1080, 1440}, 1.5f, {720, 960}, 90},  // 3:4, fitted by height
        {{1920, 1080}, 1.125f, {1920 / 1.125f, 960}, (1920 / 1.125f - 540) / 2},
    };
    for (const auto& item : cases) {
        const auto fit = FitScreen(item.Window, {}, {540, 960});
        EXPECT_FLOAT_EQ(fit.Scale, item.Scale) << item.Window.x << "x" << item.Window.y;
        EXPECT_FLOAT_EQ(fit.Visible.x, item.Visible.x);
        EXPECT_FLOAT_EQ(fit.Visible.y, item.Visible.y);
        EXPECT_FLOAT_EQ(fit.Column.X, item.ColumnX);
        EXPECT_FLOAT_EQ(fit.Column.Width, 540);
        EXPECT_FLOAT_EQ(fit.Column.Height, item.Visible.y);
    }
}

TEST_F(GuiTest, SafeAreaPanelKeepsClearOfTheInsetsAndTheColumnHoldsTheInterface) {
    auto& canvas = Build(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
        <object name="Safe"><RectTransform stretch="true"/><SafeAreaPanel/>
          <object name="Bar"><RectTransform anchorMin="0 0" anchorMax="1 0" pivot="0.5 0" size="0 60"/></object>
        </object>
        <object name="Dim"><RectTransform stretch="true" screen="true"/></object></object>)");
    // Insets come in window pixels, left, top, right, bottom; at a scale of 2 the 88 and 40 become
    // 44 and 20.
    canvas.SetScreen({1080, 2520}, {0, 88, 0, 40});
    canvas.Refresh();
    ExpectRect(RectOf("Safe"), {0, 44, 540, 1260 - 44 - 20}, "safe panel in design pixels");
    ExpectRect(RectOf("Safe/Bar"), {0, 44, 540, 60}, "a top bar stays below the notch");
    // With no insets given, only the centring moves the bar: 1706.67 visible less the column's
    // 540, halved, is 583.33.
    canvas.SetScreen({1920, 1080});
    canvas.Refresh();
    EXPECT_NEAR(RectOf("Safe/Bar").X, (1920 / 1.125f - 540) / 2, 1e-3f) << "centred column";
    EXPECT_NEAR(RectOf("Dim").Width, 1920 / 1.125f, 1e-3f) << "a backdrop covers the whole window";
}

TEST_F(GuiTest, ACoveredEdgeOverlapsThePlatformInsetAndLeavesWithItsCover) {
    auto& canvas = Build(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
        <object name="Safe"><RectTransform stretch="true"/><SafeAreaPanel/></object></object>)");
    // 20 design pixels of home indicator at the bottom.
    canvas.SetScreen({1080, 2520}, {0, 0, 0, 40});
    // Covered edges are in design pixels, unlike the insets, and the larger of the two wins: 72
    // over 20 here, 20 over 10 next. SetScreen leaves them as they are; setting an empty value
    // clears them.
    canvas.SetCoveredEdges({.Bottom = 72});
    canvas.Refresh();
    EXPECT_FLOAT_EQ(RectOf("Safe").Bottom(), 1260 - 72) << "a banner over the indicator";
    canvas.SetCoveredEdges({.Bottom = 10});
    canvas.Refresh();
    EXPECT_FLOAT_EQ(RectOf("Safe").Bottom(), 1260 - 20) << "a strip within the indicator";
    canvas.SetCoveredEdges({.Bottom = 72});
    canvas.SetScreen({1080, 1920});
    canvas.Refresh();
    EXPECT_FLOAT_EQ(RectOf("Safe").Bottom(), 960 - 72) << "the cover outlives a new window size";
    canvas.SetCoveredEdges({});
    canvas.Refresh();
    EXPECT_FLOAT_EQ(RectOf("Safe").Bottom(), 960);
}

}  // namespace
}  // namespace plumerin
