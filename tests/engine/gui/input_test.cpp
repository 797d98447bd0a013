/*
 * Plays pointer, wheel, text and key events into a built interface and checks what the widgets
 * make of them: which object is hit, when a press becomes a click or a scroll, which controls a
 * query lists and what a text field keeps. The GuiTest cases build their objects from XML, send
 * events through the fixture's UiInput and read the components back. Time moves only with Frame,
 * so a fling needs a loop of frames to run out. The UTF-8 cases call the character filter
 * directly, without a scene.
 */
#include "engine/gui/button.h"
#include "engine/gui/input_field.h"
#include "engine/gui/label.h"
#include "engine/gui/scroll_view.h"
#include "engine/gui/ui_query.h"
#include "gui_fixture.h"

#include <cmath>

namespace plumerin {
namespace {

// Refreshes first so the hit test sees the current layout; a miss becomes "none", which keeps the
// expected values plain strings.
std::string HitName(Canvas& canvas, glm::vec2 at) {
    canvas.Refresh();
    const auto* hit = canvas.HitTest(at);
    return hit ? hit->Name() : "none";
}

// Raised covers x 0 to 100, Back 50 to 150 and Front 80 to 180, so (60, 50) lies on Raised and
// Back, and (120, 50) on Back and Front. Glass reaches x 200 but Under only 100, so (150, 450) is
// over the glass alone and shows that its group takes no hit.
TEST_F(GuiTest, HitTestingFollowsLayersSiblingsMasksAndGroups) {
    auto& canvas = Build(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
        <object name="Raised"><RectTransform anchor="0 0" pos="0 0" size="100 100"/><Image/><SortOverride order="5"/></object>
        <object name="Back"><RectTransform anchor="0 0" pos="50 0" size="100 100"/><Image/></object>
        <object name="Front"><RectTransform anchor="0 0" pos="80 0" size="100 100"/><Image/></object>
        <object name="Mask"><RectTransform anchor="0 0" pos="0 200" size="100 100"/><Image raycast="false"/><RectMask/>
          <object name="Spill"><RectTransform anchor="0 0" pos="0 0" size="300 100"/><Image/></object>
        </object>
        <object name="Glass"><RectTransform anchor="0 0" pos="0 400" size="200 100"/><Image/><CanvasGroup blocksRaycasts="false"/></object>
        <object name="Under"><RectTransform anchor="0 0" pos="0 400" size="100 100"/><Image/>
          <object name="Off" active="false"><RectTransform stretch="true"/><Image/></object>
        </object>
        <object name="Deco"><RectTransform anchor="0 0" pos="0 600" size="100 100"/><Image raycast="false"/></object>
      </object>)");
    const std::vector<std::pair<glm::vec2, std::string>> cases = {
        {{60, 50}, "Raised"},                       // a higher layer beats later siblings
        {{120, 50}, "Front"},                       // the later sibling is on top
        {{60, 250}, "Spill"},                       // inside the mask
        {{150, 250}, "none"},                       // the child spills past its mask: clipped for input too
        {{50, 450}, "Under"},                       // the glass lets the pointer through; the inactive child is skipped
        {{150, 450}, "none"}, {{50, 650}, "none"},  // decorations do not take the pointer
    };
    for (const auto& [at, expected] : cases) EXPECT_EQ(HitName(canvas, at), expected) << at.x << "," << at.y;
}

// Content hangs from the top edge of the viewport, as wide as it and with no height of its own:
// the fitter takes the height from the rows, so the row count sets how far the list can scroll.
// ListWith fills in ${Rows} before the text is parsed.
const char* const kScrollList = R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
    <object name="List"><RectTransform anchor="0 0" pos="0 0" size="300 400"/><ScrollView/>
      <object name="Viewport"><RectTransform stretch="true"/><Image/><RectMask/>
        <object name="Content"><RectTransform anchorMin="0 0" anchorMax="1 0" pivot="0.5 0" size="0 0"/>
          <VerticalLayoutGroup controlWidth="true" expandWidth="true"/><ContentSizeFitter vertical="preferred"/>
          ${Rows}
        </object>
      </object>
    </object></object>)";

std::string ListWith(int rows) {
    std::string xml = kScrollList;
    std::string items;
    for (int i = 0; i < rows; ++i)
        items +=
            "<object name=\"Row" + std::to_string(i) + "\"><RectTransform size=\"0 100\"/><Image/><Button/></object>";
    // 7 is the length of ${Rows}, so the two must change together.
    xml.replace(xml.find("${Rows}"), 7, items);
    return xml;
}

// Rows are 100 high, so y 150 falls in Row1. The second press first moves 30 pixels, enough to
// make it a drag, and ends 90 above its start; the list must have followed by more than 50 of
// these.
TEST_F(GuiTest, ATapClicksButADragScrollsAndCancelsTheClick) {
    Build(ListWith(10));
    auto& row = Require<Button>(*root, "List/Viewport/Content/Row1");
    int clicks = 0;
    auto connection = row.Clicked.Connect([&] { ++clicks; });
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);

