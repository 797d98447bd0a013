/*
 * Builds a screen whose video node steps an Image through a list of sprite names, then advances
 * time in steps of 0.05 seconds. The component writes the current name to the Image on its own
 * node, and the tests read it there. A looping video keeps cycling; one without loop holds its
 * last frame and reports its end once.
 */
#include "engine/services/video/frame_sequence_video.h"

#include "engine/gui/image.h"

#include "engine/gui/gui_fixture.h"

namespace plumerin {
namespace {

class FrameSequenceVideoTest : public GuiTest {
protected:
    FrameSequenceVideoTest() { registry.Register<FrameSequenceVideo>("FrameSequenceVideo"); }
    // Extra attributes are pasted into the element, so a test can change the settings without
    // repeating the screen. Build must come first, since the lookup goes through root.
    FrameSequenceVideo& Video(const std::string& attributes) {
        Build(R"(<object name="Screen"><Canvas/><RectTransform stretch="true"/>
                   <object name="Video"><RectTransform size="100 100"/><Image/>
                     <FrameSequenceVideo frames="a, b,c" fps="10" )" +
              attributes + R"(/></object></object>)");
        return Require<FrameSequenceVideo>(*root, "Video");
    }
    std::string Shown() { return Require<Image>(*root, "Video").Sprite(); }
};

TEST_F(FrameSequenceVideoTest, CyclesItsFramesAndLoops) {
    auto& video = Video("");
    EXPECT_EQ(Shown(), "a");
    std::vector<std::string> seen;
    for (int frame = 0; frame < 9; ++frame) {  // 0.45 s at 10 frames a second
        Frame(0.05f);
        // Notes changes only, because each sprite stays up for two steps. The run ends halfway
        // through the fifth sprite, so small rounding errors cannot bring up a sixth.
        if (seen.empty() || seen.back() != Shown()) seen.push_back(Shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "a", "b"})) << "blanks around names are trimmed";
    EXPECT_TRUE(video.IsPlaying());
}

TEST_F(FrameSequenceVideoTest, WithoutLoopStopsOnTheLastFrame) {
    auto& video = Video(R"(loop="false")");
    int finished = 0;
    auto connection = video.Finished.Connect([&] { ++finished; });
    // A full second for a clip of 0.3 seconds: the time left over must not raise Finished again.
    for (int frame = 0; frame < 20; ++frame) Frame(0.05f);
    EXPECT_EQ(Shown(), "c");
    EXPECT_FALSE(video.IsPlaying());
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace plumerin
