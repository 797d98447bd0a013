/*
 * Checks that focus and pause reports raised on an ApplicationState come out as bus signals and
 * coloured log lines. The fixture subscribes one recorder for four signal types, so a single
 * vector holds their order across types. A test hands the bus and the state to both informers
 * through Construct, raises changes, then compares the recorded names and the captured log.
 */
#include "core/app_state/application_state_informers.h"

#include "core/app_state/application_signals.h"
#include "engine/platform/application_state.h"
#include "engine/scene/scene_object.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plumerin {
namespace {

class ApplicationStateInformersTest : public ::testing::Test {
protected:
    ApplicationStateInformersTest() {
        Note<ApplicationFocusGainedSignal>("FocusGained");
        Note<ApplicationFocusLostSignal>("FocusLost");
        Note<ApplicationInBackgroundSignal>("InBackground");
        Note<ApplicationInForegroundSignal>("InForeground");
    }

    template <class S>
    void Note(std::string name) {
        // The signal type is declared before it is subscribed to. The lambda keeps its own copy of
        // the name, because the parameter is gone by the time the signal fires.
        bus.Declare<S>();
        connections.push_back(bus.Subscribe<S>([this, name](const S&) { fired.push_back(name); }));
    }

    testing::LogCapture log;
    SignalBus bus;
    ApplicationState application;
    std::shared_ptr<SceneObject> object = SceneObject::Create("Informers");
    // Both references point into object, so object must stay declared above them: members are
    // initialised in declaration order.
    ApplicationFocusStateInformer& focus = object->AddComponent<ApplicationFocusStateInformer>();
    ApplicationPauseStateInformer& pause = object->AddComponent<ApplicationPauseStateInformer>();
    std::vector<ScopedConnection> connections;
    std::vector<std::string> fired;
};

TEST_F(ApplicationStateInformersTest, EveryReportFiresItsSignalInOrderWithItsColouredLine) {
    focus.Construct(bus, application);
    pause.Construct(bus, application);
    application.FocusChanged.Raise(false);
    application.PauseChanged.Raise(true);
    application.PauseChanged.Raise(false);
    // Focus is gained twice in a row here, which gives five signals but four log lines.
    application.FocusChanged.Raise(true);
    application.FocusChanged.Raise(true);
    EXPECT_EQ(fired,
              (std::vector<std::string>{"FocusLost", "InBackground", "InForeground", "FocusGained", "FocusGained"}))
        << "a report of an unchanged state still fires";
    // The log writes a line repeated back to back once and sums the repeats up later.
    EXPECT_EQ(log.Lines(LogLevel::Info),
              (std::vector<std::string>{
                  "<color=#FFEB04>App lost focus</color>", "<color=#FFEB04>App sent into background</color>",
                  "<color=#00FF00>App went into foreground</color>", "<color=#00FF00>App Focused</color>"}));
}

TEST_F(ApplicationStateInformersTest, ReportsBeforeTheBusIsGivenAreIgnored) {
    // Construct has not been called, so the informers are driven directly and have no bus to fire
    // on.
    focus.OnApplicationFocus(true);
    pause.OnApplicationPause(true);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(log.Lines(LogLevel::Info).empty());
}

}  // namespace
}  // namespace plumerin
