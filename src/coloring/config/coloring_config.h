// The location list and the tuning of the colouring screens. The list held by ColorableLocationsConfig is the one
// list of the run: the remote list replaces it in place and the start-up reorders it in place, so readers keep a
// reference to the config and find entries by ID, never by address.
#pragma once

#include "engine/base/record.h"

#include <optional>
#include <string>
#include <vector>

namespace plumerin {

struct ColorableObjectConfigurations {
    std::string ID;
    std::string Name;
    float CompletionPaymentAmount = 500.0f;
    PLUMERIN_RECORD(ColorableObjectConfigurations, ID, Name, CompletionPaymentAmount)
};

struct ColorableLocationConfigurations {
    bool IsPlaceholder = false;
    bool Disabled = false;
    std::string ID;
    std::string Name;
    // An address in the asset catalogue, never a file path.
    std::string FullPrefabPath;
    std::vector<::plumerin::ColorableObjectConfigurations> ColorableObjectsConfigurations;
    PLUMERIN_RECORD(ColorableLocationConfigurations, IsPlaceholder, Disabled, ID, Name, FullPrefabPath,
                    ColorableObjectsConfigurations)
};

struct ColorableLocationsSettingsWrapper {
    float InitialCompletedObjectsAppearDelay = 0.05f;
    float LocationRotationDuration = 17.0f;
    float MaxLocationRotationAngle = 25.0f;
    float LocationsDistanceInExploreMode = 5.0f;
    std::vector<::plumerin::ColorableLocationConfigurations> ColorableLocationConfigurations;
    PLUMERIN_RECORD(ColorableLocationsSettingsWrapper, InitialCompletedObjectsAppearDelay, LocationRotationDuration,
                    MaxLocationRotationAngle, LocationsDistanceInExploreMode, ColorableLocationConfigurations)
};

// The packed list, "Settings/ColorableLocationsConfig.json". Checked when read: the first entry real and enabled,
// exactly one placeholder and it last, unique location IDs, one object or more per real location with unique IDs
// and prices above 0.
class ColorableLocationsConfig {
public:
    ColorableLocationsSettingsWrapper Info;
    PLUMERIN_RECORD(ColorableLocationsConfig, Info)

    void Initialize();
    // Takes over the remote list (the layout values stay packed); an empty list is refused with an error log.
    void ApplyRemoteConfig(const ColorableLocationsSettingsWrapper& remote);

    // The single entry with that ID; none for none, and a std::logic_error for two.
    const ColorableLocationConfigurations* FindLocation(std::string_view id) const;
    // Its index, or -1.
    int IndexOf(std::string_view id) const;
    // The single placeholder entry; none for none, a std::logic_error for two.
    const ColorableLocationConfigurations* FindPlaceholder() const;
    int Count() const { return static_cast<int>(Info.ColorableLocationConfigurations.size()); }
};

// What a list must satisfy to be played; the first fault found, or none.
std::optional<std::string> FindLocationListFault(const ColorableLocationsSettingsWrapper& list);

struct ColoringProgressSpikesStepInfo {
    float ProgressStartStage = 0.0f;
    float ProgressEndStage = 1.0f;
    float StartModifier = 1.0f;
    float EndModifier = 1.0f;
    PLUMERIN_RECORD(ColoringProgressSpikesStepInfo, ProgressStartStage, ProgressEndStage, StartModifier, EndModifier)
};

struct ColoringProgressSpikesConfigurations {
    std::vector<ColoringProgressSpikesStepInfo> StepInfos;
    PLUMERIN_RECORD(ColoringProgressSpikesConfigurations, StepInfos)
};

// "Settings/LocationColoringSettings.json". The effects are template addresses.
struct LocationColoringSettings {
    float ColorButtonTimeStep = 1.0f;
    float MaxColoringDuration = 3.0f;
    float ColoringButtonTweenDuration = 0.5f;
    float LocationExploreModeSlidingTime = 1.0f;
    std::string LocationSwitchEffect;
    std::string ColorableObjectCompletionEffect;
    std::string ColorableLocationCompletionEffect;
    float LocationUnlockCustomAnimationsDuration = 1.0f;
    float AwaitTimeBeforeShowingNextObject = 0.5f;
    float AwaitTimeBeforeShowingNextLocation = 0.5f;
    float AwaitTimeAfterSwitchingToNextLocation = 0.5f;
    float AwaitTimeAfterColoringFinished = 0.5f;
    bool ColoringWithSpikedValuesEnabled = true;
    ::plumerin::ColoringProgressSpikesConfigurations ColoringProgressSpikesConfigurations;
    PLUMERIN_RECORD(LocationColoringSettings, ColorButtonTimeStep, MaxColoringDuration, ColoringButtonTweenDuration,
                    LocationExploreModeSlidingTime, LocationSwitchEffect, ColorableObjectCompletionEffect,
                    ColorableLocationCompletionEffect, LocationUnlockCustomAnimationsDuration,
                    AwaitTimeBeforeShowingNextObject, AwaitTimeBeforeShowingNextLocation,
                    AwaitTimeAfterSwitchingToNextLocation, AwaitTimeAfterColoringFinished,
                    ColoringWithSpikedValuesEnabled, ColoringProgressSpikesConfigurations)

    // The spikes table covers [0, 1) once, in order, with every modifier above 0; the timings are positive.
    void Initialize() const;
};

}  // namespace plumerin
