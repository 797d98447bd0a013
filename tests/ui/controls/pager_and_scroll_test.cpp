/*
 * Drives a swipe pager, its page dots and the scroll-centring helpers on a real canvas layout. The
 * fixture builds one template holding all three, then runs a frame and refreshes the canvas so
 * that sizes are known before a test reads them. Pager tests set a start position, send a drag
 * straight to the pager and let frames run until the glide has ended. Scroll tests compare
 * normalized positions, where 0 and 1 are the two ends of the scroll range.
 */
#include "engine/gui/scroll_view.h"
#include "engine/scene/component_registry.h"
#include "ui/controls/page_swipe_controller.h"
#include "ui/controls/scroll_rect_extensions.h"

#include "engine/gui/gui_fixture.h"

#include <cmath>

namespace plumerin {
namespace {

// Counts the glides that reach their page.
class CountingPager final : public PageSwipeController {
public:
    // Goes up by one per completed glide, so a test compares it with the count taken before its
    // own drag.
    int Finished = 0;

protected:
    void FinishedSwiping() override { ++Finished; }
};

// Three pages of 300 side by side in a view of 300, dots for five pages, and a tall list of ten rows.
class PagerAndScrollTest : public GuiTest {
protected:
    PagerAndScrollTest() {
        registry.Register<CountingPager>("CountingPager");
        registry.Register<PaginationDot>("PaginationDot");
        registry.Register<PaginationDotsController>("PaginationDotsController");
        std::string dots;
        // More dots are built than the dots test shows, so that hiding the surplus can be seen.
        for (int i = 0; i < 5; ++i)
            dots += "<object name=\"Dot" + std::to_string(i) +
                    "\"><RectTransform/><PaginationDot active=\"On\" inactive=\"Off\"/>"
                    "<object name=\"On\"><RectTransform/></object><object name=\"Off\"><RectTransform/></object>"
                    "</object>";
        std::string rows;
        for (int i = 0; i < 10; ++i)
            rows += "<object name=\"Row" + std::to_string(i) + "\"><RectTransform size=\"0 100\"/></object>";
        // The pages' content is 900 wide in a 300 view, which leaves a horizontal range of 600.
        // Vertically it stretches to the view's 200, which leaves a range of zero. The list's
        // content gets its height from its rows through the layout group and the fitter: 10 x 100
        // = 1000 in a view of 400.
        Build(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
            <object name="Pages"><RectTransform anchor="0 0" pivot="0 0" size="300 200"/>
              <CountingPager pages="3"/><ScrollView horizontal="true" vertical="false"/>
              <object name="Viewport"><RectTransform stretch="true"/><RectMask/>
                <object name="Content"><RectTransform anchorMin="0 0" anchorMax="0 1" pivot="0 0" size="900 0"/>
                </object>
              </object>
            </object>
            <object name="Dots"><RectTransform/><PaginationDotsController/>)" +
              dots + R"(</object>
            <object name="List"><RectTransform anchor="0 0" pivot="0 0" pos="0 300" size="300 400"/><ScrollView/>
              <object name="Viewport"><RectTransform stretch="true"/><RectMask/>
                <object name="Content"><RectTransform anchorMin="0 0" anchorMax="1 0" pivot="0.5 0" size="0 0"/>
                  <VerticalLayoutGroup controlWidth="true" expandWidth="true"/>
                  <ContentSizeFitter vertical="preferred"/>)" +
              rows + R"(</object>
              </object>
            </object></object>)");
        Frame();
        Canvas().Refresh();
    }

    // The return type is qualified because inside this class the plain name Canvas means this
    // method.
    plumerin::Canvas& Canvas() { return *root->GetComponent<plumerin::Canvas>(); }
    ScrollView& Pages() { return Require<ScrollView>(*root, "Pages"); }
    CountingPager& Pager() { return Require<CountingPager>(*root, "Pages"); }
    ScrollView& List() { return Require<ScrollView>(*root, "List"); }
    // Page positions 0, 1 and 2 lie at normalized 0, 0.5 and 1, so doubling the position gives the
    // page, with fractions between pages.
    float PagePosition() { return Pages().NormalizedPosition().x * 2.0f; }
    // A drag ending `share` of the screen width to the left of where it began (negative: to the right).
    void EndDrag(float share) {
        // The drag is measured against the whole screen, not the 300 wide view. With a width of
        // 540 and a share of 0.25, the pointer goes from 270 to 135.
        const float width = Canvas().Screen().Visible.x;
        PointerInfo pointer;
        pointer.PressPosition = {width * 0.5f, 100.0f};
        pointer.Position = {width * (0.5f - share), 100.0f};
        // The handlers are called directly, so no press has to find the pager through the canvas.
        Pager().OnBeginDrag(pointer);
        Pager().OnEndDrag(pointer);
    }
    void Settle() {
        for (int i = 0; i < 120; ++i) {
            Frame();
            Canvas().Refresh();
        }
    }
};

