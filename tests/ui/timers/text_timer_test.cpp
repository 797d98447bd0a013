/*
 * Timer labels are built from a template held in memory, given a time left, and read back as text
 * after a number of frames. SetTime starts or changes a countdown, and the frames then take time
 * off it and write the label. Game time moves only when a test runs a frame, so the expected texts
 * can be worked out exactly.
 */
#include "ui/timers/text_timer.h"

#include "engine/async/scheduler.h"
#include "engine/gui/gui_components.h"
#include "engine/gui/label.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/animation_clip_player.h"
#include "engine/render/render_components.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "support/template_files.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

const std::map<std::string, std::string> Files{{"Timers", R"(<object name="Timers">
  <object name="Plain"><Label/><TextTimer/></object>
  <object name="Custom"><Label/><TextTimerCustom/></object>
  <object name="Soon"><Label/><TextTimerCustom defaultText="Soon"/></object>
  <object name="Days">
    <TimerByDayAndHour text="Caption" animation="" clip="Pulse"/>
    <AnimationClipPlayer>
      <clip name="Pulse" length="1" loop="true">
        <track target="Caption" property="Scale"><key time="0" value="1 1 1"/><key time="1" value="1.1 1.1 1"/></track>
      </clip>
    </AnimationClipPlayer>
    <object name="Caption"><Label/></object>
  </object>
</object>)"}};

class TextTimerTest : public ::testing::Test {
protected:
    TextTimerTest() {
        // The component types are registered before the template is instantiated, because its tags
        // refer to them by name. The closing frame lets the new objects run once before a test
        // touches them.
        RegisterGuiComponents(registry);
        RegisterRenderComponents(registry);
        registry.Register<TextTimer>("TextTimer");
        registry.Register<TextTimerCustom>("TextTimerCustom");
        registry.Register<TimerByDayAndHour>("TimerByDayAndHour");
        container.Start();
        world.AddScene("Home", container).Root().AddChild(registry.Instantiate(templates.Get("Timers")));
        Frame();
    }
    ~TextTimerTest() override { world.Shutdown(); }

    void Frame() {
        scheduler.Tick(1.0 / 60.0);
        world.Update(1.0f / 60.0f);
    }
    void Seconds(double seconds) {
        // Adding a half rounds to the nearest frame, so a product that lands just under a whole
        // number does not lose one: 0.5 seconds is 30 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) Frame();
    }
    SceneObject& Node(std::string_view name) {
        return *world.FindScene("Home")->Root().Find("Timers/" + std::string(name));
    }
    // The default type is also used on the Custom and Days nodes, so the lookup has to find their
    // timers as a TextTimer too.
    template <class T = TextTimer>
    T& Timer(std::string_view name) {
        return *Node(name).GetComponent<T>();
    }
    std::string Text(std::string_view name) {
        // Most nodes carry the label themselves; Days keeps it on its Caption child.
        auto* label = Node(name).GetComponent<Label>();
        return (label ? *label : Require<Label>(Node(name), "Caption")).Text();
    }

    FrameScheduler scheduler;
    World world{scheduler};
    Container container;
    ComponentRegistry registry;
    TemplateLibrary templates{FromFiles(Files), std::make_shared<Theme>()};
};

TimeSpan Span(int days, int hours, int minutes, int seconds) {
    return TimeSpan::FromParts(days, hours, minutes, seconds);
}

TEST_F(TextTimerTest, NoTimeLeftWritesEachLabelsOwnTextAtOnce) {
    for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
             {"Plain", "00m 00s"}, {"Custom", "Ended"}, {"Soon", "Soon"}, {"Days", "00D 00H"}}) {
        // Five minutes are shown first, so the label holds some other text and the check cannot
        // pass on what was there before.
        Timer(name).SetTime(Span(0, 0, 5, 0));
        Frame();
        // No frame runs between this call and the check: SetTime itself writes the text, for a
        // negative time just as for zero.
        Timer(name).SetTime(TimeSpan::FromSeconds(-3));
        EXPECT_EQ(Text(name), text) << name;
        Timer(name).SetTime(TimeSpan::Zero());
        EXPECT_EQ(Text(name), text) << name;
    }
}

