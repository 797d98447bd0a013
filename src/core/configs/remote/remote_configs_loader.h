// Typed reads of remote configuration values by key, in the release or the debug variant of the key.
#pragma once

#include "engine/async/task.h"
#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "engine/base/record.h"
#include "engine/di/signal_bus.h"

#include <optional>
#include <string>
#include <string_view>

namespace plumerin {

PLUMERIN_ENUM(RemoteConfigBuildConfigurationTypes, int, Default = 0, Debug = 1, Release = 2)

struct RemoteConfigsFetchedSignal : Signal {};

class IRemoteConfigsServiceInitializer {
public:
    virtual ~IRemoteConfigsServiceInitializer() = default;
    // Sets the fetch time-out and the defaults: every packed text under each folder, by its name without extension.
    virtual Task<void> InitializeRemoteConfigsService(std::uint64_t timeoutInMilliseconds,
                                                      std::vector<std::string> configPaths) = 0;
    // Never fails: whatever goes wrong is logged, and the values already active or the defaults stay in use.
    virtual Task<void> FetchAndActivateConfigs() = 0;
};

class IRemoteConfigsLoader {
public:
    static constexpr std::string_view DebugSuffix = "_DEBUG";
    static constexpr std::string_view ReleaseSuffix = "_RELEASE";

    virtual ~IRemoteConfigsLoader() = default;

    // A fresh value on every read. None for a blank value; a value that does not read as T is logged and the
    // key's packed default is read instead, else none.
    template <class T>
    Task<std::optional<T>> GetConfig(std::string configName) {
        co_return Read<T>(configName);
    }
    template <class T>
    Task<std::optional<T>> GetConfigByBuildConfiguration(std::string configName) {
        co_return Read<T>(KeyByBuildConfiguration(configName));
    }
    template <class T>
    Task<std::optional<T>> GetDebugConfig(std::string configName) {
        co_return Read<T>(configName + std::string(DebugSuffix));
    }
    template <class T>
    Task<std::optional<T>> GetReleaseConfig(std::string configName) {
        co_return Read<T>(configName + std::string(ReleaseSuffix));
    }

protected:
    // The value's text; logs when it comes from the defaults.
    virtual std::string ValueText(const std::string& key) = 0;
    virtual std::optional<std::string> PackedDefaultText(const std::string& key) = 0;
    // The key with the current variant's suffix, logged.
    virtual std::string KeyByBuildConfiguration(const std::string& configName) = 0;

private:
    static bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n\f\v") == text.npos; }

    // A value that does not read, or a blank or null one where the game packs a real value, gives way to the packed
    // default, logged; a key whose packed default is blank or null too has no value.
    template <class T>
    std::optional<T> Read(const std::string& key) {
        const auto text = ValueText(key);
        std::string fault;
        if (IsBlank(text)) {
            fault = "is blank";
        } else {
            auto parsed = FromJson<T>(text);
            if (parsed) return std::move(parsed).Get();
            fault = parsed.IsNull() ? "is null" : "does not read (" + parsed.Error() + ")";
        }
        const auto fallback = PackedDefaultText(key);
        const bool unreadable = !fault.starts_with("is ");
        if (!fallback || *fallback == text || IsBlank(*fallback)) {
            if (unreadable) LogError("Remote config " + key + " " + fault + " and has no packed default");
            return std::nullopt;
        }
        auto packed = FromJson<T>(*fallback);
        if (packed.IsNull() && !unreadable) return std::nullopt;
        LogError("Remote config " + key + " " + fault + "; using its packed default");
        if (packed.IsError()) LogError("Packed default of " + key + " does not read either: " + packed.Error());
        return packed ? std::optional<T>(std::move(packed).Get()) : std::nullopt;
    }
};

}  // namespace plumerin
