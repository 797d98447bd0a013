// Crash reporting: who the player is, a trail of lines, and a report file for each error that is recorded.
#pragma once

#include "engine/async/task.h"
#include "engine/base/enum.h"
#include "engine/platform/wall_clock.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace plumerin {

PLUMERIN_ENUM(CrashServiceStatus, int, Available, Unavailable)

class CrashReportProvider {
public:
    virtual ~CrashReportProvider() = default;
    // Whether the service can work on this device.
    virtual Task<CrashServiceStatus> CheckDependencies() = 0;
    // Off, nothing is written; on, fatal crashes leave a report too.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual bool IsCollectionEnabled() const = 0;
    // Whether errors recorded as uncaught are marked fatal in their report.
    virtual void SetUncaughtErrorsFatal(bool fatal) = 0;
    virtual void SetUserId(std::string userId) = 0;
    // A line of the crash trail, written into every later report.
    virtual void Log(std::string_view line) = 0;
    virtual void RecordUncaughtError(std::string_view what) = 0;
};

// Reports as text files in a folder of the data folder, each with the stack and the last log lines; at most
// `MaxReports` stay, the oldest going first.
class LocalCrashReportProvider final : public CrashReportProvider {
public:
    static constexpr int MaxReports = 20;

    LocalCrashReportProvider(std::filesystem::path folder, std::shared_ptr<WallClock> clock);
    LocalCrashReportProvider(const LocalCrashReportProvider&) = delete;
    LocalCrashReportProvider& operator=(const LocalCrashReportProvider&) = delete;
    ~LocalCrashReportProvider() override;

    Task<CrashServiceStatus> CheckDependencies() override;
    void SetCollectionEnabled(bool enabled) override;
    bool IsCollectionEnabled() const override { return _enabled; }
    void SetUncaughtErrorsFatal(bool fatal) override { _uncaughtFatal = fatal; }
    void SetUserId(std::string userId) override;
    void Log(std::string_view line) override;
    void RecordUncaughtError(std::string_view what) override;

    const std::filesystem::path& Folder() const { return _folder; }

private:
    class TrailSink;
    std::string Header() const;

    std::filesystem::path _folder;
    std::shared_ptr<WallClock> _clock;
    std::shared_ptr<TrailSink> _sink;
    std::string _userId;
    std::string _trail;
    bool _enabled = false;
    bool _uncaughtFatal = true;
    int _written = 0;
};

}  // namespace plumerin
