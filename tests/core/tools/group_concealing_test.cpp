/*
 * Hides and then shows one group of scene objects through their handles, checking each object's
 * own active flag.
 */
#include "core/tools/group_concealing.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

TEST(GroupGameObjectConcealingAndRevealing, SwitchesEveryLiveObjectAndPassesOverTheGoneOnes) {
    auto first = SceneObject::Create("First");
    auto second = SceneObject::Create("Second");
    // The empty handle stands between the live ones, so the second object is reached only if the
    // loop goes on past it.
    std::vector<Handle<SceneObject>> group{Handle<SceneObject>(first.get()), Handle<SceneObject>(),
                                           Handle<SceneObject>(second.get())};
    GroupGameObjectConcealingAndRevealing::HideObjects(group);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_FALSE(second->IsActiveSelf());
    GroupGameObjectConcealingAndRevealing::ShowObjects(group);
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_TRUE(second->IsActiveSelf());
}

}  // namespace
}  // namespace plumerin
