/*
 * Binds the window factory and the focus reports as single instances and declares the window
 * signals on the bus.
 */
#include "ui/windows/windows_installer.h"

#include "engine/di/container.h"
#include "ui/windows/ui_builder_factory.h"
#include "ui/windows/window_focus_reports.h"
#include "ui/windows/window_signals.h"

namespace plumerin {

void WindowsInstaller::InstallBindings(Container& container) {
    container.Bind<UIBuilderFactory>().ToSelf().AsSingle();
    // Resolved during installation, so the container must be able to supply the bus by now.
    auto& bus = container.Resolve<SignalBus>();
    bus.Declare<UIWindowWillAppearSignal>();
    bus.Declare<UIWindowOpenedSignal>();
    bus.Declare<UIWindowFocusedSignal>();
    bus.Declare<UIWindowClosedSignal>();
    bus.Declare<UIWindowUnFocusedSignal>();
    container.Bind<IWindowFocusReports>().To<WindowFocusReports>().AsSingle();
}

}  // namespace plumerin
