// Which variant of each remote key is read: release, or debug for the run it is picked in and the next launch.
#pragma once

#include "core/configs/remote/remote_configs_loader.h"
#include "core/saves/base_save_wrapper.h"

namespace plumerin {

struct RemoteConfigLoadingPreferencesInfo {
    RemoteConfigBuildConfigurationTypes RemoteConfigBuildConfigurationType =
        RemoteConfigBuildConfigurationTypes::Default;
    PLUMERIN_RECORD(RemoteConfigLoadingPreferencesInfo, RemoteConfigBuildConfigurationType)
};

class IRemoteConfigSuffixHandler {
public:
    virtual ~IRemoteConfigSuffixHandler() = default;
    // "", "_RELEASE" or "_DEBUG".
    virtual const std::string& ConfigByBuildConfigurationSuffix() const = 0;
    virtual const RemoteConfigLoadingPreferencesInfo& SavedInfo() const = 0;
    virtual void SetRelevantConfigType(RemoteConfigBuildConfigurationTypes buildConfigurationType, bool save) = 0;
};

class RemoteConfigSuffixHandler final : public InitializableSaveWrapper<RemoteConfigLoadingPreferencesInfo>,
                                        public IRemoteConfigSuffixHandler {
public:
    const std::string& ConfigByBuildConfigurationSuffix() const override { return _suffix; }
    const RemoteConfigLoadingPreferencesInfo& SavedInfo() const override { return _savedInfo; }
    void SetRelevantConfigType(RemoteConfigBuildConfigurationTypes buildConfigurationType, bool save) override;

protected:
    RemoteConfigLoadingPreferencesInfo Serialize() override { return _savedInfo; }
    // Applies the stored choice, then stores the default, so that a choice lasts one launch after its own run.
    void OnDeserialize(RemoteConfigLoadingPreferencesInfo record) override;

private:
    std::string _suffix;
    RemoteConfigLoadingPreferencesInfo _savedInfo;
};

}  // namespace plumerin
