#include "core/tools/string_log.h"

#include "engine/base/text.h"

#include <cmath>

namespace plumerin::StringLog {
namespace {

int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::string ToColor(std::string_view text, const glm::vec4& color) {
    return Format("<color=#{0:X2}{1:X2}{2:X2}>{3}</color>", Channel(color.r), Channel(color.g), Channel(color.b),
                  std::string(text));
}

std::string ToRed(std::string_view text) { return ToColor(text, {1, 0, 0, 1}); }
std::string ToGreen(std::string_view text) { return ToColor(text, {0, 1, 0, 1}); }
std::string ToYellow(std::string_view text) { return ToColor(text, {1, 0.92156863f, 0.015686275f, 1}); }

}  // namespace plumerin::StringLog
