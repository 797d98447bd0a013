/*
 * Builds small interfaces from XML, taps and drags at fixed points and reads the state of the
 * controls afterwards. The coordinates follow from the sizes in the markup, so changing a size or
 * position there means working out the pointer positions again.
 */
#include "engine/gui/dropdown.h"
#include "engine/gui/slider.h"
#include "engine/gui/toggle.h"
#include "gui_fixture.h"

namespace plumerin {
namespace {

TEST_F(GuiTest, TabsInAGroupAreExclusiveAndSlidersStep) {
    Build(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
        <object name="Tabs"><RectTransform anchor="0 0" pivot="0 0" size="300 60"/><ToggleGroup/>
          <HorizontalLayoutGroup controlWidth="true" controlHeight="true" expandWidth="true" expandHeight="true"/>
          <object name="Shop"><RectTransform/><Image/><Toggle/></object>
          <object name="Home"><RectTransform/><Image/><Toggle on="true"/></object>
          <object name="Cups"><RectTransform/><Image/><Toggle/></object></object>
        <object name="Volume"><RectTransform anchor="0 0" pivot="0 0" pos="0 100" size="200 40"/><Image/>
          <Slider min="0" max="10" step="2"/></object></object>)");
    auto& shop = Require<Toggle>(*root, "Tabs/Shop");
    auto& home = Require<Toggle>(*root, "Tabs/Home");
    // Three tabs share a width of 300 equally, so x = 50 is the middle of the first, Shop, while
    // Home starts switched on.
    Tap({50, 30});
    EXPECT_TRUE(shop.IsOn());
    EXPECT_FALSE(home.IsOn());
    Tap({50, 30});
    EXPECT_TRUE(shop.IsOn()) << "the group keeps one tab on";

    auto& volume = Require<Slider>(*root, "Volume");
    // The track is 200 wide for a range of 0 to 10, so x = 75 stands for 3.75, and the nearest
    // multiple of 2 is 4.
    Drag({10, 120}, {75, 120});
    EXPECT_FLOAT_EQ(volume.Value(), 4.0f) << "3.75 rounds to the step";
    // x = 400 is past the track's right end, and the value stops at the maximum.
    Drag({75, 120}, {400, 120});
    EXPECT_FLOAT_EQ(volume.Value(), 10.0f);
}

TEST_F(GuiTest, DropdownOpensAboveEverythingAndClosesOnAPickOrBeside) {
    Build(R"(<object name="Ui"><Canvas/><RectTransform stretch="true"/>
        <object name="Language"><RectTransform anchor="0 0" pivot="0 0" size="200 60"/><Image/>
          <Dropdown options="English|Deutsch|Français" rowHeight="50"/>
          <object name="Caption"><RectTransform stretch="true"/><Label/></object></object>
        <object name="Later"><RectTransform anchor="0 0" pivot="0 0" pos="0 60" size="540 400"/><Image/></object>
      </object>)");
    auto& dropdown = Require<Dropdown>(*root, "Language");
    Tap({100, 30});
    ASSERT_TRUE(dropdown.IsOpen());
    // Rows start 8 below the list's top at 64: Option1 spans 122 to 172, over the later sibling.
    Tap({100, 150});
    // Values count from zero, so the second option is 1. The later sibling also covers the tapped
    // point, but the open list takes the tap.
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_FALSE(dropdown.IsOpen());
    Frame();
    Tap({100, 30});
    // Outside both the list and the Later panel, which ends at y = 460.
    Tap({400, 700});
    EXPECT_FALSE(dropdown.IsOpen()) << "a press beside the list closes it";
    EXPECT_EQ(dropdown.Value(), 1);
}

}  // namespace
}  // namespace plumerin
