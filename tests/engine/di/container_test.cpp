/*
 * Builds small object graphs from bindings and checks what the container passes to each
 * constructor, which objects are shared and which errors it reports. Parameters are matched by
 * type, from offered values or from other bindings. Singles may be taken by reference, while
 * transients have to be held through a shared pointer. Later tests cover lazy links, lifecycle
 * calls, nested scopes and bindings per consumer, and the last one exercises the signal bus on its
 * own.
 */
#include "engine/di/container.h"
#include "engine/di/signal_bus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plumerin {
namespace {

class IClock {
public:
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};

class FixedClock final : public IClock {
public:
    int Now() const override { return 42; }
};

class Greeter {
public:
    // Keeps a bare reference, so the clock must live at least as long as the greeter; the tests
    // here that supply a clock bind it as a single.
    explicit Greeter(IClock& clock) : _clock(clock) {}
    int Time() const { return _clock.Now(); }

private:
    IClock& _clock;
};

struct PlaySignal : Signal {
    int Level = 0;
};

// Two bound values of one type, the fired signal, a service and a defaulted trailing value.
class StepCommand {
public:
    // The two ints can only be told apart by the order in which they are offered. The greeter is
    // used during construction, so it has to be complete by then.
    StepCommand(int first, int second, PlaySignal signal, Greeter& greeter, float scale = 2.5f)
        : First(first), Second(second), Level(signal.Level), Time(greeter.Time()), Scale(scale) {}
    int First, Second, Level, Time;
    float Scale;
};

TEST(Container, WiresConstructorsByTypeAndSharesSingles) {
    Container container;
    container.Bind<IClock, FixedClock>().To<FixedClock>().AsSingle();
    container.Bind<Greeter>().ToSelf().AsSingle();
    EXPECT_EQ(container.Resolve<Greeter>().Time(), 42);
    // One binding names both the interface and the class, so asking for either must give the same
    // object.
    EXPECT_EQ(&container.Resolve<IClock>(), &container.Resolve<FixedClock>());
    EXPECT_EQ(&container.Resolve<Greeter>(), &container.Resolve<Greeter>());
}

TEST(Container, OffersValuesInOrderAndKeepsDefaultsForWhatIsNotOffered) {
    Container container;
    container.Bind<IClock>().To<FixedClock>().AsSingle();
    container.Bind<Greeter>().ToSelf().AsSingle();
    int first = 1, second = 2;
    PlaySignal signal;
    signal.Level = 7;
    std::string ignored = "nobody takes this";
    OfferedValues offered;
    offered.Add(first);
    offered.Add(second);
    // Offered between values that are wanted, to show that a value without a taker neither fails
    // nor shifts the others.
    offered.Add(ignored);
    offered.Add(signal);
    // The ints fill the first two parameters in order, 1 then 2, and the signal gives 7. No
    // Greeter was offered, so it comes from the container, with the clock's 42. A float is neither
    // offered nor bound, which leaves the default 2.5.
    const auto step = container.Instantiate<StepCommand>(std::move(offered));
    EXPECT_EQ(step->First, 1);
    EXPECT_EQ(step->Second, 2);
    EXPECT_EQ(step->Level, 7);
    EXPECT_EQ(step->Time, 42);
    EXPECT_FLOAT_EQ(step->Scale, 2.5f);
}

class Needy {
public:
    explicit Needy(Greeter& greeter) : _greeter(greeter) {}
    int Time() const { return _greeter.Time(); }

private:
    Greeter& _greeter;
};

// Declared ahead because the two classes need each other by reference, so neither can be built
// first.
class Ouroboros;
class Tail {
public:
    explicit Tail(Ouroboros& head) : _head(head) {}
    Ouroboros& Head() const { return _head; }

private:
    Ouroboros& _head;
};
class Ouroboros {
public:
    explicit Ouroboros(Tail& tail) : _tail(tail) {}
    Tail& Next() const { return _tail; }

private:
    Tail& _tail;
};

TEST(Container, NamesTheChainOfAMissingOrCircularBinding) {
    Container container;
    container.Bind<Greeter>().ToSelf().AsSingle();
    // Bound without AsSingle, which is why it is asked for with ResolveShared below.
    container.Bind<Needy>().ToSelf();
    container.Bind<Ouroboros>().ToSelf().AsSingle();
    container.Bind<Tail>().ToSelf().AsSingle();
    try {
        (void)container.ResolveShared<Needy>();
        // FAIL returns from the test, so the circular case is not tried if this one wrongly
        // resolves.
        FAIL() << "resolved without a clock";
    } catch (const InjectionError& error) {
        // The chain runs from the requested type down to the one without a binding. The missing
        // type is searched for separately, so the text between the two is left open.
        EXPECT_NE(std::string(error.what()).find("Needy -> Greeter -> "), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("IClock"), std::string::npos) << error.what();
    }
    try {
        container.Resolve<Ouroboros>();
        FAIL() << "built a cycle";
    } catch (const InjectionError& error) {
        EXPECT_NE(std::string(error.what()).find("Circular"), std::string::npos) << error.what();
    }
}

// Two services that call each other: the one that takes the other lazily is built first and finds it later.
class Shop;
class Wallet {
public:
    // The constructor must not call Get: Shop needs a finished Wallet, and asking for it here
    // would bring the cycle back.
    explicit Wallet(Lazy<Shop> shop) : _shop(std::move(shop)) {}
    Shop& Seller() const { return _shop.Get(); }

private:
    Lazy<Shop> _shop;
};
class Shop {
public:
    explicit Shop(Wallet& wallet) : Buyer(wallet) {}
    Wallet& Buyer;
};

TEST(Container, ALazyDependencyBreaksACycleAndResolvesOnUse) {
    Container container;
    container.Bind<Wallet>().ToSelf().AsSingle();
    container.Bind<Shop>().ToSelf().AsSingle();
    auto& wallet = container.Resolve<Wallet>();
    // First use of the lazy link: this builds the Shop, which receives the wallet that already
    // exists.
    auto& shop = wallet.Seller();
    EXPECT_EQ(&shop.Buyer, &wallet);
    EXPECT_EQ(&wallet.Seller(), &container.Resolve<Shop>());
}

class Recorder final : public IInitializable, public ITickable, public IDisposable {
public:
    explicit Recorder(std::vector<std::string>& log) : _log(log) {}
    void Initialize() override { _log.push_back("init"); }
    void Tick() override { _log.push_back("tick"); }
    void Dispose() override { _log.push_back("dispose"); }

private:
    std::vector<std::string>& _log;
};

TEST(Container, RunsLifecyclesAndFallsBackToItsParentScope) {
    // Declared before the containers, so it is destroyed after them; the recorder still writes to
    // it while its scope closes.
    std::vector<std::string> log;
    Container project;
    project.Bind<IClock>().To<FixedClock>().AsSingle();
    {
        Container scene(project);
        OfferedValues offered;
        // A factory passes the log by reference, which spares binding a vector of strings for it.
        scene.Bind<Recorder>().FromMethod([&log](Container&) { return std::make_shared<Recorder>(log); }).AsSingle();
        scene.Bind<Greeter>().ToSelf().AsSingle();
        scene.Start();
        scene.Tick();
        // The scene has no clock of its own, so building the greeter falls back to the project's
        // binding.
        EXPECT_EQ(scene.Resolve<Greeter>().Time(), 42);
    }
    // No Dispose is called in the test, so the last entry comes from the scene's destructor at the
    // end of the block.
    EXPECT_EQ(log, (std::vector<std::string>{"init", "tick", "dispose"}));
}

class IFeed {
public:
    virtual ~IFeed() = default;
    virtual std::string Name() const = 0;
};
class BannerFeed final : public IFeed {
public:
    std::string Name() const override { return "banner"; }
};
class RewardFeed final : public IFeed {
public:
    std::string Name() const override { return "reward"; }
};
// Shares ownership of the feed, so a transient one lives as long as its user.
struct BannerUser {
    explicit BannerUser(std::shared_ptr<IFeed> feed) : Feed(std::move(feed)) {}
    std::shared_ptr<IFeed> Feed;
};
struct RewardUser {
    explicit RewardUser(std::shared_ptr<IFeed> feed) : Feed(std::move(feed)) {}
    std::shared_ptr<IFeed> Feed;
};

TEST(Container, GivesEachConsumerItsOwnBinding) {
    Container container;
    container.Bind<IFeed>().To<BannerFeed>().WhenInjectedInto<BannerUser>();
    container.Bind<IFeed>().To<RewardFeed>().WhenInjectedInto<RewardUser>();
    container.Bind<BannerUser>().ToSelf();
    container.Bind<RewardUser>().ToSelf();
    EXPECT_EQ(container.ResolveShared<BannerUser>()->Feed->Name(), "banner");
    EXPECT_EQ(container.ResolveShared<RewardUser>()->Feed->Name(), "reward");
    // Both temporaries live until the comparison is done, so the addresses cannot match through
    // reused memory.
    EXPECT_NE(container.ResolveShared<BannerUser>()->Feed, container.ResolveShared<BannerUser>()->Feed);
    EXPECT_THROW(container.Resolve<BannerUser>(), InjectionError) << "a reference to a transient would dangle";
}

TEST(SignalBus, DeliversInSubscriptionOrderOverASnapshot) {
    SignalBus bus;
    bus.Declare<PlaySignal>();
    std::vector<std::string> order;
    // Both connections are declared before the first subscription because its handler captures
    // them by reference.
    ScopedConnection late;
    ScopedConnection second;
    auto first = bus.Subscribe<PlaySignal>([&](const PlaySignal& signal) {
        order.push_back("first " + std::to_string(signal.Level));
        second.Disconnect();
        late = bus.Subscribe<PlaySignal>([&](const PlaySignal&) { order.push_back("late"); });
    });
    second = bus.Subscribe<PlaySignal>([&](const PlaySignal&) { order.push_back("second"); });
    PlaySignal signal;
    signal.Level = 3;
    // The handler drops the second subscriber and adds a late one while the signal is being
    // delivered. Neither is called in this round: a removal counts at once, an addition from the
    // next fire on.
    bus.Fire(signal);
    EXPECT_EQ(order, (std::vector<std::string>{"first 3"}));
    order.clear();
    first.Disconnect();
    bus.Fire(signal);
    EXPECT_EQ(order, (std::vector<std::string>{"late"}));
}

}  // namespace
}  // namespace plumerin
