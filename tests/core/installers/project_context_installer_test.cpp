/*
 * Runs a root installer over a mixed list of entries and checks the order they run in and that one
 * failure does not stop the others. The installers leave their names in a record kept in the
 * container they are given, and failures are read back from the captured error log.
 */
#include "core/installers/project_context_installer.h"
#include "engine/di/container.h"
#include "engine/di/signal_bus.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

struct RunOrder {
    std::vector<std::string> Names;
};

template <AutoInjectionPriorities P>
class NamedInstaller : public AutoInjectInstaller {
public:
    explicit NamedInstaller(std::string name, bool fails = false) : _name(std::move(name)), _fails(fails) {}
    AutoInjectionPriorities Priority() const override { return P; }
    void InstallBindings(Container& container) override {
        // Whichever installer runs first binds the shared record; the later ones find it and
        // append to the same one.
        if (!container.HasBinding<RunOrder>()) container.Bind<RunOrder>().ToSelf().AsSingle();
        // Noted before the throw, so a failing installer still shows its place in the order.
        container.Resolve<RunOrder>().Names.push_back(_name);
        if (_fails) throw std::runtime_error(_name + " broke");
    }

private:
    std::string _name;
    bool _fails;
};

class Orphan final : public IAutoInjectInstaller {
public:
    Installer* ContextInstaller() override { return nullptr; }
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::Lowest; }
};

template <AutoInjectionPriorities P>
InstallerEntry Entry(std::string name, bool fails = false) {
    return {name, [name, fails] { return std::make_unique<NamedInstaller<P>>(name, fails); }};
}

TEST(ProjectContextInstaller, RunsByPriorityInDeclarationOrderAndIsolatesFailures) {
    testing::LogCapture log;
    using enum AutoInjectionPriorities;
    // Highest runs first and equal priorities keep their listed order: Core, Advertisement,
    // Addressables, then Stacking, Tutorial and Colouring. The orphan never reaches the record and
    // shows only as an error.
    ProjectContextInstaller root({Entry<Medium>("Stacking"), Entry<Highest>("Core"), Entry<Lowest>("Colouring"),
                                  Entry<Highest>("Advertisement", true), Entry<Highest>("Addressables"),
                                  MakeInstallerEntry<Orphan>("Orphan"), Entry<Low>("Tutorial")});
    Container container;
    root.InstallBindings(container);
    EXPECT_TRUE(container.HasBinding<SignalBus>());
    EXPECT_EQ(container.Resolve<RunOrder>().Names,
              (std::vector<std::string>{"Core", "Advertisement", "Addressables", "Stacking", "Tutorial", "Colouring"}));
    const auto errors = log.Lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Error injecting installer. Exception details:\r\nAdvertisement broke");
    EXPECT_EQ(errors[1],
              "Error injecting installer. Exception details:\r\nContext installer in is null, not installing");
}

}  // namespace
}  // namespace plumerin
