/*
 * Covers three small helpers that tidy scene objects and cancellation sources. The objects are
 * used without a world, so destruction shows at once and no frames have to run.
 */
#include "core/tools/cancellation_extensions.h"
#include "core/tools/destroy_children.h"
#include "core/tools/missing_component_adder.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

// An empty component, so that the tests can tell instances apart by address alone.
class Marker final : public Component {};

TEST(DestroyChildrenHelper, DestroysTheDirectChildrenAndKeepsTheParent) {
    auto list = SceneObject::Create("List");
    auto row = SceneObject::Create("Row");
    auto icon = SceneObject::Create("Icon");
    // The local pointers to the row and its icon outlast the call, so both can still be asked
    // whether they were destroyed.
    row->AddChild(icon);
    list->AddChild(row);
    list->AddChild(SceneObject::Create("Row"));
    DestroyChildrenHelper::DestroyChildren(*list);
    EXPECT_TRUE(list->Children().empty()) << "outside a world destruction is at once";
    EXPECT_TRUE(row->IsDestroyed());
    EXPECT_TRUE(icon->IsDestroyed()) << "a child goes with everything under it";
    EXPECT_FALSE(list->IsDestroyed());
}

TEST(MissingComponentAdder, KeepsALiveReferenceElseTakesTheRootsElseAddsOne) {
    auto root = SceneObject::Create("Window");
    auto other = SceneObject::Create("Animators");
    Handle<Marker> set(&other->AddComponent<Marker>());
    auto& onRoot = root->AddComponent<Marker>();
    MissingComponentAdder::TryAddAMissingComponent(set, *root);
    EXPECT_EQ(set.Get(), other->GetComponent<Marker>()) << "a set reference stays, though the root has one";

    Handle<Marker> empty;
    // An empty handle takes the component already on the root instead of adding a second one.
    MissingComponentAdder::TryAddAMissingComponent(empty, *root);
    EXPECT_EQ(empty.Get(), &onRoot);

    auto bare = SceneObject::Create("Bare");
    Handle<Marker> added;
    MissingComponentAdder::TryAddAMissingComponent(added, *bare);
    ASSERT_TRUE(added);
    EXPECT_EQ(added.Get(), bare->GetComponent<Marker>());

    // Destroying the owner leaves the handle set but no longer live, so the lookup starts over at
    // the root.
    other->Destroy();
    MissingComponentAdder::TryAddAMissingComponent(set, *root);
    EXPECT_EQ(set.Get(), &onRoot) << "a reference to a destroyed component counts as missing";
}

TEST(CancellationTokenSourceExtensions, CleanUpCancelsThenLetsGo) {
    std::optional<CancellationSource> source;
    // An empty optional is accepted and nothing happens.
    CancellationTokenSourceExtensions::CleanUp(source);
    source.emplace();
    // Taken before the clean-up, since the source is gone afterwards; the token still reports the
    // cancellation.
    const auto token = source->Token();
    CancellationTokenSourceExtensions::CleanUp(source);
    EXPECT_TRUE(token.IsCancelled());
    EXPECT_FALSE(source.has_value());
}

}  // namespace
}  // namespace plumerin
