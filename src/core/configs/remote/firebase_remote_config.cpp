/*
 * Gives the remote-config client its packed default texts, asks it to fetch and activate newer
 * values, and answers key lookups from a client. The defaults go in before the fetch, so a failed
 * fetch still leaves readers something to fall back on. Readers that follow the build
 * configuration get their key from the suffix handler on each call, so a changed suffix applies
 * from the next read.
 */
#include "core/configs/remote/firebase_remote_config.h"

#include "core/tools/string_log.h"
#include "engine/assets/asset_store.h"

#include <exception>
#include <map>
#include <stdexcept>

namespace plumerin {
namespace {

// "Configs/Remote/Levels/Level_1_RELEASE.json" is named "Level_1_RELEASE".
std::string DefaultName(std::string_view assetName) {
    const auto slash = assetName.rfind('/');
    auto name = assetName.substr(slash == std::string_view::npos ? 0 : slash + 1);
    // Only the last extension goes: "A.b.json" gives "A.b", and a name without a dot stays whole,
    // since substr accepts npos as a length.
    return std::string(name.substr(0, name.rfind('.')));
}

}  // namespace

Task<bool> FirebaseAppInitializer::InitializeFirebaseApp() {
    LogInfo(StringLog::ToGreen("Initialized the Firebase app!"));
    co_return true;
}

Task<void> FirebaseRemoteConfigsServiceInitializer::InitializeRemoteConfigsService(
    std::uint64_t timeoutInMilliseconds, std::vector<std::string> configPaths) {
    _client->SetFetchTimeout(std::chrono::milliseconds(timeoutInMilliseconds));
    RemoteConfigValues defaults;
    // Maps each bare name to the asset that first claimed it, across all folders, so that a clash
    // can be reported with both paths. Folders are dropped from names, so "X/A.json" and
    // "Y/A.json" clash.
    std::map<std::string, std::string, std::less<>> files;
    for (const auto& folder : configPaths) {
        for (const auto& asset : _assets->Names(folder)) {
            auto name = DefaultName(asset);
            if (auto [first, added] = files.try_emplace(name, asset); !added)
                throw std::runtime_error("Remote config defaults " + first->second + " and " + asset +
                                         " have one name, " + name);
            auto text = _assets->ReadText(asset);
            if (!text) throw std::runtime_error("Remote config default " + asset + ": " + text.Error());
            defaults.emplace(std::move(name), std::move(text).Value());
        }
    }
    // With nothing packed, the client's defaults are left untouched rather than replaced by an
    // empty set.
    if (!defaults.empty()) _client->SetDefaults(std::move(defaults));
    LogInfo("Initialized the Firebase Remote Configs Service.");
    co_return;
}

Task<void> FirebaseRemoteConfigsServiceInitializer::FetchAndActivateConfigs() {
    Result<bool> activated = Failure{"no answer"};
    try {
        activated = co_await _client->FetchAndActivate();
    } catch (const OperationCancelled&) {
        // Cancellation must reach the caller; the handlers below would turn it into a logged fetch
        // failure and let the awaiting step carry on.
        throw;
    } catch (const std::exception& error) {
        activated = Failure{error.what()};
    } catch (...) {
        activated = Failure{"an error of unknown kind"};
    }
    // A false result is not a failure: the fetch worked but brought nothing new to activate.
    if (!activated)
        LogError("Remote config fetch failed, going on with the values in use: " + activated.Error());
    else if (activated.Value())
        LogInfo(StringLog::ToGreen("Successfully loaded Remote Configs"));
    else
        LogInfo(StringLog::ToYellow("No new values to activate. Leaving the old ones."));
}

std::string FirebaseRemoteConfigLoader::ValueText(const std::string& key) {
    auto value = _client->GetValue(key);
    if (value.Source == RemoteConfigValueSource::Default) LogWarning("Loaded Default Value for config: " + key);
    return std::move(value.Text);
}

std::optional<std::string> FirebaseRemoteConfigLoader::PackedDefaultText(const std::string& key) {
    return _client->DefaultValue(key);
}

std::string FirebaseRemoteConfigLoader::KeyByBuildConfiguration(const std::string& configName) {
    const auto& suffix = _suffixHandler->ConfigByBuildConfigurationSuffix();
    // An empty or blank suffix, as the handler holds until a type is chosen, means release: "Shop"
    // becomes "Shop_RELEASE", while the suffix "_DEBUG" gives "Shop_DEBUG".
    if (suffix.find_first_not_of(" \t\r\n") == std::string::npos) {
        LogInfo("Building the RELEASE config path");
        return configName + std::string(ReleaseSuffix);
    }
    LogInfo("Building the overridden config path: " + suffix);
    return configName + suffix;
}

}  // namespace plumerin
