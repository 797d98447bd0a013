// The typed cameras of the rig and the lens and offsets each starts with.
#pragma once

#include "engine/base/enum.h"
#include "engine/base/record.h"

#include <glm/vec3.hpp>

#include <vector>

namespace plumerin {

PLUMERIN_ENUM(CustomCameraTypes, int, Unknown, Home, Game, End, ColoringIdle, ColoringActive, ColoringLocationSwitch)

// A vector as the array [x, y, z].
struct Vector3Json {
    static void Write(JsonWriter& writer, const glm::vec3& value);
    static void Read(const JsonReader& reader, glm::vec3& value);
};

struct VirtualCameraSettings {
    CustomCameraTypes customCameraType = CustomCameraTypes::Unknown;
    // Applied as the follow offset.
    glm::vec3 cameraPosition{0.0f};
    // Applied as the aim offset.
    glm::vec3 cameraRotation{0.0f};
    float fieldOfView = 40.0f;
    float orthographicSize = 15.0f;
    PLUMERIN_RECORD(VirtualCameraSettings, customCameraType, cameraPosition, cameraRotation, fieldOfView,
                    orthographicSize)
    PLUMERIN_RECORD_CONVERTER(cameraPosition, Vector3Json)
    PLUMERIN_RECORD_CONVERTER(cameraRotation, Vector3Json)
};

struct CamerasDefaultSettings {
    std::vector<VirtualCameraSettings> infos;
    PLUMERIN_RECORD(CamerasDefaultSettings, infos)
};

}  // namespace plumerin