    Pointer(PointerPhase::Down, {150, 150});
    Frame();
    Frame();
    EXPECT_TRUE(row.IsPressed());
    EXPECT_TRUE(Pointer(PointerPhase::Move, {150, 120})) << "a captured pointer is the interface's";
    EXPECT_FALSE(row.IsPressed()) << "the drag took the press away";
    Pointer(PointerPhase::Move, {150, 60});
    EXPECT_TRUE(Pointer(PointerPhase::Up, {150, 60}));
    EXPECT_EQ(clicks, 1) << "no click after a drag";
    EXPECT_GT(Require<ScrollView>(*root, "List").Offset().y, 50.0f);
}

TEST_F(GuiTest, AFlingSlowsDownAndSettlesInsideTheBounds) {
    Build(ListWith(10));  // 1000 of content in 400: offsets 0 to 600
    auto& scroll = Require<ScrollView>(*root, "List");
    // The pointer covers 380 of the 600 that can be scrolled, so it takes the fling to carry the
    // list to its end.
    Drag({150, 390}, {150, 10}, 4);  // fast, towards the end
    EXPECT_GT(scroll.Velocity().y, 0.0f) << "the fling keeps going";
    float previous = scroll.Offset().y;
    // The limit of 600 frames, 10 seconds at the default step, keeps a list that never settles
    // from hanging the test.
    for (int frame = 0; frame < 600 && scroll.IsMoving(); ++frame) {
        Frame();
        root->GetComponent<Canvas>()->Refresh();
        EXPECT_FALSE(std::isnan(scroll.Offset().y));
        previous = scroll.Offset().y;
    }
    EXPECT_FALSE(scroll.IsMoving()) << "inertia ends";
    EXPECT_FLOAT_EQ(previous, 600.0f) << "overshoot springs back to the end";
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1.0f);

    Pointer(PointerPhase::Down, {150, 200});
    Pointer(PointerPhase::Move, {150, 600});  // far past the top: the rubber band gives less than the pointer
    EXPECT_GT(scroll.Offset().y, -400.0f);
}

// Two rows make 200 of content in a viewport of 400, so the scroll range is zero and a normalised
// position divided by it would be 0/0. The list must answer 0 and stay put for a drag, a set
// position and the wheel alike.
TEST_F(GuiTest, ContentThatFitsDoesNotScrollOrDivideByZero) {
    Build(ListWith(2));
    auto& scroll = Require<ScrollView>(*root, "List");
    Drag({150, 150}, {150, 20});
    for (int frame = 0; frame < 120; ++frame) {
        Frame();
        root->GetComponent<Canvas>()->Refresh();
    }
    EXPECT_FLOAT_EQ(scroll.Offset().y, 0.0f);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 0.0f);
    scroll.SetNormalizedPosition({0.5f, 0.5f});
    EXPECT_FLOAT_EQ(scroll.Offset().y, 0.0f);
    // The wheel event still counts as handled although nothing can move.
    EXPECT_TRUE(input->Handle(PointerEvent{PointerPhase::Wheel, 0, {150, 150}, {0, -3}, now}));
    EXPECT_FLOAT_EQ(scroll.Offset().y, 0.0f);
}

