/*
 * Turns the chosen build configuration into the key suffix held in memory, and saves the choice on
 * request.
 */
#include "core/configs/remote/remote_config_suffix_handler.h"

namespace plumerin {

void RemoteConfigSuffixHandler::SetRelevantConfigType(RemoteConfigBuildConfigurationTypes buildConfigurationType,
                                                      bool save) {
    using enum RemoteConfigBuildConfigurationTypes;
    switch (buildConfigurationType) {
        case Release:
            _suffix = IRemoteConfigsLoader::ReleaseSuffix;
            break;
        case Debug:
            _suffix = IRemoteConfigsLoader::DebugSuffix;
            break;
        default:
            // An unknown value is saved as Default, so a stray number never reaches the record.
            buildConfigurationType = Default;
            _suffix.clear();
            break;
    }
    if (!save) return;
    _savedInfo.RemoteConfigBuildConfigurationType = buildConfigurationType;
    CommitSave().Detach();
}

void RemoteConfigSuffixHandler::OnDeserialize(RemoteConfigLoadingPreferencesInfo record) {
    _savedInfo = record;
    SetRelevantConfigType(_savedInfo.RemoteConfigBuildConfigurationType, false);
    // Only the record is reset: after a stored Debug, _suffix stays "_DEBUG" for this run while
    // SavedInfo reports Default.
    _savedInfo.RemoteConfigBuildConfigurationType = RemoteConfigBuildConfigurationTypes::Default;
    CommitSave().Detach();
}

}  // namespace plumerin
