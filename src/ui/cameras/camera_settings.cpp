/*
 * Stores a camera vector as a JSON array of three floats in x, y, z order; reading reports an
 * array of any other length as a failure.
 */
#include "ui/cameras/camera_settings.h"

namespace plumerin {

void Vector3Json::Write(JsonWriter& writer, const glm::vec3& value) {
    writer.BeginArray();
    for (int i = 0; i < 3; ++i) writer.Float(value[i]);
    writer.EndArray();
}

void Vector3Json::Read(const JsonReader& reader, glm::vec3& value) {
    std::vector<float> numbers;
    ReadJson(reader, numbers);
    if (numbers.size() != 3) reader.Fail("expected three numbers [x, y, z]");
    value = {numbers[0], numbers[1], numbers[2]};
}

}  // namespace plumerin