TEST_F(PagerAndScrollTest, ADragTurnsOnePageWhenLongEnoughAndNeverPastTheEnds) {
    struct Case {
        float FromPage;
        float Share;
        int Page;
    };
    // The cases turn a page at a share of 0.25 and stay at 0.10 and 0.05. The last two rows start
    // exactly between pages with such a short drag, so the result shows the rounding alone: 1.5
    // goes to 2 and 0.5 goes to 0.
    const Case cases[] = {
        {0.0f, 0.25f, 1},   // a swipe to the left
        {0.0f, 0.10f, 0},   // too short: back to where it was
        {2.0f, 0.25f, 2},   // the last page keeps
        {0.0f, -0.25f, 0},  // the first page keeps
        {1.0f, -0.25f, 0},  // a swipe to the right
        {1.5f, 0.05f, 2},   // half-way rounds to the even page
        {0.5f, 0.05f, 0},
    };
    for (const auto& c : cases) {
        // The page is halved to undo the doubling in PagePosition: page 1.5 is set as 0.75.
        Pages().SetNormalizedPosition({c.FromPage / 2.0f, 0.0f});
        Canvas().Refresh();
        const int finishedBefore = Pager().Finished;
        EndDrag(c.Share);
        // The pager glides even when it ends on the page it came from, so short drags and drags at
        // the ends also count as one finished swipe below.
        EXPECT_TRUE(Pager().IsSwiping());
        Settle();
        EXPECT_EQ(Pager().CurrentBundleIndex(), c.Page) << "from " << c.FromPage << " by " << c.Share;
        EXPECT_FLOAT_EQ(PagePosition(), static_cast<float>(c.Page)) << "from " << c.FromPage << " by " << c.Share;
        EXPECT_FALSE(Pager().IsSwiping());
        EXPECT_EQ(Pager().Finished, finishedBefore + 1);
    }
}

TEST_F(PagerAndScrollTest, DotsShowTheCountAndMarkTheCurrentPage) {
    auto& dots = Require<PaginationDotsController>(*root, "Dots");
    dots.SetDotsCount(2);
    dots.SetCurrentPage(1);
    // With a count of 2 and page 1 current, Dot0 and Dot1 are shown and Dot1 alone has its On
    // child active. Pages count from zero. The hidden dots are checked too, and they carry the Off
    // state.
    for (int i = 0; i < 5; ++i) {
        const std::string dot = "Dots/Dot" + std::to_string(i);
        EXPECT_EQ(RequireNode(*root, dot).IsActiveSelf(), i < 2) << dot;
        EXPECT_EQ(RequireNode(*root, dot + "/On").IsActiveSelf(), i == 1) << dot;
        EXPECT_EQ(RequireNode(*root, dot + "/Off").IsActiveSelf(), i != 1) << dot;
    }
}

TEST_F(PagerAndScrollTest, CentringARowScrollsItToTheMiddleAndStopsAtTheEnds) {
    auto& list = List();
    // Ten rows of 100 in a view of 400: a range of 600. Row 5's centre (550) in the middle (200) is 350 down.
    EXPECT_NEAR(ScrollRectExtensions::GetNormalizedPositionToCenter(
                    list, Require<RectTransform>(*root, "List/Viewport/Content/Row5"), 1),
                350.0f / 600.0f, 1e-4f);
    // The position computed above is now applied. Asking again must give the same 350 / 600, which
    // shows that the result does not depend on where the list is scrolled at the time.
    ScrollRectExtensions::ScrollToCenter(list, Require<RectTransform>(*root, "List/Viewport/Content/Row5"), 1);
    Canvas().Refresh();
    EXPECT_NEAR(ScrollRectExtensions::GetNormalizedPositionToCenter(
                    list, Require<RectTransform>(*root, "List/Viewport/Content/Row5"), 1),
                350.0f / 600.0f, 1e-4f)
        << "a row already in the middle keeps the position";
    // Row 9 has its centre at 950, which would need 750 of a range of 600, so the result is held
    // to 1. Row 0 would need 50 - 200 = -150 and is held to 0.
    EXPECT_EQ(ScrollRectExtensions::GetNormalizedPositionToCenter(
                  list, Require<RectTransform>(*root, "List/Viewport/Content/Row9"), 1),
              1.0f);
    EXPECT_EQ(ScrollRectExtensions::GetNormalizedPositionToCenter(
                  list, Require<RectTransform>(*root, "List/Viewport/Content/Row0"), 1),
              0.0f);
}

TEST_F(PagerAndScrollTest, ContentThatFitsGivesNoDistanceRatherThanNaN) {
    // The pages' vertical axis: the content is exactly as tall as the view.
    const float distance = ScrollRectExtensions::NormalizeScrollDistance(Pages(), 1, 25.0f);
    // With no range to scroll, dividing by it would give infinity or NaN, so the distance has to
    // come out as zero.
    EXPECT_EQ(distance, 0.0f);
    const float centred = ScrollRectExtensions::GetNormalizedPositionToCenter(
        Pages(), Require<RectTransform>(*root, "Pages/Viewport/Content"), 1);
    EXPECT_FALSE(std::isnan(centred));
    // A null source gives bounds of zero size instead of a failure.
    EXPECT_EQ(ScrollRectExtensions::TransformBoundsTo(nullptr, Require<RectTransform>(*root, "Pages")).Size(),
              glm::vec3(0.0f));
}

}  // namespace
}  // namespace plumerin
