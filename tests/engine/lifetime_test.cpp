// Objects that go away while something waits on them or while they are being called: no dangling, no leak.
#include "engine/async/completion_source.h"
#include "engine/async/scheduler.h"
#include "engine/di/command_binder.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

struct PokeSignal : Signal {};

// Waits in every way a game object does: a delay, a frame, a completion source it does not own.
class Busy : public Component {
public:
    void Construct(FrameScheduler& scheduler, SignalBus& bus) {
        _scheduler = &scheduler;
        _bus = &bus;
    }
    Task<void> Loop(Task<void> answer) {
        co_await _scheduler->Delay(0.5, DestroyToken());
        co_await answer;
        while (true) co_await _scheduler->NextFrame(DestroyToken());
    }

protected:
    void OnEnabled() override {
        _connection = _bus->Subscribe<PokeSignal>([this](const PokeSignal&) { Object().Destroy(); });
    }
    void OnDisabled() override { _connection.Disconnect(); }

private:
    FrameScheduler* _scheduler = nullptr;
    SignalBus* _bus = nullptr;
    ScopedConnection _connection;
};

class HeldForever final : public Command {
protected:
    Task<void> Execute() override {
        LockExecution();
        return CompletedTask();
    }
};

TEST(Lifetime, ShutdownWithEverythingSuspendedFreesEveryFrame) {
    auto scheduler = std::make_unique<FrameScheduler>();
    auto container = std::make_unique<Container>();
    container->Bind<SignalBus>().ToSelf().AsSingle();
    container->Bind<FrameScheduler>().FromInstance(std::shared_ptr<FrameScheduler>(scheduler.get(), [](auto*) {}));
    container->Resolve<SignalBus>().Declare<PokeSignal>();
    container->BindCommandToSignal<PokeSignal>().ToCommand<HeldForever>().ToCommand<HeldForever>();
    container->Start();
    auto world = std::make_unique<World>(*scheduler);
    auto& scene = world->AddScene("Main", *container);

    std::vector<CompletionSource<>> answers(20);
    std::vector<Task<void>> loops;
    for (int i = 0; i < 20; ++i) {
        auto object = SceneObject::Create("Busy" + std::to_string(i));
        auto& busy = object->AddComponent<Busy>();
        scene.Root().AddChild(object);
        loops.push_back(busy.Loop(answers[static_cast<std::size_t>(i)].AsTask()));
        if (i % 2 == 0) Detach(std::move(loops.back()));
    }
    for (int frame = 0; frame < 40; ++frame) {
        scheduler->Tick(1.0 / 60.0);
        world->Update(1.0f / 60.0f);
        if (frame == 35) answers[3].TrySetResult();
    }
    // Held command runs, looping frames, waits on answers nobody gives: all of it ends here, in app order.
    world.reset();
    container.reset();
    answers.clear();
    scheduler.reset();
    for (const auto& loop : loops) EXPECT_TRUE(loop.IsDone());
}

TEST(Lifetime, DestroyingObjectsFromInsideADispatchIsSafe) {
    FrameScheduler scheduler;
    Container container;
    container.Bind<SignalBus>().ToSelf().AsSingle();
    container.Bind<FrameScheduler>().FromInstance(std::shared_ptr<FrameScheduler>(&scheduler, [](auto*) {}));
    container.Resolve<SignalBus>().Declare<PokeSignal>();
    World world(scheduler);
    auto& scene = world.AddScene("Main", container);
    std::vector<Handle<SceneObject>> handles;
    for (int i = 0; i < 5; ++i) {
        auto object = SceneObject::Create("Busy");
        object->AddComponent<Busy>();
        scene.Root().AddChild(object);
        handles.emplace_back(object);
    }
    // Every subscriber destroys its own object, and disconnects while the bus iterates.
    container.Resolve<SignalBus>().Fire(PokeSignal{});
    world.Update(0.016f);
    for (const auto& handle : handles) EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace plumerin
