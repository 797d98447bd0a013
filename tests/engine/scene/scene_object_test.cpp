/*
 * Builds small object trees, attaches them to a live scene and steps frames by hand to see when
 * components are called, destroyed and found. Objects can be assembled freely beforehand, but
 * their callbacks begin with attachment to the scene's root. Starts and destruction wait for a
 * frame, while enabling and disabling happen inside the call that causes them. Recorder components
 * write into one shared Diary, so the order across several objects can be compared as a single
 * list.
 */
#include "engine/scene/handle.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plumerin {
namespace {

struct Diary {
    std::vector<std::string> Lines;
};

// Writes every callback down, with the service it was injected with.
class Recorder : public Component {
public:
    // No test calls this: injection must have run before the first callback, because Note
    // dereferences the pointer.
    void Construct(Diary& diary) { _diary = &diary; }
    void Note(const std::string& what) { _diary->Lines.push_back(Object().Name() + " " + what); }

protected:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

private:
    Diary* _diary = nullptr;
};

class SceneTest : public ::testing::Test {
protected:
    // The world refers to the scheduler and the scene to the container, so both are declared ahead
    // of them and outlive them. Binding in the body is early enough, since no component exists
    // yet. AsSingle makes Lines read the same Diary the recorders write to.
    SceneTest() : world(scheduler), scene(world.AddScene("Main", container)) {
        container.Bind<Diary>().ToSelf().AsSingle();
    }
    std::vector<std::string>& Lines() { return container.Resolve<Diary>().Lines; }
    // One call is a whole frame: scheduled waits advance first, then the world updates, which runs
    // pending starts and carries out requested destruction.
    void Frame() {
        scheduler.Tick(1.0 / 60.0);
        world.Update(1.0f / 60.0f);
    }

    FrameScheduler scheduler;
    Container container;
    World world;
    Scene& scene;
};

TEST_F(SceneTest, CallbacksRunInLifecycleOrder) {
    auto parent = SceneObject::Create("Parent");
    auto child = SceneObject::Create("Child");
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    parent->AddChild(child);
    EXPECT_TRUE(Lines().empty()) << "nothing runs outside a world";
    scene.Root().AddChild(parent);
    // Attaching the parent runs the whole tree at once, each object created and enabled before its
    // children.
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"Parent created", "Parent enabled", "Child created", "Child enabled"}));
    // Both starts are still pending after attachment and run in this frame, parent before child.
    Frame();
    parent->SetActive(false);
    child->SetActive(false);  // already off in the hierarchy: no second disable
    parent->Destroy();
    EXPECT_FALSE(parent->IsDestroyed()) << "destruction waits for the end of the frame";
    Frame();
    // Disabling goes from parent to child, destruction from child to parent, so a parent's
    // OnDestroyed comes after those of its children.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Parent created", "Parent enabled", "Child created", "Child enabled",
                                                 "Parent start", "Child start", "Parent disabled", "Child disabled",
                                                 "Child destroyed", "Parent destroyed"}));
    // The local shared pointer keeps the memory alive, so the object can still be asked after its
    // destruction.
    EXPECT_TRUE(parent->IsDestroyed());
}

TEST_F(SceneTest, HandlesReadEmptyOnceDestructionTookEffect) {
    auto object = SceneObject::Create("Tile");
    auto& recorder = object->AddComponent<Recorder>();
    scene.Root().AddChild(object);
    Handle<SceneObject> objectHandle(object);
    Handle<Recorder> recorderHandle(&recorder);
    // Gives up the test's own share, leaving the scene as owner. The handles must not keep the
    // object alive, and the plain recorder reference must not be used after the next frame.
    object.reset();
    objectHandle->Destroy();
    EXPECT_TRUE(objectHandle) << "still there until the frame ends";
    Frame();
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(recorderHandle);
}

// A member coroutine keeps its component's memory and ends by the destroy token when the object goes.
class Waiter : public Component {
public:
    // The coroutine stores its reference parameters as references, so the scheduler and the flag
    // must outlive the task. The delay of 100 seconds is far longer than the frame the test runs,
    // so cancellation is what ends it.
    Task<void> WaitLong(FrameScheduler& scheduler, bool& cancelled) {
        try {
            co_await scheduler.Delay(100.0, DestroyToken());
        } catch (const OperationCancelled&) {
            cancelled = true;
            Object();  // the component is still valid memory here
        }
    }
};