// The buttons in Home other than Play each fail for one reason: Locked is not interactable, Hidden
// is inactive, Covered (y 300 to 360) lies under Dim (y 300 to 380), Faded has alpha 0, Inner sits
// in a group that is not interactable, and Offscreen starts at 2000 where 960 is visible.
TEST_F(GuiTest, QueryListsOnlyWhatCanBePressedAndScrollsControlsIntoView) {
    auto& canvas = Build(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
        <object name="Home"><RectTransform stretch="true"/>
          <object name="Play"><RectTransform anchor="0 0" pos="0 0" size="100 60"/><Image/><Button/></object>
          <object name="Locked"><RectTransform anchor="0 0" pos="0 100" size="100 60"/><Image/><Button interactable="false"/></object>
          <object name="Hidden" active="false"><RectTransform anchor="0 0" pos="0 200" size="100 60"/><Image/><Button/></object>
          <object name="Covered"><RectTransform anchor="0 0" pos="0 300" size="100 60"/><Image/><Button/></object>
          <object name="Faded"><RectTransform anchor="0 0" pos="0 400" size="100 60"/><Image/><Button/><CanvasGroup alpha="0"/></object>
          <object name="Inert"><RectTransform anchor="0 0" pos="0 500" size="100 60"/><CanvasGroup interactable="false"/>
            <object name="Inner"><RectTransform stretch="true"/><Image/><Button/></object></object>
          <object name="Offscreen"><RectTransform anchor="0 0" pos="0 2000" size="100 60"/><Image/><Button/></object>
        </object>
        <object name="Lives"><RectTransform stretch="true"/>
          <object name="Dim"><RectTransform anchor="0 0" pos="0 300" size="540 80"/><Image/></object>
          <object name="Frame"><RectTransform anchor="0 0" pos="200 0" size="200 200"/>
            <object name="Close"><RectTransform anchor="0 0" size="60 60"/><Image/><Button/></object></object>
        </object></object>)");
    // 1080 x 1920 is twice the design size, so Close (x 200 to 260, centre 230) has its window
    // centre at 460.
    canvas.SetScreen({1080, 1920});
    std::vector<std::string> names;
    for (const auto& control : PressableControls(canvas)) names.push_back(control.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Close", "Play"}));
    const auto close = PressableControls(canvas).front();
    EXPECT_FLOAT_EQ(close.Center.x, 2 * 230.0f) << "centres are in window pixels";
    // A path may leave out levels in between, as Frame here, but the names it gives must fit the
    // tree: Home does not hold Close.
    EXPECT_EQ(FindControl(canvas, "Lives/Close"), root->Find("Lives/Frame/Close"));
    EXPECT_EQ(FindControl(canvas, "Home/Close"), nullptr);

    Build(ListWith(10));
    auto& last = RequireNode(*root, "List/Viewport/Content/Row9");
    EXPECT_EQ(FindControl(*root->GetComponent<Canvas>(), "Row9"), &last) << "found while scrolled away";
    // Row9 spans 900 to 1000 in a list 400 high, so showing all of it takes the full offset of
    // 600; Row0 then lies outside the mask and drops out of the query.
    RevealControl(*root->GetComponent<Canvas>(), last);
    names.clear();
    for (const auto& control : PressableControls(*root->GetComponent<Canvas>())) names.push_back(control.Name);
    EXPECT_NE(std::find(names.begin(), names.end(), "Row9"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "Row0"), names.end());
}

// Units add up against the limit of 6: Zoë is 3, the flower makes 4 and the peach 6, so "!" finds
// no room. Removing the peach gives back both of its units, and one new peach fits again.
TEST_F(GuiTest, InputFieldTakesWholeCharactersUpToItsLimitInUtf16Units) {
    Build(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
        <object name="Name"><RectTransform anchor="0 0" size="300 60"/><Image/><InputField limit="6"/>
          <object name="Text"><RectTransform stretch="true"/><Label/></object>
          <object name="Placeholder"><RectTransform stretch="true"/><Label text="Your name"/></object>
        </object></object>)");
    auto& field = Require<InputField>(*root, "Name");
    EXPECT_FALSE(input->Handle(TextEvent{"x"})) << "nothing is focused yet";
    Tap({150, 30});
    EXPECT_TRUE(field.IsFocused());
    EXPECT_TRUE(input->Handle(TextEvent{"Zo\xC3\xAB"}));        // Zoë: four bytes, three units
    input->Handle(TextEvent{"\xE2\x9C\xBF\xF0\x9F\x8D\x91!"});  // ✿ is one unit and the peach two: "!" is over
    EXPECT_EQ(field.Text(), "Zo\xC3\xAB\xE2\x9C\xBF\xF0\x9F\x8D\x91");
    input->Handle(KeyEvent{Key::Backspace});
    EXPECT_EQ(field.Text(), "Zo\xC3\xAB\xE2\x9C\xBF") << "backspace removes a whole character";
    input->Handle(TextEvent{"\xF0\x9F\x8D\x91\xF0\x9F\x8D\x91"});
    EXPECT_EQ(field.Text(), "Zo\xC3\xAB\xE2\x9C\xBF\xF0\x9F\x8D\x91") << "the second peach would split at the limit";
    input->Handle(KeyEvent{Key::Backspace});
    // Neither a lone lead byte nor a line break may enter the text, which stays at 4 units.
    input->Handle(TextEvent{"\xC3"});  // half a character
    input->Handle(TextEvent{"\n"});
    EXPECT_EQ(field.Text(), "Zo\xC3\xAB\xE2\x9C\xBF");
    root->GetComponent<Canvas>()->Refresh();
    EXPECT_FALSE(RequireNode(*root, "Name/Placeholder").IsActiveSelf()) << "the placeholder shows only while empty";
    Tap({500, 500});
    EXPECT_FALSE(field.IsFocused()) << "a press elsewhere ends the focus";
    EXPECT_FALSE(input->Handle(TextEvent{"a"}));
}

// The caret moves by whole characters; typing, deleting and a keyboard's composition all happen where it stands.
TEST_F(GuiTest, InputFieldEditsAtItsCaretAndShowsTheCompositionThere) {
    Build(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
        <object name="Name"><RectTransform anchor="0 0" size="300 60"/><Image/><InputField limit="8"/>
          <object name="Text"><RectTransform stretch="true"/><Label/></object>
        </object></object>)");
    auto& field = Require<InputField>(*root, "Name");
    std::vector<std::string> changes;
    auto heard = field.Changed.Connect([&changes](const std::string& text) { changes.push_back(text); });
    Tap({150, 30});
    input->Handle(TextEvent{"\xD0\x90\xD0\xBD\xD1\x8F"});  // Аня
    // Two steps left of three letters put the caret after the first, so "<b>" goes in there.
    // Delete then takes the letter after the caret and Backspace the ">" before it.
    for (const auto key : {Key::Left, Key::Left}) input->Handle(KeyEvent{key});
    input->Handle(TextEvent{"<b>"});
    EXPECT_EQ(field.Text(), "\xD0\x90<b>\xD0\xBD\xD1\x8F");
    input->Handle(KeyEvent{Key::Delete});
    input->Handle(KeyEvent{Key::Backspace});
    EXPECT_EQ(field.Text(), "\xD0\x90<b\xD1\x8F");
    input->Handle(KeyEvent{Key::Home});
    // While composing, the characters show in the label at the caret but stay out of Text(); the
    // finished event further down replaces them and clears Composition().
    input->Handle(TextEvent{"\xE3\x81\x8B", true});  // か, still being composed
    EXPECT_EQ(field.Composition(), "\xE3\x81\x8B");
    input->Handle(KeyEvent{Key::Backspace});
    EXPECT_EQ(field.Text(), "\xD0\x90<b\xD1\x8F") << "keys belong to the keyboard while it composes";
    root->GetComponent<Canvas>()->Refresh();
    auto& label = Require<Label>(*root, "Name/Text");
    EXPECT_EQ(label.Text(), "\xE3\x81\x8B\xD0\x90<b\xD1\x8F");
    EXPECT_FALSE(label.Style().Markup) << "typed text is shown as written";
    input->Handle(TextEvent{"\xE6\xBC\xA2"});  // 漢, finished
    input->Handle(KeyEvent{Key::End});
    input->Handle(TextEvent{"!"});
    EXPECT_EQ(field.Text(), "\xE6\xBC\xA2\xD0\x90<b\xD1\x8F!");
    EXPECT_TRUE(field.Composition().empty());
    // The six are the three letters, "<b>", Delete, Backspace, the finished character and "!".
    EXPECT_EQ(changes.size(), 6u) << "the composition and caret moves change nothing";
    field.SetText("Ann");
    EXPECT_EQ(field.Caret(), 3u);
}

// Filtering stops at the first character it cannot accept and keeps what came before, so "ab\tc"
// gives "ab" and not "abc".
TEST(Utf8Test, AcceptsOnlyWholeValidPrintableCharacters) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"abc", "abc"},
        {"a\xC3", "a"},          // cut short
        {"a\xC0\xAF", "a"},      // overlong
        {"a\xED\xA0\x80", "a"},  // a surrogate
        {"a\x80", "a"},          // a stray continuation
        {"ab\tc", "ab"},         // a control character
        {"\xF0\x9F\x8D\x91z", "\xF0\x9F\x8D\x91z"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(AcceptableCharacters(text, 10), expected) << text;
    // The limit counts UTF-16 units, not bytes: each of these characters is two bytes but one
    // unit, so two of them pass.
    EXPECT_EQ(AcceptableCharacters("\xC3\xAB\xC3\xAB\xC3\xAB", 2), "\xC3\xAB\xC3\xAB");
}

}  // namespace
}  // namespace plumerin
