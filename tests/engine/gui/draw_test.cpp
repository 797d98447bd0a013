#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/ui_particles.h"
#include "gui_fixture.h"

#include <functional>
#include <map>
#include <span>

namespace plumerin {
namespace {

// A 100 x 60 sprite with 20-pixel borders, on the right half of page 2.
class OneSprite : public UiSpriteSource {
public:
    // Hands out a pointer into this object, so the source has to outlive the use of the sprite; an
    // unknown name gives null.
    const UiSprite* FindSprite(std::string_view name) const override { return name == "frame" ? &_sprite : nullptr; }

private:
    UiSprite _sprite{{UiTextureKind::Sprites, 2}, {0.5f, 0.0f, 0.5f, 0.5f}, {100, 60}, {20, 20, 20, 20}};
};

// Fixed advances: every character is 10 wide and 20 high, one quad each.
class FixedAdvanceText : public UiTextLayout {
public:
    // Places one quad per byte, so test texts should stay ASCII. The style's size is ignored here,
    // unlike in Measure, and the density is only recorded.
    UiTextBlock Layout(std::string_view text, const UiTextStyle& style, glm::vec2 /*box*/, float density) override {
        Densities.push_back(density);
        UiTextBlock block;
        for (std::size_t i = 0; i < text.size(); ++i)
            block.Quads.push_back({{10.0f * static_cast<float>(i), 0, 10, 20}, {0, 0, 1, 1}, 0, style.Color});
        return block;
    }
    glm::vec2 Measure(std::string_view text, const UiTextStyle& style, float /*maxWidth*/) override {
        ++Measures;
        // The width grows with the font size, 32 being the size at which a character is 10 wide:
        // five characters at size 64 give 10 * 5 * 64 / 32 = 100.
        return {10.0f * static_cast<float>(text.size()) * style.Size / 32.0f, 20.0f};
    }
    // Grows by one entry per layout call; the tests read the last one to see the density of the
    // latest draw.
    std::vector<float> Densities;
    int Measures = 0;
};

class DrawTest : public GuiTest {
protected:
    UiDrawList Draw(const std::string& xml) {
        auto& canvas = Build(xml);
        // The canvas is given addresses of fixture members, which live until the end of the test.
        canvas.SetServices({&sprites, &text, {}});
        UiDrawList list;
        canvas.Draw(list);
        return list;
    }
    OneSprite sprites;
    FixedAdvanceText text;
};

TEST_F(DrawTest, SlicedCornersKeepTheirSizeAndShrinkTogetherWhenCramped) {
    auto list = Draw(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
        <object name="Wide"><RectTransform anchor="0 0" size="300 100"/><Image sprite="frame" type="sliced"/></object>
        <object name="Small"><RectTransform anchor="0 0" pos="0 200" size="20 100"/><Image sprite="frame" type="sliced"/></object>
      </object>)");
    // Nine pieces for the wide image and six for the small one: its left and right borders use up
    // the whole width, leaving two columns by three rows.
    ASSERT_EQ(list.Quads.size(), 15u) << "the cramped one has no middle column";
    const auto& topLeft = list.Quads[0];
    EXPECT_EQ(topLeft.Corners[2], glm::vec2(20, 20));
    EXPECT_EQ(topLeft.Texture, (UiTextureRef{UiTextureKind::Sprites, 2}));
    // The sprite starts at 0.5 in the texture and its 100 pixels span another 0.5, so a border of
    // 20 pixels ends at 0.6.
    EXPECT_FLOAT_EQ(topLeft.Uvs[2].x, 0.5f + 0.5f * 20 / 100);
    // Pieces run row by row, which puts the centre at index 4. It fills what the borders leave of
    // 300 by 100: from 20 to 280 and from 20 to 80.
    EXPECT_EQ(list.Quads[4].Corners[0], glm::vec2(20, 20)) << "the middle stretches";
    EXPECT_EQ(list.Quads[4].Corners[2], glm::vec2(280, 80));
    // Index 9 is the first corner of the small image, whose top is at y = 200. Only the cramped
    // axis shrinks: the width goes from 20 to 10, while the height stays 20, since two borders fit
    // into 100.
    EXPECT_EQ(list.Quads[9].Corners[2], glm::vec2(10, 220)) << "borders of 40 in 20 halve";
}

TEST_F(DrawTest, RadialFillSweepsFromItsOrigin) {
    struct Case {
        std::string Attributes;
        float Area;  // of a 100 x 100 rect; the sweep is by angle, so eighths cut exact areas
    };
    // An eighth of a turn cuts a triangle with two sides of 50 from the square, 1250 in area; the
    // other areas are multiples of it. The second row also shows that a counterclockwise sweep
    // still yields positively wound triangles.
    const std::vector<Case> cases = {
        {R"(fill="0.25")", 2500},
        {R"(fill="0.125" clockwise="false")", 1250},
        {R"(fill="0.75" fillOrigin="left")", 7500},
        {R"(fill="1")", 10000},
        {R"(fill="0")", 0},
    };
    for (const auto& item : cases) {
        auto list = Draw(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
            <object name="Timer"><RectTransform anchor="0 0" size="100 100"/>
              <Image type="filled" fillMethod="radial" )" +
                         item.Attributes + "/></object></object>");
        float area = 0;
        for (const auto& quad : list.Quads) {
            const auto& c = quad.Corners;  // triangles: centre, a, b
            // Half the cross product of two edges gives a triangle's signed area. With y pointing
            // down, clockwise is positive, so a wrongly wound triangle would lower the sum instead
            // of passing unnoticed.
            area += 0.5f * ((c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[2].x - c[0].x) * (c[1].y - c[0].y));
        }
        EXPECT_NEAR(area, item.Area, 0.5f) << item.Attributes << " (positive: clockwise on screen)";
        // Each case builds a tree of its own, so the finished one is destroyed and a frame is run
        // before the next.
        root->Destroy();
        Frame();
    }
}

TEST_F(DrawTest, GroupAlphaIsPremultipliedAndClipsAndLayersTravelWithQuads) {
    auto list = Draw(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
        <object name="Top"><RectTransform anchor="0 0" size="50 50"/><Image color="#FF000080"/><SortOverride order="3"/></object>
        <object name="Faded"><RectTransform anchor="0 0" size="100 100"/><CanvasGroup alpha="0.5"/><RectMask/>
          <object name="Inside"><RectTransform anchor="0 0" size="200 40"/><Image color="#FFFFFF"/></object>
          <object name="Gone"><RectTransform anchor="0 0" pos="300 0" size="20 20"/><Image/></object>
        </object>
      </object>)");
    // Gone begins at x = 300, outside the 100 wide mask, and is dropped. Inside is only partly
    // outside, so it stays and carries the mask as its clip.
    ASSERT_EQ(list.Quads.size(), 2u) << "the clipped-away quad is dropped";
    const auto& inside = list.Quads[0];
    // White at a group alpha of 0.5 is multiplied through, so the colour channels are halved along
    // with alpha.
    EXPECT_EQ(inside.Color, glm::vec4(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(inside.Clip, (UiRect{0, 0, 100, 100}));
    // Top comes first in the tree but moves behind the others in the list because of its sort
    // order. Its alpha of hex 80 is 128 / 255, and the full red is scaled by the same factor.
    const auto& top = list.Quads[1];
    EXPECT_EQ(top.Layer, 3) << "a sorted layer draws last";
    EXPECT_NEAR(top.Color.r, 128 / 255.0f, 1e-6f);
    EXPECT_NEAR(top.Color.a, 128 / 255.0f, 1e-6f);
}

// What a screen-filling view hides is left out of the list; what sorts above it, and the view itself, stay.
TEST_F(DrawTest, WhatAnOpaqueScreenFillingViewHidesIsLeftOut) {
    auto& canvas = Build(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
        <object name="Home"><RectTransform stretch="true"/><Image/>
          <object name="Play"><RectTransform anchor="0 0" size="100 40"/><Image/></object></object>
        <object name="Shop"><RectTransform stretch="true"/>
          <object name="Backdrop"><RectTransform stretch="true"/><Image color="#102030FF"/></object>
          <object name="Offer"><RectTransform anchor="0 0" size="50 50"/><Image/></object></object>
        <object name="Hud"><RectTransform anchor="0 0" size="60 20"/><Image color="#FF0000FF"/></object>
      </object>)");
    canvas.SetServices({&sprites, &text, {}});
    UiDrawList all;
    canvas.Draw(all);
    // One quad for each Image: Home, Play, Backdrop, Offer and Hud. Shop itself has none.
    ASSERT_EQ(all.Quads.size(), 5u);
    const auto laidOut = canvas.Items().size();

    const SceneObject* shop = &RequireNode(*root, "Shop");
    UiDrawList covered;
    // A single pointer serves as a span of one. Drawing starts at the named view, so Home and
    // Play, which come before it in the tree, are left out.
    canvas.Draw(covered, std::span(&shop, 1));
    ASSERT_EQ(covered.Quads.size(), 3u) << "home and its button are hidden";
    EXPECT_EQ(covered.Quads[0].Color, glm::vec4(16, 32, 48, 255) / 255.0f) << "the backdrop comes first";
    EXPECT_EQ(covered.Quads[2].Color, glm::vec4(1, 0, 0, 1)) << "what comes after the view still draws";
    EXPECT_EQ(canvas.Items().size(), laidOut) << "the hidden views are still laid out";

    const SceneObject* gone = &RequireNode(*root, "Shop/Offer");
    UiDrawList later;
    // Offer is only 50 by 50, yet everything before it is dropped, the backdrop included: Draw
    // goes by the views it is handed, and choosing them is up to the caller. Offer and Hud remain.
    canvas.Draw(later, std::span(&gone, 1));
    EXPECT_EQ(later.Quads.size(), 2u) << "the latest view to start decides";
}

TEST_F(DrawTest, ADenseDisplayDrawsTheInterfaceAndItsTextAtItsFramebufferPixels) {
    auto& canvas = Build(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
        <object name="Caption"><RectTransform anchor="0 0" pivot="0 0" size="200 80"/><Label text="Go"/></object>
        </object>)");
    canvas.SetServices({&sprites, &text, {}});
    canvas.SetScreen({540, 960});
    // The screen size stays in window points, and the density alone doubles the pixel scale.
    // Pointer conversion must not pick up that factor, which the last check pins.
    canvas.SetPixelDensity(2.0f);
    UiDrawList list;
    canvas.Draw(list);
    EXPECT_FLOAT_EQ(list.PixelScale, 2.0f) << "a window of 540 x 960 points has 1080 x 1920 pixels to fill";
    EXPECT_EQ(text.Densities.back(), 2.0f);
    EXPECT_EQ(canvas.ToDesign({270, 480}), glm::vec2(270, 480)) << "the pointer still counts window points";
}

TEST_F(DrawTest, LabelsLayOutAtTheWindowDensityAndShrinkWithTheirButton) {
    auto& canvas = Build(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
        <object name="Play"><RectTransform anchor="0 0" pivot="0 0" size="200 80"/><Image/><Button pressScale="0.5"/>
          <object name="Content"><RectTransform stretch="true"/>
            <object name="Caption"><RectTransform stretch="true"/><Label text="Go"/></object></object>
        </object></object>)");
    canvas.SetServices({&sprites, &text, {}});
    // Twice the size in points of the test above, at the default density, so the scale of 2 comes
    // from the window size here.
    canvas.SetScreen({1080, 1920});
    UiDrawList list;
    canvas.Draw(list);
    EXPECT_FLOAT_EQ(list.PixelScale, 2.0f);
    EXPECT_EQ(text.Densities.back(), 2.0f) << "text is rasterised for real pixels";
    // No release follows, so the button is still pressed when the second draw happens.
    Pointer(PointerPhase::Down, {100, 40});
    Frame();
    // Emptied so that the checks below read quads of the pressed state only.
    list.Clear();
    canvas.Draw(list);
    const auto& glyph = list.Quads.back();
    EXPECT_EQ(glyph.Texture.Kind, UiTextureKind::Glyphs);
    // A glyph 10 wide at a press scale of 0.5 is 5 wide. The sink of 4 is scaled in the same way
    // and puts the top at 2, and the text density falls from 2 to 1.
    EXPECT_FLOAT_EQ(glyph.Corners[1].x - glyph.Corners[0].x, 5.0f) << "the press scale shrinks the glyphs";
    EXPECT_FLOAT_EQ(glyph.Corners[0].y, 4.0f * 0.5f) << "the content sinks while pressed";
    EXPECT_EQ(text.Densities.back(), 1.0f) << "and lays them out at the shrunken density";
}

// Every layout asks each label its size; it is measured again only when its text, style or wrap width changes.
TEST_F(DrawTest, ALabelIsMeasuredAgainOnlyWhenItsTextStyleOrWrapWidthChanges) {
    auto& canvas = Build(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
        <object name="Tag"><RectTransform anchor="0 0" pivot="0 0" size="0 0"/>
          <ContentSizeFitter horizontal="preferred"/><Label text="abc" wrap="false"/></object>
        <object name="Note"><RectTransform anchor="0 0" pivot="0 0" pos="0 100" size="200 40"/><Label text="note"/></object>
      </object>)");
    canvas.SetServices({&sprites, &text, {}});
    auto& label = Require<Label>(*root, "Tag");
    // Reports how many measurements a change caused and how wide Tag is afterwards. The counter is
    // read after the change, so only layout is counted, and the second Refresh shows that a result
    // is kept once measured.
    const auto measuredAfter = [&](const std::function<void()>& change) {
        change();
        const int before = text.Measures;
        canvas.Refresh();
        canvas.Refresh();
        return std::pair{text.Measures - before, RectOf("Tag").Width};
    };
    EXPECT_EQ(measuredAfter([] {}), (std::pair{2, 30.0f})) << "both once, then kept";
    EXPECT_EQ(measuredAfter([] {}), (std::pair{0, 30.0f}));
    // Only Tag is measured again, so the count is 1 and not 2; five characters make it 50 wide.
    EXPECT_EQ(measuredAfter([&] { label.SetText("abcde"); }), (std::pair{1, 50.0f}));
    EXPECT_EQ(measuredAfter([&] {
                  auto style = label.Style();
                  style.Size = 64.0f;
                  label.SetStyle(style);
              }),
              (std::pair{1, 100.0f}));
    // Only the count is compared, since a colour does not alter the width.
    EXPECT_EQ(measuredAfter([&] { label.Color = glm::vec4(0.5f); }).first, 1) << "the colour is part of the style";
    // Note wraps, so its width of 150 instead of 200 is a new wrap width and calls for a new
    // measurement; Tag has wrapping switched off and is left alone.
    EXPECT_EQ(measuredAfter([&] { Require<RectTransform>(*root, "Note").SetSize({150, 40}); }).first, 1)
        << "a wrapping label's width";
}

TEST_F(GuiTest, ParticlesFlyToTheirTargetAndReportEachArrival) {
    Build(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
        <object name="Coins"><RectTransform stretch="true"/><UiParticles/></object>
        <object name="Counter"><RectTransform anchor="0 0" pos="20 20" size="100 40"/></object></object>)");
    auto& coins = Require<UiParticles>(*root, "Coins");
    // Declared before the connections, so the handlers' targets are destroyed after them.
    std::vector<int> remaining;
    int done = 0;
    auto arrived = coins.Arrived.Connect([&](int left) { remaining.push_back(left); });
    auto all = coins.AllArrived.Connect([&] { ++done; });
    coins.Emit(5, {200, 600, 100, 100}, root->Find("Counter")->GetComponent<RectTransform>());
    // Enough frames for all five to land; a longer flight would need more of them here.
    for (int frame = 0; frame < 120; ++frame) Frame();
    // The handler receives how many are still under way after the landing, so five particles count
    // from 4 down to 0.
    EXPECT_EQ(remaining, (std::vector<int>{4, 3, 2, 1, 0})) << "every coin lands once, counting down";
    // Raised once for the whole batch, not once per particle.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(coins.Alive(), 0);
}

}  // namespace
}  // namespace plumerin