TEST_F(SceneTest, DestroyingAnObjectEndsItsWaitsWithoutDangling) {
    bool cancelled = false;
    // Declared outside the block so that the task outlives the test's last reference to the
    // object, which goes before the frame that destroys it.
    Task<void> wait;
    {
        auto object = SceneObject::Create("Waiter");
        auto& waiter = object->AddComponent<Waiter>();
        scene.Root().AddChild(object);
        wait = waiter.WaitLong(scheduler, cancelled);
        object->Destroy();
    }
    Frame();
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(wait.IsDone());
}

TEST_F(SceneTest, ReparentingKeepsWorldPoseWhenAsked) {
    auto a = SceneObject::Create("A");
    auto b = SceneObject::Create("B");
    auto item = SceneObject::Create("Item");
    scene.Root().AddChild(a);
    scene.Root().AddChild(b);
    a->GetTransform().SetLocalPosition({10, 0, 0});
    b->GetTransform().SetLocalPosition({0, 5, 0});
    b->GetTransform().SetLocalScale({2, 2, 2});
    a->AddChild(item);
    item->GetTransform().SetLocalPosition({1, 0, 0});
    // Keeping the world pose means undoing the new parent's transform: world (11, 0) under
    // position (0, 5) and scale 2 becomes local (5.5, -2.5) with scale 0.5.
    item->SetParent(b.get(), true);
    const auto position = item->GetTransform().Position();
    EXPECT_NEAR(position.x, 11.0f, 1e-5f);
    EXPECT_NEAR(position.y, 0.0f, 1e-5f);
    EXPECT_NEAR(item->GetTransform().LocalScale().x, 0.5f, 1e-5f);
    item->SetParent(a.get());
    EXPECT_NEAR(item->GetTransform().Position().x, 10.0f + 5.5f, 1e-5f) << "local pose kept without keepWorld";
}

TEST_F(SceneTest, SiblingOrderAndPathLookups) {
    auto panel = SceneObject::Create("Panel");
    scene.Root().AddChild(panel);
    for (const char* name : {"First", "Second", "Third"}) panel->AddChild(SceneObject::Create(name));
    // First, Second, Third becomes Third, First, Second, and moving First to the end gives Third,
    // Second, First.
    panel->FindChild("Third")->SetSiblingIndex(0);
    panel->FindChild("First")->SetAsLastSibling();
    std::vector<std::string> order;
    for (const auto& child : panel->Children()) order.push_back(child->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Third", "Second", "First"}));
    panel->FindChild("Second")->AddChild(SceneObject::Create("Label"));
    // Find starts below the root and leaves its name out, while Path includes it. A missing step
    // midway gives null.
    EXPECT_EQ(scene.Root().Find("Panel/Second/Label")->Path(), "Main/Panel/Second/Label");
    EXPECT_EQ(scene.Root().Find("Panel/Nope/Label"), nullptr);
}

// Components found by a base, by an interface beside the base and by their own type, with the answers remembered
// per type: each lookup asked twice gives what a plain cast gives, the same object at the same address.
class Listening {
public:
    // A virtual function makes the interface polymorphic, which a runtime cast to it from a
    // Component needs.
    virtual ~Listening() = default;
    int Heard = 0;
};
class Shape : public Component {};
// Listening sits beside the Component base, so its part of a Circle has another address than the
// Component part. A remembered answer has to keep that adjustment.
class Circle : public Shape, public Listening {};
class Square : public Shape {};

TEST_F(SceneTest, ComponentsAreFoundByAnyOfTheirTypesAsACastFindsThem) {
    const auto object = SceneObject::Create("Holder");
    scene.Root().AddChild(object);
    auto& holder = *object;
    auto& square = holder.AddComponent<Square>();
    auto& circle = holder.AddComponent<Circle>();
    for (int round = 0; round < 2; ++round) {
        // Both components are Shapes; the one added first is the answer.
        EXPECT_EQ(holder.GetComponent<Shape>(), &square);
        EXPECT_EQ(holder.GetComponent<Circle>(), &circle);
        EXPECT_EQ(holder.GetComponent<Listening>(), static_cast<Listening*>(&circle));
        // Failed casts are asked twice as well, so a remembered miss must stay a miss. The circle
        // is a Shape but no Square.
        EXPECT_EQ(ComponentCast<Listening>(&square), nullptr);
        EXPECT_EQ(ComponentCast<Square>(&circle), nullptr);
        EXPECT_EQ(scene.Root().GetComponentsInChildren<Shape>(), (std::vector<Shape*>{&square, &circle}));
        EXPECT_EQ(scene.Root().GetComponentInChildren<Listening>(), static_cast<Listening*>(&circle));
    }
    // Writing through the interface and reading through the circle shows that the pointer reaches
    // the real Listening part.
    holder.GetComponent<Listening>()->Heard = 3;
    EXPECT_EQ(circle.Heard, 3);
}

}  // namespace
}  // namespace plumerin
