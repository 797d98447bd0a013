// Crash reporting, switched on at start-up without holding it up; and a test crasher that nothing binds.
#pragma once

#include "core/installers/auto_inject_installer.h"
#include "engine/di/command.h"
#include "engine/di/lifecycle.h"
#include "engine/services/crash_reports/crash_report_provider.h"

#include <memory>

namespace plumerin {

class ICrashReportingServiceInitializer {
public:
    virtual ~ICrashReportingServiceInitializer() = default;
    // Starts the set-up and returns; the switch happens when the service says it can work.
    virtual Task<void> InitializeCrashReporting() = 0;
};

class CrashlyticsInitializer final : public ICrashReportingServiceInitializer {
public:
    explicit CrashlyticsInitializer(std::shared_ptr<CrashReportProvider> reports) : _reports(std::move(reports)) {}
    Task<void> InitializeCrashReporting() override;

private:
    static Task<void> SwitchOnWhenAvailable(std::shared_ptr<CrashReportProvider> reports);
    std::shared_ptr<CrashReportProvider> _reports;
};

class InitializeCrashReportingCommand final : public Command {
public:
    explicit InitializeCrashReportingCommand(ICrashReportingServiceInitializer& initializer)
        : _initializer(initializer) {}

protected:
    Task<void> Execute() override { return _initializer.InitializeCrashReporting(); }

private:
    ICrashReportingServiceInitializer& _initializer;
};

// Throws "Test Exception!!!" on its first frame and then every 61st, to check that reports arrive.
class CrashServiceTestCrashSimulator final : public IInitializable, public ITickable {
public:
    explicit CrashServiceTestCrashSimulator(std::shared_ptr<CrashReportProvider> reports)
        : _reports(std::move(reports)) {}
    void Initialize() override { _updatesBeforeException = 0; }
    void Tick() override;

private:
    std::shared_ptr<CrashReportProvider> _reports;
    int _updatesBeforeException = 0;
};

class CrashReportingInstaller final : public AutoInjectInstaller {
public:
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::High; }
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
