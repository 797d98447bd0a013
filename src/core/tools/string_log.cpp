#include "core/tools/string_log.h"

#include "engine/base/text.h"

namespace plumerin::StringLog {
namespace {

// Truncated toward zero and kept to its low byte, so 0.5 writes 7F.
int Channel(float value) { return static_cast<int>(value * 255.0f) & 0xFF; }

}  // namespace

std::string ToColor(std::string_view text, const glm::vec4& color) {
    return Format("<color=#{0:X2}{1:X2}{2:X2}>{3}</color>", Channel(color.r), Channel(color.g), Channel(color.b),
                  std::string(text));
}

std::string ToRed(std::string_view text) { return ToColor(text, {1, 0, 0, 1}); }
std::string ToGreen(std::string_view text) { return ToColor(text, {0, 1, 0, 1}); }
std::string ToYellow(std::string_view text) { return ToColor(text, {1, 0.92156863f, 0.015686275f, 1}); }

}  // namespace plumerin::StringLog
