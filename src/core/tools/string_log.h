// Colour tags for log lines: green for success, yellow for fallbacks and warnings, red for errors.
#pragma once

#include <glm/vec4.hpp>

#include <string>
#include <string_view>

namespace plumerin::StringLog {

// "<color=#RRGGBB>text</color>" with each channel of `color` (0..1) written as two upper-case hex digits.
std::string ToColor(std::string_view text, const glm::vec4& color);
std::string ToRed(std::string_view text);
std::string ToGreen(std::string_view text);
std::string ToYellow(std::string_view text);

}  // namespace plumerin::StringLog
