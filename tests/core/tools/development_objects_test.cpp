/*
 * Places small helper components in a one-scene world and checks what they do to their objects
 * once the scene is in play. An effect may come when the object is added or need a world update
 * first, so the tests run a frame where one is needed.
 */
#include "core/tools/development_objects.h"
#include "core/tools/video_player_controller.h"

#include "engine/async/scheduler.h"
#include "engine/di/container.h"
#include "engine/gui/image.h"
#include "engine/scene/world.h"
#include "engine/services/video/frame_sequence_video.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

class SceneToolsWorldTest : public ::testing::Test {
protected:
    SceneObject& Add(std::shared_ptr<SceneObject> object) {
        // Taken before the pointer is moved into the scene; moving it leaves the object itself
        // where it is.
        auto& added = *object;
        world.AddScene("Tools", container).Root().AddChild(std::move(object));
        return added;
    }

    FrameScheduler scheduler;
    World world{scheduler};
    Container container;
};

TEST_F(SceneToolsWorldTest, EditingAidsAreOffInPlayAndDevelopmentHelpersLeaveReleaseBuilds) {
    auto guide = SceneObject::Create("Guide");
    guide->AddComponent<DisableOnPlayMode>();
    auto helper = SceneObject::Create("Helper");
    helper->AddComponent<DestroyIfReleaseBuild>();
    EXPECT_FALSE(Add(guide).IsActiveSelf());
    auto& added = Add(helper);
    world.Update(1.0f / 60.0f);
    // Comparing with the build flag lets one test serve both kinds of build: the helper must go in
    // a release build and stay in any other.
    EXPECT_EQ(added.IsDestroying() || added.IsDestroyed(), IsReleaseBuild);
}

TEST_F(SceneToolsWorldTest, TheTutorialVideoShowsOnlyOnceItsFirstPictureIsIn) {
    for (const bool hasFrames : {true, false}) {
        SCOPED_TRACE(hasFrames ? "with pictures" : "with none");
        auto view = SceneObject::Create("Video");
        auto& image = view->AddComponent<Image>();
        auto& video = view->AddComponent<FrameSequenceVideo>();
        if (hasFrames) video.Frames = {"tutorial/drag_1", "tutorial/drag_2"};
        view->AddComponent<VideoPlayerController>();
        Add(view);
        world.Update(1.0f / 60.0f);
        // With no frames there is no first picture to show, so the image stays disabled and no
        // empty box appears.
        EXPECT_EQ(image.IsEnabled(), hasFrames);
        EXPECT_EQ(video.IsPlaying(), hasFrames);
        if (hasFrames) EXPECT_EQ(image.Sprite(), "tutorial/drag_1");
    }
}

}  // namespace
}  // namespace plumerin
