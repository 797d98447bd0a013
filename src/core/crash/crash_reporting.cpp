/*
 * Binds a crash report provider that is given a local folder, and switches its collection on in a
 * detached task once its dependency check succeeds. Start-up therefore goes on before the outcome
 * is known, and a failed check is only logged.
 */
#include "core/crash/crash_reporting.h"

#include "core/saves/base_save_wrapper.h"
#include "core/tools/string_log.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/di/container.h"
#include "engine/platform/wall_clock.h"

#include <stdexcept>

namespace plumerin {

Task<void> CrashlyticsInitializer::InitializeCrashReporting() {
    Detach(SwitchOnWhenAvailable(_reports));
    co_return;
}

// Static, with its own shared pointer, so the detached task does not depend on the initializer
// staying alive.
Task<void> CrashlyticsInitializer::SwitchOnWhenAvailable(std::shared_ptr<CrashReportProvider> reports) {
    const auto status = co_await reports->CheckDependencies();
    if (status != CrashServiceStatus::Available) {
        LogError(StringLog::ToRed(Format("Could not resolve all Firebase dependencies: {0}", EnumName(status))));
        co_return;
    }
    reports->SetUncaughtErrorsFatal(false);
    reports->SetCollectionEnabled(true);
    LogInfo("The Crashlytics has been initialized.");
}

void CrashServiceTestCrashSimulator::Tick() {
    if (_updatesBeforeException > 0) {
        --_updatesBeforeException;
        return;
    }
    // Must be reset before the throw, or the counter would stay at zero and every later frame
    // would throw. Frames 2 to 61 count 60 down to 0, and frame 62 throws again.
    _updatesBeforeException = 60;
    _reports->Log("Testing Crashlytics crash.");
    throw std::runtime_error("Test Exception!!!");
}

void CrashReportingInstaller::InstallBindings(Container& container) {
    container.Bind<CrashReportProvider>()
        .FromMethod([](Container& owner) {
            return std::make_shared<LocalCrashReportProvider>(
                owner.Resolve<PersistentDataFolder>().Path / "CrashReports", owner.ResolveShared<WallClock>());
        })
        .AsSingle();
    container.Bind<ICrashReportingServiceInitializer>().To<CrashlyticsInitializer>().AsSingle();
}

}  // namespace plumerin
