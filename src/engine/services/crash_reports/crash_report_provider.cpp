/*
 * Writes a text report for each uncaught error recorded while collection is on, and installs the
 * crash handler for fatal crashes. A report joins the user line, the error, the stack, the trail
 * kept by Log and the recent log lines. The crash handler gets the user line when it is installed,
 * so a change of user installs it again. Log adds to the trail even while collection is off.
 */
#include "engine/services/crash_reports/crash_report_provider.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/crash_handler.h"
#include "engine/platform/file_system.h"

namespace plumerin {

// Copies every log line into the ring a fatal signal reads.
class LocalCrashReportProvider::TrailSink final : public LogSink {
public:
    void Write(LogLevel, std::string_view line) override { RememberForCrashReport(StripColorTags(line)); }
};

LocalCrashReportProvider::LocalCrashReportProvider(std::filesystem::path folder, std::shared_ptr<WallClock> clock)
    : _folder(std::move(folder)), _clock(std::move(clock)) {}

LocalCrashReportProvider::~LocalCrashReportProvider() {
    // _enabled mirrors whether this object has the handler installed, so there is nothing to undo
    // when it is false.
    if (_enabled) UninstallCrashHandler();
}

Task<CrashServiceStatus> LocalCrashReportProvider::CheckDependencies() {
    const auto created = CreateDirectories(_folder);
    if (!created) LogWarning(created.Error());
    return FromResult(created ? CrashServiceStatus::Available : CrashServiceStatus::Unavailable);
}

void LocalCrashReportProvider::SetCollectionEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    if (!enabled) {
        UninstallCrashHandler();
        return;
    }
    // The sink is added once and stays after collection goes off; adding another at each switch
    // would copy every line twice.
    if (!_sink) {
        _sink = std::make_shared<TrailSink>();
        logging::AddSink(_sink);
    }
    InstallCrashHandler(_folder, Header());
}

void LocalCrashReportProvider::SetUserId(std::string userId) {
    _userId = std::move(userId);
    if (_enabled) InstallCrashHandler(_folder, Header());
}

void LocalCrashReportProvider::Log(std::string_view line) {
    _trail.append(line).push_back('\n');
    // The trail is for the last moments; a long run keeps only its end.
    constexpr std::size_t Limit = std::size_t{16} * 1024;
    // Cuts just after the first newline in the last 16384 characters, so the trail never starts
    // with half a line. The search finds one because each line ends in a newline.
    if (_trail.size() > Limit) _trail.erase(0, _trail.find('\n', _trail.size() - Limit) + 1);
}

std::string LocalCrashReportProvider::Header() const { return "User: " + (_userId.empty() ? "-" : _userId); }

void LocalCrashReportProvider::RecordUncaughtError(std::string_view what) {
    if (!_enabled) return;
    if (const auto created = CreateDirectories(_folder); !created) {
        LogWarning(created.Error());
        return;
    }
    std::string report = Header() + "\n" + (_uncaughtFatal ? "Fatal" : "Non-fatal") + ": " + std::string(what) +
                         "\n\nStack:\n" + CurrentStackText() + "\nCrash trail:\n" + _trail + "\nLast log lines:\n";
    for (const auto& line : logging::RecentLines()) report.append(StripColorTags(line.Text)).push_back('\n');
    // A fixed-width stamp, so that names sort by age.
    const auto stamp = Format("{0:D20}-{1:D6}", _clock->UtcNow().Ticks(), ++_written);
    // The running count in the name keeps two reports apart when the clock gives the same ticks.
    if (const auto written = WriteFileAtomically(_folder / ("report-" + stamp + ".txt"), report); !written)
        LogWarning(written.Error());
    KeepNewestFiles(_folder, "report-", MaxReports);
}

}  // namespace plumerin