TEST_F(TextTimerTest, EachFormatShowsTheTimeBeforeTheFramesPart) {
    struct Case {
        const char* Name;
        TimeSpan Left;
        const char* Text;
    };
    // Hours are totals in the hour format: 5 days and 5 hours give 125h. The custom label changes
    // to days for 2 days 5 hours but shows 20 hours as 20h 00m. The Days label keeps to days and
    // hours and drops the rest, so 30 minutes reads 00D 00H.
    for (const auto& [name, left, text] : {
             Case{"Plain", Span(0, 1, 30, 0), "01h 30m"},
             Case{"Plain", Span(0, 1, 0, 0), "00m 00s"},  // one hour is not above one hour
             Case{"Plain", Span(0, 0, 59, 59), "59m 59s"},
             Case{"Plain", Span(5, 5, 0, 0), "125h 00m"},
             Case{"Plain", Span(1, 6, 59, 0), "30h 59m"},
             Case{"Custom", Span(2, 5, 0, 0), "02D 05H"},
             Case{"Custom", Span(0, 20, 0, 0), "20h 00m"},
             Case{"Custom", Span(0, 0, 0, 42), "00m 42s"},
             Case{"Days", Span(3, 4, 59, 0), "03D 04H"},
             Case{"Days", Span(0, 0, 30, 0), "00D 00H"},
         }) {
        Timer(name).SetTime(left);
        // The label is written with the time before this frame is taken off; otherwise 1 hour 30
        // minutes would already read 01h 29m.
        Frame();
        EXPECT_EQ(Text(name), text) << name << " " << left.ToText();
    }
}

TEST_F(TextTimerTest, ALabelThatRunsOutKeepsItsLastTextAndStopFreezesIt) {
    for (const char* name : {"Plain", "Custom"}) {
        Timer(name).SetTime(TimeSpan::FromSeconds(2.5));
        Frame();
        EXPECT_EQ(Text(name), "00m 02s");
        // 180 frames are more than the 2.5 seconds left, so the countdown passes its end.
        Seconds(3);
        EXPECT_EQ(Text(name), "00m 00s") << name << ": counting down to nothing is not the default text";
        EXPECT_LE(Timer(name).TimeLeft().Ticks(), 0);
    }

    Timer("Plain").SetTime(Span(0, 0, 10, 0));
    Frame();
    Timer("Plain").StopTimer();
    Seconds(2);
    // The first frame wrote the full ten minutes, and after the stop two seconds of frames leave
    // that text alone.
    EXPECT_EQ(Text("Plain"), "10m 00s");
}

TEST_F(TextTimerTest, TheCustomLabelRestsWithNoTimeLeftAndTheAnimatedOnePlaysWithoutRestarting) {
    auto& custom = Timer<TextTimerCustom>("Custom");
    custom.SetTime(TimeSpan::Zero());
    EXPECT_FALSE(custom.IsEnabled());
    custom.SetTime(Span(0, 0, 1, 0));
    EXPECT_TRUE(custom.IsEnabled());

    auto& player = *Node("Days").GetComponent<AnimationClipPlayer>();
    EXPECT_FALSE(player.IsPlaying());
    Timer("Days").SetTime(Span(1, 0, 0, 0));
    ASSERT_TRUE(player.IsPlaying());
    // Half a second into a looping clip of one second the play position is well away from zero, so
    // a restart would show.
    Seconds(0.5);
    const float time = player.Time();
    Timer("Days").SetTime(Span(0, 23, 0, 0));
    EXPECT_FLOAT_EQ(player.Time(), time) << "a running animation plays on";
}

// The labels count game time, so a moved wall clock changes nothing until a caller sets them from it again.
TEST_F(TextTimerTest, AClockJumpReachesALabelOnlyThroughItsCaller) {
    // The clock is a fixed start plus the scheduler's time, so it moves with the frames, and Jump
    // shifts it without touching game time.
    GameTimeWallClock clock(DateTime::FromUnixSeconds(1'800'000'000), [this] { return scheduler.Now(); });
    const DateTime deadline = clock.UtcNow() + Span(0, 0, 10, 0);
    auto& timer = Timer("Plain");
    timer.SetTime(deadline - clock.UtcNow());
    Seconds(1);
    clock.Jump(Span(0, 1, 0, 0));
    Seconds(1);
    // Two seconds of frames are off the ten minutes; the hour's jump does not show.
    EXPECT_EQ(Text("Plain"), "09m 58s");

    // The clock now stands 1 hour and 2 seconds past the start, so the deadline is 50 minutes and
    // 2 seconds behind and the time left is negative.
    timer.SetTime(deadline - clock.UtcNow());
    EXPECT_EQ(Text("Plain"), "00m 00s") << "past the deadline";
    clock.Jump(-Span(0, 2, 0, 0));
    timer.SetTime(deadline - clock.UtcNow());
    Frame();
    // The two jumps leave the clock an hour back: 10 minutes less 2 seconds plus 1 hour is
    // 1:09:58.
    EXPECT_EQ(Text("Plain"), "01h 09m");
}

}  // namespace
}  // namespace plumerin
